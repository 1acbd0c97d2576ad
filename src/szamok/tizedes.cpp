#include "szamok/tizedes.h"

#include "szamok/lebego.h"
#include "szamok/nagyszam.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace szamok {

namespace {

// A decimal of 10^felsonagysag or more is beyond the float range, and one below 10^alsonagysag
// is nearer to 0 than to the smallest float.
constexpr int felsonagysag = 39;
constexpr int alsonagysag = -46;
static_assert(1e39L > 0x1p128L && 1e-46L < 0x1p-150L);

// How many significant digits decide a float: every halfway point between two floats has fewer
// than 115, so the first 120 digits, and whether any digit after them is not zero, decide which
// side of it a decimal lies.
constexpr int dontojegyek = 120;

// The exact reading divides by up to 10^(dontojegyek - alsonagysag), below 2^552, a dividend
// scaled 64 bits past it.
static_assert(dontojegyek + 1 - alsonagysag - 1 <= legnagyobbtizes &&
              32 * kapacitas >= TizBitjei(dontojegyek - alsonagysag) + 65);

// Reading: a decimal of up to 19 digits, w * 10^k, is converted through a table of 10^k to 64
// bits, with one 64-by-64-bit multiplication. The table's truncation leaves the product short of
// the exact value by less than w / 2^64 of its last unit, which only matters where it straddles
// a point at which the rounding changes: such rare decimals are worked out exactly.
constexpr int legkisebbk = alsonagysag - (static_cast<int>(elejejegyek) - 1);
constexpr int legnagyobbk = felsonagysag - 1;
static_assert(legkisebbk == -64 && legnagyobbk == 38);

// 10^k = (szorzo + d) * 2^kitevo with 0 <= d < 1, d = 0 when pontos; szorzo >= 2^62.
struct Hatvany {
    std::uint64_t szorzo;
    int kitevo;
    bool pontos;
};

const Hatvany& Hatvanya(int k)
{
    static const std::array<Hatvany, legnagyobbk - legkisebbk + 1> tabla = [] {
        std::array<Hatvany, legnagyobbk - legkisebbk + 1> t{};
        for (int j = legkisebbk; j <= legnagyobbk; j++) {
            const Nagyszam egy = Egesz(1);
            const Nagyszam& tiz = Tizhatvany(j < 0 ? -j : j);
            Hatvany& h = t[static_cast<std::size_t>(j - legkisebbk)];
            bool maradek = false;
            h.szorzo = j < 0 ? Hanyados(egy, tiz, 64, h.kitevo, maradek)
                             : Hanyados(tiz, egy, 64, h.kitevo, maradek);
            h.pontos = !maradek;
        }
        return t;
    }();
    return tabla[static_cast<std::size_t>(k - legkisebbk)];
}

// Where w * 10^k lies, w > 0: from (felso + also / 2^64) * 2^kitevo up, by less than
// tures / 2^64 * 2^kitevo, or exactly there when pontos.
struct Kozelites {
    std::uint64_t felso;
    std::uint64_t also;
    std::uint64_t tures;
    int kitevo;
    bool pontos;
};

Kozelites Kozelit(std::uint64_t w, int k)
{
    const Hatvany& h = Hatvanya(k);
    const int balra = 64 - Bithossz(w); // w to 64 bits, so that the product keeps 61 or more
    Kozelites z{};
    z.tures = w << balra;
    Szorzat(z.tures, h.szorzo, z.felso, z.also);
    z.kitevo = h.kitevo + 64 - balra;
    z.pontos = h.pontos;
    return z;
}

// The rounding of the least value that z allows; felette: the value lies above z's.
std::uint32_t AlsoKorlat(const Kozelites& z, bool felette)
{
    return Kerekit(z.felso, z.kitevo, !z.pontos || felette || z.also != 0);
}

// The rounding of the greatest value that z allows.
std::uint32_t FelsoKorlat(const Kozelites& z)
{
    if (z.pontos) {
        return Kerekit(z.felso, z.kitevo, z.also != 0);
    }
    const bool atvitel = z.also > ~z.tures; // also + tures reaches 2^64
    return Kerekit(z.felso + (atvitel ? 1 : 0), z.kitevo, true);
}

// The float bits nearest to the value of d, worked out exactly from its first dontojegyek
// digits, read again from its text, and whether a digit after them is not zero. Needs d within
// the float range's magnitudes.
std::uint32_t PontosErtek(const Tizedes& d)
{
    Nagyszam a;
    int tartott = 0; // the digits kept
    bool tobb = false;
    for (const char* p = d.szoveg; p != d.szoveg_vege; p++) {
        if (*p < '0' || *p > '9' || (tartott == 0 && *p == '0')) {
            continue; // the point, or a leading zero
        }
        if (tartott < dontojegyek) {
            Szoroz(a, 10, static_cast<std::uint32_t>(*p - '0'));
            tartott++;
        } else if (*p != '0') {
            tobb = true;
            break;
        }
    }
    int k = static_cast<int>(d.kitevo + static_cast<std::int64_t>(d.jegyszam) - tartott);
    if (tobb) {
        Szoroz(a, 10, 1); // a digit that stands for those past the kept ones
        k--;
    }
    Nagyszam b = Egesz(1);
    if (k >= 0) {
        // a * 10^k, limb by limb from the top: a is below 10^felsonagysag here.
        const Nagyszam& tiz = Tizhatvany(k);
        Nagyszam szorzat;
        for (int j = a.hossz; j-- > 0;) {
            BalraTol(szorzat, 32);
            SzorzatotHozzaad(szorzat, tiz, a.jegy[j]);
        }
        a = szorzat;
    } else {
        b = Tizhatvany(-k);
    }
    int kitevo = 0;
    bool maradek = false;
    const std::uint64_t q = Hanyados(a, b, 64, kitevo, maradek);
    return Kerekit(q, kitevo, maradek);
}

// Sets b to the bits of the nearest float to w * 10^k, w > 0, and returns true, where 64-bit
// integers hold it exactly: a product, or a quotient of 26 bits or more and its remainder, as
// the commonest marks, such as 8.1, have. False otherwise.
bool EgeszErtek(std::uint64_t w, int k, std::uint32_t& b)
{
    if (k >= 0) {
        if (k >= static_cast<int>(tizesszam) || w > UINT64_MAX / tizesek[k]) {
            return false;
        }
        const std::uint64_t q = w * tizesek[k];
        const int balra = 64 - Bithossz(q);
        b = Kerekit(q << balra, -balra, false);
        return true;
    }
    // 10^11 < 2^37, so a dividend of 2^62 or more leaves a quotient of 2^25 or more.
    static_assert(tizesek[11] >> 37 == 0);
    if (k < -11) {
        return false;
    }
    const int balra = std::max(0, 63 - Bithossz(w));
    const std::uint64_t n = w << balra;
    b = Kerekit(n / tizesek[-k], -balra, n % tizesek[-k] != 0);
    return true;
}

} // namespace

