// The texts of the checker's messages, in both languages, and those of why a line's marks end
// where they do.
#ifndef PONTOZAS_ELLENOR_MEGALLAS_SZOVEGEK_H
#define PONTOZAS_ELLENOR_MEGALLAS_SZOVEGEK_H

#include "ellenor/eszrevetel.h"

namespace ellenor {

// Each message in English and in Hungarian; {0}, {1}, ... stand for the finding's details.
struct Szovegpar {
    const char* angol;
    const char* magyar;
};

// Why the marks of a line end where they do, in words: {0} is the line's own mark, {1} and {2}
// the mark with a decimal point and without its separators, {3} the article before {0}.
Szovegpar MegallasSzovege(Megallas m);

} // namespace ellenor

#endif
