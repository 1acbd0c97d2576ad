// Why the marks of a line end where they do, as the checker's findings tell it.
#ifndef PONTOZAS_ELLENOR_MEGALLAS_H
#define PONTOZAS_ELLENOR_MEGALLAS_H

#include "ellenor/eszrevetel.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ellenor {

// The length of the space at sor[hol] that is neither a plain space nor a tab: 2 for a
// no-break space, 3 for another (the spaces of U+2000 to U+200A, the narrow no-break space, the
// medium mathematical space, the ogham space mark, the ideographic space); 0 for none.
std::size_t Szokoze(std::string_view sor, std::size_t hol);

// Whether such a space at sor[hol] stands between digit groups, as a thousands separator does: at
// most three digits before it, from the start of the word, and exactly three after it (1 180).
bool EzresSzokoz(std::string_view sor, std::size_t hol);

// Whether s starts with a word that results lists write for a competitor without a score.
bool Kimaradt(std::string_view s);

// Why the marks of the line sor end at hol.
Megallas MegallasFelismer(std::string_view sor, std::size_t hol);

// The dates that a spreadsheet made of marks among the words of sor after the one at hol, which
// the scorer never reads: where each starts, and the mark it was typed as.
std::vector<std::pair<std::size_t, std::string>> TovabbiDatumok(std::string_view sor,
                                                                std::size_t hol);

// The mark with a decimal comma at hol of sor, as the line holds it (9,1 or 1,180), for the
// message to show and for the file's reading of its commas; for a no-break space between digit
// groups, the mark without them; for a spreadsheet's date, the mark it was typed as; empty
// otherwise.
std::string VesszosPont(std::string_view sor, std::size_t hol);

} // namespace ellenor

#endif
