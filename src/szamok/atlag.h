// Exact means and sums of marks, each mark counting as its shortest decimal, rounded once.
#ifndef PONTOZAS_ATLAG_H
#define PONTOZAS_ATLAG_H

#include "szamok/nagyszam.h"

#include <cstddef>
#include <vector>

namespace szamok {

// The float nearest, ties to even, to the exact mean of the shortest decimals of sor's marks less
// those of mi and ma, over sor.size() - 2; a mean that rounds to zero is +0. Needs at least three
// finite marks, mi and ma among them.
float PontosAtlag(const std::vector<float>& sor, float mi, float ma);

// The float nearest, ties to even, to the exact sum of the shortest decimals of tagok over oszto:
// infinite beyond the float range, +0 when it rounds to zero. Needs finite marks and
// 1 <= oszto <= tagok.size().
float PontosHanyados(const std::vector<float>& tagok, std::size_t oszto);

// An exact sum of shortest decimals, in units of 10^-45: its positive terms, and its negative
// ones in size.
struct SzelesOsszeg {
    Nagyszam pozitivok;
    Nagyszam negativok;
};

// The exact sum of the shortest decimals of sor's marks, which must be finite.
SzelesOsszeg Osszegezve(const std::vector<float>& sor);

// Sets osszeg to the same sum in millionths where every mark is a whole number of them and the
// row is short enough for the sum to fit in 64 bits, as most judges' marks are; false otherwise.
bool MilliomodOsszeg(const std::vector<float>& sor, std::int64_t& osszeg);

// s times m, exactly; a row's sum times a count of marks fits.
SzelesOsszeg Szorozva(const SzelesOsszeg& s, std::uint64_t m);

// a becomes a + b.
void Hozzaad(SzelesOsszeg& a, const SzelesOsszeg& b);

// The float nearest, ties to even, to the exact s over n, n not zero: infinite beyond the float
// range, +0 when it rounds to zero.
float PontosHanyados(const SzelesOsszeg& s, std::uint64_t n);

// -1, 0 or 1 as the exact mean a / n is below, equal to or above b / m; n and m are not 0.
int AtlagotHasonlit(const SzelesOsszeg& a, std::size_t n, const SzelesOsszeg& b, std::size_t m);

} // namespace szamok

#endif
