/*
 * Scores each row of marks under a rule and ranks the rows. Rangsor asks Eredmenye for each row's
 * score, moves rows without one to the end, sorts the rest and passes each run of equal scores to
 * Dont, which breaks the tie and writes the places. Kihagyottak alone decides which marks are set
 * aside, so the score and the brackets on a sheet agree. The sorts are stable, so rows that
 * nothing tells apart keep their file order.
 */
#include "eredmeny/helyezes.h"

#include "szamok/atlag.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <numeric>

namespace eredmeny {

namespace {

// What a tie-break compares of a tied competitor.
struct Kulcs {
    Helyezett h;
    szamok::SzelesOsszeg osszeg; // for Dontes::mind
    std::vector<float> csokkeno; // for Dontes::legjobb
};

// Fills only the member that d compares, so Osszevet must get the same d.
Kulcs KulcsA(const Helyezett& h, const std::vector<float>& sor, Dontes d)
{
    Kulcs k{h, {}, {}};
    if (d == Dontes::mind) {
        k.osszeg = szamok::Osszegezve(sor);
    } else {
        k.csokkeno = sor;
        std::sort(k.csokkeno.begin(), k.csokkeno.end(), std::greater<float>());
    }
    return k;
}

// -1, 0 or 1 as a is behind, level with or ahead of b by the tie-break d, the marks compared
// from the highest down for their first m.
int Osszevet(const Kulcs& a, const Kulcs& b, const Ponttabla& t, Dontes d, std::size_t m)
{
    // The means cover the set-aside marks too, and the two rows may have different numbers of
    // marks.
    if (d == Dontes::mind) {
        return szamok::AtlagotHasonlit(a.osszeg, t[a.h.sor].size(), b.osszeg, t[b.h.sor].size());
    }
    // m must not exceed either row's length. With m = 2, the marks 9, 8, 7 and 9, 8 are level.
    const auto [x, y] =
        std::mismatch(a.csokkeno.begin(), a.csokkeno.begin() + m, b.csokkeno.begin());
    return x == a.csokkeno.begin() + m ? 0 : *x < *y ? -1 : 1;
}

// Orders the rows [eleje, vege) of one score by the tie-break d and gives them their places,
// starting with elso: shared where d finds no difference.
void Dont(std::vector<Helyezett>::iterator eleje, std::vector<Helyezett>::iterator vege,
          const Ponttabla& t, Dontes d, std::size_t elso)
{
    if (d == Dontes::nincs || vege - eleje < 2) {
        std::for_each(eleje, vege, [&](Helyezett& h) { h.helyezes = elso; });
        return;
    }
    std::vector<Kulcs> kulcsok;
    // One m serves the whole group. Compared pair by pair, 9 would be level with both 9, 7 and 9,
    // 5, which differ, and the sort would have no consistent order.
    std::size_t m = std::numeric_limits<std::size_t>::max();
    for (auto i = eleje; i != vege; ++i) {
        kulcsok.push_back(KulcsA(*i, t[i->sor], d));
        m = std::min(m, t[i->sor].size());
    }
    std::stable_sort(kulcsok.begin(), kulcsok.end(),
                     [&](const Kulcs& a, const Kulcs& b) { return Osszevet(a, b, t, d, m) > 0; });
    for (std::size_t k = 0; k < kulcsok.size(); k++) {
        Helyezett& h = eleje[static_cast<std::ptrdiff_t>(k)];
        // With elso 4 and the first two of three rows level, the places are 4, 4, 6.
        const bool holtverseny = k > 0 && Osszevet(kulcsok[k - 1], kulcsok[k], t, d, m) == 0;
        h = kulcsok[k].h;
        h.helyezes = holtverseny ? eleje[static_cast<std::ptrdiff_t>(k) - 1].helyezes : elso + k;
    }
}

} // namespace

std::uint64_t Legkevesebb(const Szabaly& sz)
{
    return 2 * sz.elhagyott + 1;
}

std::vector<std::size_t> Kihagyottak(const std::vector<float>& sor, const Szabaly& sz)
{
    // This check also guards the reads of sor[0] and the iterator steps of k below.
    if (sor.size() < Legkevesebb(sz) || sz.elhagyott == 0) {
        return {};
    }
    if (sz.elhagyott == 1) {
        // The first lowest and the last highest mark, in one pass.
        std::size_t mi = 0;
        std::size_t ma = 0;
        float also = sor[0];
        float felso = sor[0];
        for (std::size_t j = 1; j < sor.size(); j++) {
            if (sor[j] < also) {
                also = sor[j];
                mi = j;
            }
            // With < above and >= here, equal marks give two different positions: 5, 5, 5 gives 0
            // and 2.
            if (sor[j] >= felso) {
                felso = sor[j];
                ma = j;
            }
        }
        return {std::min(mi, ma), std::max(mi, ma)};
    }
    std::vector<std::size_t> rend(sor.size());
    std::iota(rend.begin(), rend.end(), std::size_t{0});
    // For two at each end, 5, 3, 5, 4, 5 sorts to positions 1, 3, 0, 2, 4, so position 0 is kept.
    std::stable_sort(rend.begin(), rend.end(),
                     [&](std::size_t a, std::size_t b) { return sor[a] < sor[b]; });
    const std::size_t k = static_cast<std::size_t>(sz.elhagyott);
    std::vector<std::size_t> ki(rend.begin(), rend.begin() + static_cast<std::ptrdiff_t>(k));
    ki.insert(ki.end(), rend.end() - static_cast<std::ptrdiff_t>(k), rend.end());
    // Tartottak walks this list with a single cursor, which needs ascending order.
    std::sort(ki.begin(), ki.end());
    return ki;
}

std::vector<float> Tartottak(const std::vector<float>& sor, const Szabaly& sz)
{
    const std::vector<std::size_t> ki = Kihagyottak(sor, sz);
    std::vector<float> tartott;
    tartott.reserve(sor.size() - ki.size());
    auto k = ki.begin();
    for (std::size_t j = 0; j < sor.size(); j++) {
        if (k != ki.end() && *k == j) {
            ++k;
        } else {
            tartott.push_back(sor[j]);
        }
    }
    return tartott;
}

float Eredmenye(const std::vector<float>& sor, const Szabaly& sz)
{
    if (sor.size() < Legkevesebb(sz)) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    if (sz.elhagyott == 1 && !sz.osszeg) {
        // The scorer's own rule, with no copy.
        const std::vector<std::size_t> ki = Kihagyottak(sor, sz);
        return szamok::PontosAtlag(sor, sor[ki[0]], sor[ki[1]]);
    }
    const std::vector<float> tartott = Tartottak(sor, sz);
    // At least one mark is left here, so the divisor is not zero.
    return szamok::PontosHanyados(tartott, sz.osszeg ? 1 : tartott.size());
}

std::vector<Helyezett> Rangsor(const Ponttabla& t, const Szabaly& sz)
{
    std::vector<Helyezett> r;
    r.reserve(t.size());
    for (std::size_t i = 0; i < t.size(); i++) {
        r.push_back({i, Eredmenye(t[i], sz), 0});
    }
    // NaN compares false with everything, so it must be out of the range before the sort.
    const auto pontos = std::stable_partition(
        r.begin(), r.end(), [](const Helyezett& h) { return !std::isnan(h.pont); });
    std::stable_sort(r.begin(), pontos,
                     [](const Helyezett& a, const Helyezett& b) { return a.pont > b.pont; });
    for (auto eleje = r.begin(); eleje != pontos;) {
        const auto vege =
            std::find_if(eleje, pontos, [&](const Helyezett& h) { return h.pont != eleje->pont; });
        // Scores 9, 8, 8, 7 form runs at offsets 0, 1 and 3, whose places start at 1, 2 and 4.
        Dont(eleje, vege, t, sz.dontes, static_cast<std::size_t>(eleje - r.begin()) + 1);
        eleje = vege;
    }
    return r;
}

} // namespace eredmeny
