// pontozas-ellenor: checks a mark file before it is scored, and mends what is safe to mend.
#include "ellenor/birok_szovegek.h"
#include "ellenor/ellenor.h"
#include "ellenor/ellenor_szovegek.h"
#include "ellenor/json.h"
#include "ellenor/munkalapbol.h"
#include "ellenor/szovegek.h"
#include "kozos/fajl.h"
#include "kozos/kepernyo.h"
#include "kozos/keret.h"
#include "kozos/kiiras.h"
#include "kozos/munkalap.h"
#include "kozos/munkalap_szovegek.h"
#include "kozos/olvasasmod.h"
#include "kozos/parancssor.h"
#include "pontozas/inputoutput.h"
#include "pontozas/programok.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <sys/stat.h>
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
    std::string nevek_ki; // --names-out NAMES
    kozos::Olvasasmod mod;
    bool json = false;  // --json: JSON Lines in place of text
    bool birok = false; // --judges: the report on the panel of judges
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
    if (!kozos::Szetbont(
            argc, argv,
            kozos::Es({"--min", "--max", "--fix", "--names-out"}, kozos::olvasas_ertekesek),
            {"--json", "--judges", "--help", "--version", kozos::jegyfajl_kapcsolo}, sor, r)) {
        return kozos::RosszParancs(program, r, nyelv);
    }
    for (const kozos::Kapcsolo& k : sor.kapcsolok) {
        bool kezelt = false;
        std::string valasztasok;
        if (!kozos::Olvasasbol(k, p.mod, kezelt, r, valasztasok)) {
            return kozos::RosszParancs(program, r, nyelv, valasztasok);
        }
        if (kezelt) {
            continue;
        }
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
        } else if (k.nev == "--fix" || k.nev == "--names-out") {
            if (k.ertek.empty()) {
                return kozos::RosszParancs(program, {kozos::Parancshiba::ertek_kell, k.nev, ""},
                                           nyelv);
            }
            (k.nev == "--fix" ? p.javitott : p.nevek_ki) = k.ertek;
        } else {
            (k.nev == "--json"     ? p.json
             : k.nev == "--judges" ? p.birok
             : k.nev == "--help"   ? p.sugo
                                   : p.valtozat) = true;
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

// Reads the export bajtok of the file nev into m; false, after the message, when it cannot.
bool MunkalapotOlvas(const std::string& nev, std::string_view bajtok, const Parancs& p,
                     kozos::Munkalap& m, kozos::Nyelv nyelv)
{
    const kozos::Olvasas o = kozos::MunkalapOlvas(bajtok, p.mod, m);
    if (o.hiba != kozos::Olvashiba::nincs) {
        std::cerr << program << ": " << kozos::Lathato(nev) << ":" << o.sor << ": "
                  << kozos::Olvashibaja(o, nyelv) << '\n';
        return false;
    }
    return true;
}

// A file to check, open. Its bytes are held where it is a spreadsheet's export, which is read
// whole, or a file of few lines, or where it cannot be read again, as a pipe; otherwise only its
// lines' marks are.
struct Bemenet {
    kozos::Fajl f{nullptr, &std::fclose};
    std::string bajtok;
    bool munkalap = false;
    bool tartva = false; // bajtok hold the whole file; otherwise f is read from its start

    ellenor::Forras Forras() const
    {
        return tartva ? ellenor::Forras(bajtok) : ellenor::Forras(f.get());
    }
};

// How much of a file's start is read again to tell that it went back there.
constexpr std::size_t ujra_olvasott = std::size_t{1} << 12;

// Whether f is a regular file, not a pipe, a FIFO or a device.
bool Rendes(std::FILE* f)
{
    struct stat s {};
    return fstat(fileno(f), &s) == 0 && S_ISREG(s.st_mode);
}

// Whether f, of which eleje has been read, stands at its start again. A pipe may seek as if it
// could on some systems: what it gives then follows eleje, and is added to it. A regular file
// whose start reads otherwise the second time has changed meanwhile, which valtozott tells.
bool Visszaallt(std::FILE* f, std::string& eleje, bool& valtozott)
{
    valtozott = false;
    if (std::fseek(f, 0, SEEK_SET) != 0) {
        return false;
    }
    std::string ujra(std::min(eleje.size(), ujra_olvasott), '\0');
    ujra.resize(std::fread(&ujra[0], 1, ujra.size(), f));
    if (eleje.compare(0, ujra_olvasott, ujra) == 0) {
        return std::fseek(f, 0, SEEK_SET) == 0;
    }
    valtozott = Rendes(f);
    eleje += ujra;
    return false;
}

// Opens the file nev into be; false, after the message, when it cannot be read.
bool Megnyit(const std::string& nev, const Parancs& p, Bemenet& be, kozos::Nyelv nyelv)
{
    be.f = kozos::Olvasasra(program, nev, nyelv);
    if (!be.f) {
        return false;
    }
    bool olvasott = kozos::Elejet(be.f.get(), be.bajtok);
    be.munkalap = olvasott && kozos::Munkalape(be.bajtok, p.mod);
    // A file read whole already is held; a longer one is read again from its start, if it can be.
    bool valtozott = false;
    be.tartva =
        be.munkalap || std::feof(be.f.get()) || !Visszaallt(be.f.get(), be.bajtok, valtozott);
    if (valtozott) {
        std::cerr << kozos::Fajlhibaja(program, kozos::Fajlhiba::valtozott, nev, nyelv);
        return false;
    }
    if (be.tartva) {
        olvasott = olvasott && kozos::Bajtok(be.f.get(), be.bajtok); // the rest of it
    } else {
        std::string().swap(be.bajtok);
    }
    if (!olvasott) {
        std::cerr << kozos::Fajlhibaja(program, kozos::Fajlhiba::olvasas, nev, nyelv);
    }
    return olvasott;
}

// Checks the file nev of forras, an export where munkalap says so, and writes its findings, the
// report on the judges where it is asked, and the summary, as text or as JSON Lines; returns
// the exit status.
int Ellenorzes(const std::string& nev, ellenor::Forras& forras, bool munkalap, const Parancs& p,
               kozos::Nyelv nyelv)
{
    std::size_t versenyzok = 0;
    std::vector<ellenor::Eszrevetel> lista;
    ellenor::Jelentes jelentes;
    ellenor::Jelentes* birok = p.birok ? &jelentes : nullptr;
    if (munkalap) {
        kozos::Munkalap m;
        if (!MunkalapotOlvas(nev, forras.Egesz(), p, m, nyelv)) {
            return hiba;
        }
        lista = ellenor::MunkalapEszrevetelei(m, p.hatarok, versenyzok, birok);
    } else {
        lista = ellenor::Ellenoriz(forras, p.hatarok, versenyzok, nullptr, birok);
    }
    if (forras.Hibas()) {
        std::cerr << kozos::Fajlhibaja(program, kozos::Fajlhiba::olvasas, nev, nyelv);
        return hiba;
    }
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
    if (p.birok) {
        std::cout << (p.json ? ellenor::JsonJelentes(nev, jelentes, nyelv)
                             : ellenor::JelentesSzoveg(nev, jelentes, nyelv));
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

// Ellenorzes on the bytes of the file nev.
int Ellenorzes(const std::string& nev, std::string_view bajtok, const Parancs& p,
               kozos::Nyelv nyelv)
{
    ellenor::Forras forras(bajtok);
    return Ellenorzes(nev, forras, kozos::Munkalape(bajtok, p.mod), p, nyelv);
}

// Ellenorzes on the open file be of the name nev.
int Ellenorzes(const std::string& nev, const Bemenet& be, const Parancs& p, kozos::Nyelv nyelv)
{
    ellenor::Forras forras = be.Forras();
    return Ellenorzes(nev, forras, be.munkalap, p, nyelv);
}

// A message with its line feed, as a JSON string's text: without it.
std::string Sor(std::string s)
{
    if (!s.empty() && s.back() == '\n') {
        s.pop_back();
    }
    return s;
}

// --fix on an export: writes its marks alone to p.javitott, and its names to p.nevek_ki where
// that is given, unless a competitor's marks cannot be read for sure; then checks what it wrote,
// or the export where it wrote nothing.
int MunkalapJavit(const Parancs& p, std::string_view bajtok, kozos::Cel cel, kozos::Nyelv nyelv)
{
    kozos::Munkalap m;
    if (!MunkalapotOlvas(p.fajl, bajtok, p, m, nyelv)) {
        return hiba;
    }
    kozos::Cel nevcel = kozos::Cel::nincs;
    if (!p.nevek_ki.empty() &&
        !kozos::IrhatoCel(program, "--names-out", p.fajl, p.nevek_ki, nevcel, nyelv)) {
        return hiba;
    }
    const bool irhato = ellenor::Irhato(m);
    const std::string ki = kozos::Jegyfajl(m);
    const std::string nevek = p.nevek_ki.empty() ? "" : kozos::Nevfajl(m);
    std::vector<kozos::Kiirando> fajlok = {{p.javitott, ki}};
    std::vector<kozos::Cel> celok = {cel};
    if (!p.nevek_ki.empty()) {
        fajlok.push_back({p.nevek_ki, nevek});
        celok.push_back(nevcel);
    }
    if (irhato && !kozos::MindetKiir(program, fajlok, celok, nyelv)) {
        return hiba;
    }
    const std::string uzenet = ellenor::MunkalapKiirasa(p.fajl, m.versenyzok.size(), p.javitott,
                                                        p.nevek_ki, irhato, nyelv);
    if (p.json) {
        Ellenorzes(p.fajl, bajtok, p, nyelv);
    }
    std::cout << (p.json ? ellenor::JsonKiiras(p.fajl, p.javitott, irhato ? 1 : 0, irhato,
                                               cel == kozos::Cel::fajl, Sor(uzenet))
                         : uzenet);
    return irhato ? Ellenorzes(p.javitott, ki, p, nyelv) : Ellenorzes(p.fajl, bajtok, p, nyelv);
}

// --fix: writes the mended copy of p.fajl to p.javitott, lists the mendings, then checks the
// copy; returns the exit status, that of the copy's findings. With nothing to mend, writes
// nothing and checks p.fajl. In JSON the findings of p.fajl come first.
int Javit(const Parancs& p, kozos::Nyelv nyelv)
{
    // OUT is looked at before anything is opened: a FIFO there would block its opening.
    kozos::Cel cel = kozos::Cel::nincs;
    if (!kozos::KulonFajlok(program, {{"--fix", p.javitott}, {"--names-out", p.nevek_ki}}, {p.fajl},
                            nyelv) ||
        !kozos::IrhatoCel(program, "--fix", p.fajl, p.javitott, cel, nyelv)) {
        return hiba;
    }
    Bemenet be;
    if (!Megnyit(p.fajl, p, be, nyelv)) {
        return hiba;
    }
    if (be.munkalap) {
        return MunkalapJavit(p, be.bajtok, cel, nyelv);
    }
    // The mendings are looked for line by line; only a file to mend is read whole, and let go
    // once its copy is written, so that the file, its copy and the table of either are never
    // held at once.
    std::vector<ellenor::Javitas> javitasok;
    std::string ki;
    {
        ellenor::Forras forras = be.Forras();
        if (!ellenor::Javitasok(forras, p.hatarok).empty()) {
            ki = ellenor::Javitott(forras.Egesz(), p.hatarok, javitasok);
        }
        if (forras.Hibas()) {
            std::cerr << kozos::Fajlhibaja(program, kozos::Fajlhiba::olvasas, p.fajl, nyelv);
            return hiba;
        }
    }
    if (javitasok.empty()) {
        const std::string semmi =
            ellenor::Semmi(kozos::Lathato(p.fajl), kozos::Lathato(p.javitott), nyelv);
        std::cout << (p.json ? ellenor::JsonKiiras(p.fajl, p.javitott, 0, false, false, Sor(semmi))
                             : semmi);
        return Ellenorzes(p.fajl, be, p, nyelv);
    }
    const bool volt = cel == kozos::Cel::fajl;
    if (!kozos::Kiir(program, p.javitott, ki, cel, nyelv)) {
        return hiba;
    }
    std::string().swap(ki);
    if (p.json) {
        Ellenorzes(p.fajl, be, p, nyelv); // the file as it was, for the page to show
    }
    be = Bemenet();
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
    Bemenet vissza; // the copy, read back from where it was written
    return Megnyit(p.javitott, p, vissza, nyelv) ? Ellenorzes(p.javitott, vissza, p, nyelv) : hiba;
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
        std::cout << ellenor::EllenorSugo(nyelv);
    } else if (p.valtozat) {
        std::cout << PONTOZAS_NEV " " PONTOZAS_VERSION "\n";
    } else if (!p.javitott.empty()) {
        allapot = Javit(p, nyelv);
    } else {
        Bemenet be;
        allapot = Megnyit(p.fajl, p, be, nyelv) ? Ellenorzes(p.fajl, be, p, nyelv) : hiba;
    }
    return allapot;
}

} // namespace

int PontozasEllenor(int argc, char** argv)
{
    return kozos::ProgramKeretben(program, Futtatas, argc, argv);
}
