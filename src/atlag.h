// The exact mean of a row of marks, each counting as its shortest decimal, rounded once.
#ifndef PONTOZAS_ATLAG_H
#define PONTOZAS_ATLAG_H

#include <vector>

// The float nearest, ties to even, to the exact mean of the shortest decimals of sor's marks less
// those of mi and ma, over sor.size() - 2; a mean that rounds to zero is +0. Needs at least three
// finite marks, mi and ma among them.
float PontosAtlag(const std::vector<float>& sor, float mi, float ma);

#endif
