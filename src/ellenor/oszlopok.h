// The checker's findings about the table as a whole: its columns, its counts and its marks.
#ifndef PONTOZAS_OSZLOPOK_H
#define PONTOZAS_OSZLOPOK_H

#include "ellenor/birok.h"
#include "ellenor/eszrevetel.h"
#include "ellenor/sortabla.h"

#include <cstddef>
#include <vector>

namespace ellenor {

// The number of marks that three quarters of the lines with marks have, or more, when there are
// four such lines or more; 0 otherwise. Rows may differ in length: only a clear rule is one. A
// line whose marks a decimal comma ends early counts for no number.
std::size_t Szokasos(const Sortabla& t);

// Appends the findings about columns, counts and far marks: start numbers, totals, another
// number of marks than szokasos, a judge's column that stands apart, and marks outside h or,
// without h, far from the others. The judges are the columns of m, where t is the marks-only
// file of the export m; where birok is given, it is set to the report on them, and their notes
// are appended.
void OszlopokatNez(Sortabla& t, std::size_t szokasos, const Hatarok& h, const kozos::Munkalap* m,
                   Jelentes* birok, std::vector<Eszrevetel>& ki);

} // namespace ellenor

#endif
