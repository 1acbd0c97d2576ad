// Evaluation: the competition rule. No input or output.
#ifndef PONTOZAS_TODO_H
#define PONTOZAS_TODO_H

#include <vector>

// Score of row i of t: the exact sum of its marks without one lowest and one highest mark,
// divided by the number of marks minus two, rounded once to the nearest float, ties to even; a
// score that rounds to zero is +0. Each mark counts as its shortest decimal (see rovid.h). A
// row of fewer than three marks has no score: quiet NaN. Needs 0 <= i < t.size().
float Pontszam(int i, std::vector<std::vector<float>>& t);

// Appends to v, in ascending order, the index of every row that shares the highest score of t.
// Rows without a score never win; when no row has one, v is left as it is.
void Feladat(std::vector<std::vector<float>>& t, std::vector<int>& v);

#endif
