#include "ellenor/alak.h"

#include "kozos/kepernyo.h"
#include "pontozas/inputoutput.h"

#include <algorithm>
#include <vector>

namespace ellenor {

bool Szamjegy(char c)
{
    return c >= '0' && c <= '9';
}

bool BetuKezdet(std::string_view s, std::size_t k)
{
    const auto bajt = [&](std::size_t j) {
        return j < s.size() ? static_cast<unsigned char>(s[j]) : 0u;
    };
    const unsigned char c = static_cast<unsigned char>(s[k]);
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
        return true;
    }
    if (c == 0xC3) {
        return bajt(k + 1) != 0x97 && bajt(k + 1) != 0xB7; // U+00D7 ×, U+00F7 ÷
    }
    const bool irasjel = c == 0xE2 && (bajt(k + 1) == 0x80 || bajt(k + 1) == 0x81);
    const bool ideografikus_szokoz = c == 0xE3 && bajt(k + 1) == 0x80 && bajt(k + 2) == 0x80;
    const bool bom = c == 0xEF && bajt(k + 1) == 0xBB && bajt(k + 2) == 0xBF;
    // 0xC2 starts U+0080 to U+00BF, signs and the no-break space; 0xF5 and above start nothing.
    return c >= 0xC4 && c < 0xF5 && !irasjel && !ideografikus_szokoz && !bom;
}

namespace {

// The bytes that escaping a byte can make at most: \uXXXX for the three bytes of U+2028.
constexpr std::size_t legtobb_jel = 6;

// Whether the byte c starts a character in UTF-8, or is a byte alone.
bool Kezdet(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

// Where the escape that covers e[k] starts, if e[k] lies inside one (\xNN or \uXXXX); else k.
std::size_t JelEleje(const std::string& e, std::size_t k)
{
    for (std::size_t q = k > legtobb_jel ? k - legtobb_jel : 0; q < k; q++) {
        const std::size_t hossz = e[q] != '\\' ? 0 : e[q + 1] == 'x' ? 4 : e[q + 1] == 'u' ? 6 : 0;
        if (hossz != 0 && q + hossz > k) {
            return q;
        }
    }
    return k;
}

} // namespace

std::string Rovidit(std::string_view s, std::size_t n)
{
    // Escaping never shortens a character, so the first n characters of the escaped text come
    // from the first n * legtobb_jel bytes at most.
    const bool hosszu = s.size() > n * legtobb_jel;
    std::string e = kozos::Lathato(hosszu ? s.substr(0, n * legtobb_jel) : s, true);
    std::size_t vag = 0;
    for (std::size_t karakter = 0; vag < e.size(); vag++) {
        if (Kezdet(e[vag]) && karakter++ == n) {
            break;
        }
    }
    vag = JelEleje(e, vag);
    if (vag == e.size() && !hosszu) {
        return e;
    }
    e.resize(vag);
    return e + "...";
}

std::string RoviditVeget(std::string_view s)
{
    const std::size_t n = mutatott_pontok;
    const bool hosszu = s.size() > n * legtobb_jel;
    std::size_t eleje = hosszu ? s.size() - n * legtobb_jel : 0;
    while (eleje < s.size() && !Kezdet(s[eleje])) {
        eleje++; // never from inside a character of UTF-8
    }
    const std::string e = kozos::Lathato(s.substr(eleje), true);
    std::size_t vag = e.size();
    for (std::size_t karakter = 0; vag > 0; vag--) {
        if (Kezdet(e[vag - 1]) && ++karakter == n) {
            vag--;
            break;
        }
    }
    // Start after an escape that the cut would split, not inside it.
    const std::size_t jel = JelEleje(e, vag);
    if (jel != vag) {
        vag = jel + (e[jel + 1] == 'x' ? 4 : 6);
    }
    if (vag == 0 && !hosszu) {
        return e;
    }
    return "..." + e.substr(vag);
}

bool VesszosCsv(std::string_view sor)
{
    const std::string_view t = Vagott(sor);
    // Blanks or semicolons separate the marks of a line that has them: its commas are decimal.
    const bool ures = std::any_of(t.begin(), t.end(), Ures);
    const bool pontosvesszos = t.find(';') != std::string_view::npos;
    const auto vesszok = std::count(t.begin(), t.end(), ',');
    return !ures && !pontosvesszos &&
           (vesszok >= 2 || (vesszok >= 1 && t.find('.') != std::string_view::npos));
}

std::size_t MaganyCr(std::string_view sor)
{
    std::vector<float> pontok;
    for (std::size_t k = sor.find('\r'); k != std::string_view::npos; k = sor.find('\r', k + 1)) {
        if (k + 1 == sor.size() || sor[k + 1] == '\r') {
            continue;
        }
        // The word after it, which must start with a mark.
        std::size_t eleje = k + 1;
        while (eleje < sor.size() && Ures(sor[eleje]) && sor[eleje] != '\r') {
            eleje++;
        }
        std::size_t vege = eleje;
        while (vege < sor.size() && !Ures(sor[vege])) {
            vege++;
        }
        Sorbontas(sor.substr(eleje, vege - eleje), pontok);
        if (!pontok.empty()) {
            return k;
        }
    }
    return std::string_view::npos;
}

bool Bom(std::string_view sor, std::size_t k)
{
    return sor.substr(k, 3) == "\xEF\xBB\xBF";
}

bool CsakCr(std::string_view b)
{
    const std::size_t cr = b.find('\r');
    return b.find('\n') == std::string_view::npos && cr != std::string_view::npos &&
           cr + 1 < b.size();
}

} // namespace ellenor
