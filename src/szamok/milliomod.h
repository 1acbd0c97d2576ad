// Marks as whole millionths, which the checker compares and shows without rounding errors.
#ifndef PONTOZAS_MILLIOMOD_H
#define PONTOZAS_MILLIOMOD_H

#include <cstdint>
#include <string>

namespace szamok {

// The mark x in millionths, rounded to the nearest, within +-2^58: exactly, from its bits. It
// never decreases as x grows.
std::int64_t Milliomodok(float x);

// Millionths as a decimal, without trailing zeros.
std::string Tizedesen(std::int64_t d);

} // namespace szamok

#endif
