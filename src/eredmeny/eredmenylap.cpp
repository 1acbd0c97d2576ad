#include "eredmeny/eredmenylap.h"

#include "eredmeny/birok_nelkul.h"
#include "eredmeny/kategoriak.h"
#include "eredmeny/lapcellak.h"
#include "eredmeny/lapszovegek.h"
#include "kozos/json.h"
#include "kozos/kepernyo.h"
#include "kozos/munkalap_szovegek.h"
#include "pontozas/inputoutput.h"
#include "szamok/rovid.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <ostream>
#include <unordered_map>

namespace eredmeny {

namespace {

// The cells of one row, as text.
using Cellak = std::vector<std::string>;

// Marks in ketes each row of the ranking from eleje up to utan whose score is written alike at six
// digits with another, different score. The scores stand in order, best first, and rounding keeps
// the order, so such scores stand next to each other: a run of equal scores beside a run of other
// scores.
void Ketertelmuek(const std::vector<Helyezett>& rangsor, std::size_t eleje, std::size_t utan,
                  std::vector<bool>& ketes)
{
    std::size_t elozo = eleje; // where the run before starts
    std::string elozo_hat;
    for (std::size_t i = eleje; i < utan && !std::isnan(rangsor[i].pont);) {
        std::size_t vege = i + 1;
        while (vege < utan && rangsor[vege].pont == rangsor[i].pont) {
            vege++;
        }
        std::string hat = Irva(rangsor[i].pont);
        if (i > eleje && hat == elozo_hat) {
            std::fill(ketes.begin() + static_cast<std::ptrdiff_t>(elozo),
                      ketes.begin() + static_cast<std::ptrdiff_t>(vege), true);
        }
        elozo = i;
        elozo_hat = std::move(hat);
        i = vege;
    }
}

// The marks that the rule sets aside from competitor v of the export, each after its judge.
std::string Elhagyottak(const Lap& lap, std::size_t v, char tizedes)
{
    const std::vector<float>& sor = lap.tabla[v];
    const kozos::Munkalap& m = *lap.munkalap;
    const std::vector<std::size_t> ki = Kihagyottak(sor, lap.szabaly, m.Hianyzik(v));
    std::string s;
    std::size_t j = 0;
    auto k = ki.begin();
    for (std::size_t b = 0; b < m.Birok() && k != ki.end(); b++) {
        if (std::isnan(m.Pont(v, b)) || sor.empty()) {
            continue;
        }
        if (*k == j) {
            std::string pont = Irva(sor[j]);
            std::replace(pont.begin(), pont.end(), '.', tizedes);
            const std::string nev = m.birok[b].empty() ? Bironev(b, lap.nyelv) : m.birok[b];
            s += (s.empty() ? "" : "; ") + nev + ": " + pont;
            k++;
        }
        j++;
    }
    return s;
}

// The sheet's columns in their order: the first ones, then the marks, then the note.
std::vector<Oszlop> Oszlopai(const Lap& lap, bool csv)
{
    const kozos::Munkalap* m = lap.munkalap;
    std::vector<Oszlop> o = {Oszlop::helyezes, Oszlop::sor, Oszlop::sorszam};
    if (m != nullptr && m->rajtszam != kozos::nincs_oszlop) {
        o.push_back(Oszlop::rajtszam);
    }
    if (!lap.nevek.empty()) {
        o.push_back(Oszlop::nev);
    }
    if (m != nullptr && m->klub != kozos::nincs_oszlop) {
        o.push_back(Oszlop::klub);
    }
    if (csv && lap.kategoriak != nullptr) {
        o.push_back(Oszlop::kategoria);
    }
    o.push_back(Oszlop::pont);
    if (csv && m != nullptr) {
        o.insert(o.end(), m->Birok(), Oszlop::biro);
        o.push_back(Oszlop::elhagyott);
    } else {
        o.push_back(Oszlop::pontok);
    }
    if (csv) {
        o.push_back(Oszlop::megjegyzes);
    }
    return o;
}

Cellak Fejlec(const Lap& lap, const std::vector<Oszlop>& oszlopok)
{
    Cellak c;
    std::size_t b = 0;
    for (Oszlop o : oszlopok) {
        if (o != Oszlop::biro) {
            c.push_back(Oszlopnev(o, lap.nyelv));
            continue;
        }
        const std::string& nev = lap.munkalap->birok[b];
        c.push_back(nev.empty() ? Bironev(b, lap.nyelv) : nev);
        b++;
    }
    return c;
}

// A score as the scorer writes it, or with all its digits where hosszan.
std::string Pontszoveg(float pont, bool hosszan)
{
    return hosszan && std::isfinite(pont) ? szamok::Legrovidebben(pont) : Irva(pont);
}

// The first cells of a competitor's row, up to the score, the score with all its digits where
// hosszan; the name empty where nev_nelkul.
Cellak Eleje(const Lap& lap, const Helyezett& h, bool hosszan, bool csv, bool nev_nelkul = false)
{
    const bool magyar = lap.nyelv == kozos::Nyelv::magyar;
    const bool pontos = !std::isnan(h.pont);
    const kozos::Munkalap* m = lap.munkalap;
    Cellak c;
    c.push_back(!pontos ? "" : std::to_string(h.helyezes) + (magyar && !csv ? "." : ""));
    c.push_back(std::to_string(m == nullptr ? h.sor + 1 : m->versenyzok[h.sor].sor));
    c.push_back(std::to_string(h.sor));
    if (m != nullptr && m->rajtszam != kozos::nincs_oszlop) {
        c.push_back(kozos::Lathato(m->rajtszamok[h.sor]));
    }
    if (!lap.nevek.empty()) {
        c.push_back(nev_nelkul ? "" : kozos::Betukkel(lap.nevek[h.sor]));
    }
    if (m != nullptr && m->klub != kozos::nincs_oszlop) {
        c.push_back(kozos::Betukkel(m->klubok[h.sor]));
    }
    if (csv && lap.kategoriak != nullptr) {
        c.push_back(kozos::Betukkel((*lap.kategoriak)[h.sor]));
    }
    std::string pont = !pontos ? (csv ? "" : "–") : Pontszoveg(h.pont, hosszan);
    std::replace(pont.begin(), pont.end(), '.', csv && magyar ? ',' : '.');
    c.push_back(pont);
    return c;
}

// Why the row has no score, and what is wrong with its cells; empty when nothing is.
std::string Miertje(const Lap& lap, const Helyezett& h,
                    const std::unordered_map<std::size_t, std::string>& gondok)
{
    return Miert(lap.tabla, h.sor, !std::isnan(h.pont), lap.szabaly, lap.munkalap, gondok,
                 lap.nyelv);
}

// Whether the column holds numbers: they stand to the right on a terminal, and need no guard in
// CSV.
bool Szamoszlop(Oszlop o)
{
    return o == Oszlop::helyezes || o == Oszlop::sor || o == Oszlop::sorszam || o == Oszlop::pont ||
           o == Oszlop::biro;
}

// The rows whose score is written with all its digits, ranking by ranking.
std::vector<bool> Ketesek(const std::vector<Helyezett>& rangsor,
                          const std::vector<std::size_t>& hatarok)
{
    std::vector<bool> ketes(rangsor.size(), false);
    for (std::size_t k = 0; k + 1 < hatarok.size(); k++) {
        Ketertelmuek(rangsor, hatarok[k], hatarok[k + 1], ketes);
    }
    return ketes;
}

} // namespace

void Szovegkent(const Lap& lap, std::ostream& ki)
{
    // The first cells of each row are made twice, to measure the columns and then to write them,
    // rather than kept; the marks, which end the line, once.
    const std::vector<std::size_t> hatarok = Hatarok(lap.csoportok, lap.rangsor.size());
    const std::vector<bool> ketes = Ketesek(lap.rangsor, hatarok);
    const std::vector<Oszlop> oszlopok = Oszlopai(lap, false);
    Cellak fejlec = Fejlec(lap, oszlopok);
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
        merd(Eleje(lap, lap.rangsor[i], ketes[i], false, true));
    }
    // The names are measured in file order, which reads them from memory far faster than in the
    // order of the places.
    const auto nev = std::find(oszlopok.begin(), oszlopok.end(), Oszlop::nev);
    if (nev != oszlopok.end()) {
        std::vector<bool> lapon(lap.nevek.size(), false);
        for (const Helyezett& h : lap.rangsor) {
            lapon[h.sor] = true;
        }
        std::size_t& sz = szelesseg[static_cast<std::size_t>(nev - oszlopok.begin())];
        for (std::size_t v = 0; v < lap.nevek.size(); v++) {
            sz = lapon[v] ? std::max(sz, kozos::Szelesseg(kozos::Betukkel(lap.nevek[v]))) : sz;
        }
    }
    const auto irj = [&](const Cellak& c, const std::string& pontok) {
        std::string sor;
        for (std::size_t j = 0; j < c.size(); j++) {
            const std::string kitoltes(szelesseg[j] - kozos::Szelesseg(c[j]), ' ');
            sor += (Szamoszlop(oszlopok[j]) ? kitoltes + c[j] : c[j] + kitoltes) + "  ";
        }
        sor += pontok;
        while (!sor.empty() && sor.back() == ' ') {
            sor.pop_back();
        }
        ki << sor << '\n';
    };
    if (lap.munkalap != nullptr) {
        ki << kozos::Leiras(*lap.munkalap, lap.nyelv) << '\n';
    } else if (lap.jegyszoveg != nullptr && lap.jegyszoveg->Atirt()) {
        ki << kozos::JegyszovegLeiras(*lap.jegyszoveg, lap.nyelv) << '\n';
    }
    ki << SzabalyLeirasa(lap.szabaly, lap.nyelv) << '\n';
    const auto gondok = Gondjai(lap.munkalap, lap.nyelv);
    for (std::size_t k = 0; k + 1 < hatarok.size(); k++) {
        if (!lap.csoportok.empty()) {
            const std::size_t elso = lap.rangsor[hatarok[k]].sor;
            ki << '\n' << Kategoriasor((*lap.kategoriak)[elso], lap.nyelv) << '\n';
        }
        irj(fejlec, pontok_fej);
        for (std::size_t i = hatarok[k]; i < hatarok[k + 1]; i++) {
            const Helyezett& h = lap.rangsor[i];
            const std::string pontok = Jegyei(lap.tabla, h.sor, lap.szabaly, lap.munkalap, '.');
            const std::string miert = Miertje(lap, h, gondok);
            irj(Eleje(lap, h, ketes[i], false),
                miert.empty() ? pontok : pontok + (pontok.empty() ? "(" : "  (") + miert + ")");
        }
    }
}

