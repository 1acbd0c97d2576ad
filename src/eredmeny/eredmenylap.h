// The results sheet, written as aligned text for a terminal or as CSV for a spreadsheet.
#ifndef PONTOZAS_EREDMENYLAP_H
#define PONTOZAS_EREDMENYLAP_H

#include "eredmeny/helyezes.h"
#include "kozos/jegyszoveg.h"
#include "kozos/munkalap.h"
#include "kozos/nyelv.h"

#include <ostream>
#include <string>
#include <vector>

namespace eredmeny {

// What a sheet is written as: text for a terminal, CSV for a spreadsheet, JSON Lines for a
// program.
enum class Forma { szoveg, csv, json };

// What the sheet shows: the table, its rows ranked under the rule, the names (none when empty,
// else one for each row) and the language; for an export, the export that the table holds the
// marks of; the categories (none, or one for each row), and where each category's ranking starts
// in rangsor.
struct Lap {
    const Ponttabla& tabla;
    const std::vector<Helyezett>& rangsor;
    const Szabaly& szabaly;
    const std::vector<std::string>& nevek;
    kozos::Nyelv nyelv;
    const kozos::Munkalap* munkalap = nullptr;
    const std::vector<std::string>* kategoriak = nullptr;
    std::vector<std::size_t> csoportok = {};
    const kozos::Jegyszoveg* jegyszoveg = nullptr; // how a mark file was read, if otherwise
};

// Writes to ki the sheet for a terminal, in UTF-8: for an export, what was read from where; the
// rule's line, the column names (again above each category's ranking), then a line for each
// competitor, the columns aligned by the width that a terminal gives each character. A
// score is written as the scorer writes it, or with the digits that tell it from another score that
// would be written alike. The marks set aside stand in brackets; a row without a score ends with
// why. Names are escaped as Lathato escapes them.
void Szovegkent(const Lap& lap, std::ostream& ki);

// Writes to ki the sheet as CSV (RFC 4180), UTF-8 with a byte-order mark: a row of column names,
// then the competitors', each score as its shortest decimal. In Hungarian with semicolons and
// decimal commas, in English with commas and decimal points. For an export, each judge's marks
// stand in a column of their own, the set-aside marks are named in one, and the start numbers
// and categories have columns where the export has them. A text cell that starts with =, +, -,
// @, a tab or a carriage return gets a leading apostrophe, so that no spreadsheet runs it.
void CsvKent(const Lap& lap, std::ostream& ki);

// Writes to ki the sheet as JSON Lines, for the page and for scripts: for an export first
// {"note", "encoding"}, what was read from where and the file's code page; then a record a
// competitor in the sheet's order: {"place" (null without a score), "line", "number", "start",
// "name", "category" (each null where the sheet has none), "score" (as the terminal shows it, or
// null), "marks" (as the terminal shows them), "why" (why there is no score, or what is wrong with
// its cells; else "")}.
void JsonKent(const Lap& lap, std::ostream& ki);

} // namespace eredmeny

#endif
