// The cells that every results sheet writes alike, of one file or of a contest's parts: a row's
// marks, why it has no score, a CSV cell and a JSON member.
#ifndef PONTOZAS_EREDMENY_LAPCELLAK_H
#define PONTOZAS_EREDMENY_LAPCELLAK_H

#include "eredmeny/helyezes.h"
#include "kozos/munkalap.h"
#include "kozos/nyelv.h"

#include <cstddef>
#include <string>
#include <unordered_map>

namespace eredmeny {

// The marks of row v of t as the sheet shows them, those that sz sets aside in brackets, with
// tizedes as the decimal separator. For the export m, each judge's in order and a dash for a
// judge who gave none; nothing for a competitor whom the export gives no score.
std::string Jegyei(const Ponttabla& t, std::size_t v, const Szabaly& sz, const kozos::Munkalap* m,
                   char tizedes);

// What the findings on the cells of the export m say of each competitor, by its row; none
// without an export.
std::unordered_map<std::size_t, std::string> Gondjai(const kozos::Munkalap* m, kozos::Nyelv nyelv);

// Why row v of t has no score where it has none (pontos false), after what is wrong with its
// cells, gondok as Gondjai gives them; empty when nothing is.
std::string Miert(const Ponttabla& t, std::size_t v, bool pontos, const Szabaly& sz,
                  const kozos::Munkalap* m,
                  const std::unordered_map<std::size_t, std::string>& gondok, kozos::Nyelv nyelv);

// A CSV cell: a text cell (szoveg) that starts with =, +, -, @, a tab or a carriage return gets a
// leading apostrophe, so that no spreadsheet runs it, and a cell is quoted where it must be.
std::string Mezo(std::string s, bool szoveg, char elvalaszto);

// A JSON member after a comma: its name, then the text as a JSON string, or null for none.
std::string Tag(const char* nev, const std::string* szoveg);

} // namespace eredmeny

#endif
