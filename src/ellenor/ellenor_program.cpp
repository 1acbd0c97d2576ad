// pontozas-ellenor: checks a mark file before it is scored, and mends what is safe to mend.
#include "ellenor/ellenor.h"
#include "ellenor/ellenor_szovegek.h"
#include "ellenor/json.h"
#include "ellenor/szovegek.h"
#include "kozos/fajl.h"
#include "kozos/kepernyo.h"
#include "kozos/keret.h"
#include "kozos/kiiras.h"
#include "kozos/parancssor.h"
#include "pontozas/inputoutput.h"
#include "pontozas/programok.h"

#include <cstdio>
#if !defined(__wasi__)
#include <filesystem>
#endif
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Exit statuses.
constexpr int rendben = 0;                  // no finding
constexpr int eszrevetelek = 1;             // findings
constexpr int hiba = kozos::kudarc_allapot; // the file cannot be read, or the arguments are wrong

// Sets x to the one mark that text is, as the scorer reads it; false for anything else.
bool Szam(const std::string& text, float& x)
{
    std::vector<float> pontok;
    std::vector<Szakasz> helyek;
    Sorbontas(text, pontok, &helyek);
    if (helyek.size() != 1 || helyek[0].eleje != 0 || helyek[0].vege != text.size()) {
        return false;
    }
    x = pontok[0];
    return true;
}

struct Parancs {
    ellenor::Hatarok hatarok;
    std::string fajl = "t2.txt";
    std::string javitott; // --fix OUT
    bool json = false;    // --json: JSON Lines in place of text
    bool sugo = false;
    bool valtozat = false;
};

// Its name, as the build names it.
constexpr std::string_view program = PONTOZAS_NEV;

// Reads the arguments into p; returns hiba, after the message, when they are wrong.
int Argumentumok(int argc, char** argv, Parancs& p, kozos::Nyelv nyelv)
{
    kozos::Parancssor sor;
    kozos::Rossz r;
    if (!kozos::Szetbont(argc, argv, {"--min", "--max", "--fix"}, {"--json", "--help", "--version"},
                         sor, r)) {
        return kozos::RosszParancs(program, r, nyelv);
    }
    for (const kozos::Kapcsolo& k : sor.kapcsolok) {
        if (k.nev == "--min" || k.nev == "--max") {
            const bool also = k.nev == "--min";
            float x = 0;
            if (!Szam(k.ertek, x)) {
                return kozos::RosszParancs(program, {kozos::Parancshiba::szam_kell, k.nev, k.ertek},
                                           nyelv);
            }
            (also ? p.hatarok.van_also : p.hatarok.van_felso) = true;
            (also ? p.hatarok.also : p.hatarok.felso) = x;
            (also ? p.hatarok.also_szoveg : p.hatarok.felso_szoveg) = k.ertek;
        } else if (k.nev == "--fix") {
            if (k.ertek.empty()) {
                return kozos::RosszParancs(program, {kozos::Parancshiba::ertek_kell, k.nev, ""},
                                           nyelv);
            }
            p.javitott = k.ertek;
        } else {
            (k.nev == "--json" ? p.json : k.nev == "--help" ? p.sugo : p.valtozat) = true;
        }
    }
    const ellenor::Hatarok& h = p.hatarok;
    if (h.van_also && h.van_felso && h.also > h.felso) {
        return kozos::RosszParancs(
            program, {kozos::Parancshiba::forditott, h.also_szoveg, h.felso_szoveg}, nyelv);
    }
    if (!sor.fajlok.empty()) {
        p.fajl = sor.fajlok[0];
    }
    return rendben;
}

std::string Hely(const std::string& fajl, const ellenor::Eszrevetel& e)
{
    return kozos::Lathato(fajl) + ":" + std::to_string(e.sor) + ":" +
           (e.oszlop != 0 ? std::to_string(e.oszlop) + ":" : "") + " ";
}

// Checks the bytes of the file nev and writes their findings and the summary, as text or as
// JSON Lines; returns the exit status.
int Ellenorzes(const std::string& nev, std::string_view bajtok, const Parancs& p,
               kozos::Nyelv nyelv)
{
    std::size_t versenyzok = 0;
    const std::vector<ellenor::Eszrevetel> lista =
        ellenor::Ellenoriz(bajtok, p.hatarok, versenyzok);
    std::size_t megjegyzesek = 0;
    for (const ellenor::Eszrevetel& e : lista) {
        if (p.json) {
            std::cout << ellenor::JsonEszrevetel(nev, e, nyelv);
        } else {
            std::cout << Hely(nev, e) << (e.megjegyzes ? ellenor::Megjegyzes(nyelv) : "")
                      << ellenor::Uzenet(e, nyelv) << '\n';
        }
        megjegyzesek += e.megjegyzes ? 1 : 0;
    }
    const std::size_t szam = lista.size() - megjegyzesek;
    const std::string osszegzes =
        ellenor::Osszegzes(kozos::Lathato(nev), versenyzok, szam, megjegyzesek, nyelv);
    if (p.json) {
        std::cout << ellenor::JsonOsszegzes(nev, versenyzok, szam, megjegyzesek, osszegzes);
    } else {
        std::cout << osszegzes << '\n';
    }
    return szam == 0 ? rendben : eszrevetelek;
}

