// The text of a file, whatever a spreadsheet saved it in: UTF-8, UTF-16 or a Windows code page.
#ifndef PONTOZAS_KOZOS_KODLAP_H
#define PONTOZAS_KOZOS_KODLAP_H

#include <string>
#include <string_view>

namespace kozos {

// How a file's text is written. UTF-32 is told by its byte-order mark only; no option names it.
enum class Kodlap { utf8, utf16, utf32, windows1250, windows1252 };

// Whether the whole file is UTF-32: a byte-order mark of UTF-32, or three zeros in every four
// bytes.
bool EgeszUtf32(std::string_view bajtok);

// Whether the whole file is UTF-16, not UTF-32: a byte-order mark of UTF-16, or a zero in every
// fourth byte or more.
bool EgeszUtf16(std::string_view bajtok);

// The code page of bajtok, as a spreadsheet writes one: UTF-32 or UTF-16 after its byte-order
// mark, UTF-8
// where every byte is valid UTF-8; else Windows-1250 where that gives a Hungarian letter that
// Windows-1252 has not (ő, ű, Ő, Ű), else Windows-1252.
Kodlap KodlapotSejt(std::string_view bajtok);

// The text of bajtok in UTF-8, read in the code page k, without a byte-order mark. A byte that k
// does not define, and in UTF-16 a unit that is not valid, gives U+FFFD.
std::string Utf8ba(std::string_view bajtok, Kodlap k);

// Appends the code point u to ki in UTF-8.
void Utf8Hozza(char32_t u, std::string& ki);

// UTF-16 to UTF-8, little-endian unless a byte-order mark or the places of the zero bytes say
// otherwise; a lone surrogate becomes U+FFFD.
std::string Utf16bol(std::string_view b);

// UTF-32 to UTF-8, little-endian unless a byte-order mark or the places of the zero bytes say
// otherwise; a surrogate or a unit beyond U+10FFFF becomes U+FFFD.
std::string Utf32bol(std::string_view b);

// Whether bajtok starts with a UTF-16 byte-order mark.
bool Utf16Jel(std::string_view bajtok);

// The code page that the option value nev names (utf-8, utf-16, windows-1250, windows-1252,
// also cp1250 and cp1252, in any case); false for none.
bool KodlapNevbol(std::string_view nev, Kodlap& k);

// The code page's name, as the options take it.
const char* KodlapNeve(Kodlap k);

// The names that KodlapNevbol takes, as a wrong one's message lists them.
const char* KodlapNevek();

} // namespace kozos

#endif
