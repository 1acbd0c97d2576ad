#include "ellenor/oszlopok.h"

#include "ellenor/alak.h"
#include "ellenor/ismetlesek.h"
#include "ellenor/tavoliak.h"
#include "pontozas/inputoutput.h"
#include "szamok/milliomod.h"
#include "szamok/rovid.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

namespace ellenor {

namespace {

// How many lines show start numbers whose first marks lie among the others: fewer could rise by
// one by chance (8 7 9, 9 8 9, 10 9 8).
constexpr std::size_t rajtszam_sorok = 5;
// How many lines show start numbers that stand apart from every other mark (101, 102, 103).
constexpr std::size_t kulon_rajtszam_sorok = 3;
static_assert(kulon_rajtszam_sorok < rajtszam_sorok);

// Whether the first marks of the lines pontozott all lie above, or all below, every other mark
// of those lines.
bool Kulonallnak(const Sortabla& t, const std::vector<std::size_t>& pontozott)
{
    float elso_min = t.Pont(t.sorok[pontozott[0]], 0);
    float elso_max = elso_min;
    bool van_tobbi = false;
    float tobbi_min = 0;
    float tobbi_max = 0;
    for (std::size_t i : pontozott) {
        const Sor& s = t.sorok[i];
        elso_min = std::min(elso_min, t.Pont(s, 0));
        elso_max = std::max(elso_max, t.Pont(s, 0));
        for (std::size_t j = 1; j < s.db; j++) {
            tobbi_min = van_tobbi ? std::min(tobbi_min, t.Pont(s, j)) : t.Pont(s, j);
            tobbi_max = van_tobbi ? std::max(tobbi_max, t.Pont(s, j)) : t.Pont(s, j);
            van_tobbi = true;
        }
    }
    return van_tobbi && (elso_min > tobbi_max || elso_max < tobbi_min);
}

// Start numbers: the first marks are whole and rise by one, on enough lines to tell (see
// rajtszam_sorok), none cut short by a decimal comma. Returns whether they are.
bool Rajtszamok(const Sortabla& t, std::vector<Eszrevetel>& ki)
{
    std::vector<std::size_t> pontozott; // the lines with marks
    for (std::size_t i = 0; i < t.sorok.size(); i++) {
        if (t.sorok[i].db != 0) {
            pontozott.push_back(i);
        }
    }
    bool rajt = pontozott.size() >= kulon_rajtszam_sorok;
    for (std::size_t k = 0; rajt && k < pontozott.size(); k++) {
        const std::int64_t d = szamok::Milliomodok(t.Pont(t.sorok[pontozott[k]], 0));
        rajt = d % 1000000 == 0 &&
               (k == 0 || d == szamok::Milliomodok(t.Pont(t.sorok[pontozott[k - 1]], 0)) + 1000000);
    }
    rajt = rajt && (pontozott.size() >= rajtszam_sorok || Kulonallnak(t, pontozott));
    for (std::size_t k = 0; rajt && k < pontozott.size(); k++) {
        rajt = !(t.sorok[pontozott[k]].vesszo && t.sorok[pontozott[k]].db == 1);
    }
    if (rajt) {
        const Sor& elso = t.sorok[pontozott[0]];
        ki.push_back(
            Uj(elso.sor, Helyek(t.Szoveg(elso))[0].eleje + 1, Fajta::rajtszam, -1,
               {szamok::Tizedesen(szamok::Milliomodok(t.Pont(elso, 0))),
                szamok::Tizedesen(szamok::Milliomodok(t.Pont(t.sorok[pontozott[1]], 0)))}));
    }
    return rajt;
}

// Whether the last mark of s is the sum of the others, exactly, in millionths, where every mark
// is a whole number of them. Of marks none below 0, a sum is at least each of them: most lines
// are told so without a sum.
bool Osszege(const Sortabla& t, const Sor& s)
{
    const float utolso_pont = t.Pont(s, s.db - 1);
    bool nagyobb = false; // another mark above the last
    bool negativ = false;
    for (std::size_t j = 0; j + 1 < s.db; j++) {
        nagyobb = nagyobb || t.Pont(s, j) > utolso_pont;
        negativ = negativ || t.Pont(s, j) < 0;
    }
    if (nagyobb && !negativ) {
        return false;
    }
    std::int64_t osszeg = 0;
    for (std::size_t j = 0; j + 1 < s.db; j++) {
        std::int64_t d = 0;
        if (!szamok::RovidTizedes(t.Pont(s, j), d)) {
            return false;
        }
        osszeg += d;
    }
    std::int64_t utolso = 0;
    return szamok::RovidTizedes(t.Pont(s, s.db - 1), utolso) && utolso == osszeg && utolso != 0;
}

// Totals: the last mark is the sum of the others, on more than half the lines of three marks
// or more. Returns whether it is.
bool Osszegoszlop(const Sortabla& t, std::vector<Eszrevetel>& ki)
{
    std::size_t harmas = 0;
    std::size_t osszegek = 0;
    std::size_t elso = 0;
    for (std::size_t i = 0; i < t.sorok.size(); i++) {
        const Sor& s = t.sorok[i];
        if (s.db >= 3) {
            harmas++;
            if (Osszege(t, s)) {
                elso = osszegek++ == 0 ? i : elso;
            }
        }
    }
    const bool oszlop = osszegek >= 2 && 2 * osszegek > harmas;
    if (oszlop) {
        const Sor& s = t.sorok[elso];
        ki.push_back(Uj(s.sor, Helyek(t.Szoveg(s)).back().eleje + 1, Fajta::osszeg, -1,
                        {std::to_string(osszegek), std::to_string(harmas)}));
    }
    return oszlop;
}

// Whether the only findings on line sor, if any, are of too few marks; ki holds the findings.
bool CsakKevesPont(std::size_t sor, const std::vector<Eszrevetel>& ki)
{
    return std::all_of(ki.begin(), ki.end(), [&](const Eszrevetel& e) {
        return e.sor != sor || e.fajta == Fajta::kevespont;
    });
}

// One competitor's row wrapped onto two lines: two lines in a row, each with fewer marks than
// most competitors have and together with as many, which nothing else explains. One finding for
// both, in place of a count on each; --fix never joins them, as two honest short rows look the
// same.
void Tordeltek(Sortabla& t, std::size_t szokasos, std::vector<Eszrevetel>& ki)
{
    for (std::size_t i = 0; szokasos >= 2 && i + 1 < t.sorok.size(); i++) {
        Sor& a = t.sorok[i];
        Sor& b = t.sorok[i + 1];
        const bool reszek = a.db != 0 && b.db != 0 && a.db + b.db == szokasos;
        if (!reszek || !a.tablaban || !b.tablaban || b.sor != a.sor + 1 ||
            !CsakKevesPont(a.sor, ki) || !CsakKevesPont(b.sor, ki)) {
            continue;
        }
        ki.erase(
            std::remove_if(ki.begin(), ki.end(),
                           [&](const Eszrevetel& e) { return e.sor == a.sor || e.sor == b.sor; }),
            ki.end());
        ki.push_back(Uj(a, 0, Fajta::tordelt,
                        {std::to_string(a.db), std::to_string(b.db), std::to_string(szokasos),
                         std::to_string(b.sor)}));
        a.jelzett = b.jelzett = true;
        i++;
    }
}

// Another number of marks than most competitors have.
void Masszamuak(const Sortabla& t, std::size_t szokasos, std::vector<Eszrevetel>& ki)
{
    for (std::size_t i = 0; szokasos != 0 && i < t.sorok.size(); i++) {
        const Sor& s = t.sorok[i];
        if (!s.jelzett && s.db != 0 && s.db + s.hianyzo != szokasos) {
            ki.push_back(
                Uj(s, 0, Fajta::masszamu, {std::to_string(s.db), std::to_string(szokasos)}));
        }
    }
}

} // namespace

std::size_t Szokasos(const Sortabla& t)
{
    std::map<std::size_t, std::size_t> darab;
    std::size_t pontozott = 0;
    for (const Sor& s : t.sorok) {
        // A decimal comma or a name, not the judges, made the count of these.
        if (s.db != 0 && !s.vesszo && !s.szamos_nev) {
            darab[s.db + s.hianyzo]++;
            pontozott++;
        }
    }
    for (const auto& [n, db] : darab) {
        if (pontozott >= 4 && 4 * db >= 3 * pontozott) {
            return n;
        }
    }
    return 0;
}

void OszlopokatNez(Sortabla& t, std::size_t szokasos, const Hatarok& h, const kozos::Munkalap* m,
                   Jelentes* birok, std::vector<Eszrevetel>& ki)
{
    IsmetleseketNez(t, ki);
    const bool rajt = Rajtszamok(t, ki);
    const bool osszegoszlop = Osszegoszlop(t, ki);
    Tordeltek(t, szokasos, ki);
    Masszamuak(t, szokasos, ki);
    Panel panel = PanelOf(t, szokasos, rajt, osszegoszlop, m);
    KulonalloOszlopok(panel, t, ki);
    // The middles of the lines, which the report takes from the search for far marks.
    std::vector<Kozep> sorkozepek;
    Tavoliak(t, h, rajt, osszegoszlop, birok != nullptr ? &sorkozepek : nullptr, ki);
    if (birok != nullptr) {
        *birok = JelentesOf(panel, sorkozepek);
        Jegyzetek(*birok, ki);
    }
}

} // namespace ellenor
