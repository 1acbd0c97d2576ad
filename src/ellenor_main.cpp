// pontozas-ellenor: checks a mark file before it is scored, and mends what is safe to mend.
#include "ellenor.h"
#include "tizedes.h"

#include <cstdio>
#if !defined(__wasi__)
#include <filesystem>
#endif
#include <iostream>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

// Exit statuses.
constexpr int rendben = 0;      // no finding
constexpr int eszrevetelek = 1; // findings
// Also returned when the output cannot be written or memory runs out, so 2 means that the listing
// cannot be relied on, whatever was printed before.
constexpr int hiba = 2;         // the file cannot be read, or the arguments are wrong

using Fajl = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The result is null when fopen fails, and unique_ptr then never calls fclose. The deleter drops
// what fclose returns, so a writer must flush and check for itself first, as Javit does.
Fajl Megnyit(const std::string& nev, const char* mod)
{
    return Fajl(std::fopen(nev.c_str(), mod), &std::fclose);
}

// Both texts are literals, so the caller frees nothing. They repeat the default file name of
// Parancs and the exit statuses above, and must change together with them.
const char* Sugo(Nyelv nyelv)
{
    if (nyelv == Nyelv::magyar) {
        return "Használat: pontozas-ellenor [KAPCSOLÓK] [FÁJL]\n"
               "Ellenőrzi a bírói pontok fájlját (alapértelmezés: t2.txt), mielőtt a pontozas\n"
               "kiértékeli: kiírja minden sorát, amelyet a program másként olvas be, mint ahogy\n"
               "a szervező várná, a javítás módjával együtt.\n"
               "\n"
               "  --min X      az X-nél kisebb bírói pontokat jelzi\n"
               "  --max X      az X-nél nagyobb bírói pontokat jelzi\n"
               "               (ezek nélkül a fájl többi pontjától messze eső pontokat)\n"
               "  --fix KI     a javítható hibákat kijavítva a KI fájlba írja\n"
               "  --help       kiírja ezt a súgót\n"
               "  --version    kiírja a változatszámot\n"
               "\n"
               "Kilépési kód: 0, ha nincs észrevétel; 1, ha van; 2, ha a fájl nem olvasható,\n"
               "vagy hibásak a kapcsolók.\n";
    }
    return "Usage: pontozas-ellenor [OPTION]... [FILE]\n"
           "Checks a mark file (t2.txt by default) before pontozas scores it: names every line\n"
           "that the scorer reads otherwise than an organiser would expect, and how to mend it.\n"
           "\n"
           "  --min X      report marks below X\n"
           "  --max X      report marks above X\n"
           "               (without them, marks far from the file's other marks)\n"
           "  --fix OUT    write a copy mended where that is safe to OUT\n"
           "  --help       display this help and exit\n"
           "  --version    output version information and exit\n"
           "\n"
           "Exit status: 0 with no finding, 1 with findings, 2 if the file cannot be read or\n"
           "the arguments are wrong.\n";
}

// Returns hiba so that a caller can report and leave in one statement.
int Hibas(const std::string& angol, const std::string& magyar, Nyelv nyelv)
{
    std::cerr << "pontozas-ellenor: " << (nyelv == Nyelv::magyar ? magyar : angol) << '\n'
              << (nyelv == Nyelv::magyar ? "Segítség: pontozas-ellenor --help"
                                         : "Try 'pontozas-ellenor --help' for more information.")
              << '\n';
    return hiba;
}

// Sets x to the one mark that text is, as the scorer reads it; false for anything else.
bool Szam(const std::string& text, float& x)
{
    Tizedes d;
    const char* const vege = text.data() + text.size();
    const char* const q = TizedestOlvas(text.data(), vege, d);
    // The reading must end exactly at the end of text. With anything left over Lebegopontos is not
    // called at all.
    return q == vege && Lebegopontos(d, x);
}

struct Parancs {
    Hatarok hatarok;
    std::string fajl = "t2.txt";
    // Empty means that no copy is asked for; Futtat chooses between Ellenorzes and Javit by this.
    std::string javitott; // --fix OUT
    bool sugo = false;
    bool valtozat = false;
};

