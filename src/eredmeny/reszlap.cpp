#include "eredmeny/reszlap.h"

#include "eredmeny/birok_nelkul.h"
#include "eredmeny/kategoriak.h"
#include "eredmeny/lapcellak.h"
#include "eredmeny/lapszovegek.h"
#include "eredmeny/reszszovegek.h"
#include "kozos/json.h"
#include "kozos/kepernyo.h"
#include "kozos/kodlap.h"
#include "kozos/munkalap_szovegek.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

namespace eredmeny {

namespace {

using Cellak = std::vector<std::string>;

// The significant digits of a figure on a terminal, as the scorer writes its scores, and in
// CSV, as many as a spreadsheet keeps of a number.
constexpr int kepernyo_jegyek = 6;
constexpr int csv_jegyek = 15;

// The number of first cells that hold numbers: the place, the line and the number.
constexpr std::size_t szamos_eleje = 3;

// A figure as the sheet writes it: to jegyek significant digits, or with the contest's decimals.
std::string Szam(const szamok::Tort& x, const Osszeadas& o, int jegyek, char tizedes)
{
    std::string s =
        o.tizedesek ? szamok::Tizedesekkel(x, *o.tizedesek) : szamok::Jegyekkel(x, jegyek);
    std::replace(s.begin(), s.end(), '.', tizedes);
    return s;
}

// Whether totals a and b, roughly, may be written alike to jegyek significant digits: only where
// they are within a unit of the last digit, 10^(1 - jegyek) of them at most.
bool Kozel(double a, double b, int jegyek)
{
    const double egyseg = 2 * std::pow(10.0, 1 - jegyek); // twice, for the rough values' error
    return !std::isfinite(a) || !std::isfinite(b) ||
           std::abs(a - b) <= egyseg * std::max(std::abs(a), std::abs(b));
}

// For each row of the ranking, the significant digits its total is written with: alap, or as
// many as tell it from a different total that alap digits would write alike. Rounding keeps the
// order, so such totals stand next to each other in the order of the totals.
std::vector<int> Osszegjegyek(const std::vector<Osszesitett>& rangsor, int alap, const Osszeadas& o)
{
    std::vector<int> jegyek(rangsor.size(), alap);
    std::vector<std::size_t> rend;
    for (std::size_t i = 0; i < rangsor.size() && !o.tizedesek; i++) {
        if (rangsor[i].reszei > 0) {
            rend.push_back(i);
        }
    }
    const auto osszeg = [&](std::size_t k) -> const szamok::Tort& {
        return rangsor[rend[k]].osszeg;
    };
    const auto hasonlit = [&](std::size_t a, std::size_t b) {
        return szamok::Hasonlit(rangsor[a].osszeg, rangsor[b].osszeg, rangsor[a].kozel,
                                rangsor[b].kozel);
    };
    std::sort(rend.begin(), rend.end(),
              [&](std::size_t a, std::size_t b) { return hasonlit(a, b) < 0; });
    std::size_t elozo = 0; // where the run of equal totals before starts
    for (std::size_t i = 0; i < rend.size();) {
        std::size_t vege = i + 1;
        while (vege < rend.size() && hasonlit(rend[vege], rend[i]) == 0) {
            vege++;
        }
        int d = alap;
        while (i > 0 && Kozel(rangsor[rend[i - 1]].kozel, rangsor[rend[i]].kozel, d) &&
               szamok::Jegyekkel(osszeg(i - 1), d) == szamok::Jegyekkel(osszeg(i), d)) {
            d++;
        }
        for (std::size_t k = elozo; k < vege && d > alap; k++) {
            jegyek[rend[k]] = std::max(jegyek[rend[k]], d);
        }
        elozo = i;
        i = vege;
    }
    return jegyek;
}

// What the sheet knows of the competitors, and how it writes them.
class Iro {
  public:
    Iro(const Versenylap& lap, bool csv)
        : lap_(lap), csv_(csv), magyar_(lap.nyelv == kozos::Nyelv::magyar),
          tizedes_(csv && magyar_ ? ',' : '.'),
          jegyek_(Osszegjegyek(lap.rangsor, csv ? csv_jegyek : kepernyo_jegyek, lap.osszeadas))
    {
        for (std::size_t k = 0; k < lap.reszek.size(); k++) {
            const Resz& r = lap.reszek[k];
            sulyos_.push_back(!EgySulyu(lap.osszeadas, k) || !r.tenyezok.empty());
            rajtszam_ = rajtszam_ || r.Rajtszamai() != nullptr;
            nev_ = nev_ || !r.nevek.empty();
            klub_ = klub_ || (r.munkalap && r.munkalap->klub != kozos::nincs_oszlop);
            gondok_.push_back(Gondjai(r.munkalap ? &*r.munkalap : nullptr, lap.nyelv));
        }
    }

