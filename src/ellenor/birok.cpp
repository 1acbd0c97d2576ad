#include "ellenor/birok.h"

#include "ellenor/birok_szovegek.h"
#include "ellenor/elojelproba.h"
#include "ellenor/kadik.h"
#include "szamok/milliomod.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace ellenor {

float Panel::Pont(std::size_t r, std::size_t b) const
{
    return munkalap != nullptr ? munkalap->Pont(sorok[r], b)
                               : t->Pont(t->sorok[sorok[r]], elso + b);
}

std::size_t Panel::Helye(std::size_t r, std::size_t b) const
{
    if (munkalap == nullptr) {
        return elso + b;
    }
    std::size_t hely = 0; // an export's marks-only line leaves out its empty cells
    for (std::size_t c = 0; c < b; c++) {
        hely += std::isnan(munkalap->Pont(sorok[r], c)) ? 0 : 1;
    }
    return hely;
}

std::string Panel::Nev(std::size_t b) const
{
    return munkalap != nullptr && b < munkalap->birok.size() ? munkalap->birok[b] : "";
}

namespace {

// Fewer judges than this make no panel: the scorer's rule needs three marks.
constexpr std::size_t legkevesebb_biro = 3;

// The line of the file that row r of p stands on, as organisers count: an export's own.
std::size_t Sorszam(const Panel& p, std::size_t r)
{
    return p.munkalap != nullptr ? p.munkalap->versenyzok[p.sorok[r]].sor
                                 : p.t->sorok[p.sorok[r]].sor;
}

// The marks of row r of p that count, each in millionths with its judge, in the judges' order.
void Sorba(const Panel& p, std::size_t r, std::vector<std::pair<std::int64_t, std::size_t>>& sor)
{
    sor.resize(p.birok);
    std::size_t n = 0;
    for (std::size_t b = 0; b < p.birok; b++) {
        const float x = p.Pont(r, b);
        if (!std::isnan(x) && !p.kulonallo[b]) {
            sor[n++] = {szamok::Milliomodok(x), b};
        }
    }
    sor.resize(n);
}

// KozepOf's millionths of a value that is in millionths already.
constexpr auto milliomodban = [](std::int64_t x) { return x; };

// The middle of the marks sor of row r of p: a mark file's line's in sorkozepek where it is of as
// many marks, for the marks that count on a line are among the row's; else worked out in ertekek.
Kozep Kozepe(const Panel& p, std::size_t r,
             const std::vector<std::pair<std::int64_t, std::size_t>>& sor,
             const std::vector<Kozep>& sorkozepek, std::vector<std::int64_t>& ertekek)
{
    const std::size_t i = p.sorok[r];
    if (p.munkalap == nullptr && i < sorkozepek.size() && sorkozepek[i].n == sor.size()) {
        return sorkozepek[i];
    }
    ertekek.clear();
    for (const auto& x : sor) {
        ertekek.push_back(x.first);
    }
    return KozepOf(ertekek.begin(), ertekek.end(), milliomodban);
}

// A value as an unsigned number in the order of the values, and the value of such a number.
constexpr std::uint64_t elojel = std::uint64_t{1} << 63;
std::uint64_t Kulcsa(std::int64_t x)
{
    return static_cast<std::uint64_t>(x) ^ elojel;
}
std::int64_t Erteke(std::uint64_t k)
{
    return static_cast<std::int64_t>(k ^ elojel);
}

// Twice the median of the values from eleje to vege, whose keys lie in koz, which stay where they
// are, as they may be a difference for every mark; 0 for none.
std::int64_t KetszerMedianjuk(std::vector<std::int64_t>::const_iterator eleje,
                              std::vector<std::int64_t>::const_iterator vege, Kulcskoz koz)
{
    if (eleje == vege) {
        return 0;
    }
    const auto [also, felso] = KozepsoKulcsok(
        eleje, vege, [](std::int64_t x) { return Kulcsa(x); }, koz);
    return Erteke(also) + Erteke(felso);
}

// Twice the median of v's values from eleje to vege, whose keys lie in koz, which it reorders
// where they are few; 0 for none.
std::int64_t KetszerMedian(std::vector<std::int64_t>& v, std::size_t eleje, std::size_t vege,
                           Kulcskoz koz)
{
    const auto e = v.begin() + static_cast<std::ptrdiff_t>(eleje);
    const auto z = v.begin() + static_cast<std::ptrdiff_t>(vege);
    if (vege - eleje >= nehany_ertek) {
        return KetszerMedianjuk(e, z, koz);
    }
    return eleje == vege ? 0 : KozepOf(e, z, milliomodban).Ketszer();
}

// x / n rounded to the nearest whole number, halves away from zero.
std::int64_t Kerekit(std::int64_t x, std::int64_t n)
{
    return x >= 0 ? (x + n / 2) / n : -((-x + n / 2) / n);
}

// How a judge's mark stands against the other judges' median on one line; egyutt where all give
// 0 there, as to a competitor who did not compete, which tells nothing of the judge.
enum class Allas { nincs, nulla, tizszeres, tized, vegyes, egyutt };

// How the mark x2 stands against the others' median m2, both twice in millionths.
Allas Allasa(std::int64_t x2, std::int64_t m2)
{
    if (x2 == 0 && m2 == 0) {
        return Allas::egyutt;
    }
    if (m2 <= 0 || x2 < 0) {
        return Allas::vegyes;
    }
    if (x2 == 0) {
        return Allas::nulla;
    }
    // About ten times or a tenth: from 5 to 20 times, written so that nothing overflows.
    if (5 * m2 <= x2 && (x2 + 19) / 20 <= m2) {
        return Allas::tizszeres;
    }
    if (5 * x2 <= m2 && (m2 + 19) / 20 <= x2) {
        return Allas::tized;
    }
    return Allas::vegyes;
}

// What a judge's column has shown so far: how each line stands, on how many lines, from the
// first of them, whose mark and others' median it keeps as an example, to the last.
struct Oszlop {
    Allas allas = Allas::nincs;
    std::size_t sorok = 0;
    std::size_t elso = 0;
    std::size_t utolso = 0;
    std::int64_t pont = 0;
    std::int64_t tobbiek = 0;
    bool valtozo = false; // its marks are not all the same
};

// How many lines a column must stand apart on before it is called so.
constexpr std::size_t oszlop_sorok = 3;

// Adds row r, where the judge gave x2 against the others' m2, to the column o.
void Hozzaad(Oszlop& o, std::size_t r, std::int64_t x2, std::int64_t m2)
{
    const Allas a = Allasa(x2, m2);
    if (a == Allas::egyutt) {
        return;
    }
    if (o.allas == Allas::nincs) {
        o = {a, 1, r, r, x2, m2, false};
        return;
    }
    o.allas = a == o.allas ? a : Allas::vegyes;
    o.valtozo = o.valtozo || x2 != o.pont;
    o.sorok++;
    o.utolso = r;
}

// Whether the column o stands apart: a judge who gives the same mark on every line may be
// honest, but one who gives 0 among marks far from 0 is not marking.
bool Kulonall(const Oszlop& o)
{
    return o.sorok >= oszlop_sorok &&
           (o.allas == Allas::nulla ||
            ((o.allas == Allas::tizszeres || o.allas == Allas::tized) && o.valtozo));
}

} // namespace

