// An export's rows read into its competitors, once the columns' jobs are known.
#ifndef PONTOZAS_KOZOS_VERSENYZOK_H
#define PONTOZAS_KOZOS_VERSENYZOK_H

#include "kozos/munkalap.h"

#include <cstddef>
#include <string_view>

namespace kozos {

// Reads each row of szoveg below the line fejlec_sor, of the heading or a title, into a
// competitor of m: its name, category, start number and marks, with what is wrong with its
// cells; categories from sub-heading rows where m has no column of them.
void Versenyzok(std::string_view szoveg, std::size_t fejlec_sor, Munkalap& m);

} // namespace kozos

#endif
