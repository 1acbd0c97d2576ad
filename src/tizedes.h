// Exact decimals: a mark's text to the nearest float, a float's shortest decimal, and the exact
// mean of a row of marks rounded once. All of it in integers, so that no floating-point unit,
// rounding mode or C library decides a result.
#ifndef PONTOZAS_TIZEDES_H
#define PONTOZAS_TIZEDES_H

#include <cstddef>
#include <cstdint>
#include <vector>

// How many significant digits decide a float: every halfway point between two floats has fewer
// than 115, so the first 120 digits, and whether any digit after them is not zero, decide which
// side of it a decimal lies.
constexpr std::size_t dontojegyek = 120;

// How many leading significant digits are also kept as an integer: 10^19 < 2^64.
constexpr std::size_t elejejegyek = 19;

// A decimal number as one scan of its text leaves it: (-1)^negativ * jegyek * 10^kitevo, where
// jegyek are its significant digits without the leading zeros, the first dontojegyek of them
// kept, and tobb tells that a digit other than zero follows those. eleje is the number that the
// first elejejegyek of them (or all, if fewer) make.
struct Tizedes {
    bool negativ = false;
    char jegyek[dontojegyek]; // only the first jegyszam are set
    std::size_t jegyszam = 0;
    std::uint64_t eleje = 0;
    bool tobb = false;
    std::int64_t kitevo = 0; // held within +-2^61, however long the text
};

// Scans the mark that starts at p, before vege: an optional sign, digits with at most one point,
// at least one digit, then optionally e or E, an optional sign and digits. Returns the end of the
// longest such start and sets d to its value; nullptr when no mark starts at p, as when an
// exponent mark has no digits after it.
const char* TizedestOlvas(const char* p, const char* vege, Tizedes& d);

// Sets x to the float nearest to d, ties to even, with d's sign also on a zero, and returns true;
// a value below the smallest float gives 0 or a subnormal. False, x unset, beyond the float
// range. Takes a time that does not depend on d.
bool Lebegopontos(const Tizedes& d, float& x);

// Sets d to x's shortest decimal, in millionths, and returns true, when that decimal is a whole
// number of millionths and |x| < 2^20 (so that a row of eight million of them sums in 64 bits);
// otherwise false. The shortest decimal is the one std::to_chars writes: of a mark of at most
// six significant digits, the decimal written.
bool RovidTizedes(float x, std::int64_t& d);

// The float nearest, ties to even, to the exact mean of the shortest decimals of sor's marks less
// those of mi and ma, over sor.size() - 2; a mean that rounds to zero is +0. Needs at least three
// finite marks, mi and ma among them.
float PontosAtlag(const std::vector<float>& sor, float mi, float ma);

#endif
