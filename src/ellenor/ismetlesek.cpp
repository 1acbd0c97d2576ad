#include "ellenor/ismetlesek.h"

#include "ellenor/alak.h"
#include "szamok/lebego.h"
#include "szamok/rovid.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>

namespace ellenor {

namespace {

// How likely, over the whole file, a line may repeat the one before it by chance for the repeat
// to be a finding: below one in a thousand; for a note: below one in twenty. Judges agree on
// coarse marks (18.0 18.0 18.5 18.0 18.0), and such a repeat is no mistake.
constexpr double ritka = 1e-3;
constexpr double lehetseges = 0.05;
static_assert(ritka < lehetseges);

// How many repeated lines are weighed at most: a file with more repeats than that has marks
// coarse enough to repeat by chance.
constexpr std::size_t legtobb_ismetles = 1000;

bool Ugyanaz(const Sortabla& t, const Sor& a, const Sor& b)
{
    if (a.db != b.db) {
        return false;
    }
    for (std::size_t j = 0; j < a.db; j++) {
        if (szamok::Bitek(t.Pont(a, j)) != szamok::Bitek(t.Pont(b, j))) {
            return false;
        }
    }
    return true;
}

// A column's mark, as a key to count it by.
using Kulcs = std::pair<std::size_t, std::uint32_t>;

// How likely it is, over the whole file, that some line repeats the one before it by chance
// with the marks of line i: the product of how often each of its marks stands in its column on
// the other lines, times the number of pairs of lines. kulcsok holds every column's mark to
// count, sorted, and darab how many lines hold it.
double Eselye(const Sortabla& t, std::size_t i, const std::vector<Kulcs>& kulcsok,
              const std::vector<std::size_t>& darab, const std::vector<std::size_t>& oszlopban)
{
    const Sor& s = t.sorok[i];
    double p = static_cast<double>(t.sorok.size() - 1);
    for (std::size_t j = 0; j < s.db; j++) {
        const Kulcs k{j, szamok::Bitek(t.Pont(s, j))};
        const auto hol = std::lower_bound(kulcsok.begin(), kulcsok.end(), k);
        const std::size_t tobbi = darab[static_cast<std::size_t>(hol - kulcsok.begin())] - 1;
        p = p * static_cast<double>(tobbi) / static_cast<double>(oszlopban[j] - 1);
    }
    return p;
}

// Whether line a's marks come before line b's, bit for bit, so that equal lines sort together.
bool Elobb(const Sortabla& t, const Sor& a, const Sor& b)
{
    if (a.db != b.db) {
        return a.db < b.db;
    }
    for (std::size_t j = 0; j < a.db; j++) {
        const std::uint32_t x = szamok::Bitek(t.Pont(a, j));
        const std::uint32_t y = szamok::Bitek(t.Pont(b, j));
        if (x != y) {
            return x < y;
        }
    }
    return false;
}

// How many repeats of the line before, of three marks or more, honest rows of this file would
// make by chance, as its rows that are not neighbours show: the share of such pairs of lines
// that are equal, times the number of neighbouring pairs. Judges who agree closely, or mark
// coarsely, make equal rows often, and there a repeat is no sign of a row pasted twice.
double SzomszedosEsely(const Sortabla& t)
{
    std::vector<std::size_t> sorok; // the lines weighed, in file order
    for (std::size_t i = 0; i < t.sorok.size(); i++) {
        if (!t.sorok[i].jelzett && t.sorok[i].db >= 3) {
            sorok.push_back(i);
        }
    }
    std::size_t szomszedos = 0; // neighbouring pairs of lines
    for (std::size_t k = 1; k < sorok.size(); k++) {
        szomszedos += t.sorok[sorok[k]].sor == t.sorok[sorok[k - 1]].sor + 1 ? 1 : 0;
    }
    const double parok =
        static_cast<double>(sorok.size()) * static_cast<double>(sorok.size() - 1) / 2 -
        static_cast<double>(szomszedos);
    std::vector<std::size_t> rendezett = sorok;
    std::stable_sort(rendezett.begin(), rendezett.end(), [&](std::size_t a, std::size_t b) {
        return Elobb(t, t.sorok[a], t.sorok[b]);
    });
    double egyenlok = 0;     // equal pairs of lines that are not neighbours
    std::size_t elottuk = 0; // how many lines before this one in the order are equal to it
    for (std::size_t k = 1; k < rendezett.size(); k++) {
        const Sor& elozo = t.sorok[rendezett[k - 1]];
        const Sor& ez = t.sorok[rendezett[k]];
        elottuk = Elobb(t, elozo, ez) ? 0 : elottuk + 1;
        // Equal lines keep their file order, so a neighbour stands right before.
        const bool szomszed = elottuk > 0 && ez.sor == elozo.sor + 1;
        egyenlok += static_cast<double>(elottuk) - (szomszed ? 1 : 0);
    }
    return parok > 0 ? egyenlok / parok * static_cast<double>(szomszedos) : 0;
}

// Whether every mark of line s is the same.
bool Egyhangu(const Sortabla& t, const Sor& s)
{
    for (std::size_t j = 1; j < s.db; j++) {
        if (szamok::Bitek(t.Pont(s, j)) != szamok::Bitek(t.Pont(s, 0))) {
            return false;
        }
    }
    return true;
}

// What the file's lines say of unanimous judges: how many lines have marks, how many of those
// of three marks or more are unanimous, and how many marks the lines hold, of each value.
struct Egyhangusag {
    double sorok = 0;
    double egyhanguak = 0;
    double pontok = 0;
    std::map<std::uint32_t, double> darab;
};

Egyhangusag EgyhangusagOlvas(const Sortabla& t)
{
    Egyhangusag e;
    for (const Sor& m : t.sorok) {
        if (m.jelzett || m.db == 0) {
            continue;
        }
        e.sorok++;
        e.egyhanguak += m.db >= 3 && Egyhangu(t, m) ? 1 : 0;
        for (std::size_t j = 0; j < m.db; j++) {
            e.pontok++;
            e.darab[szamok::Bitek(t.Pont(m, j))]++;
        }
    }
    return e;
}

// How likely, over the whole file, some line repeats the line before it by chance where line i
// and the one before it are unanimous, as judges who confer often are: the chance that a line
// is unanimous, and that its mark is line i's, each from the file's lines and marks other than
// these two lines, with one more of each, times the number of pairs of lines. The column
// frequencies, which take the judges for independent, underrate it.
double EgyhanguEsely(const Sortabla& t, std::size_t i, const Egyhangusag& e)
{
    const Sor& s = t.sorok[i];
    const double db = static_cast<double>(s.db);
    const double ilyen = e.darab.at(szamok::Bitek(t.Pont(s, 0))) - 2 * db + 1;
    const double egyhanguak = e.egyhanguak - 2 + 1;
    return static_cast<double>(t.sorok.size() - 1) * egyhanguak / e.sorok * ilyen /
           (e.pontok - 2 * db + 2);
}

// How many lines before a line are compared with it in the search for near repeats.
constexpr std::size_t szomszedok = 64;

// Whether two lines near each other, other than line i, differ in one mark at most: then the
// judges of this file agree closely enough on similar competitors that a repeat of a whole line
// may be chance, which the product of the columns' frequencies, blind to that, underrates.
bool MajdnemIsmetlodik(const Sortabla& t, std::size_t i)
{
    for (std::size_t b = 1; b < t.sorok.size(); b++) {
        for (std::size_t a = b > szomszedok ? b - szomszedok : 0; a < b; a++) {
            const Sor& x = t.sorok[a];
            const Sor& y = t.sorok[b];
            if (a == i || b == i || x.db != y.db || x.db < 3) {
                continue;
            }
            std::size_t kulonbozo = 0;
            for (std::size_t j = 0; j < x.db && kulonbozo <= 1; j++) {
                kulonbozo += szamok::Bitek(t.Pont(x, j)) != szamok::Bitek(t.Pont(y, j)) ? 1 : 0;
            }
            if (kulonbozo <= 1) {
                return true;
            }
        }
    }
    return false;
}

// The repeated lines: a finding, or a note, by how likely chance explains them.
void Ismetlodok(Sortabla& t, std::vector<Eszrevetel>& ki)
{
    std::vector<std::size_t> ismetlok; // lines that repeat the line before them
    for (std::size_t i = 1; i < t.sorok.size() && ismetlok.size() < legtobb_ismetles; i++) {
        const Sor& s = t.sorok[i];
        const Sor& elozo = t.sorok[i - 1];
        if (!s.jelzett && !elozo.jelzett && s.db >= 3 && s.sor == elozo.sor + 1 &&
            Ugyanaz(t, s, elozo)) {
            ismetlok.push_back(i);
        }
    }
    if (ismetlok.empty()) {
        return;
    }
    std::vector<Kulcs> kulcsok;
    for (std::size_t i : ismetlok) {
        for (std::size_t j = 0; j < t.sorok[i].db; j++) {
            kulcsok.emplace_back(j, szamok::Bitek(t.Pont(t.sorok[i], j)));
        }
    }
    std::sort(kulcsok.begin(), kulcsok.end());
    kulcsok.erase(std::unique(kulcsok.begin(), kulcsok.end()), kulcsok.end());
    std::vector<std::size_t> darab(kulcsok.size());
    // How many lines have a mark in each column of the repeated lines.
    std::vector<std::size_t> oszlopban(kulcsok.back().first + 1);
    for (const Sor& s : t.sorok) {
        for (std::size_t j = 0; j < std::min(s.db, oszlopban.size()); j++) {
            oszlopban[j]++;
            const Kulcs k{j, szamok::Bitek(t.Pont(s, j))};
            const auto hol = std::lower_bound(kulcsok.begin(), kulcsok.end(), k);
            if (hol != kulcsok.end() && *hol == k) {
                darab[static_cast<std::size_t>(hol - kulcsok.begin())]++;
            }
        }
    }
    const double szomszedos = SzomszedosEsely(t);
    const Egyhangusag egyhangusag = EgyhangusagOlvas(t);
    for (std::size_t i : ismetlok) {
        const double egyhangu = Egyhangu(t, t.sorok[i]) ? EgyhanguEsely(t, i, egyhangusag) : 0;
        const double p = std::max({Eselye(t, i, kulcsok, darab, oszlopban), szomszedos, egyhangu});
        if (p < lehetseges) {
            Sor& s = t.sorok[i];
            Eszrevetel e =
                Uj(s, 0, Fajta::ismetelt, {Rovidit(Vagott(t.Szoveg(s)), mutatott_pontok)});
            e.megjegyzes = p >= ritka || MajdnemIsmetlodik(t, i);
            ki.push_back(e);
            s.jelzett = true;
        }
    }
}

// The decimals that the mark text szoveg shows, or -1 where it is no plain decimal.
int Tizedesjegyek(std::string_view szoveg)
{
    const std::size_t pont = szoveg.find('.');
    const std::size_t vege = szoveg.find_first_not_of("+-0123456789.");
    if (vege != std::string_view::npos) {
        return -1;
    }
    return pont == std::string_view::npos ? 0 : static_cast<int>(szoveg.size() - pont - 1);
}

// The largest number of decimals a summary row is read to: a mark's millionths.
constexpr int legtobb_tizedes = 6;

// Whether the mark x, shown with d decimals, is the sum (db 1) or the mean of db marks whose sum
// is osszeg, in millionths, rounded to d decimals: within half a unit of its last decimal.
bool Kerekitve(std::int64_t x, int d, std::int64_t osszeg, std::int64_t db)
{
    std::int64_t egyseg = 1; // the last decimal's unit, in millionths
    for (int k = d; k < legtobb_tizedes; k++) {
        egyseg *= 10;
    }
    // |x - osszeg / db| <= egyseg / 2, without dividing: |2 (x db - osszeg)| <= egyseg db.
    const std::int64_t hanyados = osszeg / db; // within one of x when x rounds the mean
    if (std::abs(x - hanyados) > egyseg) {
        return false;
    }
    const std::int64_t elteres = (x - hanyados) * db - osszeg % db; // x db - osszeg
    return 2 * std::abs(elteres) <= egyseg * db;
}

// The decimals that the millionths d need.
int Szukseges(std::int64_t d)
{
    int tizedes = legtobb_tizedes;
    for (; tizedes > 0 && d % 10 == 0; tizedes--) {
        d /= 10;
    }
    return tizedes;
}

// What a line is of the lines above it.
enum class Osszegzo { semmi, osszeg, atlag };

// What line s holds, in every column, of the lines of t from 0 up to vege that have as many
// marks: their sum or their mean, to the decimals each of its marks shows; or neither. A mean
// must show more decimals somewhere than the marks above need, as a spreadsheet's does (8.30
// among marks of tenths): a competitor can match coarse means by chance.
Osszegzo Osszegzi(const Sortabla& t, const Sor& s, std::size_t vege)
{
    std::string szoveg; // read once the first column fits
    std::vector<Szakasz> helyek;
    bool osszeg_lehet = true;
    bool atlag_lehet = true;
    bool finomabb = false;
    for (std::size_t j = 0; j < s.db && (osszeg_lehet || atlag_lehet); j++) {
        std::int64_t osszeg = 0;
        std::int64_t db = 0;
        int fenti = 0; // the decimals that the marks above need
        for (std::size_t i = 0; i < vege; i++) {
            const Sor& f = t.sorok[i];
            std::int64_t d = 0;
            if (f.db == s.db && f.tablaban) {
                if (!szamok::RovidTizedes(t.Pont(f, j), d)) {
                    return Osszegzo::semmi;
                }
                osszeg += d;
                db++;
                fenti = std::max(fenti, Szukseges(d));
            }
        }
        std::int64_t x = 0;
        if (db < 3 || !szamok::RovidTizedes(t.Pont(s, j), x)) {
            return Osszegzo::semmi;
        }
        if (helyek.empty()) {
            szoveg = t.Szoveg(s);
            helyek = Helyek(szoveg);
        }
        const int tizedes = Tizedesjegyek(
            std::string_view(szoveg).substr(helyek[j].eleje, helyek[j].vege - helyek[j].eleje));
        if (tizedes < 0 || tizedes > legtobb_tizedes) {
            return Osszegzo::semmi;
        }
        osszeg_lehet = osszeg_lehet && Kerekitve(x, tizedes, osszeg, 1);
        atlag_lehet = atlag_lehet && Kerekitve(x, tizedes, osszeg, db);
        finomabb = finomabb || tizedes > fenti;
    }
    return osszeg_lehet              ? Osszegzo::osszeg
           : atlag_lehet && finomabb ? Osszegzo::atlag
                                     : Osszegzo::semmi;
}

// How many lines a table may have for its last to be weighed as their sum: marks below 2^20
// in millionths, as RovidTizedes gives them, sum in 64 bits over so many.
constexpr std::size_t legtobb_sor = std::size_t{1} << 22;
static_assert(szamok::meretbitek + 20 + 22 < 63, "a column's sum of millionths fits 64 bits");

// The lines that may be a spreadsheet's sum or average row: the last two lines of the table with
// three marks or more that no finding explains, the last one in utolso; none as t.sorok.size().
void Jeloltek(const Sortabla& t, std::size_t& utolso_elotti, std::size_t& utolso)
{
    utolso_elotti = utolso = t.sorok.size();
    for (std::size_t i = t.sorok.size(); i-- > 0 && utolso_elotti == t.sorok.size();) {
        const Sor& s = t.sorok[i];
        if (s.tablaban && !s.jelzett && s.db >= 3) {
            (utolso == t.sorok.size() ? utolso : utolso_elotti) = i;
        }
    }
}

// A spreadsheet's sum or average row: the last line, or the last two, each the sum or the mean
// of the lines above them.
void Osszegsorok(Sortabla& t, std::vector<Eszrevetel>& ki)
{
    std::size_t elotti = 0;
    std::size_t utolso = 0;
    Jeloltek(t, elotti, utolso);
    if (elotti == t.sorok.size() || utolso > legtobb_sor) {
        return;
    }
    // The last line as the sum or mean of all lines above it; else both last lines as those of
    // the lines above them both.
    const std::pair<std::size_t, std::vector<std::size_t>> probak[] = {{utolso, {utolso}},
                                                                       {elotti, {elotti, utolso}}};
    for (const auto& [vege, sorok] : probak) {
        std::vector<std::pair<std::size_t, Osszegzo>> talalt;
        for (std::size_t i : sorok) {
            const Osszegzo o = Osszegzi(t, t.sorok[i], vege);
            if (o == Osszegzo::semmi) {
                break;
            }
            talalt.emplace_back(i, o);
        }
        if (talalt.size() == sorok.size()) {
            for (const auto& [i, o] : talalt) {
                const char* mi = o == Osszegzo::atlag ? "atlag" : "osszeg";
                ki.push_back(Uj(t.sorok[i], 0, Fajta::osszegsor, {mi}));
                t.sorok[i].jelzett = true;
            }
            return;
        }
    }
}

} // namespace

void IsmetleseketNez(Sortabla& t, std::vector<Eszrevetel>& ki)
{
    Osszegsorok(t, ki);
    Ismetlodok(t, ki);
}

} // namespace ellenor
