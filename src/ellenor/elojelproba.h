// The sign test, in whole numbers: whether so many of a judge's lines falling one way is more
// than chance gives.
#ifndef PONTOZAS_ELOJELPROBA_H
#define PONTOZAS_ELOJELPROBA_H

#include <cstddef>

namespace ellenor {

// Whether k or more heads of n fair coin tosses is rarer than 1 %: P(X >= k) < 0.01.
bool EgyoldalRitka(std::size_t k, std::size_t n);

// Whether a split of felett against alatt is rarer than 1 % either way: twice the tail of the
// larger side below 0.01.
bool KetoldalRitka(std::size_t felett, std::size_t alatt);

} // namespace ellenor

#endif
