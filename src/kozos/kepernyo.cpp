#include "kozos/kepernyo.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

namespace kozos {

namespace {

// A range of code points, both ends included.
struct Tartomany {
    char32_t tol;
    char32_t ig;
};

// Wide characters, in the order of their code points.
constexpr Tartomany szelesek[] = {
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},
    {0x23F0, 0x23F0},   {0x23F3, 0x23F3},   {0x25FD, 0x25FE},   {0x2614, 0x2615},
    {0x2648, 0x2653},   {0x267F, 0x267F},   {0x2693, 0x2693},   {0x26A1, 0x26A1},
    {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},   {0x26CE, 0x26CE},
    {0x26D4, 0x26D4},   {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},
    {0x26FA, 0x26FA},   {0x26FD, 0x26FD},   {0x2705, 0x2705},   {0x270A, 0x270B},
    {0x2728, 0x2728},   {0x274C, 0x274C},   {0x274E, 0x274E},   {0x2753, 0x2755},
    {0x2757, 0x2757},   {0x2795, 0x2797},   {0x27B0, 0x27B0},   {0x27BF, 0x27BF},
    {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},   {0x2E80, 0x303E},
    {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},
    {0xA960, 0xA97F},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE10, 0xFE19},
    {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x16FE0, 0x16FE4},
    {0x17000, 0x18AFF}, {0x1B000, 0x1B2FF}, {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF},
    {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F200, 0x1F251}, {0x1F300, 0x1F3FA},
    {0x1F400, 0x1F64F}, {0x1F680, 0x1F6FF}, {0x1F7E0, 0x1F7EB}, {0x1F90C, 0x1F9FF},
    {0x1FA70, 0x1FAFF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

// Combining marks and characters of no width, in the order of their code points.
constexpr Tartomany nullasok[] = {
    {0x0300, 0x036F},   {0x0483, 0x0489},   {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2},
    {0x05C4, 0x05C5},   {0x05C7, 0x05C7},   {0x0610, 0x061A}, {0x064B, 0x065F}, {0x0670, 0x0670},
    {0x06D6, 0x06DC},   {0x06DF, 0x06E4},   {0x06E7, 0x06E8}, {0x06EA, 0x06ED}, {0x0711, 0x0711},
    {0x0730, 0x074A},   {0x0900, 0x0902},   {0x093A, 0x093A}, {0x093C, 0x093C}, {0x0941, 0x0948},
    {0x094D, 0x094D},   {0x0951, 0x0957},   {0x0962, 0x0963}, {0x0E31, 0x0E31}, {0x0E34, 0x0E3A},
    {0x0E47, 0x0E4E},   {0x1160, 0x11FF},   {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200B, 0x200F},
    {0x2060, 0x2064},   {0x20D0, 0x20FF},   {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0xFEFF, 0xFEFF},
    {0x1F3FB, 0x1F3FF}, {0xE0100, 0xE01EF},
};

// Finds the first range that starts beyond c; only the one before it can hold c. For 0x231B among
// the wide ones that is 0x231A to 0x231B, a hit; 0x2320 lands on the same range but lies past its
// end.
template <std::size_t N> bool Benne(const Tartomany (&t)[N], char32_t c)
{
    const Tartomany* p = std::upper_bound(std::begin(t), std::end(t), c,
                                          [](char32_t x, const Tartomany& r) { return x < r.tol; });
    return p != std::begin(t) && c <= p[-1].ig;
}

constexpr bool Rendezett(const Tartomany* t, std::size_t n)
{
    for (std::size_t i = 0; i < n; i++) {
        if (t[i].tol > t[i].ig || (i > 0 && t[i - 1].ig >= t[i].tol)) {
            return false;
        }
    }
    return true;
}
// The binary search needs sorted ranges that do not overlap, and Szelesseg's shortcut needs the
// first combining mark to lie below the first wide character. An edit of the tables that breaks
// either stops the build.
static_assert(Rendezett(szelesek, std::size(szelesek)) &&
              Rendezett(nullasok, std::size(nullasok)) && nullasok[0].tol < szelesek[0].tol);

} // namespace

char32_t Kodpont(std::string_view s, std::size_t k, std::size_t& n)
{
    const unsigned char c = static_cast<unsigned char>(s[k]);
    // The lead byte gives the length. 0xC0 and 0xC1 could only start overlong forms and 0xF5
    // upwards only values beyond U+10FFFF, so they get 0, as a stray continuation byte does.
    n = c < 0x80                ? 1
        : c >= 0xC2 && c < 0xE0 ? 2
        : c >= 0xE0 && c < 0xF0 ? 3
        : c >= 0xF0 && c < 0xF5 ? 4
                                : 0;
    if (n == 0 || k + n > s.size()) {
        n = 0;
        return 0;
    }
    // The mask strips the length bits: for two bytes 0x7F >> 2 is 0x1F. So C3 A9 starts as 3, and
    // the loop makes it 3 << 6 | 0x29, which is 0xE9.
    char32_t x = n == 1 ? c : c & (0x7F >> n);
    for (std::size_t j = 1; j < n; j++) {
        const unsigned char d = static_cast<unsigned char>(s[k + j]);
        if ((d & 0xC0) != 0x80) {
            n = 0;
            return 0;
        }
        x = x << 6 | (d & 0x3F);
    }
    // Indexed by length: the smallest code point that needs so many bytes. E0 80 80 decodes to 0,
    // below 0x800, and is refused as overlong.
    constexpr std::array<char32_t, 5> legkisebb = {0, 0, 0x80, 0x800, 0x10000};
    if (x < legkisebb[n] || x > 0x10FFFF || (x >= 0xD800 && x <= 0xDFFF)) {
        // The value is still returned here, so a caller must test n and not the result.
        n = 0;
    }
    return x;
}

namespace {

// Unicode's default-ignorable code points, shown as nothing, in the order of their code points;
// and the line and paragraph separators and the interlinear annotations, which break a line.
constexpr Tartomany lathatatlanok[] = {
    {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C}, {0x115F, 0x1160}, {0x17B4, 0x17B5},
    {0x180B, 0x180F},   {0x200B, 0x200F},   {0x2028, 0x202E}, {0x2060, 0x206F}, {0x3164, 0x3164},
    {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFFB}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};
static_assert(Rendezett(lathatatlanok, std::size(lathatatlanok)));

// Of those, what joins or varies the letters of a name: the zero-width joiner and non-joiner,
// which Persian and Indic names need, the combining grapheme joiner and the variation selectors.
bool BetuResze(char32_t c)
{
    return c == 0x034F || c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) ||
           (c >= 0xE0100 && c <= 0xE01EF);
}

// Whether the code point c must not reach a terminal as it is: it acts on the terminal or on the
// text's direction, or it shows as nothing; but for what joins or varies letters where betuk.
bool Veszelyes(char32_t c, bool betuk)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0) ||
           (Benne(lathatatlanok, c) && !(betuk && BetuResze(c)));
}

