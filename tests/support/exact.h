// A reference for scores, written apart from the program's arithmetic: exact decimal numbers
// held as strings of decimal digits.
#ifndef PONTOZAS_TESTS_EXACT_H
#define PONTOZAS_TESTS_EXACT_H

#include <cstdint>
#include <string>
#include <vector>

// Whether score is the float nearest, ties to even, to the exact mean of row without one lowest
// and one highest mark, each mark standing for its shortest decimal: of the fewest digits that
// read back as it, the nearest; a score that rounds to zero must be +0. row needs three marks or
// more. Otherwise false, and why says what is wrong.
bool IsExactScore(const std::vector<float>& row, float score, std::string& why);

// Whether result is the float nearest, ties to even, to the exact sum of terms over divisor, each
// term standing for its shortest decimal, infinite beyond the float range; a result that rounds to
// zero must be +0. Needs divisor >= 1. Otherwise false, and why says what is wrong.
bool IsExactQuotient(const std::vector<float>& terms, std::uint64_t divisor, float result,
                     std::string& why);

// Whether x is the float nearest, ties to even, to the decimal number written in decimal (a sign,
// digits with at most one point, an exponent within int), with the sign of a zero kept; infinite
// for a value beyond the float range. Otherwise false, and why says what is wrong.
bool IsNearestFloat(const std::string& decimal, float x, std::string& why);

// The exact decimal halfway between the finite float x, not negative, and the next float up,
// as digits with a point after the first and an exponent.
std::string HalfwayAbove(float x);

#endif
