#include "szamok/atlag.h"

#include "szamok/lebego.h"
#include "szamok/nagyszam.h"
#include "szamok/rovid.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace szamok {

// A row whose marks' shortest decimals are whole millionths of size below 2^meretbitek, as
// judges' marks are, is summed in 64 bits, the decimals from the quick route alone. Any other
// row takes each mark's shortest decimal once: in billionths in 64 bits while they serve, then
// in wide integers at the scale 10^-skala.

namespace {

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

// Wide sums are held in units of 10^-skala: the last digit of a float's shortest decimal is
// never below 10^-45, as a step of 10^-45 is shorter than that between any two floats. A float
// is below 10^39, and a row shorter than 2^64.
constexpr int skala = 45;
constexpr int felsonagysag = 39;
static_assert(1e39L > 0x1p128L && 1e-45L < 0x1p-149L);
static_assert(felsonagysag + skala <= legnagyobbtizes &&
              32 * kapacitas >= TizBitjei(felsonagysag + skala) + 64 + 1);
// Comparing two means multiplies such a sum by a row's length and adds two products.
static_assert(32 * kapacitas >= TizBitjei(felsonagysag + skala) + 64 + 64 + 1);

// The bits of the nearest float to the size of p / (n * 10^tizedesek), and its sign; n is at
// most the row's length.
std::uint32_t EgeszHanyados(std::int64_t p, std::size_t n, int tizedesek, bool& negativ)
{
    negativ = p < 0;
    if (p == 0) {
        return 0;
    }
    // p / (n * 10^t) = p / (n * 5^t) * 2^-t, long division 24 bits at a time, until the quotient
    // has at least jegybitek + 2 bits.
    std::uint64_t oszto = n;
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
    return Kerekit(q, kitevo, r != 0);
}

// What a row's sum leaves out: none, or marks of the row itself.
using Kihagyva = std::initializer_list<float>;

// The row less ki, over n, summed in millionths from the quick route; false when a mark takes
// another route, or the row is too long.
bool GyorsAtlag(const std::vector<float>& sor, Kihagyva ki, std::size_t n, bool& negativ,
                std::uint32_t& b)
{
    if (sor.size() > Sorhatar(6)) {
        return false;
    }
    std::int64_t p = 0;
    for (float x : sor) {
        std::int64_t d = 0;
        if (!GyorsTizedes(x, d)) {
            return false;
        }
        p += d;
    }
    for (float x : ki) {
        std::int64_t d = 0;
        GyorsTizedes(x, d); // a mark of the row: the quick route took it
        p -= d;
    }
    b = EgeszHanyados(p, n, 6, negativ);
    return true;
}

// Adds (-1)^negativ * jegyek * 10^kitevo.
void Hozzaad(SzelesOsszeg& s, bool negativ, std::uint64_t jegyek, int kitevo)
{
    SzorzatotHozzaad(negativ ? s.negativok : s.pozitivok,
                     Szorozva(Tizhatvany(kitevo + skala), jegyek), 1);
}

void Hozzaad(SzelesOsszeg& s, const Rovid& r, bool kivonva)
{
    Hozzaad(s, r.negativ != kivonva, r.jegyek, r.kitevo);
}

// The bits of the nearest float to the size of s over n, and the sign.
std::uint32_t SzelesHanyados(const SzelesOsszeg& s, std::uint64_t n, bool& negativ)
{
    const int elojel = Hasonlit(s.pozitivok, s.negativok);
    negativ = elojel < 0;
    if (elojel == 0) {
        return 0;
    }
    Nagyszam a = negativ ? s.negativok : s.pozitivok;
    Kivon(a, negativ ? s.pozitivok : s.negativok);
    const Nagyszam b = Szorozva(Tizhatvany(skala), n);
    int kitevo = 0;
    bool maradek = false;
    const std::uint64_t q = Hanyados(a, b, jegybitek + 3, kitevo, maradek);
    return Kerekit(q, kitevo, maradek);
}

// The row less ki, over n, with each mark's shortest decimal taken once: summed in billionths
// while they serve, then in wide integers.
std::uint32_t RovidAtlag(const std::vector<float>& sor, Kihagyva ki, std::size_t n, bool& negativ)
{
    bool egesz = sor.size() <= Sorhatar(9);
    std::int64_t p = 0;
    SzelesOsszeg s;
    for (float x : sor) {
        const Rovid r = Legrovidebb(x);
        std::int64_t d = 0;
        if (egesz && Egysegekben(r, x, 9, d)) {
            p += d;
            continue;
        }
        if (egesz) {
            // From here on in wide integers, with what was summed so far.
            egesz = false;
            Hozzaad(s, p < 0, p < 0 ? 0 - static_cast<std::uint64_t>(p) : p, -9);
        }
        Hozzaad(s, r.negativ, r.jegyek, r.kitevo);
    }
    for (float x : ki) {
        const Rovid r = Legrovidebb(x);
        std::int64_t d = 0;
        if (egesz) {
            Egysegekben(r, x, 9, d); // a mark of the row: whole billionths
            p -= d;
        } else {
            Hozzaad(s, r, true);
        }
    }
    return egesz ? EgeszHanyados(p, n, 9, negativ) : SzelesHanyados(s, n, negativ);
}

float Hanyados(const std::vector<float>& sor, Kihagyva ki, std::size_t n)
{
    bool negativ = false;
    std::uint32_t b = 0;
    if (!GyorsAtlag(sor, ki, n, negativ, b)) {
        b = RovidAtlag(sor, ki, n, negativ);
    }
    return Lebego(b | (negativ && b != 0 ? elojelbit : 0));
}

} // namespace

