// Evaluation: the competition rule, in exact decimal arithmetic that the reader shares for
// converting marks. No input or output.
#ifndef PONTOZAS_TODO_H
#define PONTOZAS_TODO_H

#include <cstdint>
#include <string>
#include <vector>

// Score of row i of t: the exact sum of its marks without one lowest and one highest mark,
// divided by the number of marks minus two, rounded once to the nearest float, ties to even; an
// exact zero is +0. Each mark counts as the decimal std::to_chars writes for it. A row of fewer
// than three marks has no score: quiet NaN. Needs 0 <= i < t.size().
float Pontszam(int i, std::vector<std::vector<float>>& t);

// Appends to v, in ascending order, the index of every row that shares the highest score of t.
// Rows without a score never win; when no row has one, v is left as it is.
void Feladat(std::vector<std::vector<float>>& t, std::vector<int>& v);

// Sets d to the decimal that x stands for, in millionths, and returns true, when that decimal has
// at most six significant digits and six decimals; false otherwise.
bool RovidTizedes(float x, std::int64_t& d);

// The float nearest to the decimal jegyek * 10^kitevo, ties to even, negative when negativ is
// set, and infinite beyond the float range. jegyek holds decimal digits only; its length and
// kitevo are what the cost grows with, so the caller keeps both to a few hundred.
float Tizedesbol(const std::string& jegyek, int kitevo, bool negativ);

#endif
