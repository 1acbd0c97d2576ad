// A reference for scores, written apart from the program's arithmetic: exact decimal numbers
// held as strings of decimal digits.
#ifndef PONTOZAS_TESTS_EXACT_H
#define PONTOZAS_TESTS_EXACT_H

#include <string>
#include <vector>

// Whether score is the float nearest, ties to even, to the exact mean of row without one lowest
// and one highest mark, each mark standing for the decimal std::to_chars writes for it in the
// fewest digits; an exact zero must be +0. row needs three marks or more. Otherwise false, and
// why says what is wrong.
bool IsExactScore(const std::vector<float>& row, float score, std::string& why);

#endif