float PontosAtlag(const std::vector<float>& sor, float mi, float ma)
{
    return Hanyados(sor, {mi, ma}, sor.size() - 2);
}

float PontosHanyados(const std::vector<float>& tagok, std::size_t oszto)
{
    return Hanyados(tagok, {}, oszto);
}

SzelesOsszeg Osszegezve(const std::vector<float>& sor)
{
    SzelesOsszeg s;
    for (float x : sor) {
        Hozzaad(s, Legrovidebb(x), false);
    }
    return s;
}

bool MilliomodOsszeg(const std::vector<float>& sor, std::int64_t& osszeg)
{
    osszeg = 0;
    if (sor.size() > Sorhatar(6)) {
        return false;
    }
    for (float x : sor) {
        std::int64_t d = 0;
        if (!GyorsTizedes(x, d)) {
            return false;
        }
        osszeg += d;
    }
    return true;
}

SzelesOsszeg Szorozva(const SzelesOsszeg& s, std::uint64_t m)
{
    return {Szorozva(s.pozitivok, m), Szorozva(s.negativok, m)};
}

void Hozzaad(SzelesOsszeg& a, const SzelesOsszeg& b)
{
    SzorzatotHozzaad(a.pozitivok, b.pozitivok, 1);
    SzorzatotHozzaad(a.negativok, b.negativok, 1);
}

float PontosHanyados(const SzelesOsszeg& s, std::uint64_t n)
{
    bool negativ = false;
    const std::uint32_t b = SzelesHanyados(s, n, negativ);
    return Lebego(b | (negativ && b != 0 ? elojelbit : 0));
}

int AtlagotHasonlit(const SzelesOsszeg& a, std::size_t n, const SzelesOsszeg& b, std::size_t m)
{
    // a / n against b / m, as a * m against b * m with each side's negative terms moved across.
    Nagyszam bal = Szorozva(a.pozitivok, m);
    SzorzatotHozzaad(bal, Szorozva(b.negativok, n), 1);
    Nagyszam jobb = Szorozva(b.pozitivok, n);
    SzorzatotHozzaad(jobb, Szorozva(a.negativok, m), 1);
    return Hasonlit(bal, jobb);
}

} // namespace szamok
