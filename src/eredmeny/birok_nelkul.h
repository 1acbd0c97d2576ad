// Scores without some judges: --without-judge takes a judge's marks out of a file's table, as
// an organiser may decide for a judge whose marks do not count.
#ifndef PONTOZAS_EREDMENY_BIROK_NELKUL_H
#define PONTOZAS_EREDMENY_BIROK_NELKUL_H

#include "eredmeny/beolvasas.h"
#include "eredmeny/helyezes.h"
#include "kozos/nyelv.h"

#include <string>
#include <string_view>
#include <vector>

namespace eredmeny {

// Takes out of b, read from the file fajl, the marks of the judges that ertekek name, each by
// its number from 1 or by its heading, and sets kihagyottak to them. An export's judges are its
// columns; a mark file's are the places on its lines, which must then all hold as many marks.
// False, after program's message, when a judge is not there or cannot be told.
bool BirokNelkul(std::string_view program, const std::string& fajl,
                 const std::vector<std::string>& ertekek, Beolvasott& b,
                 std::vector<KihagyottBiro>& kihagyottak, kozos::Nyelv nyelv);

// The judges of kihagyottak, as the sheet names them: "judge 4 (Kovács), judge 7".
std::string KihagyottBirok(const std::vector<KihagyottBiro>& kihagyottak, kozos::Nyelv nyelv);

// What the sheet says of them: their marks are left out, as the organiser decided, and the
// scorer still counts them.
std::string Nelkul(const std::vector<KihagyottBiro>& kihagyottak, kozos::Nyelv nyelv);

// A CSV row's note miert, with the judges that sz leaves out after it.
std::string Jegyzettel(const std::string& miert, const Szabaly& sz, kozos::Nyelv nyelv);

// The mark file that the scorer reads for the table t: a line a row, a dash alone for no marks.
std::string Jegyfajlkent(const Ponttabla& t);

} // namespace eredmeny

#endif
