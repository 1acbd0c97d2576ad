#include "szamok/lebego.h"

#include <algorithm>
#include <cassert>

namespace szamok {

std::uint32_t Kerekit(std::uint64_t q, int kitevo, bool maradek)
{
    assert(q >> (jegybitek + 1) != 0);
    // The exponent of the result's last bit, never below that of the smallest subnormal.
    const int utolso = std::max(kitevo + Bithossz(q) - jegybitek, legkisebbkitevo);
    const int le = utolso - kitevo; // how many bits of q are rounded off, at least 2
    // Past 64 bits the value is below half the smallest subnormal: m stays 0.
    std::uint64_t m = 0;
    if (le <= 64) {
        const std::uint64_t fele = std::uint64_t{1} << (le - 1);
        const std::uint64_t alatta = q & (fele + (fele - 1));
        m = le < 64 ? q >> le : 0;
        if (alatta > fele || (alatta == fele && (maradek || m % 2 != 0))) {
            m++;
        }
    }
    if (m == 0) {
        return 0;
    }
    // m * 2^utolso, m at most 2^jegybitek: exponent field and significand add up, also when
    // rounding carries into the next power of two or out of the subnormals, or to infinity.
    if (utolso > legnagyobbkitevo) {
        return vegtelen;
    }
    return (static_cast<std::uint32_t>(utolso - legkisebbkitevo) << tortbitek) +
           static_cast<std::uint32_t>(m);
}

} // namespace szamok
