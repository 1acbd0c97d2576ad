// GNU-style command lines and the messages of their mistakes, shared by the checker and the
// results sheet.
#ifndef PONTOZAS_PARANCS_H
#define PONTOZAS_PARANCS_H

#include "kozos/nyelv.h"

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
    ismeretlen,     // an unknown option
    egy_fajl,       // more than one file
    masik_fajl,     // an output file that is the input
};

struct Rossz {
    Parancshiba mi = Parancshiba::ismeretlen;
    std::string kapcsolo;
    std::string ertek;
};

// Reads argv into p: the options of ertekesek take a value, after "=" or as the next argument,
// those of egyszeruek none, and "--" ends the options. False on a wrong command line, with r
// saying what is wrong.
bool Szetbont(int argc, char** argv, std::initializer_list<std::string_view> ertekesek,
              std::initializer_list<std::string_view> egyszeruek, Parancssor& p, Rossz& r);

// The message of the program's wrong command line, then the line that points to its --help, each
// with its line feed; valasztasok lists the choices of valasztas_kell.
std::string Parancshibaja(std::string_view program, const Rossz& r, Nyelv nyelv,
                          std::string_view valasztasok = "");

// A C stream that closes itself.
using Fajl = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The file nev opened for reading in binary mode, so that every platform sees the same bytes;
// empty when it cannot be opened.
Fajl Megnyit(const std::string& nev);

// What cannot be done with a file: read it, write it (and it is left as it was), write it as it
// is no regular file, write standard output, or find memory.
enum class Fajlhiba { olvasas, iras, nem_fajl, kimenet, memoria };

// The message of the program's failure about the file nev (none for kimenet and memoria), with
// its line feed.
std::string Fajlhibaja(std::string_view program, Fajlhiba hiba, const std::string& nev,
                       Nyelv nyelv);

// Runs futtat, the program's work, in the language of the environment, with the C++ streams apart
// from C stdio, and returns its exit status; running out of memory, or standard output that
// cannot be written, is instead a message and exit status 2.
int Keretben(std::string_view program, int (*futtat)(int argc, char** argv, Nyelv nyelv), int argc,
             char** argv);

#endif
