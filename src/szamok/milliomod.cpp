/*
 * Turns a float into signed millionths, through its shortest decimal where that is whole
 * millionths, else by rounding its exact bits, and writes millionths as text.
 */
#include "szamok/milliomod.h"

#include "szamok/lebego.h"
#include "szamok/rovid.h"

#include <algorithm>

namespace szamok {

std::int64_t RitkaMilliomodok(float x)
{
    std::int64_t d = 0;
    if (RovidTizedes(x, d)) {
        return d;
    }
    std::uint32_t m = 0;
    int e = 0;
    Felbont(Bitek(x), m, e);
    std::uint64_t v = std::uint64_t{m} * 1000000; // below 2^44
    constexpr std::uint64_t hatar = std::uint64_t{1} << 58;
    for (; e > 0 && v < hatar; e--) {
        v <<= 1;
    }
    if (e > 0) {
        v = hatar;
    } else if (e < 0) {
        // Adding half first rounds halves away from zero, as the sign returns later; a shift by 64
        // or more would be undefined.
        v = e <= -64 ? 0 : (v + (std::uint64_t{1} << (-e - 1))) >> -e;
    }
    v = std::min(v, hatar);
    const std::int64_t s = static_cast<std::int64_t>(v);
    return (Bitek(x) & elojelbit) != 0 ? -s : s;
}

std::string Tizedesen(std::int64_t d)
{
    const bool negativ = d < 0;
    // Unsigned negation also holds for the least int64.
    const std::uint64_t a = negativ ? 0 - static_cast<std::uint64_t>(d) : d;
    std::string s = std::to_string(a / 1000000);
    std::uint64_t tort = a % 1000000;
    if (tort != 0) {
        std::string t = std::to_string(tort);
        // 1050000 leaves 50000, padded to 050000 and trimmed to 05, giving 1.05.
        t.insert(0, 6 - t.size(), '0');
        while (t.back() == '0') {
            t.pop_back();
        }
        s += "." + t;
    }
    return (negativ ? "-" : "") + s;
}

} // namespace szamok
