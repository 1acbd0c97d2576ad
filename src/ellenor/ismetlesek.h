// The checker's findings about whole lines that repeat others: a row pasted twice, and a
// spreadsheet's sum or average row saved under the table.
#ifndef PONTOZAS_ISMETLESEK_H
#define PONTOZAS_ISMETLESEK_H

#include "ellenor/eszrevetel.h"
#include "ellenor/sortabla.h"

#include <vector>

namespace ellenor {

// Appends a finding for each line that repeats the one before it where chance hardly explains
// it (a note where chance may), and for the last line or two when each column holds the sum or
// the mean of the lines above, to the decimals shown; marks those lines as explained.
void IsmetleseketNez(Sortabla& t, std::vector<Eszrevetel>& ki);

} // namespace ellenor

#endif
