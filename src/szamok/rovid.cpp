#include "szamok/rovid.h"

#include "szamok/lebego.h"
#include "szamok/nagyszam.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <string>

namespace szamok {

namespace {

// floor(v) and whether v is whole.
struct Egeszresz {
    std::uint64_t egesz;
    bool pontos;
};

// floor(n * 2^g * 10^k), for n > 0 of 27 bits at most and a product below 2^64: in 128 bits where
// 10^k, k >= 0, fits in 64, else in wide integers.
Egeszresz Skalaz(std::uint64_t n, int g, int k)
{
    if (k >= 0 && k < static_cast<int>(tizesszam)) {
        std::uint64_t felso = 0;
        std::uint64_t also = 0;
        Szorzat(n, tizesek[static_cast<std::size_t>(k)], felso, also);
        if (g >= 0 && felso == 0 && Bithossz(also) + g <= 64) {
            return {also << g, true};
        }
        const int s = -g; // shifted right by s bits, of 128
        if (s > 0 && s < 64) {
            assert(felso >> s == 0);
            const std::uint64_t kiesik = also & ((std::uint64_t{1} << s) - 1);
            return {(also >> s) | (felso << (64 - s)), kiesik == 0};
        }
        if (s >= 64 && s < 128) {
            const std::uint64_t maszk = (std::uint64_t{1} << (s - 64)) - 1;
            return {felso >> (s - 64), also == 0 && (felso & maszk) == 0};
        }
    }
    Nagyszam a = Egesz(1);
    Nagyszam b = Egesz(1);
    if (k >= 0) {
        a = Tizhatvany(k);
    } else {
        b = Tizhatvany(-k);
    }
    Szoroz(a, static_cast<std::uint32_t>(n));
    BalraTol(g >= 0 ? a : b, g >= 0 ? g : -g);
    int kitevo = 0;
    bool maradek = false;
    const std::uint64_t q = Hanyados(a, b, 64, kitevo, maradek); // a / b = (q + f) * 2^kitevo
    assert(kitevo <= 0);
    const int s = -kitevo;
    if (s >= 64) {
        return {0, false};
    }
    return {q >> s, !maradek && (q & ((std::uint64_t{1} << s) - 1)) == 0};
}

// floor(n * log10(2)): exact for |n| <= 200, where n * log10(2) stays 0.004 or more away from
// every integer, as 78913 / 2^18 lies within 10^-6 below log10(2).
int Log10Ketto(int n)
{
    const int szorzat = n * 78913;
    constexpr int oszto = 1 << 18;
    return (szorzat - (szorzat < 0 ? oszto - 1 : 0)) / oszto;
}

// The shortest decimal of |x| = m * 2^e, m > 0. The decimals that read back as x lie from
// halfway to the float below up to halfway to the float above, the ends too when m is even, as
// ties go to even. On a grid of nine significant digits or ten, that range holds at least one
// point; the multiples of the greatest power of ten in it have the fewest digits, and of those
// the one nearest to x is taken.
Rovid Altalanosan(std::uint32_t m, int e)
{
    // In units of 2^(e - 2): x is 4m, the float above 4m + 4, the one below 4m - 4, or 4m - 2
    // where m is the least of its power of two, above the subnormals.
    const bool szuk = m == rejtettbit && e > legkisebbkitevo;
    const int g = e - 2;
    const int p = Log10Ketto(e + Bithossz(m) - 1); // 10^p <= x
    const int k = 8 - p;                           // the grid: 10^(p - 8)
    const bool zart = m % 2 == 0;
    const Egeszresz lent = Skalaz(4 * std::uint64_t{m} - (szuk ? 1 : 2), g, k);
    const Egeszresz fent = Skalaz(4 * std::uint64_t{m} + 2, g, k);
    const Egeszresz ketszer = Skalaz(8 * std::uint64_t{m}, g, k); // 2x on the grid
    // The grid's points in the range, then those of every tenth, hundredth ... point.
    std::uint64_t l = lent.egesz + (lent.pontos && zart ? 0 : 1);
    std::uint64_t h = fent.egesz - (fent.pontos && !zart ? 1 : 0);
    assert(l <= h);
    int j = 0;
    for (; (l + 9) / 10 <= h / 10; j++) {
        l = (l + 9) / 10;
        h /= 10;
    }
    // The multiple of 10^j nearest to x: c or c + 1, ties to even; within the range.
    const std::uint64_t lepes = 2 * tizesek[static_cast<std::size_t>(j)];
    std::uint64_t c = ketszer.egesz / lepes;
    const std::uint64_t tobblet = ketszer.egesz - c * lepes; // 2x - 2 c 10^j, less its fraction
    if (2 * tobblet > lepes || (2 * tobblet == lepes && (!ketszer.pontos || c % 2 != 0))) {
        c++;
    }
    c = std::min(std::max(c, l), h);
    Rovid r;
    r.jegyek = static_cast<std::uint32_t>(c);
    r.kitevo = j - k;
    return r;
}

} // namespace

Rovid Legrovidebb(float x)
{
    Rovid r;
    r.negativ = (Bitek(x) & elojelbit) != 0;
    std::int64_t d = 0;
    if (GyorsTizedes(x, d)) {
        std::uint64_t jegyek = static_cast<std::uint64_t>(d < 0 ? -d : d);
        r.kitevo = -6;
        for (; jegyek != 0 && jegyek % 10 == 0; r.kitevo++) {
            jegyek /= 10;
        }
        r.jegyek = static_cast<std::uint32_t>(jegyek); // nine digits at most
        r.kitevo = jegyek == 0 ? 0 : r.kitevo;
        return r;
    }
    std::uint32_t m = 0;
    int e = 0;
    Felbont(Bitek(x), m, e);
    const Rovid a = Altalanosan(m, e);
    r.jegyek = a.jegyek;
    r.kitevo = a.kitevo;
    return r;
}

Rovid HatJegyre(float x)
{
    Rovid r;
    r.negativ = (Bitek(x) & elojelbit) != 0;
    std::uint32_t m = 0;
    int e = 0;
    Felbont(Bitek(x), m, e);
    if (m == 0) {
        return r;
    }
    // 10^p <= x < 10^(p + 2): on the grid of 10^(p - 5), x has six digits or seven.
    for (int p = Log10Ketto(e + Bithossz(m) - 1);; p++) {
        const int k = 5 - p;
        const Egeszresz ketszer = Skalaz(2 * std::uint64_t{m}, e, k); // 2x on the grid
        if (ketszer.egesz / 2 >= tizesek[6]) {
            continue; // seven digits: the next grid
        }
        std::uint64_t c = ketszer.egesz / 2;
        if (ketszer.egesz % 2 != 0 && (!ketszer.pontos || c % 2 != 0)) {
            c++; // above halfway, or halfway to the even one
        }
        const bool atvitel = c == tizesek[6]; // 999999.5 up to 1000000
        r.jegyek = static_cast<std::uint32_t>(atvitel ? tizesek[5] : c);
        r.kitevo = atvitel ? 1 - k : -k;
        return r;
    }
}

bool Egysegekben(const Rovid& r, float x, int tizedesek, std::int64_t& d)
{
    // 2^meretbitek is the float of exponent field eltolas + meretbitek and fraction 0.
    constexpr std::uint32_t hatar = std::uint32_t{eltolas + meretbitek} << tortbitek;
    if (r.kitevo < -tizedesek || (Bitek(x) & ~elojelbit) >= hatar) {
        return false;
    }
    d = static_cast<std::int64_t>(r.jegyek) *
        static_cast<std::int64_t>(tizesek[static_cast<std::size_t>(r.kitevo + tizedesek)]);
    d = r.negativ ? -d : d;
    return true;
}

bool RovidTizedes(float x, std::int64_t& d)
{
    return GyorsTizedes(x, d) || Egysegekben(Legrovidebb(x), x, 6, d);
}

std::string Legrovidebben(float x)
{
    const Rovid r = Legrovidebb(x);
    const std::string jegyek = std::to_string(r.jegyek);
    const int n = static_cast<int>(jegyek.size());
    const int nagysag = n - 1 + r.kitevo; // the first digit's power of ten
    std::string s = r.negativ ? "-" : "";
    if (nagysag < -4 || nagysag >= std::max(n, 6)) {
        s += jegyek.substr(0, 1);
        if (n > 1) {
            s += "." + jegyek.substr(1);
        }
        const int meret = std::abs(nagysag);
        return s + (nagysag < 0 ? "e-" : "e+") + (meret < 10 ? "0" : "") + std::to_string(meret);
    }
    if (nagysag < 0) {
        return s + "0." + std::string(static_cast<std::size_t>(-nagysag - 1), '0') + jegyek;
    }
    if (r.kitevo >= 0) {
        return s + jegyek + std::string(static_cast<std::size_t>(r.kitevo), '0');
    }
    const std::size_t egesz = static_cast<std::size_t>(nagysag + 1);
    return s + jegyek.substr(0, egesz) + "." + jegyek.substr(egesz);
}

} // namespace szamok