Panel PanelOf(const Sortabla& t, std::size_t szokasos, bool rajt, bool osszegoszlop,
              const kozos::Munkalap* m)
{
    Panel p;
    p.t = &t;
    p.munkalap = m;
    p.elso = m == nullptr && rajt ? 1 : 0;
    const std::size_t vegen = m == nullptr && osszegoszlop ? 1 : 0;
    const std::size_t birok = m != nullptr ? m->Birok() : szokasos;
    if (birok < p.elso + vegen + legkevesebb_biro) {
        return p;
    }
    p.birok = birok - p.elso - vegen;
    for (std::size_t i = 0; i < t.sorok.size(); i++) {
        const Sor& s = t.sorok[i];
        const bool ismert =
            s.tablaban && !s.jelzett && s.db != 0 && (m != nullptr || s.db == szokasos);
        if (ismert) {
            p.sorok.push_back(i);
        } else if (s.tablaban && s.db != 0) {
            p.kimaradt++;
        }
    }
    p.kulonallo.assign(p.birok, false);
    return p;
}

void KulonalloOszlopok(Panel& p, Sortabla& t, std::vector<Eszrevetel>& ki)
{
    std::vector<Oszlop> oszlopok(p.birok);
    std::vector<std::pair<std::int64_t, std::size_t>> sor;
    std::vector<std::int64_t> ertekek;
    std::size_t eldontetlen = p.birok; // judges whose column may still stand apart
    for (std::size_t r = 0; r < p.sorok.size() && eldontetlen > 0; r++) {
        Sorba(p, r, sor);
        if (sor.size() < legkevesebb_biro) {
            continue;
        }
        const Kozep m = Kozepe(p, r, sor, {}, ertekek);
        for (const auto& [x, b] : sor) {
            Oszlop& o = oszlopok[b];
            const bool volt = o.allas == Allas::vegyes;
            Hozzaad(o, r, 2 * x, m.KetszerTobbieke(x));
            eldontetlen -= !volt && o.allas == Allas::vegyes ? 1 : 0;
        }
    }
    for (std::size_t b = 0; b < p.birok; b++) {
        const Oszlop& o = oszlopok[b];
        if (!Kulonall(o)) {
            continue;
        }
        const Sor& s = t.sorok[p.sorok[o.elso]];
        const Kulonallas k = o.allas == Allas::nulla       ? Kulonallas::nulla
                             : o.allas == Allas::tizszeres ? Kulonallas::tizszeres
                                                           : Kulonallas::tized;
        const Oszlopadatok adatok{k,
                                  b + 1,
                                  p.Nev(b),
                                  o.sorok,
                                  Sorszam(p, o.elso),
                                  Sorszam(p, o.utolso),
                                  o.pont / 2,
                                  Kerekit(o.tobbiek, 2)};
        Eszrevetel e =
            Uj(s.sor, Helyek(t.Szoveg(s))[p.Helye(o.elso, b)].eleje + 1, Fajta::biro_oszlop, -1,
               {OszlopSzoveg(adatok, kozos::Nyelv::angol),
                OszlopSzoveg(adatok, kozos::Nyelv::magyar)});
        e.biro = b + 1;
        ki.push_back(std::move(e));
        p.kulonallo[b] = true;
        for (std::size_t r = 0; r < p.sorok.size(); r++) {
            if (!std::isnan(p.Pont(r, b))) {
                t.kihagyottak.push_back(t.sorok[p.sorok[r]].elso + p.Helye(r, b));
            }
        }
    }
    std::sort(t.kihagyottak.begin(), t.kihagyottak.end());
}