    // The heading of the first cells, and the cells of row i of the ranking: its place, and its
    // line, number, start number, name (and category in CSV) in part r, or in the first part
    // that holds it where r is none.
    Cellak Fejlec() const
    {
        Cellak c = {Oszlopnev(Oszlop::helyezes, lap_.nyelv), Oszlopnev(Oszlop::sor, lap_.nyelv),
                    Oszlopnev(Oszlop::sorszam, lap_.nyelv)};
        Hozza(c, rajtszam_, Oszlopnev(Oszlop::rajtszam, lap_.nyelv));
        Hozza(c, nev_, Oszlopnev(Oszlop::nev, lap_.nyelv));
        Hozza(c, klub_, Oszlopnev(Oszlop::klub, lap_.nyelv));
        Hozza(c, csv_ && lap_.kategoriak != nullptr, Oszlopnev(Oszlop::kategoria, lap_.nyelv));
        return c;
    }
    Cellak Eleje(std::size_t i, std::size_t r = nincs_sor) const
    {
        const Osszesitett& s = lap_.rangsor[i];
        const Indulo& indulo = lap_.indulok[s.indulo];
        r = r == nincs_sor ? Elso(indulo) : r;
        const Resz& resz = lap_.reszek[r];
        const std::size_t v = indulo[r];
        const std::vector<std::string>* rajtszamok = resz.Rajtszamai();
        Cellak c = {s.reszei == 0 ? "" : std::to_string(s.helyezes) + (magyar_ && !csv_ ? "." : ""),
                    std::to_string(resz.Sora(v)), std::to_string(v)};
        Hozza(c, rajtszam_, rajtszamok == nullptr ? "" : kozos::Lathato((*rajtszamok)[v]));
        Hozza(c, nev_, resz.nevek.empty() ? "" : kozos::Betukkel(resz.nevek[v]));
        const bool klubos = resz.munkalap && resz.munkalap->klub != kozos::nincs_oszlop;
        Hozza(c, klub_, klubos ? kozos::Betukkel(resz.munkalap->klubok[v]) : "");
        Hozza(c, csv_ && lap_.kategoriak != nullptr,
              lap_.kategoriak == nullptr ? "" : kozos::Betukkel((*lap_.kategoriak)[s.indulo]));
        return c;
    }

    // The headings of the parts' columns and the total's, and row i's figures there.
    Cellak Reszfejlec() const
    {
        Cellak c;
        const szamok::Tort egy = szamok::Tizedestort(1, 0);
        for (std::size_t r = 0; r < lap_.reszek.size(); r++) {
            const Resz& resz = lap_.reszek[r];
            const bool tenyezos = !resz.tenyezok.empty();
            const szamok::Tort& suly = lap_.osszeadas.sulyok[r];
            const std::string szorzo = szamok::Hasonlit(suly, egy) != 0 ? Sulyszoveg(suly) : "";
            c.push_back(resz.nev);
            Hozza(c, tenyezos, Tenyezofejlec(resz, lap_.nyelv));
            Hozza(c, sulyos_[r],
                  resz.nev + " ×" + szorzo +
                      (tenyezos ? (szorzo.empty() ? "" : "×") + Tenyezoszo(lap_.nyelv) : ""));
        }
        c.push_back(Osszesen(lap_.nyelv));
        return c;
    }
    Cellak Reszei(std::size_t i, const Reszpontok& p) const
    {
        const Osszesitett& s = lap_.rangsor[i];
        Cellak c;
        for (std::size_t r = 0; r < lap_.reszek.size(); r++) {
            const int jegyek = csv_ ? csv_jegyek : kepernyo_jegyek;
            c.push_back(Figura(p.pontok[r], jegyek));
            if (!lap_.reszek[r].tenyezok.empty()) {
                c.push_back(Tenyezo(i, r));
            }
            if (sulyos_[r]) {
                c.push_back(Figura(p.sulyozottak[r], jegyek));
            }
        }
        c.push_back(Figura(s.reszei == 0 ? std::nullopt : std::optional(s.osszeg), jegyek_[i]));
        return c;
    }

