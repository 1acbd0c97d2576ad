/*
 * Guesses which encoding a file's bytes are in and turns them into UTF-8. KodlapotSejt tries
 * byte-order marks, then valid UTF-8, then tells the two Windows code pages apart by Hungarian
 * letters; Utf8ba takes such a result, or one that KodlapNevbol finds by name. UTF-16 and UTF-32
 * have their own decoders, which like the code-page loop build longer characters with Utf8Hozza.
 * EgeszUtf16 and EgeszUtf32 also judge text with no mark, from its zero bytes; KodlapotSejt does
 * not consult them.
 */
#include "kozos/kodlap.h"

#include "kozos/kepernyo.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace kozos {

namespace {

constexpr char32_t nincs = 0xFFFD; // what a byte or unit stands for that has no character

// The characters of the bytes 0x80 to 0xFF in Windows-1250 and in Windows-1252.
constexpr char32_t felso_fele = 0x80;
// Indexed by the byte less 0x80: 0xF5 is entry 117, U+0151 (ő).
constexpr char32_t cp1250[128] = {
    0x20AC, nincs,  0x201A, nincs,  0x201E, 0x2026, 0x2020, 0x2021, nincs,  0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, nincs,  0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    nincs,  0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};
// Windows-1252 is Latin-1 from 0xA0 on; only 0x80 to 0x9F differ.
constexpr char32_t cp1252_c1[32] = {0x20AC, nincs,  0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, nincs,  0x017D, nincs,
                                    nincs,  0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, nincs,  0x017E, 0x0178};

// The bytes of ő, ű, Ő and Ű in Windows-1250, which are other letters in Windows-1252.
constexpr std::string_view magyar_1250 = "\xF5\xFB\xD5\xDB";

// b must be 0x80 or more, as a smaller byte would index outside the table.
char32_t Cp1252(unsigned char b)
{
    return b < 0xA0 ? cp1252_c1[b - felso_fele] : b;
}

bool ErvenyesUtf8(std::string_view s)
{
    for (std::size_t k = 0; k < s.size();) {
        if (static_cast<unsigned char>(s[k]) < 0x80) {
            k++;
            continue;
        }
        std::size_t n = 0;
        // The length must be tested too: for the overlong E0 81 81 Kodpont returns 0x41, and only
        // n is 0.
        if (Kodpont(s, k, n) == 0 || n == 0) {
            return false;
        }
        k += n;
    }
    return true;
}

char Kisbetu(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

struct Nev {
    std::string_view nev;
    Kodlap kodlap;
};
// Written in small letters, as KodlapNevbol lowers its input before comparing. UTF-32 has no name
// here, so it can be guessed but not asked for.
constexpr Nev nevek[] = {{"utf-8", Kodlap::utf8},
                         {"utf-16", Kodlap::utf16},
                         {"windows-1250", Kodlap::windows1250},
                         {"windows-1252", Kodlap::windows1252},
                         {"utf8", Kodlap::utf8},
                         {"utf16", Kodlap::utf16},
                         {"cp1250", Kodlap::windows1250},
                         {"cp1252", Kodlap::windows1252}};

} // namespace

bool Utf16Jel(std::string_view bajtok)
{
    return bajtok.substr(0, 2) == "\xFF\xFE" || bajtok.substr(0, 2) == "\xFE\xFF";
}

bool EgeszUtf32(std::string_view b)
{
    if (b.find('\0') == std::string_view::npos) {
        return false; // as nearly every file: no unit to count
    }
    // The lengths are given because the marks hold zero bytes, at which a plain literal would end.
    if (b.size() >= 4 && (b.substr(0, 4) == std::string_view("\xFF\xFE\0\0", 4) ||
                          b.substr(0, 4) == std::string_view("\0\0\xFE\xFF", 4))) {
        return true;
    }
    std::size_t negyes = 0; // units of four bytes that hold three zeros or more
    for (std::size_t k = 0; k + 4 <= b.size(); k += 4) {
        negyes += std::count(b.begin() + static_cast<std::ptrdiff_t>(k),
                             b.begin() + static_cast<std::ptrdiff_t>(k + 4), '\0') >= 3
                      ? 1
                      : 0;
    }
    // More than half of the units must count, in a length that four divides. "AB" as 41 00 00 00
    // 42 00 00 00 gives negyes 2, and 4 > 2 holds; a unit such as 51 01 00 00 has only two zeros
    // and does not count.
    return b.size() >= 4 && b.size() % 4 == 0 && 2 * negyes > b.size() / 4;
}

bool EgeszUtf16(std::string_view b)
{
    // UTF-32 text could pass the zero count below as well, so it is ruled out first.
    if (EgeszUtf32(b)) {
        return false;
    }
    if (b.size() >= 2 &&
        ((b[0] == '\xFF' && b[1] == '\xFE') || (b[0] == '\xFE' && b[1] == '\xFF'))) {
        return true;
    }
    const auto nullak = static_cast<std::size_t>(std::count(b.begin(), b.end(), '\0'));
    // ASCII in UTF-16 is half zeros; a quarter is enough, so that letters beyond U+00FF may be
    // mixed in. Eight bytes need two zeros.
    return b.size() >= 2 && nullak * 4 >= b.size();
}

Kodlap KodlapotSejt(std::string_view bajtok)
{
    // Tested before UTF-16, whose little-endian mark FF FE also begins the UTF-32 one.
    if (bajtok.substr(0, 4) == std::string_view("\xFF\xFE\0\0", 4) ||
        bajtok.substr(0, 4) == std::string_view("\0\0\xFE\xFF", 4)) {
        return Kodlap::utf32;
    }
    if (Utf16Jel(bajtok)) {
        return Kodlap::utf16;
    }
    if (ErvenyesUtf8(bajtok)) {
        return Kodlap::utf8;
    }
    // One such byte anywhere decides: 0xF5 is ő in Windows-1250 but õ in Windows-1252.
    return bajtok.find_first_of(magyar_1250) != std::string_view::npos ? Kodlap::windows1250
                                                                       : Kodlap::windows1252;
}

std::string Utf8ba(std::string_view bajtok, Kodlap k)
{
    if (k == Kodlap::utf16) {
        return Utf16bol(bajtok);
    }
    if (k == Kodlap::utf32) {
        return Utf32bol(bajtok);
    }
    if (k == Kodlap::utf8) {
        // Drops the mark only; the other bytes are copied as they are.
        return std::string(bajtok.substr(bajtok.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0));
    }
    std::string ki;
    ki.reserve(bajtok.size() + bajtok.size() / 8);
    for (char c : bajtok) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b < felso_fele) {
            ki += c;
        } else {
            Utf8Hozza(k == Kodlap::windows1250 ? cp1250[b - felso_fele] : Cp1252(b), ki);
        }
    }
    return ki;
}

