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

// The places of sor's marks and of hiany copies of their mean (places sor.size() and on), in
// ascending order of value, of equal values in the order of their places.
std::vector<std::size_t> Sorrendje(const std::vector<float>& sor, std::size_t hiany)
{
    const std::size_t n = sor.size();
    const szamok::SzelesOsszeg s = szamok::Osszegezve(sor);
    std::vector<int> atlag; // -1, 0 or 1 as the mean is below, equal to or above each mark
    atlag.reserve(n);
    for (float x : sor) {
        atlag.push_back(szamok::AtlagotHasonlit(s, n, szamok::Osszegezve({x}), 1));
    }
    std::vector<std::size_t> rend(n + hiany);
    std::iota(rend.begin(), rend.end(), std::size_t{0});
    std::stable_sort(rend.begin(), rend.end(), [&](std::size_t a, std::size_t b) {
        return a < n && b < n ? sor[a] < sor[b] : a < n ? atlag[a] > 0 : b < n && atlag[b] < 0;
    });
    return rend;
}

} // namespace

std::uint64_t Legkevesebb(const Szabaly& sz)
{
    return 2 * sz.elhagyott + 1;
}

bool Potol(const Szabaly& sz, std::size_t hiany)
{
    return sz.hianyzo == Hianyzo::atlag && hiany > 0;
}

Potolt Potolva(const std::vector<float>& sor, const Szabaly& sz, std::size_t hiany)
{
    const std::vector<std::size_t> rend = Sorrendje(sor, hiany);
    const std::size_t k = static_cast<std::size_t>(sz.elhagyott);
    const std::size_t n = sor.size();
    std::vector<float> tartott;
    std::uint64_t atlagok = 0; // the mean's copies kept
    for (std::size_t i = k; i < rend.size() - k; i++) {
        if (rend[i] < n) {
            tartott.push_back(sor[rend[i]]);
        } else {
            atlagok++;
        }
    }
    // Each kept mark counts n times, each kept mean the sum of the marks, all over n.
    Potolt p{szamok::Szorozva(szamok::Osszegezve(tartott), n), n};
    szamok::Hozzaad(p.osszeg, szamok::Szorozva(szamok::Osszegezve(sor), atlagok));
    p.oszto *= sz.osszeg ? 1 : rend.size() - 2 * k;
    return p;
}

std::vector<std::size_t> Kihagyottak(const std::vector<float>& sor, const Szabaly& sz,
                                     std::size_t hiany)
{
    if (sor.size() < Legkevesebb(sz) || sz.elhagyott == 0) {
        return {};
    }
    if (Potol(sz, hiany)) {
        const std::vector<std::size_t> rend = Sorrendje(sor, hiany);
        const std::size_t k = static_cast<std::size_t>(sz.elhagyott);
        std::vector<std::size_t> ki;
        for (std::size_t i = 0; i < rend.size(); i++) {
            if ((i < k || i >= rend.size() - k) && rend[i] < sor.size()) {
                ki.push_back(rend[i]);
            }
        }
        std::sort(ki.begin(), ki.end());
        return ki;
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
            if (sor[j] >= felso) {
                felso = sor[j];
                ma = j;
            }
        }
        return {std::min(mi, ma), std::max(mi, ma)};
    }
    std::vector<std::size_t> rend(sor.size());
    std::iota(rend.begin(), rend.end(), std::size_t{0});
    std::stable_sort(rend.begin(), rend.end(),
                     [&](std::size_t a, std::size_t b) { return sor[a] < sor[b]; });
    const std::size_t k = static_cast<std::size_t>(sz.elhagyott);
    std::vector<std::size_t> ki(rend.begin(), rend.begin() + static_cast<std::ptrdiff_t>(k));
    ki.insert(ki.end(), rend.end() - static_cast<std::ptrdiff_t>(k), rend.end());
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

float Eredmenye(const std::vector<float>& sor, const Szabaly& sz, std::size_t hiany)
{
    if (sor.size() < Legkevesebb(sz)) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    if (Potol(sz, hiany)) {
        const Potolt p = Potolva(sor, sz, hiany);
        return szamok::PontosHanyados(p.osszeg, p.oszto);
    }
    if (sz.elhagyott == 1 && !sz.osszeg) {
        // The scorer's own rule, with no copy.
        const std::vector<std::size_t> ki = Kihagyottak(sor, sz);
        return szamok::PontosAtlag(sor, sor[ki[0]], sor[ki[1]]);
    }
    const std::vector<float> tartott = Tartottak(sor, sz);
    return szamok::PontosHanyados(tartott, sz.osszeg ? 1 : tartott.size());
}

std::vector<Helyezett> Rangsor(const Ponttabla& t, const Szabaly& sz,
                               const std::vector<std::size_t>& hianyok)
{
    std::vector<Helyezett> r;
    r.reserve(t.size());
    for (std::size_t i = 0; i < t.size(); i++) {
        r.push_back({i, Eredmenye(t[i], sz, hianyok.empty() ? 0 : hianyok[i]), 0});
    }
    const auto pontos = std::stable_partition(
        r.begin(), r.end(), [](const Helyezett& h) { return !std::isnan(h.pont); });
    std::stable_sort(r.begin(), pontos,
                     [](const Helyezett& a, const Helyezett& b) { return a.pont > b.pont; });
    for (auto eleje = r.begin(); eleje != pontos;) {
        const auto vege =
            std::find_if(eleje, pontos, [&](const Helyezett& h) { return h.pont != eleje->pont; });
        Dont(eleje, vege, t, sz.dontes, static_cast<std::size_t>(eleje - r.begin()) + 1);
        eleje = vege;
    }
    return r;
}

} // namespace eredmeny
