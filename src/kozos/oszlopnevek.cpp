/*
 * Matches heading and cell texts against fixed lists of English and Hungarian words, whole text
 * against whole word, never a part of it. A text is first cut at its ends and made small, so "Kat.
 * :" and "KAT" both meet "kat". A heading goes through the word table, and what it lacks is tried
 * as a judge's heading with its number stripped. Nothing is kept between calls. The accented words
 * are in composed letters, so a text with separate combining accents matches none of them.
 */
#include "kozos/oszlopnevek.h"

#include <algorithm>
#include <iterator>

namespace kozos {

namespace {

// The views point into string literals, which live as long as the program, so the table owns
// nothing. A word with a capital or a closing point would never match, as the text it is compared
// with has lost both.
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
    {"kat", Szerep::kategoria},
    {"korcs", Szerep::kategoria},
    {"kor", Szerep::kategoria},
    {"category", Szerep::kategoria},
    {"class", Szerep::kategoria},
    {"age group", Szerep::kategoria},
    {"division", Szerep::kategoria},
    {"rajtszám", Szerep::rajtszam},
    {"rajtszam", Szerep::rajtszam},
    {"rajtsz", Szerep::rajtszam},
    {"rsz", Szerep::rajtszam},
    {"sorszám", Szerep::sorszam},
    {"sorszam", Szerep::sorszam},
    {"start no", Szerep::rajtszam},
    {"start number", Szerep::rajtszam},
    {"no", Szerep::rajtszam},
    {"nr", Szerep::rajtszam},
    {"bib", Szerep::rajtszam},
    {"#", Szerep::rajtszam},
    {"egyesület", Szerep::klub},
    {"egyesulet", Szerep::klub},
    {"sportegyesület", Szerep::klub},
    {"klub", Szerep::klub},
    {"club", Szerep::klub},
    {"team", Szerep::csapat},
    {"csapat", Szerep::csapat},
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
    {"nehézség", Szerep::ertek},
    {"nehezseg", Szerep::ertek},
    {"nehézségi fok", Szerep::ertek},
    {"nehezsegi fok", Szerep::ertek},
    {"dd", Szerep::ertek},
    {"difficulty", Szerep::ertek},
    {"szorzó", Szerep::ertek},
    {"szorzo", Szerep::ertek},
    {"factor", Szerep::ertek},
    {"levonás", Szerep::ertek},
    {"levonas", Szerep::ertek},
    {"deduction", Szerep::ertek},
    {"penalty", Szerep::ertek},
    {"büntetés", Szerep::ertek},
    {"buntetes", Szerep::ertek},
    {"bónusz", Szerep::ertek},
    {"bonusz", Szerep::ertek},
    {"bonus", Szerep::ertek},
};

// The words of a judge's heading, small, before or after its number: "2. bíró", "Judge 2". A
// letter alone is a judge's only with a number: "B2", "J 2".
constexpr std::string_view birok[] = {"bíró", "biro", "judge", "pontozó", "pontozo"};
constexpr std::string_view biro_betuk[] = {"b", "j"};

// Words for no score, small.
constexpr std::string_view kimaradasok[] = {
    "dns", "dnf",        "dsq",           "dq",      "dnq",     "dnc",    "dnp",          "abs",
    "wd",  "nem indult", "nem ért célba", "feladta", "kizárva", "kizárt", "visszalépett", "-",
    "–",
};

// Whether the two bytes from b on are a capital of Latin-1 in UTF-8 (À to Þ, not ×), or Ő or Ű.
bool Nagy(unsigned char b, unsigned char c)
{
    // × (C3 97) lies inside the range but has no small form: adding 0x20 would turn it into ÷ (C3
    // B7).
    return (b == 0xC3 && c >= 0x80 && c <= 0x9E && c != 0x97) ||
           (b == 0xC5 && (c == 0x90 || c == 0xB0));
}

// The result is a view into s, so it must not outlive the text behind it.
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

// s without the number, points and blanks at either end.
std::string_view Szamnelkul(std::string_view s, bool& volt)
{
    constexpr std::string_view szel = "0123456789. ";
    // With nothing but digits, points and blanks find_first_not_of gives npos, on which substr
    // would throw; the size gives an empty view instead.
    const std::size_t eleje = std::min(s.find_first_not_of(szel), s.size());
    const std::size_t vege = s.find_last_not_of(szel);
    // For "2. bíró", 9 bytes, eleje is 3 and vege 8, which leaves the 6 bytes of "bíró".
    const std::string_view bent = s.substr(eleje, vege == s.npos ? 0 : vege + 1 - eleje);
    volt = bent.size() < s.size() && s.find_first_of("0123456789") != s.npos;
    return bent;
}

// Expects kis already trimmed and small. "judge" passes with or without a number, "b2" passes and
// "b" does not; "judge 2 kovács" fails, since its number is not at an end.
bool Biro(const std::string& kis)
{
    bool szam = false;
    const std::string_view szo = Szamnelkul(kis, szam);
    const auto van = [&](std::string_view sz) { return sz == szo; };
    return std::any_of(std::begin(birok), std::end(birok), van) ||
           (szam && std::any_of(std::begin(biro_betuk), std::end(biro_betuk), van));
}

} // namespace

std::string Kisbetus(std::string_view s)
{
    std::string ki(s);
    for (std::size_t k = 0; k < ki.size(); k++) {
        const unsigned char b = static_cast<unsigned char>(ki[k]);
        // Done by hand rather than with tolower, whose result depends on the locale.
        if (b >= 'A' && b <= 'Z') {
            ki[k] = static_cast<char>(b - 'A' + 'a');
        } else if (k + 1 < ki.size() && Nagy(b, static_cast<unsigned char>(ki[k + 1]))) {
            const bool ketto = b == 0xC5; // Ő and Ű are one before their small letters
            // The lead byte stays and the second moves: É is C3 89 and é C3 A9, Ő is C5 90 and ő
            // C5 91. The length in bytes never changes.
            ki[k + 1] = static_cast<char>(ki[k + 1] + (ketto ? 1 : 0x20));
            k++;
        }
    }
    return ki;
}

// Osszegsor also calls this with the last competitor's name, and a word of Szerep::osszeg there
// drops that row whatever its marks, so a word added to that group acts on names too. An empty
// heading or a bare number gives semmi.
Szerep Szerepe(std::string_view fejlec)
{
    const std::string kis = Kisbetus(Vagva(fejlec));
    for (const Szo& sz : fejlecszavak) {
        if (kis == sz.szo) {
            return sz.szerep;
        }
    }
    return Biro(kis) ? Szerep::biro : Szerep::semmi;
}

bool Kimaradt(std::string_view cella)
{
    // The phrase takes 15 bytes, as each é is two. The limit applies before trimming, so blanks
    // around the word count; a longer word in kimaradasok needs a higher limit.
    constexpr std::size_t leghosszabb = 16; // "nem ért célba", in bytes, and a blank
    if (cella.size() > leghosszabb) {
        return false;
    }
    // An empty or blank cell ends up empty here and matches no word, so it is not reported as a
    // missing score.
    const std::string kis = Kisbetus(Vagva(cella));
    for (std::string_view sz : kimaradasok) {
        if (kis == sz) {
            return true;
        }
    }
    return false;
}

} // namespace kozos