    // Row i's figures in each part, worked out again.
    Reszpontok Pontok(std::size_t i) const
    {
        return Pontjai(lap_.reszek, lap_.indulok[lap_.rangsor[i].indulo], lap_.szabaly,
                       lap_.osszeadas);
    }

    // Row i's factor in part r, which has factors, as the factors file gives it.
    std::string Tenyezo(std::size_t i, std::size_t r) const
    {
        const std::size_t v = lap_.indulok[lap_.rangsor[i].indulo][r];
        if (v == nincs_sor) {
            return csv_ ? "" : "–";
        }
        std::string s = Sulyszoveg(lap_.reszek[r].tenyezok[v]);
        std::replace(s.begin(), s.end(), '.', tizedes_);
        return s;
    }

    // The marks of row i in part r, which holds it, and why it has no score there.
    std::string Jegyek(std::size_t i, std::size_t r) const
    {
        const std::size_t v = lap_.indulok[lap_.rangsor[i].indulo][r];
        const Resz& resz = lap_.reszek[r];
        return Jegyei(resz.tabla, v, lap_.szabaly, resz.munkalap ? &*resz.munkalap : nullptr, '.');
    }
    std::string Miertje(std::size_t i, std::size_t r) const
    {
        const Osszesitett& s = lap_.rangsor[i];
        const std::size_t v = lap_.indulok[s.indulo][r];
        const Resz& resz = lap_.reszek[r];
        if (v == nincs_sor) {
            return NincsAReszben(lap_.nyelv);
        }
        return Miert(resz.tabla, v, resz.tabla[v].size() >= Legkevesebb(lap_.szabaly), lap_.szabaly,
                     resz.munkalap ? &*resz.munkalap : nullptr, gondok_[r], lap_.nyelv);
    }

    // What row i's parts say of why they have no score, each after its part's name.
    std::string Megjegyzes(std::size_t i) const
    {
        std::string s;
        for (std::size_t r = 0; r < lap_.reszek.size(); r++) {
            const std::string m = Miertje(i, r);
            s += m.empty() ? "" : (s.empty() ? "" : "; ") + lap_.reszek[r].nev + ": " + m;
        }
        return s;
    }

    std::string Figura(const std::optional<szamok::Tort>& x, int jegyek) const
    {
        return x ? Szam(*x, lap_.osszeadas, jegyek, tizedes_) : csv_ ? "" : "–";
    }

    bool Rajtszamos() const { return rajtszam_; }
    bool Neves() const { return nev_; }
    bool Klubos() const { return klub_; }

  private:
    static void Hozza(Cellak& c, bool van, std::string s)
    {
        if (van) {
            c.push_back(std::move(s));
        }
    }