namespace {

// How many lines a judge's report names where it departs most.
constexpr std::size_t legtavolabbi_sorok = 3;

// Keeps in b the lines where a judge departs most, by the twice-difference d2 on line sor; of
// equal ones, the first.
void Tavolodik(Biro& b, std::size_t sor, std::int64_t d2)
{
    auto& l = b.legtavolabb;
    if (l.size() == legtavolabbi_sorok && std::abs(d2) <= std::abs(l.back().second)) {
        return; // as on nearly every line: no further than the lines kept
    }
    const auto hely = std::find_if(
        l.begin(), l.end(), [&](const auto& t) { return std::abs(d2) > std::abs(t.second); });
    if (hely - l.begin() < static_cast<std::ptrdiff_t>(legtavolabbi_sorok)) {
        l.insert(hely, {sor, d2});
        l.resize(std::min(l.size(), legtavolabbi_sorok));
    }
}

// Each judge's differences, twice in millionths, one judge's after another's from its place in
// eleje, and the keys that each judge's span, in kozok; fills in each judge's lines, sides and
// the lines where it departs most.
std::vector<std::int64_t> Kulonbsegek(const Panel& p, const std::vector<Kozep>& sorkozepek,
                                      Jelentes& j, std::vector<std::size_t>& eleje,
                                      std::vector<Kulcskoz>& kozok)
{
    kozok.assign(p.birok, Kulcskoz());
    // Judge b's differences stand from b * n on, then move up to follow the judge before.
    const std::size_t n = p.sorok.size();
    std::vector<std::int64_t> d(n * p.birok);
    std::vector<std::pair<std::int64_t, std::size_t>> sor;
    std::vector<std::int64_t> ertekek;
    for (std::size_t r = 0; r < n; r++) {
        Sorba(p, r, sor);
        if (sor.size() < legkevesebb_biro) {
            continue;
        }
        j.sorok++;
        const Kozep m = Kozepe(p, r, sor, sorkozepek, ertekek);
        const std::size_t sorszam = Sorszam(p, r);
        for (const auto& [x, b] : sor) {
            const std::int64_t d2 = 2 * x - m.KetszerTobbieke(x);
            Biro& biro = j.birok[b];
            d[b * n + biro.sorok++] = d2;
            kozok[b].Hozzaad(Kulcsa(d2));
            biro.felett += d2 > 0 ? 1 : 0;
            biro.alatt += d2 < 0 ? 1 : 0;
            Tavolodik(biro, sorszam, d2);
        }
    }
    eleje.assign(p.birok + 1, 0);
    for (std::size_t b = 0; b < p.birok; b++) {
        const auto tol = d.begin() + static_cast<std::ptrdiff_t>(b * n);
        std::copy(tol, tol + static_cast<std::ptrdiff_t>(j.birok[b].sorok),
                  d.begin() + static_cast<std::ptrdiff_t>(eleje[b]));
        eleje[b + 1] = eleje[b] + j.birok[b].sorok;
    }
    d.resize(eleje.back());
    return d;
}

} // namespace

