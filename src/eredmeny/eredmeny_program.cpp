// pontozas-eredmeny: the results sheet of a mark file, ranked by place, with names and ties.
#include "eredmeny/eredmenylap.h"
#include "eredmeny/helyezes.h"
#include "eredmeny/lapszovegek.h"
#include "eredmeny/nevek.h"
#include "kozos/fajl.h"
#include "kozos/kepernyo.h"
#include "kozos/keret.h"
#include "kozos/munkalap.h"
#include "kozos/munkalap_szovegek.h"
#include "kozos/olvasasmod.h"
#include "kozos/parancssor.h"
#include "pontozas/inputoutput.h"
#include "pontozas/programok.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Exit statuses.
constexpr int rendben = 0;                  // at least one score
constexpr int nincs_pontszam = 1;           // the file is read but gives no score at all
constexpr int hiba = kozos::kudarc_allapot; // a file cannot be read, or the arguments are wrong

// Its name, as the build names it.
constexpr std::string_view program = PONTOZAS_NEV;

// More marks set aside than this are as many as none can have.
constexpr std::uint64_t legtobb_elhagyott = 1000000000000000000;

struct Parancs {
    eredmeny::Szabaly szabaly;
    std::string fajl = "t2.txt";
    std::string nevsor; // --names FILE
    kozos::Olvasasmod mod;
    std::optional<std::string> kategoria; // --category NAME
    bool csv = false;
    bool sugo = false;
    bool valtozat = false;
};

// Sets k to the whole number that text is, in decimal digits alone, at most legtobb_elhagyott.
bool Egesz(const std::string& text, std::uint64_t& k)
{
    k = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        k = std::min(legtobb_elhagyott, k * 10 + static_cast<std::uint64_t>(c - '0'));
    }
    return !text.empty();
}

// The tie-breaks by the names that --tie-break takes.
constexpr std::pair<std::string_view, eredmeny::Dontes> dontesek[] = {
    {"none", eredmeny::Dontes::nincs},
    {"all", eredmeny::Dontes::mind},
    {"best", eredmeny::Dontes::legjobb}};

bool Dontesbol(const std::string& text, eredmeny::Dontes& d)
{
    for (const auto& [nev, ertek] : dontesek) {
        if (text == nev) {
            d = ertek;
            return true;
        }
    }
    return false;
}

// The names of dontesek, as a wrong one's message lists them: "none, all, best".
std::string Dontesnevek()
{
    std::string nevek;
    for (const auto& [nev, ertek] : dontesek) {
        nevek += (nevek.empty() ? "" : ", ") + std::string(nev);
    }
    return nevek;
}

// Reads the arguments into p; returns hiba, after the message, when they are wrong.
int Argumentumok(int argc, char** argv, Parancs& p, kozos::Nyelv nyelv)
{
    kozos::Parancssor sor;
    kozos::Rossz r;
    if (!kozos::Szetbont(
            argc, argv,
            kozos::Es({"--names", "--tie-break", "--drop", "--category"}, kozos::olvasas_ertekesek),
            {"--sum", "--csv", "--help", "--version", kozos::jegyfajl_kapcsolo}, sor, r)) {
        return kozos::RosszParancs(program, r, nyelv);
    }
    for (const kozos::Kapcsolo& k : sor.kapcsolok) {
        bool kezelt = false;
        std::string valasztasok;
        if (!kozos::Olvasasbol(k, p.mod, kezelt, r, valasztasok)) {
            return kozos::RosszParancs(program, r, nyelv, valasztasok);
        }
        if (k.nev == "--category") {
            p.kategoria = k.ertek;
        } else if (k.nev == "--names" && k.ertek.empty()) {
            return kozos::RosszParancs(program, {kozos::Parancshiba::ertek_kell, k.nev, ""}, nyelv);
        } else if (k.nev == "--names") {
            p.nevsor = k.ertek;
        } else if (k.nev == "--tie-break" && !Dontesbol(k.ertek, p.szabaly.dontes)) {
            return kozos::RosszParancs(program,
                                       {kozos::Parancshiba::valasztas_kell, k.nev, k.ertek}, nyelv,
                                       Dontesnevek());
        } else if (k.nev == "--drop" && !Egesz(k.ertek, p.szabaly.elhagyott)) {
            return kozos::RosszParancs(program, {kozos::Parancshiba::egesz_kell, k.nev, k.ertek},
                                       nyelv);
        }
        p.szabaly.osszeg = p.szabaly.osszeg || k.nev == "--sum";
        p.csv = p.csv || k.nev == "--csv";
        p.sugo = p.sugo || k.nev == "--help";
        p.valtozat = p.valtozat || k.nev == "--version";
    }
    if (!sor.fajlok.empty()) {
        p.fajl = sor.fajlok[0];
    }
    return rendben;
}