// k is set only on a match; blanks around nev are not removed, so they make it unknown.
bool KodlapNevbol(std::string_view nev, Kodlap& k)
{
    std::string kis(nev);
    for (char& c : kis) {
        c = Kisbetu(c);
    }
    for (const Nev& n : nevek) {
        if (kis == n.nev) {
            k = n.kodlap;
            return true;
        }
    }
    return false;
}

const char* KodlapNeve(Kodlap k)
{
    switch (k) {
    case Kodlap::utf8:
        return "UTF-8";
    case Kodlap::utf16:
        return "UTF-16";
    case Kodlap::utf32:
        return "UTF-32";
    case Kodlap::windows1250:
        return "Windows-1250";
    case Kodlap::windows1252:
        return "Windows-1252";
    }
    return "";
}

const char* KodlapNevek()
{
    // Kept in step with nevek by hand, without its short forms.
    return "utf-8, utf-16, windows-1250, windows-1252";
}

// u must be at most 0x10FFFF and no surrogate, which the decoders see to beforehand. The first
// byte holds the top bits, each later one six more: ő, 0x151, gives 0xC0 | 5 and 0x80 | 0x11, so
// C5 91.
void Utf8Hozza(char32_t u, std::string& ki)
{
    if (u < 0x80) {
        ki += static_cast<char>(u);
    } else if (u < 0x800) {
        ki += static_cast<char>(0xC0 | (u >> 6));
        ki += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        ki += static_cast<char>(0xE0 | (u >> 12));
        ki += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        ki += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        ki += static_cast<char>(0xF0 | (u >> 18));
        ki += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        ki += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        ki += static_cast<char>(0x80 | (u & 0x3F));
    }
}

