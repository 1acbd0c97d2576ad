#include "eredmenylap.h"

#include "inputoutput.h"
#include "kepernyo.h"
#include "lapszovegek.h"
#include "rovid.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <set>

namespace {

// The cells of one row, as text.
using Cellak = std::vector<std::string>;

// The finite x as its shortest decimal, in the general notation: without an exponent while its
// first digit stands from 10^-4 to below 10^max(6, digits), as six-digit scores are written.
std::string Legrovidebben(float x)
{
    const Rovid r = Legrovidebb(x);
    const std::string jegyek = std::to_string(r.jegyek);
    const int n = static_cast<int>(jegyek.size());
    const int nagysag = n - 1 + r.kitevo; // the first digit's power of ten
    std::string s = r.negativ ? "-" : "";
    if (nagysag < -4 || nagysag >= std::max(n, 6)) {
        s += jegyek.substr(0, 1);
        if (n > 1) {
            s += "." + jegyek.substr(1);
        }
        const int meret = std::abs(nagysag);
        return s + (nagysag < 0 ? "e-" : "e+") + (meret < 10 ? "0" : "") + std::to_string(meret);
    }
    if (nagysag < 0) {
        return s + "0." + std::string(static_cast<std::size_t>(-nagysag - 1), '0') + jegyek;
    }
    if (r.kitevo >= 0) {
        return s + jegyek + std::string(static_cast<std::size_t>(r.kitevo), '0');
    }
    const std::size_t egesz = static_cast<std::size_t>(nagysag + 1);
    return s + jegyek.substr(0, egesz) + "." + jegyek.substr(egesz);
}

// The six-digit texts that stand for more than one of the sheet's scores.
std::set<std::string> Ketertelmuek(const std::vector<Helyezett>& rangsor)
{
    std::map<std::string, float> elso;
    std::set<std::string> ketes;
    for (const Helyezett& h : rangsor) {
        if (std::isnan(h.pont)) {
            continue;
        }
        const auto [hol, uj] = elso.emplace(Irva(h.pont), h.pont);
        if (!uj && hol->second != h.pont) {
            ketes.insert(hol->first);
        }
    }
    return ketes;
}

// The marks of row as the sheet shows them, those set aside in brackets, with tizedes as the
// decimal separator.
std::string Pontok(const std::vector<float>& sor, const Szabaly& sz, char tizedes)
{
    const std::vector<std::size_t> ki = Kihagyottak(sor, sz);
    std::string s;
    auto k = ki.begin();
    for (std::size_t j = 0; j < sor.size(); j++) {
        std::string pont = Irva(sor[j]);
        std::replace(pont.begin(), pont.end(), '.', tizedes);
        const bool kihagyott = k != ki.end() && *k == j;
        k += kihagyott ? 1 : 0;
        s += (j > 0 ? " " : "") + (kihagyott ? "[" + pont + "]" : pont);
    }
    return s;
}

bool VanNev(const Lap& lap)
{
    return !lap.nevek.empty();
}

Cellak Fejlec(const Lap& lap, bool megjegyzessel)
{
    Cellak c;
    for (Oszlop o : {Oszlop::helyezes, Oszlop::sor, Oszlop::sorszam, Oszlop::nev, Oszlop::pont,
                     Oszlop::pontok, Oszlop::megjegyzes}) {
        if ((o != Oszlop::nev || VanNev(lap)) && (o != Oszlop::megjegyzes || megjegyzessel)) {
            c.push_back(Oszlopnev(o, lap.nyelv));
        }
    }
    return c;
}

// A competitor's row: place, line, number, name, score, marks and, for CSV, the note; for the
// terminal the note ends the marks.
Cellak Sora(const Lap& lap, const Helyezett& h, const std::set<std::string>& ketes, bool csv)
{
    const bool magyar = lap.nyelv == Nyelv::magyar;
    const std::vector<float>& sor = lap.tabla[h.sor];
    const bool pontos = !std::isnan(h.pont);
    Cellak c;
    c.push_back(!pontos ? "" : std::to_string(h.helyezes) + (magyar && !csv ? "." : ""));
    c.push_back(std::to_string(h.sor + 1));
    c.push_back(std::to_string(h.sor));
    if (VanNev(lap)) {
        c.push_back(Lathato(lap.nevek[h.sor]));
    }
    const char tizedes = csv && magyar ? ',' : '.';
    std::string pont;
    if (pontos) {
        // CSV keeps every score exact, the terminal where six digits would not tell it apart.
        const std::string hat = Irva(h.pont);
        const bool hosszan = std::isfinite(h.pont) && (csv || ketes.count(hat) != 0);
        pont = hosszan ? Legrovidebben(h.pont) : hat;
        std::replace(pont.begin(), pont.end(), '.', tizedes);
    }
    c.push_back(!pontos && !csv ? "–" : pont);
    const std::string pontok = Pontok(sor, lap.szabaly, tizedes);
    const std::string miert = pontos ? "" : NincsPontja(sor.size(), lap.szabaly, lap.nyelv);
    if (csv) {
        c.push_back(pontok);
        c.push_back(miert);
    } else {
        c.push_back(pontok + (miert.empty() ? "" : (pontok.empty() ? "(" : "  (") + miert + ")"));
    }
    return c;
}

// Whether column j holds numbers: they stand to the right on a terminal, and need no guard in CSV.
bool Szamoszlop(const Lap& lap, std::size_t j)
{
    const std::size_t nev = VanNev(lap) ? 1 : 0;
    return j <= 2 || j == 3 + nev;
}

// A CSV cell: text cells guarded against formulas, and quoted where they must be.
std::string Mezo(std::string s, bool szoveg, char elvalaszto)
{
    if (szoveg && !s.empty() && std::string_view("=+-@\t\r").find(s[0]) != std::string::npos) {
        s.insert(0, 1, '\'');
    }
    if (s.find_first_of(std::string{elvalaszto, '"', '\r', '\n'}) == std::string::npos) {
        return s;
    }
    std::string q = "\"";
    for (char c : s) {
        q += c == '"' ? "\"\"" : std::string(1, c);
    }
    return q + "\"";
}

} // namespace

