// Marks as whole millionths, which the checker compares and shows without rounding errors.
#ifndef PONTOZAS_MILLIOMOD_H
#define PONTOZAS_MILLIOMOD_H

#include "szamok/rovid.h"

#include <cstdint>
#include <string>

namespace szamok {

// Milliomodok of a mark that GyorsTizedes does not take.
std::int64_t RitkaMilliomodok(float x);

// The mark x in millionths, rounded to the nearest, within +-2^58: exactly, from its bits. It
// never decreases as x grows. Inline, on the quick route of most marks, as the checker takes
// every mark's.
inline std::int64_t Milliomodok(float x)
{
    std::int64_t d = 0;
    return GyorsTizedes(x, d) ? d : RitkaMilliomodok(x);
}

// Millionths as a decimal, without trailing zeros.
std::string Tizedesen(std::int64_t d);

} // namespace szamok

#endif
