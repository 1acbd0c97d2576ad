// The checker's findings as JSON Lines, for the page and for scripts: one object a line.
#ifndef PONTOZAS_JSON_H
#define PONTOZAS_JSON_H

#include "ellenor/eszrevetel.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace ellenor {

// One finding or note of the file fajl, with its words in nyelv, and its line feed:
// {"file", "line", "column" (0 for the whole line), "competitor" (null for none), "kind",
// "reason" (why the marks end, or null), "severity" ("finding" or "note"), "where" (Hol),
// "message" (Lenyeg: no place, no --fix), "fix" (whether --fix mends it)}.
std::string JsonEszrevetel(const std::string& fajl, const Eszrevetel& e, kozos::Nyelv nyelv);

// One mending of --fix in the file fajl: {"file", "line", "kind", "severity": "mending",
// "message"}, and its line feed.
std::string JsonJavitas(const std::string& fajl, const Javitas& j, kozos::Nyelv nyelv);

// The summary of the file fajl: {"file", "severity": "summary", "competitors", "findings",
// "notes", "message"}, and its line feed.
std::string JsonOsszegzes(const std::string& fajl, std::size_t versenyzok, std::size_t eszrevetelek,
                          std::size_t megjegyzesek, const std::string& uzenet);

// What --fix did with the file ki: {"file", "severity": "fix", "out", "mendings", "written",
// "replaced", "message"}, and its line feed.
std::string JsonKiiras(const std::string& fajl, const std::string& ki, std::size_t javitasok,
                       bool irta, bool csere, const std::string& uzenet);

} // namespace ellenor

#endif