void CsvKent(const Lap& lap, std::ostream& ki)
{
    const bool magyar = lap.nyelv == kozos::Nyelv::magyar;
    const char elvalaszto = magyar ? ';' : ',';
    const char tizedes = magyar ? ',' : '.';
    const std::vector<Oszlop> oszlopok = Oszlopai(lap, true);
    const auto irj = [&](const Cellak& c, bool fejlec) {
        for (std::size_t j = 0; j < c.size(); j++) {
            const bool szoveg = fejlec || !Szamoszlop(oszlopok[j]);
            ki << (j > 0 ? std::string(1, elvalaszto) : "") << Mezo(c[j], szoveg, elvalaszto);
        }
        ki << '\n';
    };
    ki << "\xEF\xBB\xBF";
    irj(Fejlec(lap, oszlopok), true);
    const auto gondok = Gondjai(lap.munkalap, lap.nyelv);
    for (const Helyezett& h : lap.rangsor) {
        Cellak c = Eleje(lap, h, true, true);
        if (lap.munkalap == nullptr) {
            c.push_back(Jegyei(lap.tabla, h.sor, lap.szabaly, nullptr, tizedes));
        } else {
            for (std::size_t b = 0; b < lap.munkalap->Birok(); b++) {
                const float x = lap.munkalap->Pont(h.sor, b);
                std::string pont = std::isnan(x) ? "" : szamok::Legrovidebben(x);
                std::replace(pont.begin(), pont.end(), '.', tizedes);
                c.push_back(pont);
            }
            c.push_back(Elhagyottak(lap, h.sor, tizedes));
        }
        c.push_back(Jegyzettel(Miertje(lap, h, gondok), lap.szabaly, lap.nyelv));
        irj(c, false);
    }
}

