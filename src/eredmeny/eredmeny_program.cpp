// pontozas-eredmeny: the results sheet of a mark file, ranked by place, with names and ties.
#include "eredmeny/eredmenylap.h"
#include "eredmeny/helyezes.h"
#include "eredmeny/kategoriak.h"
#include "eredmeny/lapszovegek.h"
#include "eredmeny/nevek.h"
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

// Exit statuses.
constexpr int rendben = 0;                  // at least one score
constexpr int nincs_pontszam = 1;           // the file is read but gives no score at all
constexpr int hiba = kozos::kudarc_allapot; // a file cannot be read, or the arguments are wrong

// Its name, as the build names it.
constexpr std::string_view program = PONTOZAS_NEV;

// More marks set aside than this are as many as none can have.
constexpr std::uint64_t legtobb_elhagyott = 1000000000000000000;

// What the sheet is written as: text for a terminal, CSV for a spreadsheet, JSON Lines for a
// program.
enum class Forma { szoveg, csv, json };

struct Parancs {
    eredmeny::Szabaly szabaly;
    std::string fajl = "t2.txt";
    std::string nevsor; // --names FILE
    kozos::Olvasasmod mod;
    std::optional<std::string> kategoria; // --category NAME
    std::string jegyek_ki;                // --marks-out FILE
    Forma forma = Forma::szoveg;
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
            kozos::Es({"--names", "--tie-break", "--drop", "--category", "--marks-out"},
                      kozos::olvasas_ertekesek),
            {"--sum", "--csv", "--json", "--help", "--version", kozos::jegyfajl_kapcsolo}, sor,
            r)) {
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
        } else if ((k.nev == "--names" || k.nev == "--marks-out") && k.ertek.empty()) {
            return kozos::RosszParancs(program, {kozos::Parancshiba::ertek_kell, k.nev, ""}, nyelv);
        } else if (k.nev == "--names") {
            p.nevsor = k.ertek;
        } else if (k.nev == "--marks-out") {
            p.jegyek_ki = k.ertek;
        } else if (k.nev == "--tie-break" && !Dontesbol(k.ertek, p.szabaly.dontes)) {
            return kozos::RosszParancs(program,
                                       {kozos::Parancshiba::valasztas_kell, k.nev, k.ertek}, nyelv,
                                       Dontesnevek());
        } else if (k.nev == "--drop" && !Egesz(k.ertek, p.szabaly.elhagyott)) {
            return kozos::RosszParancs(program, {kozos::Parancshiba::egesz_kell, k.nev, k.ertek},
                                       nyelv);
        }
        p.szabaly.osszeg = p.szabaly.osszeg || k.nev == "--sum";
        p.forma = k.nev == "--csv" ? Forma::csv : k.nev == "--json" ? Forma::json : p.forma;
        p.sugo = p.sugo || k.nev == "--help";
        p.valtozat = p.valtozat || k.nev == "--version";
    }
    if (!sor.fajlok.empty()) {
        p.fajl = sor.fajlok[0];
    }
    return rendben;
}

// Moves what stands after a tab in each of nevek into kategoriak, where one has a tab, as the
// names that the checker writes of an export with categories.
void Kategoriakra(std::vector<std::string>& nevek, std::vector<std::string>& kategoriak)
{
    const auto tabos = [](const std::string& n) { return n.find('\t') != std::string::npos; };
    if (std::none_of(nevek.begin(), nevek.end(), tabos)) {
        return;
    }
    kategoriak.clear();
    for (std::string& n : nevek) {
        const std::size_t tab = std::min(n.find('\t'), n.size());
        kategoriak.push_back(tab < n.size() ? n.substr(tab + 1) : "");
        n.erase(tab);
    }
}

