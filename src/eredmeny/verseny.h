// The results sheet's run on a contest of several parts: each file read, the competitors
// matched, the totals ranked and the sheet written.
#ifndef PONTOZAS_EREDMENY_VERSENY_H
#define PONTOZAS_EREDMENY_VERSENY_H

#include "eredmeny/eredmenylap.h"
#include "eredmeny/reszek.h"
#include "kozos/keret.h"
#include "kozos/olvasasmod.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eredmeny {

// The results sheet's exit statuses.
constexpr int rendben = 0;                  // at least one score
constexpr int nincs_pontszam = 1;           // the files are read but give no score at all
constexpr int hiba = kozos::kudarc_allapot; // a file cannot be read, or the arguments are wrong

// What the command line asks of a contest: its files in order, the parts' headings (none: the
// files' names), each part's file of its competitors' factors (none, or "" for a part without),
// the judges whose marks every part leaves out,
// the rule, the adding (no factors: 1 each), how the files are read, a names file for every
// part, the one category to rank, and the sheet's form.
struct Versenyparancs {
    std::vector<std::string> fajlok;
    std::vector<std::string> reszek;
    std::vector<std::string> tenyezofajlok;
    std::vector<std::string> nelkul; // --without-judge: the judges left out, by number or heading
    Szabaly szabaly;
    Osszeadas osszeadas;
    kozos::Olvasasmod mod;
    std::string nevsor;
    std::optional<std::string> kategoria;
    Forma forma = Forma::szoveg;
};

// Writes the sheet of the contest p to standard output, and program's messages to standard
// error; returns the exit status.
int Verseny(std::string_view program, const Versenyparancs& p, kozos::Nyelv nyelv);

} // namespace eredmeny

#endif