void JsonKent(const Lap& lap, std::ostream& ki)
{
    const kozos::Munkalap* m = lap.munkalap;
    if (m != nullptr) {
        ki << "{\"note\":" << kozos::JsonSzoveg(kozos::Leiras(*m, lap.nyelv)) << ",\"encoding\":\""
           << kozos::KodlapNeve(m->kodlap) << "\"}\n";
    } else if (lap.jegyszoveg != nullptr && lap.jegyszoveg->Atirt()) {
        ki << "{\"note\":" << kozos::JsonSzoveg(kozos::JegyszovegLeiras(*lap.jegyszoveg, lap.nyelv))
           << ",\"encoding\":\"" << kozos::KodlapNeve(lap.jegyszoveg->kodlap) << "\"}\n";
    }
    const std::vector<bool> ketes =
        Ketesek(lap.rangsor, Hatarok(lap.csoportok, lap.rangsor.size()));
    const auto gondok = Gondjai(lap.munkalap, lap.nyelv);
    const bool rajtszam = m != nullptr && m->rajtszam != kozos::nincs_oszlop;
    for (std::size_t i = 0; i < lap.rangsor.size(); i++) {
        const Helyezett& h = lap.rangsor[i];
        const bool pontos = !std::isnan(h.pont);
        const std::string pont = pontos ? Pontszoveg(h.pont, ketes[i]) : "";
        const std::string rajt = rajtszam ? kozos::Lathato(m->rajtszamok[h.sor]) : "";
        const std::string nev = lap.nevek.empty() ? "" : kozos::Betukkel(lap.nevek[h.sor]);
        const std::string kat =
            lap.kategoriak == nullptr ? "" : kozos::Betukkel((*lap.kategoriak)[h.sor]);
        const bool klubos = m != nullptr && m->klub != kozos::nincs_oszlop;
        const std::string klub = klubos ? kozos::Betukkel(m->klubok[h.sor]) : "";
        ki << "{\"place\":" << (pontos ? std::to_string(h.helyezes) : "null")
           << ",\"line\":" << (m == nullptr ? h.sor + 1 : m->versenyzok[h.sor].sor)
           << ",\"number\":" << h.sor << Tag("start", rajtszam ? &rajt : nullptr)
           << Tag("name", lap.nevek.empty() ? nullptr : &nev)
           << Tag("category", lap.kategoriak == nullptr ? nullptr : &kat)
           << (klubos ? Tag("club", &klub) : "") << Tag("score", pontos ? &pont : nullptr)
           << ",\"marks\":"
           << kozos::JsonSzoveg(Jegyei(lap.tabla, h.sor, lap.szabaly, lap.munkalap, '.'))
           << ",\"why\":" << kozos::JsonSzoveg(Miertje(lap, h, gondok))
           << (m == nullptr ? "" : ",\"absent\":" + std::to_string(m->Hianyzik(h.sor))) << "}\n";
    }
}

} // namespace eredmeny
