#include "tizedes.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>

static_assert(std::numeric_limits<float>::is_iec559 && sizeof(float) == 4,
              "marks and scores are IEEE single-precision floats");

namespace {

// The float format. Its value is m * 2^e with m of jegybitek bits (below 2^23 in a subnormal)
// and e from legkisebbkitevo up to legnagyobbkitevo.
constexpr int jegybitek = 24;
constexpr int legkisebbkitevo = -149;
constexpr int legnagyobbkitevo = 104;
constexpr std::uint32_t elojelbit = 0x80000000u;
constexpr std::uint32_t vegtelen = 0x7F800000u; // +infinity: the exponent field all ones
static_assert(legkisebbkitevo == -126 - (jegybitek - 1) && legnagyobbkitevo + jegybitek == 128);
static_assert(vegtelen == std::uint32_t{legnagyobbkitevo - legkisebbkitevo + 2} << (jegybitek - 1));

// A decimal of 10^felsonagysag or more is beyond the float range, and one below 10^alsonagysag
// is nearer to 0 than to the smallest float.
constexpr int felsonagysag = 39;
constexpr int alsonagysag = -46;
static_assert(1e39L > 0x1p128L && 1e-46L < 0x1p-150L);

std::uint32_t Bitek(float x)
{
    std::uint32_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

float Lebego(std::uint32_t b)
{
    float x;
    std::memcpy(&x, &b, sizeof x);
    return x;
}

// The powers of ten that 64 bits hold.
constexpr std::uint64_t tizesek[] = {1,
                                     10,
                                     100,
                                     1000,
                                     10000,
                                     100000,
                                     1000000,
                                     10000000,
                                     100000000,
                                     1000000000,
                                     10000000000,
                                     100000000000,
                                     1000000000000,
                                     10000000000000,
                                     100000000000000,
                                     1000000000000000,
                                     10000000000000000,
                                     100000000000000000,
                                     1000000000000000000,
                                     10000000000000000000u};

int Bithossz(std::uint64_t q)
{
#if defined(__GNUC__)
    return q == 0 ? 0 : 64 - __builtin_clzll(q);
#else
    int hossz = 0; // found by halving steps
    for (int lepes = 32; lepes > 0; lepes /= 2) {
        if ((q >> (hossz + lepes)) != 0) {
            hossz += lepes;
        }
    }
    return q == 0 ? 0 : hossz + 1;
#endif
}

// The bits of the positive float nearest to q * 2^kitevo, ties to even. maradek tells that the
// exact value lies above q * 2^kitevo, by less than 2^kitevo, which decides halfway cases. Needs
// q >= 2^(jegybitek + 1), so that at least two bits below the result's last one are seen.
std::uint32_t Kerekit(std::uint64_t q, int kitevo, bool maradek)
{
    assert(q >> (jegybitek + 1) != 0);
    // The exponent of the result's last bit, never below that of the smallest subnormal.
    const int utolso = std::max(kitevo + Bithossz(q) - jegybitek, legkisebbkitevo);
    const int le = utolso - kitevo; // how many bits of q are rounded off, at least 2
    // Past 64 bits the value is below half the smallest subnormal: m stays 0.
    std::uint64_t m = 0;
    if (le <= 64) {
        const std::uint64_t fele = std::uint64_t{1} << (le - 1);
        const std::uint64_t alatta = q & (fele + (fele - 1));
        m = le < 64 ? q >> le : 0;
        if (alatta > fele || (alatta == fele && (maradek || m % 2 != 0))) {
            m++;
        }
    }
    if (m == 0) {
        return 0;
    }
    // m * 2^utolso, m at most 2^jegybitek: exponent field and significand add up, also when
    // rounding carries into the next power of two or out of the subnormals, or to infinity.
    if (utolso > legnagyobbkitevo) {
        return vegtelen;
    }
    return (static_cast<std::uint32_t>(utolso - legkisebbkitevo) << (jegybitek - 1)) +
           static_cast<std::uint32_t>(m);
}

// Natural numbers of up to kapacitas 32-bit limbs, least significant first, with no leading
// zero limb. The largest ones: reading, a divisor 10^(dontojegyek - alsonagysag), which is below
// 2^552, under a dividend scaled 64 bits past it, 2^617; summing, 10^(felsonagysag + skala)
// times a row length below 2^64, 2^344.
constexpr int kapacitas = 20;
constexpr int skala = 45; // sums are held in units of 10^-skala (see Jegyei)
constexpr int TizBitjei(int k)
{
    return (k * 3322 + 999) / 1000; // 3.322 > log2(10): an upper bound on the bits of 10^k
}
constexpr int legnagyobbtizes = static_cast<int>(dontojegyek) + 1 - alsonagysag - 1;
static_assert(32 * kapacitas >= TizBitjei(legnagyobbtizes) + 65 &&
              32 * kapacitas >= TizBitjei(felsonagysag + skala) + 64 + 1);

struct Nagyszam {
    std::array<std::uint32_t, kapacitas> jegy;
    int hossz = 0;
};

Nagyszam Egesz(std::uint64_t x)
{
    Nagyszam a;
    a.jegy[0] = static_cast<std::uint32_t>(x);
    a.jegy[1] = static_cast<std::uint32_t>(x >> 32);
    a.hossz = a.jegy[1] != 0 ? 2 : a.jegy[0] != 0 ? 1 : 0;
    return a;
}

// a becomes a * m + c.
void Szoroz(Nagyszam& a, std::uint32_t m, std::uint32_t c = 0)
{
    std::uint64_t atvitel = c;
    for (int k = 0; k < a.hossz; k++) {
        const std::uint64_t x = std::uint64_t{a.jegy[k]} * m + atvitel;
        a.jegy[k] = static_cast<std::uint32_t>(x);
        atvitel = x >> 32;
    }
    if (atvitel != 0) {
        assert(a.hossz < kapacitas);
        a.jegy[a.hossz++] = static_cast<std::uint32_t>(atvitel);
    }
    while (a.hossz > 0 && a.jegy[a.hossz - 1] == 0) {
        a.hossz--;
    }
}

// a becomes a + b * m.
void SzorzatotHozzaad(Nagyszam& a, const Nagyszam& b, std::uint32_t m)
{
    std::uint64_t atvitel = 0;
    int k = 0;
    for (; k < b.hossz || (atvitel != 0 && k < a.hossz); k++) {
        const std::uint64_t x = (k < a.hossz ? a.jegy[k] : 0) + atvitel +
                                (k < b.hossz ? std::uint64_t{b.jegy[k]} * m : 0);
        a.jegy[k] = static_cast<std::uint32_t>(x);
        atvitel = x >> 32;
    }
    if (atvitel != 0) {
        assert(k < kapacitas);
        a.jegy[k++] = static_cast<std::uint32_t>(atvitel);
    }
    a.hossz = std::max(a.hossz, k);
    while (a.hossz > 0 && a.jegy[a.hossz - 1] == 0) {
        a.hossz--;
    }
}

int Hasonlit(const Nagyszam& a, const Nagyszam& b)
{
    if (a.hossz != b.hossz) {
        return a.hossz < b.hossz ? -1 : 1;
    }
    for (int k = a.hossz; k-- > 0;) {
        if (a.jegy[k] != b.jegy[k]) {
            return a.jegy[k] < b.jegy[k] ? -1 : 1;
        }
    }
    return 0;
}

// a becomes a - b; needs a >= b.
void Kivon(Nagyszam& a, const Nagyszam& b)
{
    std::uint32_t kolcson = 0;
    for (int k = 0; k < a.hossz && (k < b.hossz || kolcson != 0); k++) {
        const std::uint64_t y = std::uint64_t{k < b.hossz ? b.jegy[k] : 0} + kolcson;
        kolcson = a.jegy[k] < y ? 1 : 0;
        a.jegy[k] = static_cast<std::uint32_t>(a.jegy[k] - y);
    }
    while (a.hossz > 0 && a.jegy[a.hossz - 1] == 0) {
        a.hossz--;
    }
}

int Bithossz(const Nagyszam& a)
{
    return a.hossz == 0 ? 0 : 32 * (a.hossz - 1) + Bithossz(a.jegy[a.hossz - 1]);
}

// a becomes a * 2^k.
void BalraTol(Nagyszam& a, int k)
{
    if (a.hossz == 0) {
        return;
    }
    const int limbek = k / 32;
    const int bitek = k % 32;
    assert(Bithossz(a) + k <= 32 * kapacitas);
    const int uj = (Bithossz(a) + k + 31) / 32;
    for (int j = uj; j-- > 0;) {
        const int forras = j - limbek;
        const std::uint32_t felso = forras >= 0 && forras < a.hossz ? a.jegy[forras] : 0;
        const std::uint32_t also = forras >= 1 && forras - 1 < a.hossz ? a.jegy[forras - 1] : 0;
        a.jegy[j] = bitek == 0 ? felso : (felso << bitek) | (also >> (32 - bitek));
    }
    a.hossz = uj;
}

// a becomes a / 2, rounded down.
void FelezLe(Nagyszam& a)
{
    for (int k = 0; k < a.hossz; k++) {
        const std::uint32_t felso = k + 1 < a.hossz ? a.jegy[k + 1] : 0;
        a.jegy[k] = (a.jegy[k] >> 1) | (felso << 31);
    }
    if (a.hossz > 0 && a.jegy[a.hossz - 1] == 0) {
        a.hossz--;
    }
}

// Returns q and sets kitevo and maradek so that a / b = (q + f) * 2^kitevo with 0 <= f < 1,
// maradek = (f > 0), and 2^(bitek - 2) <= q < 2^bitek. Needs a, b > 0 and 2 <= bitek <= 64.
std::uint64_t Hanyados(Nagyszam a, Nagyszam b, int bitek, int& kitevo, bool& maradek)
{
    // Scaled by 2^-kitevo, a / b lies above 2^(bitek - 2) and below 2^bitek.
    kitevo = (Bithossz(a) - Bithossz(b)) - (bitek - 1);
    BalraTol(kitevo < 0 ? a : b, kitevo < 0 ? -kitevo : kitevo);
    BalraTol(b, bitek - 1);
    std::uint64_t q = 0;
    for (int j = bitek - 1; j >= 0; j--) {
        if (Hasonlit(a, b) >= 0) {
            Kivon(a, b);
            q |= std::uint64_t{1} << j;
        }
        FelezLe(b);
    }
    maradek = a.hossz != 0;
    return q;
}

// The powers of ten from 10^0 to 10^legnagyobbtizes, built once.
const Nagyszam& Tizhatvany(int k)
{
    static const std::array<Nagyszam, legnagyobbtizes + 1> tabla = [] {
        std::array<Nagyszam, legnagyobbtizes + 1> t;
        t[0] = Egesz(1);
        for (std::size_t j = 1; j < t.size(); j++) {
            t[j] = t[j - 1];
            Szoroz(t[j], 10);
        }
        return t;
    }();
    assert(k >= 0 && k <= legnagyobbtizes);
    return tabla[static_cast<std::size_t>(k)];
}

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

// The 128-bit product of a and b, in two halves.
void Szorzat(std::uint64_t a, std::uint64_t b, std::uint64_t& felso, std::uint64_t& also)
{
    const std::uint64_t maszk = 0xFFFFFFFFu;
    const std::uint64_t p00 = (a & maszk) * (b & maszk);
    const std::uint64_t p01 = (a & maszk) * (b >> 32);
    const std::uint64_t p10 = (a >> 32) * (b & maszk);
    const std::uint64_t p11 = (a >> 32) * (b >> 32);
    const std::uint64_t kozep = (p00 >> 32) + (p01 & maszk) + (p10 & maszk);
    also = (kozep << 32) | (p00 & maszk);
    felso = p11 + (p01 >> 32) + (p10 >> 32) + (kozep >> 32);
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

// The float bits nearest to the value of d, worked out exactly. Needs d within the float range's
// magnitudes.
std::uint32_t PontosErtek(const Tizedes& d)
{
    Nagyszam a;
    for (std::size_t j = 0; j < d.jegyszam; j++) {
        Szoroz(a, 10, static_cast<std::uint32_t>(d.jegyek[j] - '0'));
    }
    int k = static_cast<int>(d.kitevo);
    if (d.tobb) {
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

// Scoring: a row of marks whose shortest decimals are whole millionths, or whole billionths,
// of size below 2^20 is summed in 64 bits; any other row in wide integers at the scale
// 10^-skala. Millionths come from RovidTizedes alone, without the general conversion.

constexpr int meretbitek = 20; // a mark summed in 64 bits is below 2^20 in size
constexpr std::int64_t int64max = std::numeric_limits<std::int64_t>::max();

// The most marks of a row whose sum in units of 10^-tizedesek fits in 64 bits.
constexpr std::size_t Sorhatar(int tizedesek)
{
    std::int64_t egyseg = std::int64_t{1} << meretbitek;
    for (int k = 0; k < tizedesek; k++) {
        egyseg *= 10;
    }
    return static_cast<std::size_t>(int64max / egyseg);
}
static_assert(Sorhatar(6) >= 8000000 && Sorhatar(9) >= 8000);

// Sets c and e to x's shortest decimal, c * 10^e with c below 10^9, from the digits that
// std::to_chars writes in scientific notation; returns its sign. x must be finite. The last digit
// of such a decimal is never below 10^-45, as a step of 10^-45 is shorter than that between any
// two floats: e + skala >= 0.
bool Jegyei(float x, std::uint32_t& c, int& e)
{
    char szoveg[32];
    const char* const vege =
        std::to_chars(szoveg, szoveg + sizeof szoveg, x, std::chars_format::scientific).ptr;
    Tizedes d; // read as a mark is: nine digits at most, so eleje holds them all
    TizedestOlvas(szoveg, vege, d);
    c = static_cast<std::uint32_t>(d.eleje);
    e = static_cast<int>(d.kitevo);
    return d.negativ;
}

// Sets d to x's shortest decimal in units of 10^-tizedesek, 6 or 9, and returns true, when
// that is a whole number and |x| < 2^meretbitek; false otherwise.
bool EgeszTizedes(float x, int tizedesek, std::int64_t& d)
{
    if (RovidTizedes(x, d)) {
        d *= static_cast<std::int64_t>(tizesek[tizedesek - 6]); // millionths to the unit
        return true;
    }
    std::uint32_t c = 0;
    int e = 0;
    if (tizedesek == 6 || (Bitek(x) & ~elojelbit) >= Bitek(0x1p20f)) {
        return false;
    }
    const bool negativ = Jegyei(x, c, e);
    if (e < -tizedesek) {
        return false;
    }
    d = c;
    for (; e > -tizedesek; e--) {
        d *= 10;
    }
    d = negativ ? -d : d;
    return true;
}

// Sets b to the bits of the nearest float to the size of p / (n - 2), p the row's exact sum
// less mi and ma in units of 10^-tizedesek (6 or 9), and negativ to its sign; returns true.
// False when a mark is no whole number of those units, or the row is too long.
bool EgeszAtlag(const std::vector<float>& sor, float mi, float ma, int tizedesek, bool& negativ,
                std::uint32_t& b)
{
    const std::size_t n = sor.size();
    if (n > Sorhatar(tizedesek)) {
        return false;
    }
    std::int64_t p = 0;
    std::int64_t dmi = 0;
    std::int64_t dma = 0;
    for (float x : sor) {
        std::int64_t d = 0;
        if (!EgeszTizedes(x, tizedesek, d)) {
            return false;
        }
        p += d;
        dmi = x == mi ? d : dmi; // equal floats have equal decimals
        dma = x == ma ? d : dma;
    }
    p -= dmi + dma;
    negativ = p < 0;
    b = 0;
    if (p == 0) {
        return true;
    }
    // p / ((n - 2) * 10^t) = p / ((n - 2) * 5^t) * 2^-t, long division 24 bits at a time, until
    // the quotient has at least jegybitek + 2 bits.
    std::uint64_t oszto = n - 2;
    for (int k = 0; k < tizedesek; k++) {
        oszto *= 5;
    }
    static_assert((std::uint64_t{Sorhatar(6)} * 15625) >> (64 - 24) == 0 &&
                      (std::uint64_t{Sorhatar(9)} * 1953125) >> (64 - 24) == 0,
                  "a remainder shifted by 24 bits fits");
    const std::uint64_t a = negativ ? 0 - static_cast<std::uint64_t>(p) : p;
    std::uint64_t q = a / oszto;
    std::uint64_t r = a % oszto;
    int kitevo = -tizedesek;
    while ((q >> (jegybitek + 1)) == 0) {
        r <<= 24;
        q = (q << 24) | (r / oszto);
        r %= oszto;
        kitevo -= 24;
    }
    b = Kerekit(q, kitevo, r != 0);
    return true;
}

// Sets negativ to the sign of the row's exact sum less mi and ma, and returns the bits of the
// nearest float to its size over sor.size() - 2.
std::uint32_t SzelesAtlag(const std::vector<float>& sor, float mi, float ma, bool& negativ)
{
    Nagyszam pozitivok; // the positive terms, and the negative ones in size
    Nagyszam negativok;
    const auto Hozzavesz = [&](float x, bool kivonva) {
        std::uint32_t c = 0;
        int e = 0;
        const bool minusz = Jegyei(x, c, e);
        SzorzatotHozzaad(minusz != kivonva ? negativok : pozitivok, Tizhatvany(e + skala), c);
    };
    for (float x : sor) {
        Hozzavesz(x, false);
    }
    Hozzavesz(mi, true);
    Hozzavesz(ma, true);
    const int elojel = Hasonlit(pozitivok, negativok);
    negativ = elojel < 0;
    if (elojel == 0) {
        return 0;
    }
    Nagyszam a = negativ ? negativok : pozitivok;
    Kivon(a, negativ ? pozitivok : negativok);
    // (n - 2) * 10^skala, n - 2 taken in two 32-bit halves.
    const std::uint64_t n = sor.size() - 2;
    Nagyszam b;
    SzorzatotHozzaad(b, Tizhatvany(skala), static_cast<std::uint32_t>(n >> 32));
    BalraTol(b, 32);
    SzorzatotHozzaad(b, Tizhatvany(skala), static_cast<std::uint32_t>(n));
    int kitevo = 0;
    bool maradek = false;
    const std::uint64_t q = Hanyados(a, b, jegybitek + 3, kitevo, maradek);
    return Kerekit(q, kitevo, maradek);
}

// Sets b to the bits of the nearest float to w * 10^k, w > 0, and returns true, where 64-bit
// integers hold it exactly: a product, or a quotient of 26 bits or more and its remainder, as
// the commonest marks, such as 8.1, have. False otherwise.
bool EgeszErtek(std::uint64_t w, int k, std::uint32_t& b)
{
    if (k >= 0) {
        if (k >= static_cast<int>(std::size(tizesek)) || w > UINT64_MAX / tizesek[k]) {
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
    d.negativ = false;
    d.jegyszam = 0;
    d.eleje = 0;
    d.tobb = false;
    d.kitevo = 0;
    if (p != vege && (*p == '+' || *p == '-')) {
        d.negativ = *p++ == '-';
    }
    bool szamjegy = false;
    bool pont = false;
    for (; p != vege; p++) {
        if (*p >= '0' && *p <= '9') {
            szamjegy = true;
            if (d.jegyszam == 0 && *p == '0') {
                d.kitevo -= pont ? 1 : 0; // a leading zero
            } else if (d.jegyszam < dontojegyek) {
                d.eleje = d.jegyszam < elejejegyek ? d.eleje * 10 + (*p - '0') : d.eleje;
                d.jegyek[d.jegyszam++] = *p;
                d.kitevo -= pont ? 1 : 0;
            } else {
                d.tobb = d.tobb || *p != '0';
                d.kitevo += pont ? 0 : 1;
            }
        } else if (*p == '.' && !pont) {
            pont = true;
        } else {
            break;
        }
    }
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
        const int k = static_cast<int>(d.kitevo) + static_cast<int>(d.jegyszam - n);
        const bool felette = d.tobb || std::any_of(d.jegyek + n, d.jegyek + d.jegyszam,
                                                   [](char c) { return c != '0'; });
        if (felette || !EgeszErtek(w, k, b)) {
            const Kozelites z = Kozelit(w, k);
            const std::uint32_t also = AlsoKorlat(z, felette);
            const std::uint32_t felso = felette ? FelsoKorlat(Kozelit(w + 1, k)) : FelsoKorlat(z);
            b = also == felso ? also : PontosErtek(d);
        }
        if (b == vegtelen) {
            return false;
        }
    }
    x = Lebego(b | (d.negativ ? elojelbit : 0));
    return true;
}

// x = m / 2^s. A decimal of k decimals, the most up to six whose step 10^-k is longer than x's
// step 2^-s, is the only one of k decimals or fewer that can round to x; if one does, no
// decimal of fewer digits does, so it is x's shortest decimal: the one just below x or just
// above it.
bool RovidTizedes(float x, std::int64_t& d)
{
    const std::uint32_t b = Bitek(x);
    const std::uint32_t meret = b & ~elojelbit;
    const int s = 150 - static_cast<int>(meret >> (jegybitek - 1));
    d = 0;
    if (s < 4 || s > 43) {
        return meret == 0; // |x| >= 2^20, the 64-bit sum's bound, or below 2^-20 > 10^-6
    }
    const std::uint64_t m = (meret & 0x7FFFFFu) | (1u << 23);
    static constexpr int tizedesek[] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 5, 5, 5};
    static constexpr std::uint64_t tizhatvany[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    const int k = s < 20 ? tizedesek[s] : 6;
    const std::uint64_t hatvany = tizhatvany[k];
    // In units of 10^-k * 2^-s, x is m * 10^k and its neighbours lie 10^k away, the one below
    // half that at a power of two. A decimal rounds to x when it lies less than half that step
    // from x, or just half when m is even, as ties go to the even neighbour.
    const std::uint64_t mk = m * hatvany; // below 2^44
    const std::uint64_t egy = std::uint64_t{1} << s;
    const std::uint64_t felette = mk & (egy - 1); // how far x lies above the decimal below it
    const std::uint64_t paratlan = m & 1;
    const bool lent = (m == (1u << 23) ? 4 : 2) * felette + paratlan <= hatvany;
    const bool fent = 2 * (egy - felette) + paratlan <= hatvany;
    if (!lent && !fent) {
        return false;
    }
    static constexpr std::int64_t szorzo[] = {1000000, 100000, 10000, 1000, 100, 10, 1};
    d = static_cast<std::int64_t>((mk >> s) + (lent ? 0 : 1)) * szorzo[k];
    d = (b & elojelbit) != 0 ? -d : d;
    return true;
}

float PontosAtlag(const std::vector<float>& sor, float mi, float ma)
{
    bool negativ = false;
    std::uint32_t b = 0;
    if (!EgeszAtlag(sor, mi, ma, 6, negativ, b) && !EgeszAtlag(sor, mi, ma, 9, negativ, b)) {
        b = SzelesAtlag(sor, mi, ma, negativ);
    }
    return Lebego(b | (negativ && b != 0 ? elojelbit : 0));
}
