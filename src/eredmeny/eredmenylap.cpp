#include "eredmeny/eredmenylap.h"

#include "eredmeny/lapszovegek.h"
#include "kozos/kepernyo.h"
#include "pontozas/inputoutput.h"
#include "szamok/rovid.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <ostream>

namespace eredmeny {

namespace {

// The cells of one row, as text.
using Cellak = std::vector<std::string>;

// The finite x as its shortest decimal, in the general notation: without an exponent while its
// first digit stands from 10^-4 to below 10^max(6, digits), as six-digit scores are written.
std::string Legrovidebben(float x)
{
    const szamok::Rovid r = szamok::Legrovidebb(x);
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

// For each row of the ranking, whether its score is written alike at six digits with another,
// different score. The scores stand in order, best first, and rounding keeps the order, so such
// scores stand next to each other: a run of equal scores beside a run of other scores.
std::vector<bool> Ketertelmuek(const std::vector<Helyezett>& rangsor)
{
    std::vector<bool> ketes(rangsor.size(), false);
    std::size_t elozo = 0; // where the run before starts
    std::string elozo_hat;
    for (std::size_t i = 0; i < rangsor.size() && !std::isnan(rangsor[i].pont);) {
        std::size_t vege = i + 1;
        while (vege < rangsor.size() && rangsor[vege].pont == rangsor[i].pont) {
            vege++;
        }
        std::string hat = Irva(rangsor[i].pont);
        if (i > 0 && hat == elozo_hat) {
            std::fill(ketes.begin() + static_cast<std::ptrdiff_t>(elozo),
                      ketes.begin() + static_cast<std::ptrdiff_t>(vege), true);
        }
        elozo = i;
        elozo_hat = std::move(hat);
        i = vege;
    }
    return ketes;
}

// The marks of row as the sheet shows them, those set aside in brackets, with tizedes as the
// decimal separator.
std::string Pontok(const std::vector<float>& sor, const Szabaly& sz, char tizedes)
{
    const std::vector<std::size_t> ki = Kihagyottak(sor, sz);
    std::string s;
    s.reserve(sor.size() * 5);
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

// The first cells of a competitor's row: place, line, number, name and score, the score with all
// its digits where hosszan.
Cellak Eleje(const Lap& lap, const Helyezett& h, bool hosszan, bool csv)
{
    const bool magyar = lap.nyelv == kozos::Nyelv::magyar;
    const bool pontos = !std::isnan(h.pont);
    Cellak c;
    c.push_back(!pontos ? "" : std::to_string(h.helyezes) + (magyar && !csv ? "." : ""));
    c.push_back(std::to_string(h.sor + 1));
    c.push_back(std::to_string(h.sor));
    if (VanNev(lap)) {
        c.push_back(kozos::Lathato(lap.nevek[h.sor]));
    }
    std::string pont = !pontos                            ? (csv ? "" : "–")
                       : hosszan && std::isfinite(h.pont) ? Legrovidebben(h.pont)
                                                          : Irva(h.pont);
    std::replace(pont.begin(), pont.end(), '.', csv && magyar ? ',' : '.');
    c.push_back(pont);
    return c;
}

// Why the row has no score, empty when it has one.
std::string Miert(const Lap& lap, const Helyezett& h)
{
    return std::isnan(h.pont) ? NincsPontja(lap.tabla[h.sor].size(), lap.szabaly, lap.nyelv) : "";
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
    // The first cells of each row are made twice, to measure the columns and then to write them,
    // rather than kept; the marks, which end the line, once.
    const std::vector<bool> ketes = Ketertelmuek(lap.rangsor);
    Cellak fejlec = Fejlec(lap, false);
    const std::string pontok_fej = fejlec.back();
    fejlec.pop_back();
    std::vector<std::size_t> szelesseg(fejlec.size(), 0);
    const auto merd = [&](const Cellak& c) {
        for (std::size_t j = 0; j < c.size(); j++) {
            szelesseg[j] = std::max(szelesseg[j], kozos::Szelesseg(c[j]));
        }
    };
    merd(fejlec);
    for (std::size_t i = 0; i < lap.rangsor.size(); i++) {
        merd(Eleje(lap, lap.rangsor[i], ketes[i], false));
    }
    const auto irj = [&](const Cellak& c, const std::string& pontok) {
        std::string sor;
        for (std::size_t j = 0; j < c.size(); j++) {
            const std::string kitoltes(szelesseg[j] - kozos::Szelesseg(c[j]), ' ');
            sor += (Szamoszlop(lap, j) ? kitoltes + c[j] : c[j] + kitoltes) + "  ";
        }
        sor += pontok;
        while (!sor.empty() && sor.back() == ' ') {
            sor.pop_back();
        }
        ki << sor << '\n';
    };
    ki << SzabalyLeirasa(lap.szabaly, lap.nyelv) << '\n';
    irj(fejlec, pontok_fej);
    for (std::size_t i = 0; i < lap.rangsor.size(); i++) {
        const Helyezett& h = lap.rangsor[i];
        const std::string pontok = Pontok(lap.tabla[h.sor], lap.szabaly, '.');
        const std::string miert = Miert(lap, h);
        irj(Eleje(lap, h, ketes[i], false),
            miert.empty() ? pontok : pontok + (pontok.empty() ? "(" : "  (") + miert + ")");
    }
}

void CsvKent(const Lap& lap, std::ostream& ki)
{
    const bool magyar = lap.nyelv == kozos::Nyelv::magyar;
    const char elvalaszto = magyar ? ';' : ',';
    const auto irj = [&](const Cellak& c, bool fejlec) {
        for (std::size_t j = 0; j < c.size(); j++) {
            const bool szoveg = fejlec || !Szamoszlop(lap, j);
            ki << (j > 0 ? std::string(1, elvalaszto) : "") << Mezo(c[j], szoveg, elvalaszto);
        }
        ki << '\n';
    };
    ki << "\xEF\xBB\xBF";
    irj(Fejlec(lap, true), true);
    for (const Helyezett& h : lap.rangsor) {
        Cellak c = Eleje(lap, h, true, true);
        c.push_back(Pontok(lap.tabla[h.sor], lap.szabaly, magyar ? ',' : '.'));
        c.push_back(Miert(lap, h));
        irj(c, false);
    }
}

} // namespace eredmeny
