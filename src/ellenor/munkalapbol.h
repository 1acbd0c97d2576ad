// The checker on a spreadsheet's export: what the scorer would misread, said once, then what is
// wrong with the marks themselves, on the export's own lines.
#ifndef PONTOZAS_ELLENOR_MUNKALAPBOL_H
#define PONTOZAS_ELLENOR_MUNKALAPBOL_H

#include "ellenor/birok.h"
#include "ellenor/eszrevetel.h"
#include "kozos/munkalap.h"

#include <cstddef>
#include <string>
#include <vector>

namespace ellenor {

// The findings of the export m: that the scorer cannot read it as it is, what
// is wrong with its cells, then the findings of the marks-only file that --fix writes, each on
// the export's line of its competitor. Sets versenyzok to the competitors, and birok, where it
// is given, to the report on the judges, the export's columns.
std::vector<Eszrevetel> MunkalapEszrevetelei(const kozos::Munkalap& m, const Hatarok& h,
                                             std::size_t& versenyzok, Jelentes* birok = nullptr);

// Whether --fix can write the marks of m for sure: no competitor has a date or a text among
// its marks.
bool Irhato(const kozos::Munkalap& m);

// What --fix did with the export fajl, with its line feed: wrote the marks of db competitors to
// ki, and their names to nevek where it is not empty; or, where irta is false, wrote nothing, as
// a competitor's marks cannot be read for sure.
std::string MunkalapKiirasa(const std::string& fajl, std::size_t db, const std::string& ki,
                            const std::string& nevek, bool irta, kozos::Nyelv nyelv);

} // namespace ellenor

#endif
