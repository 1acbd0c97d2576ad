// pontozas-eredmeny: the results sheet of a mark file, ranked by place, with names and ties.
#include "eredmeny/beolvasas.h"
#include "eredmeny/birok_nelkul.h"
#include "eredmeny/eredmenylap.h"
#include "eredmeny/helyezes.h"
#include "eredmeny/kategoriak.h"
#include "eredmeny/lapszovegek.h"
#include "eredmeny/reszszovegek.h"
#include "eredmeny/verseny.h"
#include "kozos/fajl.h"
#include "kozos/kepernyo.h"
#include "kozos/keret.h"
#include "kozos/kodlap.h"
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

using eredmeny::Forma;
using eredmeny::hiba;
using eredmeny::nincs_pontszam;
using eredmeny::rendben;

// Its name, as the build names it.
constexpr std::string_view program = PONTOZAS_NEV;

// More marks set aside than this are as many as none can have.
constexpr std::uint64_t legtobb_elhagyott = 1000000000000000000;

// The most decimals that --decimals takes, as far as a contest's figures need.
constexpr int legtobb_tizedes = 18;

// What the command line asks: all that a contest of several parts takes, and what one file's
// sheet takes besides.
struct Parancs : eredmeny::Versenyparancs {
    std::string fajl = "t2.txt";
    std::string jegyek_ki; // --marks-out FILE
    bool verseny = false;  // several files, or an option of a contest's parts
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

// The options of a contest's parts, each with its value.
const std::vector<std::string_view> reszkapcsolok = {"--weights", "--decimals", "--missing",
                                                     "--parts", "--factors"};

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

// What --absent names: skip, the mean of the marks there are; mean, the others' mean in the
// absent judge's place.
bool Hianyzobol(const std::string& text, std::optional<eredmeny::Hianyzo>& h)
{
    if (text != "skip" && text != "mean") {
        return false;
    }
    h = text == "mean" ? eredmeny::Hianyzo::atlag : eredmeny::Hianyzo::kihagy;
    return true;
}

// The values of a list, separated by commas.
std::vector<std::string> Lista(const std::string& text)
{
    std::vector<std::string> l;
    std::size_t eleje = 0;
    for (std::size_t vesszo; (vesszo = text.find(',', eleje)) != std::string::npos;) {
        l.push_back(text.substr(eleje, vesszo - eleje));
        eleje = vesszo + 1;
    }
    l.push_back(text.substr(eleje));
    return l;
}

// Reads the options of a contest's parts into p; false, with r saying what is wrong, when k is
// one of them and wrong.
bool Reszekbol(const kozos::Kapcsolo& k, Parancs& p, kozos::Rossz& r, std::string& valasztasok)
{
    eredmeny::Osszeadas& o = p.osszeadas;
    std::uint64_t tizedesek = 0;
    if (k.nev == "--weights") {
        o.sulyok.clear();
        for (const std::string& s : Lista(k.ertek)) {
            if (!szamok::Tizedesbol(s, o.sulyok.emplace_back())) {
                r = {kozos::Parancshiba::szam_kell, k.nev, s};
                return false;
            }
        }
    } else if (k.nev == "--decimals") {
        if (!Egesz(k.ertek, tizedesek) || tizedesek > legtobb_tizedes) {
            r = {kozos::Parancshiba::valasztas_kell, k.nev, k.ertek};
            valasztasok = "0, 1, …, " + std::to_string(legtobb_tizedes);
            return false;
        }
        o.tizedesek = static_cast<int>(tizedesek);
    } else if (k.nev == "--missing") {
        if (k.ertek != "last" && k.ertek != "zero") {
            r = {kozos::Parancshiba::valasztas_kell, k.nev, k.ertek};
            valasztasok = "last, zero";
            return false;
        }
        o.nullaval = k.ertek == "zero";
    } else if (k.nev == "--parts") {
        p.reszek = Lista(k.ertek);
    } else if (k.nev == "--factors") {
        p.tenyezofajlok = Lista(k.ertek);
    }
    return true;
}

// Reads the arguments into p; returns hiba, after the message, when they are wrong.
int Argumentumok(int argc, char** argv, Parancs& p, kozos::Nyelv nyelv)
{
    kozos::Parancssor sor;
    kozos::Rossz r;
    if (!kozos::Szetbont(
            argc, argv,
            kozos::Es({"--names", "--tie-break", "--drop", "--category", "--marks-out",
                       "--without-judge", "--absent"},
                      kozos::Es(reszkapcsolok, kozos::olvasas_ertekesek)),
            {"--sum", "--csv", "--json", "--help", "--version", kozos::jegyfajl_kapcsolo}, sor, r,
            true)) {
        return kozos::RosszParancs(program, r, nyelv);
    }
    std::optional<eredmeny::Hianyzo> hianyzo;
    for (const kozos::Kapcsolo& k : sor.kapcsolok) {
        bool kezelt = false;
        std::string valasztasok;
        if (!kozos::Olvasasbol(k, p.mod, kezelt, r, valasztasok) ||
            !Reszekbol(k, p, r, valasztasok)) {
            return kozos::RosszParancs(program, r, nyelv, valasztasok);
        }
        p.verseny = p.verseny || std::find(std::begin(reszkapcsolok), std::end(reszkapcsolok),
                                           k.nev) != std::end(reszkapcsolok);
        if (k.nev == "--category") {
            p.kategoria = k.ertek;
        } else if ((k.nev == "--names" || k.nev == "--marks-out") && k.ertek.empty()) {
            return kozos::RosszParancs(program, {kozos::Parancshiba::ertek_kell, k.nev, ""}, nyelv);
        } else if (k.nev == "--names") {
            p.nevsor = k.ertek;
        } else if (k.nev == "--without-judge") {
            const std::vector<std::string> birok = Lista(k.ertek);
            p.nelkul.insert(p.nelkul.end(), birok.begin(), birok.end());
        } else if (k.nev == "--marks-out") {
            p.jegyek_ki = k.ertek;
        } else if (k.nev == "--tie-break" && !Dontesbol(k.ertek, p.szabaly.dontes)) {
            return kozos::RosszParancs(program,
                                       {kozos::Parancshiba::valasztas_kell, k.nev, k.ertek}, nyelv,
                                       Dontesnevek());
        } else if (k.nev == "--drop" && !Egesz(k.ertek, p.szabaly.elhagyott)) {
            return kozos::RosszParancs(program, {kozos::Parancshiba::egesz_kell, k.nev, k.ertek},
                                       nyelv);
        } else if (k.nev == "--absent" && !Hianyzobol(k.ertek, hianyzo)) {
            return kozos::RosszParancs(
                program, {kozos::Parancshiba::valasztas_kell, k.nev, k.ertek}, nyelv, "skip, mean");
        }
        p.szabaly.osszeg = p.szabaly.osszeg || k.nev == "--sum";
        p.forma = k.nev == "--csv" ? Forma::csv : k.nev == "--json" ? Forma::json : p.forma;
        p.sugo = p.sugo || k.nev == "--help";
        p.valtozat = p.valtozat || k.nev == "--version";
    }
    // The sports that add their marks put the others' mean in an absent judge's place.
    p.szabaly.hianyzo =
        hianyzo.value_or(p.szabaly.osszeg ? eredmeny::Hianyzo::atlag : eredmeny::Hianyzo::kihagy);
    if (!sor.fajlok.empty()) {
        p.fajl = sor.fajlok[0];
    }
    p.fajlok = sor.fajlok.empty() ? std::vector<std::string>{p.fajl} : sor.fajlok;
    p.verseny = p.verseny || p.fajlok.size() > 1;
    return rendben;
}

// Whether b is an export of which no judge's cell holds anything: no mark, no word for no score.
bool Uresek(const eredmeny::Beolvasott& b)
{
    return b.munkalap &&
           std::all_of(b.munkalap->pontok.begin(), b.munkalap->pontok.end(),
                       [](float x) { return std::isnan(x); }) &&
           std::all_of(b.munkalap->versenyzok.begin(), b.munkalap->versenyzok.end(),
                       [](const kozos::Versenyzo& v) { return v.nincs.empty() && !v.hibas; }) &&
           b.munkalap->gondok.empty();
}

// Writes the sheet of p's file; returns the exit status.
int Eredmeny(const Parancs& p, kozos::Nyelv nyelv)
{
    kozos::Cel cel = kozos::Cel::nincs;
    std::vector<std::string> bemenetek = {p.fajl, p.nevsor};
    bemenetek.insert(bemenetek.end(), p.tenyezofajlok.begin(), p.tenyezofajlok.end());
    if (!p.jegyek_ki.empty() &&
        (!kozos::KulonFajlok(program, {{"--marks-out", p.jegyek_ki}}, bemenetek, nyelv) ||
         !kozos::IrhatoCel(program, "--marks-out", p.fajl, p.jegyek_ki, cel, nyelv))) {
        return hiba;
    }
    eredmeny::Beolvasott b;
    eredmeny::Szabaly szabaly = p.szabaly;
    if (!eredmeny::FajltOlvas(program, p.fajl, p.mod, p.forma == Forma::csv, b, nyelv) ||
        !eredmeny::BirokNelkul(program, p.fajl, p.nelkul, b, szabaly.nelkul, nyelv)) {
        return hiba;
    }
    const eredmeny::Ponttabla& t = b.tabla;
    std::vector<std::string> nevek;
    std::vector<std::string>& kategoriak = b.kategoriak;
    if (!p.nevsor.empty() &&
        !eredmeny::NevsortOlvas(program, p.nevsor, p.mod, t.size(), nevek, kategoriak, nyelv)) {
        // For a program, the counts themselves, as a record of their own.
        if (p.forma == Forma::json && !nevek.empty() && nevek.size() != t.size()) {
            std::cout << eredmeny::JsonNevszam(nevek.size(), t.size());
        }
        return hiba;
    }
    if (!p.nevsor.empty() &&
        !eredmeny::NevekEgyeznek(program, p.fajl, p.nevsor, b.munkalap ? &*b.munkalap : nullptr,
                                 b.nevek, nevek, nyelv)) {
        return hiba;
    }
    if (p.nevsor.empty()) {
        nevek = std::move(b.nevek);
    }
    if (p.kategoria &&
        std::find(kategoriak.begin(), kategoriak.end(), *p.kategoria) == kategoriak.end()) {
        std::cerr << program << ": "
                  << eredmeny::NincsKategoria(kozos::Lathato(p.fajl), *p.kategoria, kategoriak,
                                              nyelv);
        return hiba;
    }
    std::vector<std::size_t> hianyok;
    for (std::size_t v = 0; b.munkalap && v < t.size(); v++) {
        hianyok.push_back(b.munkalap->Hianyzik(v));
    }
    std::vector<std::size_t> csoportok;
    const bool csoportos = !kategoriak.empty();
    const std::vector<eredmeny::Helyezett> rangsor =
        csoportos ? eredmeny::KategoriankentRangsor(t, kategoriak, p.kategoria, szabaly, csoportok,
                                                    hianyok)
                  : eredmeny::Rangsor(t, szabaly, hianyok);
    const eredmeny::Lap lap{t,
                            rangsor,
                            szabaly,
                            nevek,
                            nyelv,
                            b.munkalap ? &*b.munkalap : nullptr,
                            csoportos ? &kategoriak : nullptr,
                            csoportok,
                            &b.jegyszoveg};
    if (p.forma == Forma::csv) {
        eredmeny::CsvKent(lap, std::cout);
    } else if (p.forma == Forma::json) {
        eredmeny::JsonKent(lap, std::cout);
    } else {
        eredmeny::Szovegkent(lap, std::cout);
    }
    // The marks as the scorer reads them, once the sheet is made, so that a run that fails
    // before leaves the file as it was: a mark file is one already, unless judges are left out.
    if (!p.jegyek_ki.empty() && !kozos::Kiir(program, p.jegyek_ki,
                                             b.munkalap         ? kozos::Jegyfajl(*b.munkalap)
                                             : p.nelkul.empty() ? b.bajtok
                                                                : eredmeny::Jegyfajlkent(b.tabla),
                                             cel, nyelv)) {
        return hiba;
    }
    if (std::all_of(rangsor.begin(), rangsor.end(),
                    [](const eredmeny::Helyezett& h) { return std::isnan(h.pont); })) {
        std::cerr << program << ": "
                  << (Uresek(b) ? eredmeny::UresMunkalap(kozos::Lathato(p.fajl), nyelv)
                                : eredmeny::NincsPontszam(kozos::Lathato(p.fajl), szabaly, nyelv));
        return nincs_pontszam;
    }
    return rendben;
}

// Writes the sheet of the contest of p's files; returns the exit status.
int Verseny(const Parancs& p, kozos::Nyelv nyelv)
{
    // Each asks for one file's ranking or marks.
    const std::pair<const char*, bool> egyfajlosak[] = {
        {"--tie-break", p.szabaly.dontes != eredmeny::Dontes::nincs},
        {"--marks-out", !p.jegyek_ki.empty()}};
    for (const auto& [kapcsolo, adott] : egyfajlosak) {
        if (adott) {
            std::cerr << program << ": " << eredmeny::EgyFajlos(kapcsolo, nyelv);
            return hiba;
        }
    }
    return eredmeny::Verseny(program, p, nyelv);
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
    } else if (p.verseny) {
        allapot = Verseny(p, nyelv);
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
