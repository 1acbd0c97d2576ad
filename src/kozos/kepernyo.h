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
// and paragraph separators and every character that shows as nothing (Unicode's
// default-ignorable ones: the byte-order mark, the soft hyphen, the zero-width space and
// joiners, the Hangul fillers, the variation selectors, the tags …) written as \uXXXX, or
// \UXXXXXXXX beyond U+FFFF; the rest of s as it is. With tabok, tabs stay as they are, as
// between the marks of a line, where they act on no terminal; with betuk, what joins or varies
// the letters of a name (the zero-width joiner and non-joiner, the combining grapheme joiner,
// the variation selectors) stays too.
std::string Lathato(std::string_view s, bool tabok = false, bool betuk = false);

// A name as the sheet shows it: as Lathato escapes it, its letters as they are.
std::string Betukkel(std::string_view s);

// s cut after at most legfeljebb bytes, at the end of a character, with "…" after it; s where
// it is no longer.
std::string Rovidre(std::string_view s, std::size_t legfeljebb);

// The most of a cell, a name or a heading that a message quotes, in bytes: a few hundred
// characters, so that a cell of megabytes gives a message of a line.
constexpr std::size_t idezheto = 300;

// The code point that starts at s[k] in valid UTF-8, and its length in n; 0 for n on a byte that
// starts none (a stray or a missing continuation byte, an overlong form, a surrogate, or beyond
// U+10FFFF).
char32_t Kodpont(std::string_view s, std::size_t k, std::size_t& n);

// The code point c in hexadecimal after elotag, in jegyek digits or as many more as it needs:
// U+200B, U+E0041, \U000E0041.
std::string Kodpontkent(char32_t c, std::string_view elotag, int jegyek = 4);

// The columns that the valid UTF-8 s takes on a terminal: two for each wide character (the CJK
// ideographs, kana, Hangul, fullwidth forms, emoji), none for the combining marks and the
// characters of no width, one for any other.
std::size_t Szelesseg(std::string_view s);

} // namespace kozos

#endif