constexpr char hexa[] = "0123456789ABCDEF";

} // namespace

std::string Kodpontkent(char32_t c, std::string_view elotag, int jegyek)
{
    // U+E0041 asked for in four digits gets a fifth, as its value shifted by 16 bits is 0xE. The
    // limit of 8 also keeps the shift below the 32 bits of the type.
    while (jegyek < 8 && c >> (4 * jegyek) != 0) {
        jegyek++;
    }
    std::string ki(elotag);
    for (int eltolas = 4 * (jegyek - 1); eltolas >= 0; eltolas -= 4) {
        ki += hexa[c >> eltolas & 0xF];
    }
    return ki;
}

std::string Lathato(std::string_view s, bool tabok, bool betuk)
{
    std::string ki;
    ki.reserve(s.size());
    for (std::size_t k = 0; k < s.size();) {
        // A run of printable ASCII, most of any name, is taken whole.
        std::size_t ascii = k;
        while (ascii < s.size() && s[ascii] >= 0x20 && s[ascii] < 0x7F) {
            ascii++;
        }
        if (ascii > k) {
            ki.append(s.substr(k, ascii - k));
            k = ascii;
            continue;
        }
        std::size_t n = 0;
        const char32_t c = Kodpont(s, k, n);
        if (n == 1 && tabok && c == '\t') {
            ki += '\t';
            k++;
        } else if (n == 0 || (n == 1 && Veszelyes(c, betuk))) {
            const unsigned char b = static_cast<unsigned char>(s[k]);
            ki += {'\\', 'x', hexa[b >> 4], hexa[b & 0xF]};
            k++;
        } else if (Veszelyes(c, betuk)) {
            ki += c > 0xFFFF ? Kodpontkent(c, "\\U", 8) : Kodpontkent(c, "\\u");
            k += n;
        } else {
            ki.append(s.substr(k, n));
            k += n;
        }
    }
    return ki;
}

std::string Betukkel(std::string_view s)
{
    return Lathato(s, false, true);
}

std::string Rovidre(std::string_view s, std::size_t legfeljebb)
{
    if (s.size() <= legfeljebb) {
        return std::string(s);
    }
    std::size_t vege = legfeljebb;
    while (vege > 0 && (static_cast<unsigned char>(s[vege]) & 0xC0) == 0x80) {
        vege--; // not inside a character
    }
    return std::string(s.substr(0, vege)) + "…";
}

std::size_t Szelesseg(std::string_view s)
{
    std::size_t oszlopok = 0;
    for (std::size_t k = 0; k < s.size();) {
        if (static_cast<unsigned char>(s[k]) < 0x80) {
            oszlopok++; // ASCII, as Lathato leaves it: one column each
            k++;
            continue;
        }
        std::size_t n = 0;
        const char32_t c = Kodpont(s, k, n);
        // Moves on by at least one byte, so the loop ends even on malformed text.
        k += n == 0 ? 1 : n;
        // Below the first combining mark every character takes one column.
        oszlopok += c < nullasok[0].tol ? 1 : Benne(nullasok, c) ? 0 : Benne(szelesek, c) ? 2 : 1;
    }
    return oszlopok;
}

} // namespace kozos
