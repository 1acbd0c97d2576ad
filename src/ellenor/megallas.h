// Why the marks of a line end where they do, as the checker's findings tell it.
#ifndef PONTOZAS_ELLENOR_MEGALLAS_H
#define PONTOZAS_ELLENOR_MEGALLAS_H

#include "ellenor/eszrevetel.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace ellenor {

// Whether s starts with a word that results lists write for a competitor without a score.
bool Kimaradt(std::string_view s);

// Why the marks of the line sor end at hol.
Megallas MegallasFelismer(std::string_view sor, std::size_t hol);

// The mark with a decimal comma at hol of sor, as the line holds it (9,1 or 1,180), for the
// message to show and for the file's reading of its commas; for a no-break space between digit
// groups, the mark without them; for a spreadsheet's date, the mark it was typed as; empty
// otherwise.
std::string VesszosPont(std::string_view sor, std::size_t hol);

} // namespace ellenor

#endif
