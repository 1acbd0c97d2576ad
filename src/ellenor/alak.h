// The shapes of bytes that the checker and its mending both look for.
#ifndef PONTOZAS_ALAK_H
#define PONTOZAS_ALAK_H

#include <cstddef>
#include <string>
#include <string_view>

namespace ellenor {

// How many characters of what a line holds a finding shows at most, once escaped.
constexpr std::size_t mutatott = 40;

// s as a finding shows it: escaped as Lathato escapes it, tabs kept, then its first n
// characters and "..." when it is longer, never cut inside a character or an escape.
std::string Rovidit(std::string_view s, std::size_t n = mutatott);

// How many characters of the marks read a finding shows at most, beside the rest it shows.
constexpr std::size_t mutatott_pontok = 24;

// s as a finding shows the marks read before a mistake: escaped as Rovidit escapes it, then
// "..." and its last mutatott_pontok characters when it is longer, which stand next to the
// mistake, never cut inside a character or an escape.
std::string RoviditVeget(std::string_view s);

bool Szamjegy(char c);

// Whether a name starts at s[k]: an ASCII letter, or a letter beyond ASCII in UTF-8 (from U+00C0
// on, but the signs × and ÷, the spaces and punctuation of U+2000 to U+206F, the ideographic
// space and the byte-order mark).
bool BetuKezdet(std::string_view s, std::size_t k);

// Whether the line's marks are separated by commas, as in a CSV file, not by blanks or
// semicolons: then a comma between digits is no decimal comma.
bool VesszosCsv(std::string_view sor);

// Where the first carriage return of the line sor stands that a mark follows, on the same line,
// after blanks at most: the scorer reads what stands on both sides of it as one competitor's. A
// carriage return before another stays, as does one that no mark follows. npos for none.
std::size_t MaganyCr(std::string_view sor);

// Whether a UTF-8 byte-order mark starts at sor[k].
bool Bom(std::string_view sor, std::size_t k);

// Whether carriage returns alone end the lines: no line feed, and a carriage return before the
// last byte.
bool CsakCr(std::string_view bajtok);

// What the lines of a file, read one by one, tell of whether it is to be weighed whole by Utf32,
// Utf16 and CsakCr: only a file with a zero byte, or without a line feed, can be so.
class Egeszben {
  public:
    // Takes in a line and its line end.
    void Sor(std::string_view sor, std::string_view sorveg)
    {
        nulla_ = nulla_ || sor.find('\0') != std::string_view::npos;
        soremeles_ = soremeles_ || sorveg.find('\n') != std::string_view::npos;
    }
    bool Kell() const { return nulla_ || !soremeles_; }

  private:
    bool nulla_ = false;
    bool soremeles_ = false;
};

} // namespace ellenor

#endif