const char* TizedestOlvas(const char* p, const char* vege, Tizedes& d)
{
    d = Tizedes{};
    if (p != vege && (*p == '+' || *p == '-')) {
        d.negativ = *p++ == '-';
    }
    d.szoveg = p;
    bool szamjegy = false;
    bool pont = false;
    for (; p != vege; p++) {
        if (*p >= '0' && *p <= '9') {
            szamjegy = true;
            if (d.jegyszam != 0 || *p != '0') {
                if (d.jegyszam < elejejegyek) {
                    d.eleje = d.eleje * 10 + static_cast<std::uint64_t>(*p - '0');
                } else {
                    d.felette = d.felette || *p != '0';
                }
                d.jegyszam++;
            }
            d.kitevo -= pont ? 1 : 0;
        } else if (*p == '.' && !pont) {
            pont = true;
        } else {
            break;
        }
    }
    d.szoveg_vege = p;
    if (!szamjegy) {
        return nullptr;
    }
    if (p == vege || (*p != 'e' && *p != 'E')) {
        return p;
    }
    // The exponent: its sign only right after the mark, then at least one digit. Its size is
    // held within 2^61, far beyond what decides any float, so the sum with the digits' exponent
    // (below 2^61 in size, as no line is that long) cannot overflow.
    constexpr std::int64_t hatar = std::int64_t{1} << 61;
    bool negativkitevo = false;
    if (++p != vege && (*p == '+' || *p == '-')) {
        negativkitevo = *p++ == '-';
    }
    const char* const kitevojegyek = p;
    std::int64_t k = 0;
    for (; p != vege && *p >= '0' && *p <= '9'; p++) {
        k = k < hatar / 10 ? k * 10 + (*p - '0') : hatar;
    }
    if (p == kitevojegyek) {
        return nullptr;
    }
    d.kitevo = std::max(-hatar, std::min(hatar, d.kitevo + (negativkitevo ? -k : k)));
    return p;
}

bool Lebegopontos(const Tizedes& d, float& x)
{
    // The value lies from 10^nagysag up to 10^(nagysag + 1).
    const std::int64_t nagysag = d.kitevo + static_cast<std::int64_t>(d.jegyszam) - 1;
    std::uint32_t b = 0;
    if (d.jegyszam != 0 && nagysag >= felsonagysag) {
        return false;
    }
    if (d.jegyszam != 0 && nagysag >= alsonagysag) {
        // The first elejejegyek digits w, at 10^k; the rest, if any is not zero, lift the value
        // above w * 10^k, by less than 10^k.
        const std::size_t n = std::min(d.jegyszam, elejejegyek);
        const std::uint64_t w = d.eleje;
        const int k = static_cast<int>(nagysag) + 1 - static_cast<int>(n);
        if (d.felette || !EgeszErtek(w, k, b)) {
            const Kozelites z = Kozelit(w, k);
            const std::uint32_t also = AlsoKorlat(z, d.felette);
            const std::uint32_t felso = d.felette ? FelsoKorlat(Kozelit(w + 1, k)) : FelsoKorlat(z);
            b = also == felso ? also : PontosErtek(d);
        }
        if (b == vegtelen) {
            return false;
        }
    }
    x = Lebego(b | (d.negativ ? elojelbit : 0));
    return true;
}

} // namespace szamok