std::string Utf16bol(std::string_view b)
{
    std::size_t k = 0;
    bool kicsi = true;
    if (b.size() >= 2 && (b[0] == '\xFF' || b[0] == '\xFE') &&
        b[1] == (b[0] == '\xFF' ? '\xFE' : '\xFF')) {
        kicsi = b[0] == '\xFF';
        k = 2;
    } else {
        std::size_t paros = 0;
        for (std::size_t j = 0; j < b.size(); j += 2) {
            paros += b[j] == '\0' ? 1 : 0;
        }
        // Zeros at even offsets are high bytes in big-endian order. "ab" as 61 00 62 00 has none
        // of its two there, and 0 < 2 makes it little-endian; with no zeros at all, 0 < 0 fails
        // and big-endian is taken.
        kicsi = 2 * paros < static_cast<std::size_t>(std::count(b.begin(), b.end(), '\0'));
    }
    const auto egyseg = [&](std::size_t j) {
        const std::uint32_t a = static_cast<unsigned char>(b[j]);
        const std::uint32_t c = static_cast<unsigned char>(b[j + 1]);
        return kicsi ? a | (c << 8) : (a << 8) | c;
    };
    std::string ki;
    // An odd byte at the end is dropped.
    for (; k + 1 < b.size(); k += 2) {
        std::uint32_t u = egyseg(k);
        if (u >= 0xD800 && u < 0xDC00 && k + 3 < b.size() && egyseg(k + 2) >= 0xDC00 &&
            egyseg(k + 2) < 0xE000) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200, U+1F600; the extra step then skips the
            // second half.
            u = 0x10000 + ((u - 0xD800) << 10) + (egyseg(k + 2) - 0xDC00);
            k += 2;
        } else if (u >= 0xD800 && u < 0xE000) {
            // Half of a pair on its own; the unit after it is still read by itself.
            u = 0xFFFD;
        }
        Utf8Hozza(u, ki);
    }
    return ki;
}

std::string Utf32bol(std::string_view b)
{
    std::size_t k = 0;
    bool kicsi = true;
    if (b.substr(0, 4) == std::string_view("\xFF\xFE\0\0", 4)) {
        k = 4;
    } else if (b.substr(0, 4) == std::string_view("\0\0\xFE\xFF", 4)) {
        kicsi = false;
        k = 4;
    } else {
        std::size_t elol = 0; // units whose first byte is not zero, as ASCII has in little-endian
        for (std::size_t j = 0; j + 3 < b.size(); j += 4) {
            elol += b[j] != '\0' ? 1 : 0;
        }
        // A tie goes to little-endian.
        kicsi = 2 * elol >= b.size() / 4;
    }
    std::string ki;
    for (; k + 3 < b.size(); k += 4) {
        std::uint32_t u = 0;
        for (std::size_t j = 0; j < 4; j++) {
            // Takes the highest byte first in either order: 51 01 00 00 in little-endian is read
            // from its end, giving 0x151.
            const std::uint32_t c = static_cast<unsigned char>(b[k + (kicsi ? 3 - j : j)]);
            u = (u << 8) | c;
        }
        Utf8Hozza(u > 0x10FFFF || (u >= 0xD800 && u < 0xE000) ? 0xFFFD : u, ki);
    }
    return ki;
}

} // namespace kozos
