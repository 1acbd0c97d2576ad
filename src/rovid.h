// A float's shortest decimal, computed in integers: what the exact mean sums, the listings
// print and the checker compares.
#ifndef PONTOZAS_ROVID_H
#define PONTOZAS_ROVID_H

#include <cstdint>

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

// x's exact value rounded to six significant digits, ties to even, as the general notation with
// six digits writes it: 10^5 <= jegyek < 10^6 (0 for a zero). x must be finite.
Rovid HatJegyre(float x);

// A mark summed in 64 bits is below 2^meretbitek in size.
constexpr int meretbitek = 20;

// Sets d to x's shortest decimal, in millionths, and returns true, when that decimal is a whole
// number of millionths and |x| < 2^meretbitek (so that a row of eight million of them sums in
// 64 bits); otherwise false, d unset.
bool RovidTizedes(float x, std::int64_t& d);

// As RovidTizedes, only quicker and for fewer floats: for those whose shortest decimal has at
// most the decimals, up to six, that are far enough apart for one alone to lie near the float,
// as marks such as 8, 7.5 or 9.25 do; false for any other.
bool GyorsTizedes(float x, std::int64_t& d);

#endif
