// GNU-style command lines and the messages of their mistakes, shared by the checker and the
// results sheet.
#ifndef PONTOZAS_KOZOS_PARANCSSOR_H
#define PONTOZAS_KOZOS_PARANCSSOR_H

#include "kozos/keret.h"
#include "kozos/nyelv.h"

#include <string>
#include <string_view>
#include <vector>

namespace kozos {

// An option as given: its name with the dashes, and its value.
struct Kapcsolo {
    std::string nev;
    std::string ertek;
};

// A command line: its options in order, and the rest, its files.
struct Parancssor {
    std::vector<Kapcsolo> kapcsolok;
    std::vector<std::string> fajlok;
};

// What is wrong with a command line.
enum class Parancshiba {
    ertek_kell,     // an option without its value
    ertek_nem_kell, // a value for an option that takes none
    szam_kell,      // a value that is no mark
    egesz_kell,     // a value that is no whole number
    valasztas_kell, // a value that is none of the option's choices
    oszlop_kell,    // a value that names no column
    ismeretlen,     // an unknown option
    egy_fajl,       // more than one file
    masik_fajl,     // an output file that is the input
    forditott,      // a lower bound, kapcsolo, above an upper one, ertek
};

struct Rossz {
    Parancshiba mi = Parancshiba::ismeretlen;
    std::string kapcsolo;
    std::string ertek;
};

// Reads argv into p: the options of ertekesek take a value, after "=" or as the next argument,
// those of egyszeruek none, and "--" ends the options; more than one file only where tobb. False
// on a wrong command line, with r saying what is wrong.
bool Szetbont(int argc, char** argv, const std::vector<std::string_view>& ertekesek,
              const std::vector<std::string_view>& egyszeruek, Parancssor& p, Rossz& r,
              bool tobb = false);

// The message of the program's wrong command line, then the line that points to its --help, each
// with its line feed; valasztasok lists the choices of valasztas_kell.
std::string Parancshibaja(std::string_view program, const Rossz& r, Nyelv nyelv,
                          std::string_view valasztasok = "");

// Writes the message of Parancshibaja on standard error; returns kudarc_allapot.
int RosszParancs(std::string_view program, const Rossz& r, Nyelv nyelv,
                 std::string_view valasztasok = "");

} // namespace kozos

#endif
