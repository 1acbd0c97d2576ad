// Reading a mark: its text to the nearest float, exactly, in integers.
#ifndef PONTOZAS_TIZEDES_H
#define PONTOZAS_TIZEDES_H

#include <cstddef>
#include <cstdint>

namespace szamok {

// How many leading significant digits are kept as an integer: 10^19 < 2^64.
constexpr std::size_t elejejegyek = 19;

// A decimal number as one scan of its text leaves it: (-1)^negativ * J * 10^kitevo, J the
// number that its jegyszam significant digits make, without the leading zeros. eleje is the
// number that the first elejejegyek of them (or all, if fewer) make, and felette tells that a
// digit after those is not zero. The digits stay in the text, from szoveg to szoveg_vege, where
// the rare exact reading reads them again.
struct Tizedes {
    bool negativ = false;
    std::uint64_t eleje = 0;
    std::size_t jegyszam = 0;
    bool felette = false;
    std::int64_t kitevo = 0; // held within +-2^61, however long the text
    const char* szoveg = nullptr;
    const char* szoveg_vege = nullptr;
};

// Scans the mark that starts at p, before vege: an optional sign, digits with at most one point,
// at least one digit, then optionally e or E, an optional sign and digits. Returns the end of the
// longest such start and sets d to its value; nullptr when no mark starts at p, as when an
// exponent mark has no digits after it.
const char* TizedestOlvas(const char* p, const char* vege, Tizedes& d);

// Sets x to the float nearest to d, ties to even, with d's sign also on a zero, and returns true;
// a value below the smallest float gives 0 or a subnormal. False, x unset, beyond the float
// range. Takes a time that does not depend on d, but for d's own digits.
bool Lebegopontos(const Tizedes& d, float& x);

} // namespace szamok

#endif