// Reads the arguments into p; returns hiba, after the message, when they are wrong.
int Argumentumok(int argc, char** argv, Parancs& p, Nyelv nyelv)
{
    // Set once a file name was taken, since p.fajl is never empty and cannot show it.
    bool fajl = false;
    // Turned off by a bare "--": whatever follows is a file name, even if it starts with dashes.
    bool kapcsolok = true;
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        std::string ertek;
        // Judged on the whole argument, before any split at '=': "--max=10" is not equal to
        // "--max", so it does not swallow the argument after it.
        const bool ertekes = a == "--min" || a == "--max" || a == "--fix";
        const std::size_t egyenlo = a.find('=');
        // rfind with position 0 only tests the prefix. "--max=10" becomes a = "--max" and ertek =
        // "10"; a file name such as "a=b.txt" stays whole.
        if (kapcsolok && a.rfind("--", 0) == 0 && egyenlo != std::string::npos) {
            ertek = a.substr(egyenlo + 1);
            a = a.substr(0, egyenlo);
        } else if (kapcsolok && ertekes) {
            if (i + 1 == argc) {
                return Hibas("option '" + a + "' needs a value",
                             "a(z) '" + a + "' kapcsolóhoz érték kell", nyelv);
            }
            // The next argument is taken whatever it looks like, and ++i keeps the loop from
            // reading it again as an option or a file.
            ertek = argv[++i];
        }
        if (kapcsolok && a == "--") {
            kapcsolok = false;
        } else if (kapcsolok && (a == "--min" || a == "--max")) {
            // One branch serves both bounds, also choosing the fields. The van_ flag is what marks
            // a bound as given, as 0 is a possible bound too. A repeated option overwrites the
            // earlier value.
            const bool also = a == "--min";
            float x = 0;
            if (!Szam(ertek, x)) {
                return Hibas(a + " needs a number, not '" + ertek + "'",
                             a + " után számot kell megadni, nem ezt: '" + ertek + "'", nyelv);
            }
            (also ? p.hatarok.van_also : p.hatarok.van_felso) = true;
            (also ? p.hatarok.also : p.hatarok.felso) = x;
            (also ? p.hatarok.also_szoveg : p.hatarok.felso_szoveg) = ertek;
        } else if (kapcsolok && a == "--fix") {
            p.javitott = ertek;
        } else if (kapcsolok && a == "--help") {
            // Only noted here: the loop goes on, so a wrong argument after --help is still
            // reported as an error.
            p.sugo = true;
        } else if (kapcsolok && a == "--version") {
            p.valtozat = true;
        } else if (kapcsolok && a.size() > 1 && a[0] == '-') {
            // A lone "-" is too short for this branch and falls through to be taken as a file
            // name.
            return Hibas("unknown option '" + a + "'", "ismeretlen kapcsoló: '" + a + "'", nyelv);
        } else if (fajl) {
            return Hibas("only one file can be checked at a time",
                         "egyszerre csak egy fájl ellenőrizhető", nyelv);
        } else {
            p.fajl = a;
            fajl = true;
        }
    }
    return rendben;
}

std::string Hely(const std::string& fajl, const Eszrevetel& e)
{
    // Column 0 stands for no column and is left out: "t2.txt:3:5: " with one, "t2.txt:3: "
    // without.
    return fajl + ":" + std::to_string(e.sor) + ":" +
           (e.oszlop != 0 ? std::to_string(e.oszlop) + ":" : "") + " ";
}

// Checks the file nev and writes its findings and the summary; returns the exit status.
int Ellenorzes(const std::string& nev, const Hatarok& h, Nyelv nyelv)
{
    // Binary mode, so that no platform translates line ends before the check sees them.
    const Fajl f = Megnyit(nev, "rb");
    std::size_t versenyzok = 0;
    std::vector<Eszrevetel> lista;
    if (!f || !Ellenoriz(f.get(), h, versenyzok, lista)) {
        std::cerr << "pontozas-ellenor: "
                  << (nyelv == Nyelv::magyar ? "nem olvasható: " : "cannot read ") << nev << '\n';
        return hiba;
    }
    for (const Eszrevetel& e : lista) {
        std::cout << Hely(nev, e) << Uzenet(e, nyelv) << '\n';
    }
    std::cout << Osszegzes(nev, versenyzok, lista.size(), nyelv) << '\n';
    return lista.empty() ? rendben : eszrevetelek;
}