// Reads the names of the file nev for the table's competitors into nevek, and the categories
// after them into kategoriak, in the code page that mod names or else UTF-8, where they are not
// in a Windows one; false, after the message, when it cannot be read or names another
// number of competitors.
bool NevsortOlvas(const std::string& nev, const kozos::Olvasasmod& mod, std::size_t versenyzok,
                  std::vector<std::string>& nevek, std::vector<std::string>& kategoriak,
                  kozos::Nyelv nyelv)
{
    std::string bajtok;
    if (!kozos::Beolvas(program, nev, bajtok, nyelv)) {
        return false;
    }
    // A spreadsheet's plain CSV is in a Windows code page: read so, and said.
    const kozos::Kodlap kodlap = mod.kodlap ? *mod.kodlap : kozos::KodlapotSejt(bajtok);
    if (kodlap != kozos::Kodlap::utf8) {
        bajtok = kozos::Utf8ba(bajtok, kodlap);
        std::cerr << program << ": "
                  << eredmeny::NemUtf8Nevek(kozos::Lathato(nev), kozos::KodlapNeve(kodlap), nyelv);
    }
    nevek = eredmeny::Nevek(bajtok);
    // An editor may leave one empty line after the last name.
    if (nevek.size() == versenyzok + 1 && nevek.back().empty()) {
        nevek.pop_back();
    }
    Kategoriakra(nevek, kategoriak);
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

// Reads the export bajtok into m, its marks into t, its names into nevek and its categories into
// kategoriak; false, after the message, when it cannot be read.
bool MunkalapbolOlvas(const Parancs& p, std::string_view bajtok, kozos::Munkalap& m,
                      eredmeny::Ponttabla& t, std::vector<std::string>& nevek,
                      std::vector<std::string>& kategoriak, kozos::Nyelv nyelv)
{
    const kozos::Olvasas o = kozos::MunkalapOlvas(bajtok, p.mod, m);
    const std::string fajl = kozos::Lathato(p.fajl);
    if (o.hiba != kozos::Olvashiba::nincs) {
        std::cerr << program << ": " << fajl << ":" << o.sor << ": " << kozos::Olvashibaja(o, nyelv)
                  << '\n';
        return false;
    }
    t.reserve(m.versenyzok.size());
    for (std::size_t v = 0; v < m.versenyzok.size(); v++) {
        t.push_back(m.Sora(v));
    }
    // The names and categories move to where the sheet takes them from.
    nevek = std::move(m.nevek);
    kategoriak = std::move(m.kategoriak);
    std::ostringstream uzenet;
    if (p.forma == Forma::csv) {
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
    kozos::Cel cel = kozos::Cel::nincs;
    if (!p.jegyek_ki.empty() &&
        !kozos::IrhatoCel(program, "--marks-out", p.fajl, p.jegyek_ki, cel, nyelv)) {
        return hiba;
    }
    std::string bajtok;
    if (!kozos::Beolvas(program, p.fajl, bajtok, nyelv)) {
        return hiba;
    }
    eredmeny::Ponttabla t;
    std::vector<std::string> nevek;
    std::vector<std::string> kategoriak;
    kozos::Munkalap m;
    const bool munkalap = kozos::Munkalape(bajtok, p.mod);
    if (!munkalap) {
        TablaBajtokbol(bajtok, t);
    } else if (!MunkalapbolOlvas(p, bajtok, m, t, nevek, kategoriak, nyelv)) {
        return hiba;
    }
    // The marks as the scorer reads them: a mark file is one already.
    if (!p.jegyek_ki.empty() &&
        !kozos::Kiir(program, p.jegyek_ki, munkalap ? kozos::Jegyfajl(m) : bajtok, cel, nyelv)) {
        return hiba;
    }
    if (!p.nevsor.empty() && !NevsortOlvas(p.nevsor, p.mod, t.size(), nevek, kategoriak, nyelv)) {
        return hiba;
    }
    if (p.kategoria &&
        std::find(kategoriak.begin(), kategoriak.end(), *p.kategoria) == kategoriak.end()) {
        std::cerr << program << ": "
                  << eredmeny::NincsKategoria(kozos::Lathato(p.fajl), *p.kategoria, kategoriak,
                                              nyelv);
        return hiba;
    }
    std::vector<std::size_t> csoportok;
    const bool csoportos = !kategoriak.empty();
    const std::vector<eredmeny::Helyezett> rangsor =
        csoportos
            ? eredmeny::KategoriankentRangsor(t, kategoriak, p.kategoria, p.szabaly, csoportok)
            : eredmeny::Rangsor(t, p.szabaly);
    const eredmeny::Lap lap{t,
                            rangsor,
                            p.szabaly,
                            nevek,
                            nyelv,
                            munkalap ? &m : nullptr,
                            csoportos ? &kategoriak : nullptr,
                            csoportok};
    if (p.forma == Forma::csv) {
        eredmeny::CsvKent(lap, std::cout);
    } else if (p.forma == Forma::json) {
        eredmeny::JsonKent(lap, std::cout);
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
