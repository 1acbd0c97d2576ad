// Every text of the checker, in English and in Hungarian.
#ifndef PONTOZAS_SZOVEGEK_H
#define PONTOZAS_SZOVEGEK_H

#include "eszrevetel.h"

#include <cstddef>
#include <string>

// A finding's message, with no file name, line or column.
std::string Uzenet(const Eszrevetel& e, Nyelv nyelv);

// A mending's description.
std::string Leiras(const Javitas& j, Nyelv nyelv);

// What stands before each mending's description: "mended: ".
const char* Javitva(Nyelv nyelv);

// The one-line summary: the file name, how many competitors and how many findings.
std::string Osszegzes(const std::string& fajl, std::size_t versenyzok, std::size_t eszrevetelek,
                      Nyelv nyelv);

// The text of --help.
const char* Sugo(Nyelv nyelv);

// What is wrong with a command line: about the option kapcsolo and its value ertek.
enum class Parancshiba { ertek_kell, ertek_nem_kell, szam_kell, ismeretlen, egy_fajl, masik_fajl };

// The message of a wrong command line, then the line that points to --help, each with its line
// feed.
std::string Parancshibaja(Parancshiba hiba, const std::string& kapcsolo, const std::string& ertek,
                          Nyelv nyelv);

// What cannot be done with a file: read it, write it, write standard output, or find memory.
enum class Fajlhiba { olvasas, iras, kimenet, memoria };

// The message of a failure about the file nev (none for kimenet and memoria), with its line feed.
std::string Fajlhibaja(Fajlhiba hiba, const std::string& nev, Nyelv nyelv);

#endif
