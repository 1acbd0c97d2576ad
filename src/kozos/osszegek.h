// The sums and means that a spreadsheet keeps beside the marks, as formulas: never a judge's
// marks nor a competitor's.
#ifndef PONTOZAS_KOZOS_OSSZEGEK_H
#define PONTOZAS_KOZOS_OSSZEGEK_H

#include "kozos/munkalap.h"

namespace kozos {

// Leaves the last judge's column out of m, with a finding, where each of its marks is the row's
// other marks' sum or mean, or their mean without one lowest and one highest.
void Osszegoszlop(Munkalap& m);

// Leaves the last competitor out of m, with a finding, where its name is a total's, or each of
// its marks, in two columns at least, is the sum or the mean of the column above.
void Osszegsor(Munkalap& m);

} // namespace kozos

#endif
