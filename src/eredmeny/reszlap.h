// The results sheet of a contest of several parts: a column for each part's score, and for its
// weighted score where its factor is not 1, the total and the place; as text, CSV or JSON Lines.
#ifndef PONTOZAS_EREDMENY_RESZLAP_H
#define PONTOZAS_EREDMENY_RESZLAP_H

#include "eredmeny/reszek.h"
#include "kozos/nyelv.h"

#include <ostream>
#include <string>
#include <vector>

namespace eredmeny {

// What the sheet shows: the parts, the competitors, their ranking under the rule and the
// adding; the categories (none, or one for each competitor), and where each category's ranking
// starts in rangsor.
struct Versenylap {
    const std::vector<Resz>& reszek;
    const std::vector<Indulo>& indulok;
    const std::vector<Osszesitett>& rangsor;
    const Szabaly& szabaly;
    const Osszeadas& osszeadas;
    kozos::Nyelv nyelv;
    const std::vector<std::string>* kategoriak = nullptr;
    std::vector<std::size_t> csoportok = {};
};

// Writes the sheet for a terminal, in UTF-8: the rule and the adding, the table of parts and
// totals (again under each category's heading), then each part's marks, those set aside in
// brackets. A competitor's line, number, start number and name are those of the first part
// that holds it. Figures are exact to six significant digits, a total with the digits that tell
// it from another that would be written alike; with decimals, each with that many.
void VersenySzovegkent(const Versenylap& lap, std::ostream& ki);

// Writes the sheet as CSV, UTF-8 with a byte-order mark, as the one-file sheet writes its CSV:
// each figure a number to 15 significant digits (a total with more where they tell it apart),
// or with the contest's decimals; a note of why parts have no score.
void VersenyCsvKent(const Versenylap& lap, std::ostream& ki);

// Writes the sheet as JSON Lines: for each part read from an export {"part", "note",
// "encoding"}; then a record a competitor in the sheet's order: {"place", "line", "number",
// "start", "name", "category", "parts" (for each part {"score", "weighted", "marks"}, null
// where it has none), "total" (null without), "why"}, the figures as the terminal shows them.
void VersenyJsonKent(const Versenylap& lap, std::ostream& ki);

} // namespace eredmeny

#endif
