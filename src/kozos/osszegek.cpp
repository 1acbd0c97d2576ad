#include "kozos/osszegek.h"

#include "kozos/oszlopnevek.h"
#include "szamok/rovid.h"

#include <algorithm>
#include <cmath>

namespace kozos {

namespace {

// The decimals of x's shortest decimal.
int Tizedesei(float x)
{
    return std::clamp(-szamok::Legrovidebb(x).kitevo, 0, static_cast<int>(szamok::tizesszam) - 1);
}

// Whether x is e rounded to tizedesek decimals.
bool Kerekitve(float x, double e, int tizedesek)
{
    const double fel =
        0.5 / static_cast<double>(szamok::tizesek[static_cast<std::size_t>(tizedesek)]);
    return std::fabs(static_cast<double>(x) - e) <= fel + 1e-9;
}

// What x is of the values ertekek: their sum (bit 0), mean (bit 1), or mean without one lowest
// and one highest (bit 2), rounded to x's decimals, or to the irt_tizedesek its cell shows. A judge
// may give the others' mean, and a competitor a column's, by chance, as when every mark is the
// same: a mean counts only where x has more decimals than the values, as a formula's result has,
// and a sum only above them all.
constexpr unsigned osszege = 1;
constexpr unsigned atlaga = 2;
constexpr unsigned csonkaatlaga = 4;
unsigned Egyezes(float x, const std::vector<float>& ertekek, int irt_tizedesek = 0)
{
    double ossz = 0;
    for (float e : ertekek) {
        ossz += static_cast<double>(e);
    }
    const auto [lo, hi] = std::minmax_element(ertekek.begin(), ertekek.end());
    const double n = static_cast<double>(ertekek.size());
    const double kozepek = ossz - static_cast<double>(*lo) - static_cast<double>(*hi);
    const int t = std::clamp(irt_tizedesek, Tizedesei(x), static_cast<int>(szamok::tizesszam) - 1);
    const bool csonka = ertekek.size() >= 3 && Kerekitve(x, kozepek / (n - 2), t);
    const unsigned egyezes = (Kerekitve(x, ossz, t) && x > *hi ? osszege : 0) |
                             (Kerekitve(x, ossz / n, t) ? atlaga : 0) | (csonka ? csonkaatlaga : 0);
    // The values' decimals are looked at only where x is a mean, which most values are not.
    if ((egyezes & (atlaga | csonkaatlaga)) == 0) {
        return egyezes;
    }
    const bool tobb_tizedes =
        std::all_of(ertekek.begin(), ertekek.end(), [&](float e) { return Tizedesei(e) < t; });
    return tobb_tizedes ? egyezes : egyezes & osszege;
}

} // namespace

// A sum shows in two rows; a mean, which a judge's mark may be by chance, in three.
void Osszegoszlop(Munkalap& m)
{
    const std::size_t n = m.Birok();
    if (n < 3) {
        return;
    }
    unsigned egyezes = osszege | atlaga | csonkaatlaga;
    std::size_t sorok = 0;
    std::vector<float> masok;
    for (std::size_t v = 0; v < m.versenyzok.size() && egyezes != 0; v++) {
        masok.clear();
        for (std::size_t b = 0; b + 1 < n; b++) {
            if (!std::isnan(m.Pont(v, b))) {
                masok.push_back(m.Pont(v, b));
            }
        }
        if (!std::isnan(m.Pont(v, n - 1)) && masok.size() >= 2) {
            egyezes &= Egyezes(m.Pont(v, n - 1), masok, m.utolso_tizedesei[v]);
            sorok++;
        }
    }
    if (!(sorok >= 2 && (egyezes & osszege)) && !(sorok >= 3 && egyezes != 0)) {
        return;
    }
    m.gondok.push_back(
        {Gond::osszegoszlop, m.fejlec, m.birooszlopok.back(), nincs_oszlop, m.birok.back(), ""});
    std::vector<float> pontok;
    for (std::size_t k = 0; k < m.pontok.size(); k++) {
        if (k % n != n - 1) {
            pontok.push_back(m.pontok[k]);
        }
    }
    m.pontok = std::move(pontok);
    m.utolso_tizedesei.clear();
    m.birooszlopok.pop_back();
    m.birok.pop_back();
}

void Osszegsor(Munkalap& m)
{
    const std::size_t n = m.versenyzok.size();
    if (n < 3) {
        return;
    }
    const Versenyzo& utolso = m.versenyzok.back();
    const std::string nev = m.nevek.empty() ? "" : m.nevek.back();
    std::size_t egyezik = 0;
    bool mas = false;
    std::vector<float> felette;
    for (std::size_t b = 0; b < m.Birok(); b++) {
        felette.clear();
        for (std::size_t v = 0; v + 1 < n; v++) {
            if (!std::isnan(m.Pont(v, b))) {
                felette.push_back(m.Pont(v, b));
            }
        }
        const float x = m.Pont(n - 1, b);
        if (std::isnan(x) || felette.size() < 2) {
            continue;
        }
        const bool ez = (Egyezes(x, felette) & (osszege | atlaga)) != 0;
        egyezik += ez ? 1 : 0;
        mas = mas || !ez;
    }
    if (Szerepe(nev) != Szerep::osszeg && (mas || egyezik < 2)) {
        return;
    }
    m.gondok.erase(std::remove_if(m.gondok.begin(), m.gondok.end(),
                                  [&](const Cellagond& g) { return g.versenyzo == n - 1; }),
                   m.gondok.end());
    m.gondok.push_back({Gond::osszegsor, utolso.sor, 0, nincs_oszlop, nev, ""});
    m.versenyzok.pop_back();
    for (std::vector<std::string>* v : {&m.nevek, &m.kategoriak, &m.rajtszamok, &m.klubok}) {
        if (!v->empty()) {
            v->pop_back();
        }
    }
    m.pontok.resize(m.versenyzok.size() * m.Birok());
}

} // namespace kozos