// Reads the names of the file nev for the table's competitors into nevek; false, after the
// message, when it cannot be read or names another number of competitors.
bool NevsortOlvas(const std::string& nev, std::size_t versenyzok, std::vector<std::string>& nevek,
                  kozos::Nyelv nyelv)
{
    std::string bajtok;
    if (!kozos::Beolvas(program, nev, bajtok, nyelv)) {
        return false;
    }
    nevek = eredmeny::Nevek(bajtok);
    // An editor may leave one empty line after the last name.
    if (nevek.size() == versenyzok + 1 && nevek.back().empty()) {
        nevek.pop_back();
    }
    if (nevek.size() != versenyzok) {
        std::cerr << program << ": "
                  << eredmeny::Nevszamhiba(kozos::Lathato(nev), nevek.size(), versenyzok, nyelv);
        return false;
    }
    std::size_t uresek = 0;
    std::size_t elso = 0;
    for (std::size_t i = 0; i < nevek.size(); i++) {
        elso = uresek == 0 ? i + 1 : elso;
        uresek += nevek[i].empty() ? 1 : 0;
        elso = uresek == 0 ? 0 : elso;
    }
    if (uresek > 0) {
        std::cerr << program << ": "
                  << eredmeny::UresNevek(kozos::Lathato(nev), uresek, elso, nyelv);
    }
    return true;
}

// The competitors of the export m by category, each category's in file order, the categories in
// the order they first appear; only the category kategoria where it is given. Sets csoportok to
// where each category starts.
std::vector<std::size_t> Kategoriankent(const kozos::Munkalap& m,
                                        const std::optional<std::string>& kategoria,
                                        std::vector<std::size_t>& csoportok)
{
    std::vector<std::string> nevek;
    std::vector<std::vector<std::size_t>> tagok;
    for (std::size_t v = 0; v < m.versenyzok.size(); v++) {
        const std::string& k = m.versenyzok[v].kategoria;
        if (kategoria && k != *kategoria) {
            continue;
        }
        const std::size_t hol =
            static_cast<std::size_t>(std::find(nevek.begin(), nevek.end(), k) - nevek.begin());
        if (hol == nevek.size()) {
            nevek.push_back(k);
            tagok.emplace_back();
        }
        tagok[hol].push_back(v);
    }
    std::vector<std::size_t> sorrend;
    for (const std::vector<std::size_t>& t : tagok) {
        csoportok.push_back(sorrend.size());
        sorrend.insert(sorrend.end(), t.begin(), t.end());
    }
    return sorrend;
}

// The ranking of each category of m's competitors in t, one after the other.
std::vector<eredmeny::Helyezett> Csoportonkent(const kozos::Munkalap& m,
                                               const eredmeny::Ponttabla& t, const Parancs& p,
                                               std::vector<std::size_t>& csoportok)
{
    const std::vector<std::size_t> sorrend = Kategoriankent(m, p.kategoria, csoportok);
    std::vector<eredmeny::Helyezett> rangsor;
    for (std::size_t k = 0; k < csoportok.size(); k++) {
        const std::size_t vege = k + 1 < csoportok.size() ? csoportok[k + 1] : sorrend.size();
        eredmeny::Ponttabla resz;
        for (std::size_t i = csoportok[k]; i < vege; i++) {
            resz.push_back(t[sorrend[i]]);
        }
        for (eredmeny::Helyezett h : eredmeny::Rangsor(resz, p.szabaly)) {
            h.sor = sorrend[csoportok[k] + h.sor];
            rangsor.push_back(h);
        }
    }
    return rangsor;
}

