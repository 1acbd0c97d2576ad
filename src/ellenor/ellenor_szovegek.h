// The checker program's own texts, in English and in Hungarian: the summary, the mendings and
// what --fix did, the help.
#ifndef PONTOZAS_ELLENOR_SZOVEGEK_H
#define PONTOZAS_ELLENOR_SZOVEGEK_H

#include "ellenor/eszrevetel.h"

#include <cstddef>
#include <string>

namespace ellenor {

// A mending's description.
std::string Leiras(const Javitas& j, kozos::Nyelv nyelv);

// What stands before each mending's description: "mended: ".
const char* Javitva(kozos::Nyelv nyelv);

// The one-line summary: the file name, how many competitors, how many findings and, when there
// are any, how many notes.
std::string Osszegzes(const std::string& fajl, std::size_t versenyzok, std::size_t eszrevetelek,
                      std::size_t megjegyzesek, kozos::Nyelv nyelv);

// What --fix says when it mends nothing in fajl, with its line feed: OUT (ki) is not written.
std::string Semmi(const std::string& fajl, const std::string& ki, kozos::Nyelv nyelv);

// What --fix says when it has written its db mendings of fajl to ki, with its line feed; volt
// when ki stood there before and is replaced.
std::string Megirva(const std::string& fajl, std::size_t db, const std::string& ki, bool volt,
                    kozos::Nyelv nyelv);

// What stands before a note's message: "note: ".
const char* Megjegyzes(kozos::Nyelv nyelv);

// The text of --help.
std::string EllenorSugo(kozos::Nyelv nyelv);

} // namespace ellenor

#endif
