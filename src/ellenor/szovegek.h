// The messages of the checker's findings, in English and in Hungarian.
#ifndef PONTOZAS_SZOVEGEK_H
#define PONTOZAS_SZOVEGEK_H

#include "ellenor/eszrevetel.h"

#include <string>

namespace ellenor {

// A finding's message, with no file name, line or column: where it is (Hol), what it is (Lenyeg)
// and, where --fix mends it, that it does.
std::string Uzenet(const Eszrevetel& e, kozos::Nyelv nyelv);

// Where a finding is, as organisers count: the line from 1 and the scorer's number for its
// competitor, from 0 ("line 6 (competitor 5)"); the line alone where the scorer gives it no
// number, saying so after the end of the table; empty for a finding about the whole file.
std::string Hol(const Eszrevetel& e, kozos::Nyelv nyelv);

// What a finding is and how to mend it by hand, without where it is or what --fix does.
std::string Lenyeg(const Eszrevetel& e, kozos::Nyelv nyelv);

} // namespace ellenor

#endif