    const Versenylap& lap_;
    bool csv_;
    bool magyar_;
    char tizedes_;
    std::vector<int> jegyek_;
    std::vector<bool> sulyos_; // whether each part's factor is other than 1
    bool rajtszam_ = false;
    bool nev_ = false;
    bool klub_ = false;
    std::vector<std::unordered_map<std::size_t, std::string>> gondok_;
};

Cellak Egybe(Cellak a, const Cellak& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A table for a terminal: its rows in ranges, each range after a line of its own where elott
// gives one, the heading above each range. The cells are aligned, those of numbers (all but the
// text ones) to the right; the free last column of vege, where it is given, is not.
struct Tablazat {
    Cellak fejlec;                                 // the headings, the free column's last
    std::vector<bool> szovegek;                    // whether each aligned column holds text
    std::vector<std::size_t> hatarok;              // where each range starts, and the last ends
    std::function<Cellak(std::size_t)> sorok;      // row i's aligned cells
    std::function<std::string(std::size_t)> vege;  // row i's free last cell, or none
    std::function<bool(std::size_t)> kell;         // whether row i is written
    std::function<std::string(std::size_t)> elott; // the line before range k, or none
};

// Writes t to ki. The rows are made twice, to measure the columns and then to write them,
// rather than kept; the free column once.
void Kiir(const Tablazat& t, std::ostream& ki)
{
    const std::size_t igazitott = t.fejlec.size() - (t.vege ? 1 : 0);
    std::vector<std::size_t> szelesseg(igazitott, 0);
    const auto merd = [&](const Cellak& c) {
        for (std::size_t j = 0; j < igazitott; j++) {
            szelesseg[j] = std::max(szelesseg[j], kozos::Szelesseg(c[j]));
        }
    };
    const auto irj = [&](const Cellak& c, const std::string& vege) {
        std::string sor;
        for (std::size_t j = 0; j < igazitott; j++) {
            const std::string kitoltes(szelesseg[j] - kozos::Szelesseg(c[j]), ' ');
            sor += (j > 0 ? "  " : "") + (t.szovegek[j] ? c[j] + kitoltes : kitoltes + c[j]);
        }
        sor += t.vege ? "  " + vege : "";
        ki << sor.erase(sor.find_last_not_of(' ') + 1) << '\n';
    };
    merd(t.fejlec);
    for (std::size_t i = 0; i < t.hatarok.back(); i++) {
        if (t.kell(i)) {
            merd(t.sorok(i));
        }
    }
    for (std::size_t k = 0; k + 1 < t.hatarok.size(); k++) {
        const std::string e = t.elott(k);
        ki << (e.empty() ? "" : "\n" + e + "\n");
        irj(t.fejlec, t.vege ? t.fejlec.back() : "");
        for (std::size_t i = t.hatarok[k]; i < t.hatarok[k + 1]; i++) {
            if (t.kell(i)) {
                irj(t.sorok(i), t.vege ? t.vege(i) : "");
            }
        }
    }
}

// Whether each of the first cells holds text: the start number and what follows.
std::vector<bool> Szovegesek(const Cellak& eleje, std::size_t szamok)
{
    std::vector<bool> s(eleje.size(), true);
    std::fill(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(szamok), false);
    return s;
}

} // namespace

void VersenySzovegkent(const Versenylap& lap, std::ostream& ki)
{
    const Iro iro(lap, false);
    const Cellak eleje = iro.Fejlec();
    ki << SzabalyLeirasa(lap.szabaly, lap.nyelv) << '\n'
       << OsszeadasLeirasa(lap.reszek, lap.osszeadas, lap.nyelv) << '\n';
    Tablazat t;
    t.fejlec = Egybe(eleje, iro.Reszfejlec());
    t.szovegek = Szovegesek(eleje, szamos_eleje);
    t.szovegek.resize(t.fejlec.size(), false);
    t.hatarok = Hatarok(lap.csoportok, lap.rangsor.size());
    // The figures are worked out once: they cost more than the rest of the row.
    std::vector<Cellak> figurak;
    figurak.reserve(lap.rangsor.size());
    for (std::size_t i = 0; i < lap.rangsor.size(); i++) {
        figurak.push_back(iro.Reszei(i, iro.Pontok(i)));
    }
    t.sorok = [&](std::size_t i) { return Egybe(iro.Eleje(i), figurak[i]); };
    t.kell = [](std::size_t) { return true; };
    t.elott = [&](std::size_t k) {
        return lap.csoportok.empty()
                   ? std::string()
                   : Kategoriasor((*lap.kategoriak)[lap.rangsor[t.hatarok[k]].indulo], lap.nyelv);
    };
    Kiir(t, ki);
    figurak = {};
    // Each part's marks, in the sheet's order, with the line and number in that part.
    t.fejlec = Egybe(eleje, {Oszlopnev(Oszlop::pontok, lap.nyelv)});
    t.szovegek = Szovegesek(eleje, szamos_eleje);
    t.hatarok = {0, lap.rangsor.size()};
    t.elott = [](std::size_t) { return std::string(); };
    for (std::size_t r = 0; r < lap.reszek.size(); r++) {
        ki << '\n' << ReszPontjai(lap.reszek[r], lap.nyelv) << '\n';
        t.sorok = [&iro, r](std::size_t i) { return iro.Eleje(i, r); };
        t.vege = [&iro, r](std::size_t i) {
            const std::string jegyek = iro.Jegyek(i, r);
            const std::string miert = iro.Miertje(i, r);
            return miert.empty() ? jegyek : jegyek + (jegyek.empty() ? "(" : "  (") + miert + ")";
        };
        t.kell = [&lap, r](std::size_t i) {
            return lap.indulok[lap.rangsor[i].indulo][r] != nincs_sor;
        };
        Kiir(t, ki);
    }
}

void VersenyCsvKent(const Versenylap& lap, std::ostream& ki)
{
    const bool magyar = lap.nyelv == kozos::Nyelv::magyar;
    const char elvalaszto = magyar ? ';' : ',';
    const Iro iro(lap, true);
    const Cellak eleje = iro.Fejlec();
    const Cellak fejlec =
        Egybe(Egybe(eleje, iro.Reszfejlec()), {Oszlopnev(Oszlop::megjegyzes, lap.nyelv)});
    std::vector<bool> szovegek = Szovegesek(eleje, szamos_eleje);
    szovegek.resize(fejlec.size() - 1, false);
    szovegek.push_back(true);
    const auto irj = [&](const Cellak& c, bool fej) {
        for (std::size_t j = 0; j < c.size(); j++) {
            ki << (j > 0 ? std::string(1, elvalaszto) : "")
               << Mezo(c[j], fej || szovegek[j], elvalaszto);
        }
        ki << '\n';
    };
    ki << "\xEF\xBB\xBF";
    irj(fejlec, true);
    for (std::size_t i = 0; i < lap.rangsor.size(); i++) {
        irj(Egybe(Egybe(iro.Eleje(i), iro.Reszei(i, iro.Pontok(i))),
                  {Jegyzettel(iro.Megjegyzes(i), lap.szabaly, lap.nyelv)}),
            false);
    }
}

void VersenyJsonKent(const Versenylap& lap, std::ostream& ki)
{
    for (const Resz& r : lap.reszek) {
        if (r.munkalap) {
            ki << "{\"part\":" << kozos::JsonSzoveg(r.nev)
               << ",\"note\":" << kozos::JsonSzoveg(kozos::Leiras(*r.munkalap, lap.nyelv))
               << ",\"encoding\":\"" << kozos::KodlapNeve(r.munkalap->kodlap) << "\"}\n";
        }
    }
    const Iro iro(lap, false);
    // Where the start number and the name stand among the first cells, if they do.
    const std::size_t rajtszam = iro.Rajtszamos() ? szamos_eleje : nincs_sor;
    const std::size_t nev = iro.Neves() ? szamos_eleje + (iro.Rajtszamos() ? 1 : 0) : nincs_sor;
    const std::size_t klub = iro.Klubos()
                                 ? szamos_eleje + (iro.Rajtszamos() ? 1 : 0) + (iro.Neves() ? 1 : 0)
                                 : nincs_sor;
    for (std::size_t i = 0; i < lap.rangsor.size(); i++) {
        const Osszesitett& s = lap.rangsor[i];
        const Cellak c = iro.Eleje(i);
        const Reszpontok p = iro.Pontok(i);
        const Cellak figurak = iro.Reszei(i, p);
        const std::string kategoria =
            lap.kategoriak == nullptr ? "" : kozos::Betukkel((*lap.kategoriak)[s.indulo]);
        ki << "{\"place\":" << (s.reszei == 0 ? "null" : std::to_string(s.helyezes))
           << ",\"line\":" << c[1] << ",\"number\":" << c[2]
           << Tag("start", rajtszam == nincs_sor ? nullptr : &c[rajtszam])
           << Tag("name", nev == nincs_sor ? nullptr : &c[nev])
           << Tag("category", lap.kategoriak == nullptr ? nullptr : &kategoria)
           << (klub == nincs_sor ? "" : Tag("club", &c[klub])) << ",\"parts\":[";
        for (std::size_t r = 0; r < lap.reszek.size(); r++) {
            const bool van = lap.indulok[s.indulo][r] != nincs_sor;
            const std::string pont = iro.Figura(p.pontok[r], kepernyo_jegyek);
            const std::string suly = iro.Figura(p.sulyozottak[r], kepernyo_jegyek);
            const std::string jegyek = van ? iro.Jegyek(i, r) : "";
            const bool tenyezos = van && !lap.reszek[r].tenyezok.empty();
            const std::string tenyezo = tenyezos ? iro.Tenyezo(i, r) : "";
            ki << (r > 0 ? "," : "") << "{" << Tag("score", p.pontok[r] ? &pont : nullptr).substr(1)
               << Tag("factor", tenyezos ? &tenyezo : nullptr)
               << Tag("weighted", p.sulyozottak[r] ? &suly : nullptr)
               << Tag("marks", van ? &jegyek : nullptr) << "}";
        }
        ki << "]" << Tag("total", s.reszei == 0 ? nullptr : &figurak.back())
           << ",\"why\":" << kozos::JsonSzoveg(iro.Megjegyzes(i)) << "}\n";
    }
}

} // namespace eredmeny