// Reads the export bajtok into m and its marks into t, and its names into nevek; false, after
// the message, when it cannot be read.
bool MunkalapbolOlvas(const Parancs& p, std::string_view bajtok, kozos::Munkalap& m,
                      eredmeny::Ponttabla& t, std::vector<std::string>& nevek, kozos::Nyelv nyelv)
{
    const kozos::Olvasas o = kozos::MunkalapOlvas(bajtok, p.mod, m);
    const std::string fajl = kozos::Lathato(p.fajl);
    if (o.hiba != kozos::Olvashiba::nincs) {
        std::cerr << program << ": " << fajl << ":" << o.sor << ": " << kozos::Olvashibaja(o, nyelv)
                  << '\n';
        return false;
    }
    for (std::size_t v = 0; v < m.versenyzok.size(); v++) {
        t.push_back(m.Sora(v));
        if (!m.nevoszlopok.empty()) {
            nevek.push_back(m.versenyzok[v].nev);
        }
    }
    std::ostringstream uzenet;
    if (p.csv) {
        uzenet << program << ": " << fajl << ": " << kozos::Leiras(m, nyelv) << '\n';
    }
    for (const kozos::Cellagond& g : m.gondok) {
        uzenet << program << ": " << fajl << ":" << g.sor << ": " << kozos::Gondja(g, nyelv)
               << '\n';
    }
    std::cerr << uzenet.str();
    return true;
}

// Writes the sheet of p's file; returns the exit status.
int Eredmeny(const Parancs& p, kozos::Nyelv nyelv)
{
    std::string bajtok;
    if (!kozos::Beolvas(program, p.fajl, bajtok, nyelv)) {
        return hiba;
    }
    eredmeny::Ponttabla t;
    std::vector<std::string> nevek;
    kozos::Munkalap m;
    const bool munkalap = kozos::Munkalape(bajtok, p.mod);
    if (!munkalap) {
        Sorolvaso be(bajtok);
        std::vector<float> fsor;
        TablatOlvas(be, [&](std::string_view sor) {
            Sorbontas(sor, fsor);
            t.push_back(fsor);
        });
    } else if (!MunkalapbolOlvas(p, bajtok, m, t, nevek, nyelv)) {
        return hiba;
    }
    if (!p.nevsor.empty() && !NevsortOlvas(p.nevsor, t.size(), nevek, nyelv)) {
        return hiba;
    }
    std::vector<std::size_t> csoportok;
    const bool kategoriak = munkalap && (m.kategoria != kozos::nincs_oszlop || p.kategoria);
    const std::vector<eredmeny::Helyezett> rangsor =
        kategoriak ? Csoportonkent(m, t, p, csoportok) : eredmeny::Rangsor(t, p.szabaly);
    const eredmeny::Lap lap{t,
                            rangsor,
                            p.szabaly,
                            nevek,
                            nyelv,
                            munkalap ? &m : nullptr,
                            kategoriak ? csoportok : std::vector<std::size_t>{}};
    if (p.csv) {
        eredmeny::CsvKent(lap, std::cout);
    } else {
        eredmeny::Szovegkent(lap, std::cout);
    }
    if (std::all_of(rangsor.begin(), rangsor.end(),
                    [](const eredmeny::Helyezett& h) { return std::isnan(h.pont); })) {
        std::cerr << program << ": "
                  << eredmeny::NincsPontszam(kozos::Lathato(p.fajl), p.szabaly, nyelv);
        return nincs_pontszam;
    }
    return rendben;
}

// The whole run: returns the exit status.
int Futtatas(int argc, char** argv, kozos::Nyelv nyelv)
{
    Parancs p;
    int allapot = Argumentumok(argc, argv, p, nyelv);
    if (allapot != rendben) {
        return allapot;
    }
    if (p.sugo) {
        std::cout << eredmeny::EredmenySugo(nyelv);
    } else if (p.valtozat) {
        std::cout << PONTOZAS_NEV " " PONTOZAS_VERSION "\n";
    } else {
        allapot = Eredmeny(p, nyelv);
    }
    return allapot;
}

} // namespace

int PontozasEredmeny(int argc, char** argv)
{
    return kozos::ProgramKeretben(program, Futtatas, argc, argv);
}
