// A float's shortest decimal, computed in integers: what the exact mean sums, the listings
// print and the checker compares.
#ifndef PONTOZAS_ROVID_H
#define PONTOZAS_ROVID_H

#include "szamok/lebego.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace szamok {

// (-1)^negativ * jegyek * 10^kitevo: of the decimals that read back as the float, one of the
// fewest significant digits, of those the nearest to it, and of two as near the one whose last
// digit is even; that is, the one std::to_chars writes. jegyek has no trailing zero, and is 0
// for a zero.
struct Rovid {
    std::uint32_t jegyek = 0;
    int kitevo = 0;
    bool negativ = false;
};

// The shortest decimal of x, which must be finite.
Rovid Legrovidebb(float x);

// The finite x as its shortest decimal, in the general notation: without an exponent while its
// first digit stands from 10^-4 to below 10^max(6, digits), as six-digit scores are written.
std::string Legrovidebben(float x);

// x's exact value rounded to six significant digits, ties to even, as the general notation with
// six digits writes it: 10^5 <= jegyek < 10^6 (0 for a zero). x must be finite.
Rovid HatJegyre(float x);

// A mark summed in 64 bits is below 2^meretbitek in size.
constexpr int meretbitek = 20;

// Sets d to x's shortest decimal, in millionths, and returns true, when that decimal is a whole
// number of millionths and |x| < 2^meretbitek (so that a row of eight million of them sums in
// 64 bits); otherwise false, d unset.
bool RovidTizedes(float x, std::int64_t& d);

// GyorsTizedes takes |x| = m / 2^s, m of jegybitek bits, from 2^-meretbitek up to
// 2^meretbitek.
constexpr int legkisebbs = jegybitek - meretbitek;
constexpr int legnagyobbs = tortbitek + meretbitek;
static_assert(legkisebbs == 4 && legnagyobbs == 43);

// The most decimals, up to six, whose step 10^-k is longer than 2^-s, the step of the floats of
// 24 bits m / 2^s: k < s * log10(2), with 1233 / 4096 just below log10(2).
constexpr int Tizedesei(int s)
{
    return std::min(6, s * 1233 >> 12);
}

constexpr bool TizedeseiHelyesek()
{
    for (int s = legkisebbs; s <= legnagyobbs; s++) {
        const int k = Tizedesei(s);
        const std::uint64_t ketto = std::uint64_t{1} << s;
        if (tizesek[k] >= ketto || (k < 6 && tizesek[k + 1] < ketto)) {
            return false;
        }
    }
    return true;
}
static_assert(TizedeseiHelyesek());

// Sets d to r, the shortest decimal of x, in units of 10^-tizedesek (0 to 9), and returns true,
// when that is a whole number and |x| < 2^meretbitek; otherwise false, d unset.
bool Egysegekben(const Rovid& r, float x, int tizedesek, std::int64_t& d);

// As RovidTizedes, only quicker and for fewer floats: for those whose shortest decimal has at
// most the decimals, up to six, that are far enough apart for one alone to lie near the float,
// as marks such as 8, 7.5 or 9.25 do; false for any other. Inline, as every mark takes it.
inline bool GyorsTizedes(float x, std::int64_t& d)
{
    // |x| = m / 2^s. A decimal of k decimals, k = Tizedesei(s), is the only one of k decimals or
    // fewer that can round to x, as their step 10^-k is longer than x's; if one does, no decimal
    // of fewer digits does, so it is x's shortest: the one just below x or just above it.
    const std::uint32_t b = Bitek(x);
    const std::uint32_t meret = b & ~elojelbit;
    // From the exponent field alone: a subnormal or zero gives s beyond legnagyobbs.
    const int s = 1 - legkisebbkitevo - static_cast<int>(meret >> tortbitek);
    if (s < legkisebbs || s > legnagyobbs) {
        d = 0;
        return meret == 0; // |x| >= 2^meretbitek, or below 2^-meretbitek > 10^-6, or zero
    }
    const std::uint64_t m = (meret & tortmaszk) | rejtettbit;
    const int k = Tizedesei(s);
    const std::uint64_t hatvany = tizesek[static_cast<std::size_t>(k)];
    // In units of 10^-k * 2^-s, x is m * 10^k and its neighbours lie 10^k away: a decimal rounds
    // to x when it lies within half that.
    const std::uint64_t mk = m * hatvany; // below 2^44
    const std::uint64_t egy = std::uint64_t{1} << s;
    const std::uint64_t felette = mk & (egy - 1); // how far x lies above the decimal below it
    const bool lent = 2 * felette <= hatvany;
    // Both sides weighed at once: whether x lies just above its decimal or just below it is as
    // good as a coin's toss, too costly to branch on.
    const bool ala_messze = 2 * (egy - felette) > hatvany;
    if (!lent && ala_messze) {
        return false;
    }
    d = static_cast<std::int64_t>(((mk >> s) + (lent ? 0 : 1)) * tizesek[6 - k]);
    d = (b & elojelbit) != 0 ? -d : d;
    return true;
}

} // namespace szamok

#endif
