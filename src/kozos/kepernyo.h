// Text as a terminal shows it: escaped where it could act on the terminal, and measured in its
// columns.
#ifndef PONTOZAS_KEPERNYO_H
#define PONTOZAS_KEPERNYO_H

#include <cstddef>
#include <string>
#include <string_view>

namespace kozos {

// s with every byte that a terminal would act on, or that is no UTF-8, written as \xNN (control
// characters, DEL, invalid bytes), and the C1 controls, the bidirectional controls, the line
// and paragraph separators and the invisible byte-order mark written as \uXXXX; the rest of s as it
// is. With tabok, tabs stay as they are, as between the marks of a line, where they act on no
// terminal.
std::string Lathato(std::string_view s, bool tabok = false);

// The columns that the valid UTF-8 s takes on a terminal: two for each wide character (the CJK
// ideographs, kana, Hangul, fullwidth forms, emoji), none for the combining marks and the
// characters of no width, one for any other.
std::size_t Szelesseg(std::string_view s);

} // namespace kozos

#endif
