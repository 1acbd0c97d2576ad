// The files that the results sheet reads: a mark file or a spreadsheet's export, and a names
// file.
#ifndef PONTOZAS_EREDMENY_BEOLVASAS_H
#define PONTOZAS_EREDMENY_BEOLVASAS_H

#include "eredmeny/helyezes.h"
#include "kozos/jegyszoveg.h"
#include "kozos/munkalap.h"
#include "kozos/nyelv.h"
#include "kozos/olvasasmod.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eredmeny {

// A file of marks as the sheet reads it: its bytes, its table, and for an export the export
// and its names and categories (none where it has no such column).
struct Beolvasott {
    std::string bajtok;
    Ponttabla tabla;
    std::optional<kozos::Munkalap> munkalap;
    kozos::Jegyszoveg jegyszoveg; // how a mark file was read, where not as the scorer reads it
    std::vector<std::string> nevek;
    std::vector<std::string> kategoriak;
};

// Reads the file fajl into b, as mod says: a mark file as the scorer reads it, but in UTF-16 or
// UTF-32, or with decimal commas, as meant unless mod says it is a mark file; else an export,
// whose findings on its cells, and where leirassal what was read from where, program writes on
// standard error. False, after program's message, when it cannot be read.
bool FajltOlvas(std::string_view program, const std::string& fajl, const kozos::Olvasasmod& mod,
                bool leirassal, Beolvasott& b, kozos::Nyelv nyelv);

// Reads the names of the file nev for versenyzok competitors into nevek, and the categories
// after a tab into kategoriak, in the code page that mod names or else UTF-8, where they are not
// in a Windows one; false, after program's message, when it cannot be read or names another
// number of competitors, which nevek then holds.
bool NevsortOlvas(std::string_view program, const std::string& nev, const kozos::Olvasasmod& mod,
                  std::size_t versenyzok, std::vector<std::string>& nevek,
                  std::vector<std::string>& kategoriak, kozos::Nyelv nyelv);

// The JSON record of a names file of db names for versenyzok competitors, for the page: the
// counts that its message says, with its line feed.
std::string JsonNevszam(std::size_t db, std::size_t versenyzok);

// Whether the names nevek of the names file nevsor agree with sajat, the names of the export m of
// the file fajl, compared as they look, or m holds none (or is null); else false, after
// program's message that names the first line where they differ.
bool NevekEgyeznek(std::string_view program, const std::string& fajl, const std::string& nevsor,
                   const kozos::Munkalap* m, const std::vector<std::string>& sajat,
                   const std::vector<std::string>& nevek, kozos::Nyelv nyelv);

} // namespace eredmeny

#endif
