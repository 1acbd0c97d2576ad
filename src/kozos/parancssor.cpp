/*
 * Sorts the arguments of a command line into options and files, and words its mistakes in
 * Hungarian or English. Szetbont stops at the first mistake and leaves it in a Rossz, from which
 * Parancshibaja builds the message that RosszParancs prints. Szetbont itself finds only a missing
 * value, an unwanted value, an unknown option and a surplus file; it keeps values as text, and the
 * other kinds are for code that judges them.
 */
#include "kozos/parancssor.h"

#include "kozos/kepernyo.h"

#include <algorithm>
#include <iostream>

namespace kozos {

namespace {

bool Kozte(const std::vector<std::string_view>& nevek, std::string_view nev)
{
    return std::find(nevek.begin(), nevek.end(), nev) != nevek.end();
}

// The text of r, without the program's name.
std::string Szovege(const Rossz& r, bool magyar, std::string_view valasztasok)
{
    // What the command line holds may act on a terminal: shown escaped.
    const std::string k = Lathato(r.kapcsolo);
    const std::string e = Lathato(r.ertek);
    switch (r.mi) {
    case Parancshiba::ertek_kell:
        return magyar ? "a(z) '" + k + "' kapcsolóhoz érték kell"
                      : "option '" + k + "' needs a value";
    case Parancshiba::ertek_nem_kell:
        return magyar ? "a(z) '" + k + "' kapcsoló nem kap értéket"
                      : "option '" + k + "' takes no value";
    case Parancshiba::szam_kell:
        return magyar ? k + " után számot kell megadni, nem ezt: '" + e + "'"
                      : k + " needs a number, not '" + e + "'";
    case Parancshiba::egesz_kell:
        return magyar ? k + " után nemnegatív egész számot kell megadni, nem ezt: '" + e + "'"
                      : k + " needs a whole number from 0 up, not '" + e + "'";
    case Parancshiba::valasztas_kell:
        return magyar ? k + " után ezek egyikét kell megadni: " + std::string(valasztasok) +
                            "; nem ezt: '" + e + "'"
                      : k + " takes one of " + std::string(valasztasok) + ", not '" + e + "'";
    case Parancshiba::oszlop_kell:
        return magyar ? k +
                            " után oszlopot kell megadni betűvel vagy számmal (C, 3, D-I, A,B), "
                            "nem ezt: '" +
                            e + "'"
                      : k + " needs columns by letter or number (C, 3, D-I, A,B), not '" + e + "'";
    case Parancshiba::ismeretlen:
        return magyar ? "ismeretlen kapcsoló: '" + k + "'" : "unknown option '" + k + "'";
    case Parancshiba::egy_fajl:
        return magyar ? "egyszerre csak egy fájl adható meg" : "only one file can be given";
    case Parancshiba::forditott:
        return magyar ? "a --min (" + k + ") nagyobb a --max értékénél (" + e + ")"
                      : "--min " + k + " is above --max " + e;
    case Parancshiba::masik_fajl:
        return magyar ? "a " + k + " után a bemenettől eltérő fájlt kell megadni"
                      : k + " must name another file than " + e;
    }
    // Reached only by a value outside the enumerators, as each case returns; with no default, a
    // compiler can warn of a kind left without its text.
    return {};
}

} // namespace

// Appends to p without clearing it, so p should come in empty; after false it still holds what was
// read before the mistake. A repeated option is kept each time, in order.
bool Szetbont(int argc, char** argv, const std::vector<std::string_view>& ertekesek,
              const std::vector<std::string_view>& egyszeruek, Parancssor& p, Rossz& r, bool tobb)
{
    bool kapcsolok = true;
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        if (!kapcsolok) {
            p.fajlok.push_back(a);
            continue;
        }
        std::string ertek;
        const std::size_t egyenlo = a.find('=');
        // Only a word that begins with two dashes is split, so a file named a=b.csv stays whole.
        const bool egyenlovel = a.rfind("--", 0) == 0 && egyenlo != std::string::npos;
        if (egyenlovel) {
            // Copied before the erase cuts it off. The first = divides: --x=a=b gives --x and a=b,
            // and --x= gives an empty value, which counts as given.
            ertek = a.substr(egyenlo + 1);
            a.erase(egyenlo);
        }
        const bool ertekes = Kozte(ertekesek, a);
        if (ertekes && !egyenlovel) {
            if (i + 1 == argc) {
                r = {Parancshiba::ertek_kell, a, ""};
                return false;
            }
            // Taken whatever it looks like, so a value may be -3 or even --; the step of i keeps
            // it from being read again as an option.
            ertek = argv[++i];
        }
        // Must come before the test for a bare --, or --=x would end the options and lose its x.
        if (egyenlovel && (Kozte(egyszeruek, a) || a == "--")) {
            r = {Parancshiba::ertek_nem_kell, a, ertek};
            return false;
        }
        if (a == "--") {
            kapcsolok = false;
        } else if (ertekes || Kozte(egyszeruek, a)) {
            p.kapcsolok.push_back({a, ertek});
        } else if (a.size() > 1 && a[0] == '-') {
            // A lone dash and an empty argument are too short for this branch and count as files.
            r = {Parancshiba::ismeretlen, a, ""};
            return false;
        } else {
            p.fajlok.push_back(a);
        }
    }
    // Counted after the loop, so a wrong option anywhere is reported before a surplus file.
    if (p.fajlok.size() > 1 && !tobb) {
        r = {Parancshiba::egy_fajl, "", ""};
        return false;
    }
    return true;
}

std::string Parancshibaja(std::string_view program, const Rossz& r, Nyelv nyelv,
                          std::string_view valasztasok)
{
    const bool magyar = nyelv == Nyelv::magyar;
    const std::string nev(program);
    return nev + ": " + Szovege(r, magyar, valasztasok) +
           (magyar ? "\nSegítség: " + nev + " --help\n"
                   : "\nTry '" + nev + " --help' for more information.\n");
}

int RosszParancs(std::string_view program, const Rossz& r, Nyelv nyelv,
                 std::string_view valasztasok)
{
    std::cerr << Parancshibaja(program, r, nyelv, valasztasok);
    return kudarc_allapot;
}

} // namespace kozos
