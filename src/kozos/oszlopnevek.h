// The words of a spreadsheet's heading and cells that say what a column or a cell is, in English
// and in Hungarian, in any case.
#ifndef PONTOZAS_KOZOS_OSZLOPNEVEK_H
#define PONTOZAS_KOZOS_OSZLOPNEVEK_H

#include <string>
#include <string_view>

namespace kozos {

// The job that a heading cell names: a column of names, of categories, of start numbers, of a
// total or mean that the spreadsheet computes, of a judge's marks ("2. bíró", "Judge 2", "B2"),
// or of a value per competitor that is no judge's mark (a difficulty, a factor, a deduction or
// a bonus); none for any other heading, a judge's name among them.
// A column headed Sorszám holds the organiser's own numbering, start numbers where they are
// whole numbers, each once. A club's (Egyesület) stands beside the names; a team's (Csapat) is
// the competitors' names where no other column is.
enum class Szerep { semmi, nev, kategoria, rajtszam, sorszam, klub, csapat, osszeg, biro, ertek };

Szerep Szerepe(std::string_view fejlec);

// Whether the cell is a word for no score in the marks' place: DNS, DNF, DSQ and the like, their
// Hungarian forms (nem indult, feladta, kizárva), or a dash alone.
bool Kimaradt(std::string_view cella);

// s with its capitals small, the accented ones of Hungarian and Latin-1 among them.
std::string Kisbetus(std::string_view s);

} // namespace kozos

#endif