void Szovegkent(const Lap& lap, std::ostream& ki)
{
    // Each row is made twice, to measure the columns and then to write it, rather than kept.
    const std::set<std::string> ketes = Ketertelmuek(lap.rangsor);
    const Cellak fejlec = Fejlec(lap, false);
    const std::size_t oszlopok = fejlec.size();
    std::vector<std::size_t> szelesseg(oszlopok, 0);
    const auto merd = [&](const Cellak& c) {
        for (std::size_t j = 0; j + 1 < oszlopok; j++) {
            szelesseg[j] = std::max(szelesseg[j], Szelesseg(c[j]));
        }
    };
    merd(fejlec);
    for (const Helyezett& h : lap.rangsor) {
        merd(Sora(lap, h, ketes, false));
    }
    const auto irj = [&](const Cellak& c) {
        std::string sor;
        for (std::size_t j = 0; j < oszlopok; j++) {
            const std::size_t hezag = j + 1 < oszlopok ? szelesseg[j] - Szelesseg(c[j]) : 0;
            const std::string kitoltes(hezag, ' ');
            sor += Szamoszlop(lap, j) ? kitoltes + c[j] : c[j] + kitoltes;
            sor += j + 1 < oszlopok ? "  " : "";
        }
        while (!sor.empty() && sor.back() == ' ') {
            sor.pop_back();
        }
        ki << sor << '\n';
    };
    ki << SzabalyLeirasa(lap.szabaly, lap.nyelv) << '\n';
    irj(fejlec);
    for (const Helyezett& h : lap.rangsor) {
        irj(Sora(lap, h, ketes, false));
    }
}

void CsvKent(const Lap& lap, std::ostream& ki)
{
    const char elvalaszto = lap.nyelv == Nyelv::magyar ? ';' : ',';
    const auto irj = [&](const Cellak& c, bool fejlec) {
        for (std::size_t j = 0; j < c.size(); j++) {
            const bool szoveg = fejlec || !Szamoszlop(lap, j);
            ki << (j > 0 ? std::string(1, elvalaszto) : "") << Mezo(c[j], szoveg, elvalaszto);
        }
        ki << '\n';
    };
    ki << "\xEF\xBB\xBF";
    irj(Fejlec(lap, true), true);
    const std::set<std::string> ketes = Ketertelmuek(lap.rangsor);
    for (const Helyezett& h : lap.rangsor) {
        irj(Sora(lap, h, ketes, true), false);
    }
}
