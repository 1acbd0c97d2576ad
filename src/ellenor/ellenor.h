// The checker: finds every line of a mark file that the scorer reads otherwise than an organiser
// would expect, reading it with the scorer's own reader, and mends what is safe to mend.
#ifndef PONTOZAS_ELLENOR_H
#define PONTOZAS_ELLENOR_H

#include "ellenor/birok.h"
#include "ellenor/eszrevetel.h"
#include "ellenor/forras.h"
#include "kozos/munkalap.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ellenor {

// Checks the mark file of the bytes bajtok. Sets versenyzok to the number of competitors the
// scorer reads and returns the findings and notes, ordered by line and column, each marked
// javithato where Javitott mends it. Where bajtok is the marks-only file of the export
// munkalap, its judges are the export's columns. Where birok is given, it is set to the report
// on the panel of judges, whose notes are among those returned.
std::vector<Eszrevetel> Ellenoriz(std::string_view bajtok, const Hatarok& h,
                                  std::size_t& versenyzok,
                                  const kozos::Munkalap* munkalap = nullptr,
                                  Jelentes* birok = nullptr);

// Ellenoriz on the file forras, read line by line and again where a finding quotes a line;
// the findings mean nothing where forras is then Hibas.
std::vector<Eszrevetel> Ellenoriz(Forras& forras, const Hatarok& h, std::size_t& versenyzok,
                                  const kozos::Munkalap* munkalap = nullptr,
                                  Jelentes* birok = nullptr);

// The bytes of a mark file with only the mendings that cannot change a right file's meaning:
// UTF-16 and UTF-32 to UTF-8; carriage returns alone to line feeds, and one inside a line that a
// mark follows to a line end; a byte-order mark at the start of a later line deleted; a
// semicolon CSV's semicolons to spaces; where blanks separate the marks, decimal commas between
// digits to points, and thousands separators deleted, where the file's marks and the bounds h
// leave no doubt which a comma is; a space of another kind (see Szokoze) to a plain space, but
// between digit groups; an empty or blank line that more lines follow to "-".
// Appends each mending to javitasok, ordered by line.
std::string Javitott(std::string_view bajtok, const Hatarok& h, std::vector<Javitas>& javitasok);

// The mendings that Javitott makes in the file forras, without the mended bytes: read line by
// line, and whole only where the whole file needs mending or a comma before three digits is
// weighed.
std::vector<Javitas> Javitasok(Forras& forras, const Hatarok& h);

} // namespace ellenor

#endif
