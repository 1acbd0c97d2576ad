// Every text of the results sheet, in English and in Hungarian.
#ifndef PONTOZAS_LAPSZOVEGEK_H
#define PONTOZAS_LAPSZOVEGEK_H

#include "eredmeny/helyezes.h"
#include "kozos/nyelv.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eredmeny {

// The sheet's columns, in their order.
enum class Oszlop {
    helyezes,
    sor,
    sorszam,
    rajtszam,
    nev,
    klub,
    kategoria,
    pont,
    pontok,
    biro,
    elhagyott,
    megjegyzes
};

const char* Oszlopnev(Oszlop o, kozos::Nyelv nyelv);

// The heading of judge b's column (from 0) where the export's heading names none.
std::string Bironev(std::size_t b, kozos::Nyelv nyelv);

// The line above a category's ranking, and the name of the category of competitors without one.
std::string Kategoriasor(const std::string& kategoria, kozos::Nyelv nyelv);

// The sheet's head: the rule of the scores and of their ties.
std::string SzabalyLeirasa(const Szabaly& sz, kozos::Nyelv nyelv);

// Why a competitor of db marks has no score under sz.
std::string NincsPontja(std::size_t db, const Szabaly& sz, kozos::Nyelv nyelv);

// Why a names file cannot name an export's competitors: line sor of the export fajl names nev,
// and line n of the names file nevsor names masik.
std::string MasNevek(const std::string& fajl, std::size_t sor, const std::string& nev,
                     const std::string& nevsor, std::size_t n, const std::string& masik,
                     kozos::Nyelv nyelv);

// That db judges gave a competitor no mark, and what sz puts in their place.
std::string Hianyzok(std::size_t db, const Szabaly& sz, kozos::Nyelv nyelv);

// The program's messages on standard error, after its name and ": ", each with its line feed: a
// names file of another number of names than the mark file has competitors; a names file that
// is not UTF-8, read in the code page kodlap; the empty lines of a names file, of which elso is
// the first; a mark file without any score.
std::string Nevszamhiba(const std::string& fajl, std::size_t nevek, std::size_t versenyzok,
                        kozos::Nyelv nyelv);
std::string NemUtf8Nevek(const std::string& fajl, const char* kodlap, kozos::Nyelv nyelv);
std::string UresNevek(const std::string& fajl, std::size_t db, std::size_t elso,
                      kozos::Nyelv nyelv);
std::string NincsPontszam(const std::string& fajl, const Szabaly& sz, kozos::Nyelv nyelv);

// Why an export's sheet has no score at all where no judge's cell of the export fajl holds a mark.
std::string UresMunkalap(const std::string& fajl, kozos::Nyelv nyelv);
// --category names a category that none of kategoriak, the competitors', is.
std::string NincsKategoria(const std::string& fajl, const std::string& kategoria,
                           const std::vector<std::string>& kategoriak, kozos::Nyelv nyelv);

// The text of --help.
std::string EredmenySugo(kozos::Nyelv nyelv);

} // namespace eredmeny

#endif
