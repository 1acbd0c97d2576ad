/*
 * Scores rows by a trimmed mean and gathers the best in one pass, passing over the NaN that stands
 * for no score.
 */
#include "pontozas/todo.h"

#include "szamok/atlag.h"

#include <cmath>
#include <cstddef>
#include <limits>

float Pontszam(int i, std::vector<std::vector<float>>& t)
{
    const std::vector<float>& sor = t[static_cast<std::size_t>(i)];
    const std::size_t n = sor.size();
    if (n < 3) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    float mi = sor[0];
    float ma = sor[0];
    for (std::size_t j = 1; j < n; j++) {
        if (mi > sor[j]) {
            mi = sor[j];
        }
        if (sor[j] > ma) {
            ma = sor[j];
        }
    }
    // One copy of each extreme goes, even among equals: 7, 7, 9 gives (23 - 7 - 9) / 1 = 7.
    return szamok::PontosAtlag(sor, mi, ma);
}

void Feladat(std::vector<std::vector<float>>& t, std::vector<int>& v)
{
    const int n = static_cast<int>(t.size());
    int i = 0;
    float maxpont = 0;
    // A row without a score cannot win, so the first scored row opens the list.
    for (; i < n; i++) {
        maxpont = Pontszam(i, t);
        if (!std::isnan(maxpont)) {
            break;
        }
    }
    if (i == n) {
        return;
    }
    v.push_back(i);
    for (i++; i < n; i++) {
        const float h = Pontszam(i, t);
        // NaN fails both tests, so an unscored row changes nothing; scores 7, 8, 8 take an empty v
        // through {0}, {1} and {1, 2}.
        if (h == maxpont) {
            v.push_back(i);
        }
        if (h > maxpont) {
            v.clear();
            v.push_back(i);
            maxpont = h;
        }
    }
}
