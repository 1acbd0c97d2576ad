// A spreadsheet's categories as organisers write them: in a column, or as a sub-heading row
// above each category's competitors, and a category typed in two ways.
#ifndef PONTOZAS_KOZOS_KATEGORIASOROK_H
#define PONTOZAS_KOZOS_KATEGORIASOROK_H

#include "kozos/munkalap.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kozos {

// The category that a row of cells c names as a sub-heading ("Ifjúsági lány"): its only cell
// that is not empty, a text that is no mark nor a word for no score; empty for any other row.
std::string Alcime(const std::vector<std::string>& c);

// Whether the rows of szoveg below the line fejlec_sor, cells separated by jel, have their
// categories in sub-heading rows: the first of them is one, and another row is none.
bool Alcimes(std::string_view szoveg, char jel, std::size_t fejlec_sor);

// Makes the categories of m that differ only in capitals, the accents' form (NFC or NFD) or the
// blanks around them one, written as most of their rows write it, with a note for each row
// written otherwise.
void KategoriakatEgyesit(Munkalap& m);

} // namespace kozos

#endif