// A message with its line feed, as a JSON string's text: without it.
std::string Sor(std::string s)
{
    if (!s.empty() && s.back() == '\n') {
        s.pop_back();
    }
    return s;
}

// Whether the names a and b stand for the same file.
bool Ugyanaz(const std::string& a, const std::string& b)
{
#if defined(__wasi__)
    return a == b; // WASI's C++ library has no std::filesystem; its page writes its own names
#else
    std::error_code hibakod;
    return a == b || std::filesystem::equivalent(a, b, hibakod);
#endif
}

// --fix: writes the mended copy of p.fajl to p.javitott, lists the mendings, then checks the
// copy; returns the exit status, that of the copy's findings. With nothing to mend, writes
// nothing and checks p.fajl. In JSON the findings of p.fajl come first.
int Javit(const Parancs& p, kozos::Nyelv nyelv)
{
    if (Ugyanaz(p.fajl, p.javitott)) {
        return kozos::RosszParancs(program, {kozos::Parancshiba::masik_fajl, "--fix", p.fajl},
                                   nyelv);
    }
    // OUT is looked at before anything is opened: a FIFO there would block its opening.
    const kozos::Cel cel = kozos::Celja(p.javitott);
    if (cel == kozos::Cel::mappa || cel == kozos::Cel::mas) {
        const kozos::Fajlhiba h =
            cel == kozos::Cel::mappa ? kozos::Fajlhiba::mappa : kozos::Fajlhiba::nem_fajl;
        std::cerr << kozos::Fajlhibaja(program, h, p.javitott, nyelv);
        return hiba;
    }
    std::string bajtok;
    if (!kozos::Beolvas(program, p.fajl, bajtok, nyelv)) {
        return hiba;
    }
    std::vector<ellenor::Javitas> javitasok;
    const std::string ki = ellenor::Javitott(bajtok, p.hatarok, javitasok);
    if (javitasok.empty()) {
        // Nothing to write: the file's own findings.
        const std::string semmi =
            ellenor::Semmi(kozos::Lathato(p.fajl), kozos::Lathato(p.javitott), nyelv);
        std::cout << (p.json ? ellenor::JsonKiiras(p.fajl, p.javitott, 0, false, false, Sor(semmi))
                             : semmi);
        return Ellenorzes(p.fajl, bajtok, p, nyelv);
    }
    const bool volt = cel == kozos::Cel::fajl;
    const kozos::Kiiras kiiras = kozos::EgeszbenIr(p.javitott, ki);
    if (kiiras != kozos::Kiiras::rendben) {
        const kozos::Fajlhiba h = kiiras == kozos::Kiiras::nem_fajl ? kozos::Fajlhiba::nem_fajl
                                  : volt                            ? kozos::Fajlhiba::iras
                                                                    : kozos::Fajlhiba::uj_iras;
        std::cerr << kozos::Fajlhibaja(program, h, p.javitott, nyelv);
        return hiba;
    }
    if (p.json) {
        Ellenorzes(p.fajl, bajtok, p, nyelv); // the file as it was, for the page to show
    }
    for (const ellenor::Javitas& j : javitasok) {
        if (p.json) {
            std::cout << ellenor::JsonJavitas(p.fajl, j, nyelv);
        } else {
            std::cout << kozos::Lathato(p.fajl) << ":" << j.sor << ": " << ellenor::Javitva(nyelv)
                      << ellenor::Leiras(j, nyelv) << '\n';
        }
    }
    const std::string megirva = ellenor::Megirva(kozos::Lathato(p.fajl), javitasok.size(),
                                                 kozos::Lathato(p.javitott), volt, nyelv);
    std::cout << (p.json ? ellenor::JsonKiiras(p.fajl, p.javitott, javitasok.size(), true, volt,
                                               Sor(megirva))
                         : megirva);
    return Ellenorzes(p.javitott, ki, p, nyelv);
}

// The whole run: returns the exit status.
int Futtatas(int argc, char** argv, kozos::Nyelv nyelv)
{
    Parancs p;
    int allapot = Argumentumok(argc, argv, p, nyelv);
    if (allapot != rendben) {
        return allapot;
    }
    std::string bajtok;
    if (p.sugo) {
        std::cout << ellenor::EllenorSugo(nyelv);
    } else if (p.valtozat) {
        std::cout << PONTOZAS_NEV " " PONTOZAS_VERSION "\n";
    } else if (!p.javitott.empty()) {
        allapot = Javit(p, nyelv);
    } else {
        allapot = kozos::Beolvas(program, p.fajl, bajtok, nyelv)
                      ? Ellenorzes(p.fajl, bajtok, p, nyelv)
                      : hiba;
    }
    return allapot;
}

} // namespace

int PontozasEllenor(int argc, char** argv)
{
    return kozos::ProgramKeretben(program, Futtatas, argc, argv);
}
