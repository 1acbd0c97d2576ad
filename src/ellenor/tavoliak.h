// The checker's search for marks far from the others: typing errors such as 98 for 9.8.
#ifndef PONTOZAS_TAVOLIAK_H
#define PONTOZAS_TAVOLIAK_H

#include "ellenor/eszrevetel.h"
#include "ellenor/kozep.h"
#include "ellenor/sortabla.h"

#include <vector>

namespace ellenor {

// Appends the findings about marks outside h; or, without bounds, about marks far from the other
// marks of their own line, measured by how far judges usually differ in this file, and about
// whole lines far above all others. Start numbers (rajt) and totals (osszegoszlop) do not count.
// Where sorkozepek is given, sets it to the middle of each line's marks that count, as the
// search without bounds works them out; it stays as it was with bounds, or too few marks.
void Tavoliak(const Sortabla& t, const Hatarok& h, bool rajt, bool osszegoszlop,
              std::vector<Kozep>* sorkozepek, std::vector<Eszrevetel>& ki);

} // namespace ellenor

#endif