// Whether the names a and b stand for the same file.
bool Ugyanaz(const std::string& a, const std::string& b)
{
#if defined(__wasi__)
    return a == b; // WASI's C++ library has no std::filesystem; its page writes its own names
#else
    std::error_code hibakod;
    // The error_code overload does not throw. When the output does not exist yet the answer is
    // false, which lets --fix create it.
    return a == b || std::filesystem::equivalent(a, b, hibakod);
#endif
}

// --fix: writes the mended copy of p.fajl to p.javitott, lists the mendings, then checks the
// copy; returns the exit status, that of the copy's findings.
int Javit(const Parancs& p, Nyelv nyelv)
{
    // Must come before anything is opened for writing: mode "wb" empties an existing file at once,
    // and the input would be lost.
    if (Ugyanaz(p.fajl, p.javitott)) {
        return Hibas("--fix must name another file than " + p.fajl,
                     "a --fix után a bemenettől eltérő fájlt kell megadni", nyelv);
    }
    std::string bajtok;
    {
        // The block closes the input as soon as its bytes are in memory, before the output is
        // opened.
        const Fajl be = Megnyit(p.fajl, "rb");
        if (!be || !Bajtok(be.get(), bajtok)) {
            std::cerr << "pontozas-ellenor: "
                      << (nyelv == Nyelv::magyar ? "nem olvasható: " : "cannot read ") << p.fajl
                      << '\n';
            return hiba;
        }
    }
    std::vector<Javitas> javitasok;
    const std::string ki = Javitott(bajtok, javitasok);
    {
        // The block closes the copy before Ellenorzes opens it again by name. The fflush brings
        // out errors, such as a full disk, that fwrite may leave hidden in the buffer.
        const Fajl out = Megnyit(p.javitott, "wb");
        if (!out || std::fwrite(ki.data(), 1, ki.size(), out.get()) != ki.size() ||
            std::fflush(out.get()) != 0) {
            std::cerr << "pontozas-ellenor: "
                      << (nyelv == Nyelv::magyar ? "nem írható: " : "cannot write ") << p.javitott
                      << '\n';
            return hiba;
        }
    }
    // Listed only once the copy is written, so no mending is announced for a file that failed.
    for (const Javitas& j : javitasok) {
        std::cout << p.javitott << ":" << j.sor << ": "
                  << (nyelv == Nyelv::magyar ? "javítva: " : "mended: ") << Leiras(j, nyelv)
                  << '\n';
    }
    // Status 0 therefore means that nothing is left to report in the copy, even if mendings were
    // listed; 1 means that some findings remain.
    return Ellenorzes(p.javitott, p.hatarok, nyelv);
}

// The whole run: returns the exit status.
int Futtat(int argc, char** argv, Nyelv nyelv)
{
    Parancs p;
    const int allapot = Argumentumok(argc, argv, p, nyelv);
    if (allapot != rendben) {
        return allapot;
    }
    int eredmeny = rendben;
    // Help goes before the version, and either one before any file is touched, so --fix writes
    // nothing beside them.
    if (p.sugo) {
        std::cout << Sugo(nyelv);
    } else if (p.valtozat) {
        std::cout << "pontozas-ellenor " PONTOZAS_VERSION "\n";
    } else {
        eredmeny = p.javitott.empty() ? Ellenorzes(p.fajl, p.hatarok, nyelv) : Javit(p, nyelv);
    }
    // Buffered output may fail only here. The failure replaces eredmeny, so a cut-off listing
    // never ends with status 0 or 1.
    if (!std::cout.flush()) {
        std::cerr << "pontozas-ellenor: "
                  << (nyelv == Nyelv::magyar ? "a kimenet nem írható" : "cannot write the output")
                  << '\n';
        return hiba;
    }
    return eredmeny;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to precede all output on the streams.
    std::ios::sync_with_stdio(false);
    // Read outside the try block, because the handler needs it to choose the message's language.
    const Nyelv nyelv = NyelvKornyezetbol();
#if defined(__cpp_exceptions)
    try {
        return Futtat(argc, argv, nyelv);
    } catch (const std::bad_alloc&) {
        // The message is made of literals alone, with no std::string to allocate when memory has
        // just run out.
        std::cerr << "pontozas-ellenor: "
                  << (nyelv == Nyelv::magyar ? "nincs elég memória" : "not enough memory") << '\n';
        return hiba;
    }
#else
    return Futtat(argc, argv, nyelv); // built without exceptions: running out of memory traps
#endif
}
