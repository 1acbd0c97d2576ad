// Commas between digit groups: decimal commas, or thousands separators, as the file tells.
#ifndef PONTOZAS_EZRESEK_H
#define PONTOZAS_EZRESEK_H

#include "ellenor/eszrevetel.h"

#include <cstddef>
#include <string_view>

namespace ellenor {

// What a run of digits and commas between them is, as a mark: "8,5" a decimal comma; "1,180",
// one comma before three digits after at most three, either; "1,234,567" thousands separators.
enum class Vesszos { nincs, tizedes, ketes, ezres };

// The kind of the run of digits and commas futam, which starts and ends with a digit.
Vesszos VesszosSzam(std::string_view futam);

// How a file reads its marks of one comma before three digits (1,180).
enum class Olvasat {
    tizedes,      // decimal commas: the file's other marks lie near their decimal readings
    ezres,        // thousands separators: the other marks lie near their whole readings
    biztos_ezres, // thousands separators beyond doubt: the decimal readings fall outside the
                  // bounds of --min and --max, and the whole readings inside
    ketes         // the file does not tell
};

// The reading of the file bajtok, from its other marks and the bounds h: a file with no other
// marks to tell by reads decimal commas, as three-decimal marks (8,733) do.
Olvasat EzresOlvasat(std::string_view bajtok, const Hatarok& h);

// The run of digits and commas between them that holds sor[hol], from eleje up to vege.
void Futam(std::string_view sor, std::size_t hol, std::size_t& eleje, std::size_t& vege);

} // namespace ellenor

#endif
