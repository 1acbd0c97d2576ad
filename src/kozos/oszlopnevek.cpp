/*
 * Recognises what a heading names and which cells stand for no score, by looking them up in fixed
 * word lists. Szerepe and Kimaradt both trim the text with Vagva, make it small with Kisbetus and
 * then compare it whole, so a listed word must already be in that form or nothing will match it.
 */
#include "kozos/oszlopnevek.h"

namespace kozos {

namespace {

struct Szo {
    std::string_view szo;
    Szerep szerep;
};

// Heading words, small, without a closing point or colon.
constexpr Szo fejlecszavak[] = {
    {"név", Szerep::nev},
    {"nev", Szerep::nev},
    {"neve", Szerep::nev},
    {"versenyző", Szerep::nev},
    {"versenyzo", Szerep::nev},
    {"vezetéknév", Szerep::nev},
    {"családnév", Szerep::nev},
    {"keresztnév", Szerep::nev},
    {"utónév", Szerep::nev},
    {"name", Szerep::nev},
    {"competitor", Szerep::nev},
    {"first name", Szerep::nev},
    {"last name", Szerep::nev},
    {"surname", Szerep::nev},
    {"given name", Szerep::nev},
    {"family name", Szerep::nev},
    {"kategória", Szerep::kategoria},
    {"kategoria", Szerep::kategoria},
    {"korcsoport", Szerep::kategoria},
    {"korosztály", Szerep::kategoria},
    {"category", Szerep::kategoria},
    {"class", Szerep::kategoria},
    {"age group", Szerep::kategoria},
    {"division", Szerep::kategoria},
    {"rajtszám", Szerep::rajtszam},
    {"rajtszam", Szerep::rajtszam},
    {"start no", Szerep::rajtszam},
    {"start number", Szerep::rajtszam},
    {"no", Szerep::rajtszam},
    {"nr", Szerep::rajtszam},
    {"bib", Szerep::rajtszam},
    {"#", Szerep::rajtszam},
    {"összesen", Szerep::osszeg},
    {"összeg", Szerep::osszeg},
    {"átlag", Szerep::osszeg},
    {"pontszám", Szerep::osszeg},
    {"eredmény", Szerep::osszeg},
    {"total", Szerep::osszeg},
    {"sum", Szerep::osszeg},
    {"mean", Szerep::osszeg},
    {"average", Szerep::osszeg},
    {"score", Szerep::osszeg},
    {"result", Szerep::osszeg},
};

// Words for no score, small.
constexpr std::string_view kimaradasok[] = {
    "dns", "dnf",        "dsq",           "dq",      "dnq",     "dnc",    "dnp",          "abs",
    "wd",  "nem indult", "nem ért célba", "feladta", "kizárva", "kizárt", "visszalépett", "-",
    "–",
};

// Whether the two bytes from b on are a capital of Latin-1 in UTF-8 (À to Þ, not ×), or Ő or Ű.
bool Nagy(unsigned char b, unsigned char c)
{
    // × (C3 97) sits among the capitals but is no letter; adding 0x20 would turn it into ÷.
    return (b == 0xC3 && c >= 0x80 && c <= 0x9E && c != 0x97) ||
           (b == 0xC5 && (c == 0x90 || c == 0xB0));
}

// Points, colons and blanks go from the end in whatever mix, but only blanks from the front. The
// result is a view into s, so it lasts no longer than the text behind it.
std::string_view Vagva(std::string_view s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '.' || s.back() == ':')) {
        s.remove_suffix(1);
    }
    while (!s.empty() && s.front() == ' ') {
        s.remove_prefix(1);
    }
    return s;
}

} // namespace

std::string Kisbetus(std::string_view s)
{
    std::string ki(s);
    for (std::size_t k = 0; k < ki.size(); k++) {
        // As unsigned, since a signed char above 0x7F is negative and would never equal 0xC3 or
        // 0xC5.
        const unsigned char b = static_cast<unsigned char>(ki[k]);
        if (b >= 'A' && b <= 'Z') {
            ki[k] = static_cast<char>(b - 'A' + 'a');
        } else if (k + 1 < ki.size() && Nagy(b, static_cast<unsigned char>(ki[k + 1]))) {
            // É, C3 89, becomes C3 A9 by adding 0x20; Ő, C5 90, becomes C5 91. The length in bytes
            // stays the same, and other letters beyond ASCII are left as they are.
            const bool ketto = b == 0xC5; // Ő and Ű are one before their small letters
            ki[k + 1] = static_cast<char>(ki[k + 1] + (ketto ? 1 : 0x20));
            k++;
        }
    }
    return ki;
}

// "NAME:" is a name, but "Team name" is semmi, as part of a heading does not count. Osszegsor also
// asks this of a competitor's name, so the words for sums serve rows too.
Szerep Szerepe(std::string_view fejlec)
{
    const std::string kis = Kisbetus(Vagva(fejlec));
    for (const Szo& sz : fejlecszavak) {
        if (kis == sz.szo) {
            return sz.szerep;
        }
    }
    return Szerep::semmi;
}

bool Kimaradt(std::string_view cella)
{
    // The phrase takes 15 bytes, as each é takes two. The size is tested before trimming, so
    // surrounding blanks count, and a longer word in kimaradasok needs a higher limit. An empty
    // cell matches no word and gives false.
    constexpr std::size_t leghosszabb = 16; // "nem ért célba", in bytes, and a blank
    if (cella.size() > leghosszabb) {
        return false;
    }
    const std::string kis = Kisbetus(Vagva(cella));
    for (std::string_view sz : kimaradasok) {
        if (kis == sz) {
            return true;
        }
    }
    return false;
}

} // namespace kozos
