// Places on the results sheet: each competitor's score under a rule, ranked best first, with ties
// shared or broken.
#ifndef PONTOZAS_HELYEZES_H
#define PONTOZAS_HELYEZES_H

#include "szamok/atlag.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eredmeny {

// The mark table as the scorer reads it: one row of marks a line.
using Ponttabla = std::vector<std::vector<float>>;

// How a tie of equal scores is broken: not at all; by the exact mean of all marks, none set
// aside; or by the marks compared from the highest down.
enum class Dontes { nincs, mind, legjobb };

// The rule of a score and of its ties. The scorer's rule is the default.
// A judge whose marks the organiser leaves out: its number, from 1, and its heading, if any.
struct KihagyottBiro {
    std::size_t szam = 0;
    std::string nev;
};

// What stands in the place of a judge who gave a competitor no mark: nothing, so the score is
// that of the marks there are; or the mean of the competitor's marks, before the lowest and the
// highest are set aside, as gymnastics' trampoline and aerobics rules have it.
enum class Hianyzo { kihagy, atlag };

struct Szabaly {
    std::uint64_t elhagyott = 1; // marks set aside at each end
    bool osszeg = false;         // the sum of the kept marks, not their mean
    Dontes dontes = Dontes::nincs;
    std::vector<KihagyottBiro>
        nelkul; // whose marks the table no longer holds, for the sheet to say
    Hianyzo hianyzo = Hianyzo::kihagy;
};

// The fewest marks that give a score under sz: one more than it sets aside.
std::uint64_t Legkevesebb(const Szabaly& sz);

// Where the marks stand in sor that sz sets aside: the elhagyott lowest and the elhagyott
// highest, of equal marks the first ones the lowest and the last ones the highest, in ascending
// order. Empty when sor has too few marks for a score. Under Hianyzo::atlag, hiany judges who
// gave no mark stand after sor's marks with their mean, and may be among those set aside.
std::vector<std::size_t> Kihagyottak(const std::vector<float>& sor, const Szabaly& sz,
                                     std::size_t hiany = 0);

// The score of sor with hiany judges' places filled with its marks' mean, exact: osszeg over
// oszto. For Hianyzo::atlag with hiany > 0 and enough marks for a score.
struct Potolt {
    szamok::SzelesOsszeg osszeg;
    std::uint64_t oszto = 1;
};
Potolt Potolva(const std::vector<float>& sor, const Szabaly& sz, std::size_t hiany);

// Whether sz fills the places of hiany judges who gave no mark.
bool Potol(const Szabaly& sz, std::size_t hiany);

// The marks of sor that sz keeps, in their order.
std::vector<float> Tartottak(const std::vector<float>& sor, const Szabaly& sz);

// The score of sor under sz, exact and rounded once to the nearest float, ties to even: the mean
// or the sum of the kept marks, each counting as its shortest decimal; +0 for one that rounds to
// zero, infinite for a sum beyond the float range. NaN with fewer than Legkevesebb(sz) marks.
// Under the default rule it is the scorer's score. hiany judges gave no mark, as Kihagyottak
// takes them.
float Eredmenye(const std::vector<float>& sor, const Szabaly& sz, std::size_t hiany = 0);

// A competitor's line on the sheet.
struct Helyezett {
    std::size_t sor = 0;      // the row of the table: the number the scorer prints
    float pont = 0;           // the score, NaN for none
    std::size_t helyezes = 0; // the place, from 1; 0 without a score
};

// The rows of t in the sheet's order: by score, the best first, then by sz's tie-break, then in
// file order; the rows without a score last, in file order. Rows that neither the score nor the
// tie-break tells apart share a place, and the next place is skipped (1, 1, 3). With
// Dontes::legjobb the marks are compared as far as every tied competitor has marks. hianyok
// gives each row's judges who gave no mark, or is empty for none.
std::vector<Helyezett> Rangsor(const Ponttabla& t, const Szabaly& sz,
                               const std::vector<std::size_t>& hianyok = {});

} // namespace eredmeny

#endif
