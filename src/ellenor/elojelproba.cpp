#include "ellenor/elojelproba.h"

#include "szamok/nagyszam.h"

#include <algorithm>
#include <cstdint>

namespace ellenor {

namespace {

// Up to so many tosses the tail is summed exactly: C(60, k) and 2^60 fit in 64 bits.
constexpr std::size_t pontos_dobasok = 60;

// The normal quantiles squared, in millionths, beyond which a tail is below 1 % and 0.5 %:
// 2.326348^2 and 2.575829^2.
constexpr std::uint64_t egyoldali_z2 = 5411894;
constexpr std::uint64_t ketoldali_z2 = 6634897;
constexpr std::uint64_t milliomod = 1000000;

// Whether P(X >= k) of n tosses is below 1 / oszto, summed exactly: oszto * S < 2^n.
bool PontosRitka(std::size_t k, std::size_t n, std::uint64_t oszto)
{
    std::uint64_t c = 1; // C(n, i), from i = n down
    std::uint64_t s = 0;
    for (std::size_t i = n; i >= k && i <= n; i--) {
        s += c;
        c = c * i / (n - i + 1);
    }
    const std::uint64_t osszes = std::uint64_t{1} << n;
    return s <= (osszes - 1) / oszto;
}

// Whether P(X >= k) of n tosses lies beyond the quantile whose square is z2, by the normal
// approximation with continuity correction: 2k - n - 1 > z * sqrt(n).
bool KozelitveRitka(std::size_t k, std::size_t n, std::uint64_t z2)
{
    if (2 * k <= n + 1) {
        return false;
    }
    const std::uint64_t q = 2 * k - n - 1;
    const szamok::Nagyszam bal = szamok::Szorozva(szamok::Szorozva(szamok::Egesz(q), q), milliomod);
    const szamok::Nagyszam jobb = szamok::Szorozva(szamok::Egesz(n), z2);
    return szamok::Hasonlit(bal, jobb) > 0;
}

bool Ritka(std::size_t k, std::size_t n, std::uint64_t oszto, std::uint64_t z2)
{
    return n <= pontos_dobasok ? PontosRitka(k, n, oszto) : KozelitveRitka(k, n, z2);
}

} // namespace

bool EgyoldalRitka(std::size_t k, std::size_t n)
{
    return k > 0 && k <= n && Ritka(k, n, 100, egyoldali_z2);
}

bool KetoldalRitka(std::size_t felett, std::size_t alatt)
{
    const std::size_t n = felett + alatt;
    return felett != alatt && Ritka(std::max(felett, alatt), n, 200, ketoldali_z2);
}

} // namespace ellenor