Jelentes JelentesOf(const Panel& p, const std::vector<Kozep>& sorkozepek)
{
    Jelentes j;
    j.birok.resize(p.birok);
    j.kimaradt = p.kimaradt;
    j.elso_sor = p.sorok.empty() ? 0 : Sorszam(p, 0);
    for (std::size_t b = 0; b < p.birok; b++) {
        j.nevek.push_back(p.Nev(b));
        j.birok[b].kulonallo = p.kulonallo[b];
    }
    std::vector<std::size_t> eleje;
    std::vector<Kulcskoz> kozok;
    std::vector<std::int64_t> d = Kulonbsegek(p, sorkozepek, j, eleje, kozok);
    Kulcskoz panelkoz; // the keys of all the distances
    // Each judge's level, then its differences become their distances from it, four times in
    // millionths, whose medians are eight times.
    for (std::size_t b = 0; b < p.birok; b++) {
        const std::int64_t szint4 = KetszerMedian(d, eleje[b], eleje[b + 1], kozok[b]);
        Kulcskoz tavkoz;
        for (std::size_t i = eleje[b]; i < eleje[b + 1]; i++) {
            d[i] = std::abs(2 * d[i] - szint4);
            tavkoz.Hozzaad(Kulcsa(d[i]));
        }
        if (eleje[b] < eleje[b + 1]) {
            panelkoz.Hozzaad(tavkoz.legkisebb);
            panelkoz.Hozzaad(tavkoz.legnagyobb);
        }
        Biro& biro = j.birok[b];
        biro.szint = Kerekit(szint4, 4);
        biro.szoras = Kerekit(KetszerMedian(d, eleje[b], eleje[b + 1], tavkoz), 8);
        for (auto& tavol : biro.legtavolabb) {
            tavol.second = Kerekit(tavol.second, 2);
        }
    }
    const std::int64_t panel8 = KetszerMedianjuk(d.begin(), d.end(), panelkoz);
    j.szoras = Kerekit(panel8, 8);
    for (std::size_t b = 0; b < p.birok; b++) {
        Biro& biro = j.birok[b];
        std::size_t tobb = 0;
        std::size_t mas = 0;
        for (std::size_t i = eleje[b]; i < eleje[b + 1]; i++) {
            // Added as numbers, not branched on: half the distances lie either side.
            tobb += static_cast<std::size_t>(2 * d[i] > panel8);
            mas += static_cast<std::size_t>(2 * d[i] != panel8);
        }
        const bool eleg = biro.sorok >= jegyzet_sorok;
        biro.magas_szint = eleg && KetoldalRitka(biro.felett, biro.alatt);
        biro.szeles_sorok = tobb;
        biro.szeles_szoras = eleg && EgyoldalRitka(tobb, mas);
    }
    return j;
}

void Jegyzetek(const Jelentes& j, std::vector<Eszrevetel>& ki)
{
    for (std::size_t b = 0; b < j.birok.size(); b++) {
        for (const bool szint : {true, false}) {
            if (!(szint ? j.birok[b].magas_szint : j.birok[b].szeles_szoras)) {
                continue;
            }
            Eszrevetel e = Uj(j.elso_sor, 0, szint ? Fajta::biro_szint : Fajta::biro_szoras, -1,
                              {JegyzetSzoveg(j, b, szint, kozos::Nyelv::angol),
                               JegyzetSzoveg(j, b, szint, kozos::Nyelv::magyar)});
            e.biro = b + 1;
            e.megjegyzes = true;
            ki.push_back(std::move(e));
        }
    }
}

} // namespace ellenor
