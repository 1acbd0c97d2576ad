// pontozas-eredmeny: the results sheet of a mark file, ranked by place, with names and ties.
#include "eredmeny/eredmenylap.h"
#include "eredmeny/helyezes.h"
#include "eredmeny/lapszovegek.h"
#include "eredmeny/nevek.h"
#include "kozos/fajl.h"
#include "kozos/kepernyo.h"
#include "kozos/keret.h"
#include "kozos/parancssor.h"
#include "pontozas/inputoutput.h"
#include "pontozas/programok.h"

#include <cmath>
#include <cstdio>
#include <iostream>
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
    if (!kozos::Szetbont(argc, argv, {"--names", "--tie-break", "--drop"},
                         {"--sum", "--csv", "--help", "--version"}, sor, r)) {
        return kozos::RosszParancs(program, r, nyelv);
    }
    for (const kozos::Kapcsolo& k : sor.kapcsolok) {
        if (k.nev == "--names" && k.ertek.empty()) {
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

// Writes the sheet of p's mark file; returns the exit status.
int Eredmeny(const Parancs& p, kozos::Nyelv nyelv)
{
    eredmeny::Ponttabla t;
    const kozos::Fajl f = kozos::Olvasasra(program, p.fajl, nyelv);
    if (!f) {
        return hiba;
    }
    if (!TablaFajlbol(f.get(), t)) {
        std::cerr << kozos::Fajlhibaja(program, kozos::Fajlhiba::olvasas, p.fajl, nyelv);
        return hiba;
    }
    std::vector<std::string> nevek;
    if (!p.nevsor.empty() && !NevsortOlvas(p.nevsor, t.size(), nevek, nyelv)) {
        return hiba;
    }
    const std::vector<eredmeny::Helyezett> rangsor = eredmeny::Rangsor(t, p.szabaly);
    const eredmeny::Lap lap{t, rangsor, p.szabaly, nevek, nyelv};
    if (p.csv) {
        eredmeny::CsvKent(lap, std::cout);
    } else {
        eredmeny::Szovegkent(lap, std::cout);
    }
    if (rangsor.empty() || std::isnan(rangsor[0].pont)) {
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
