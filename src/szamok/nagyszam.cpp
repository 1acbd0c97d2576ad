/*
 * Does schoolbook arithmetic on fixed arrays of 32-bit limbs, with 64-bit intermediates for the
 * carries. Limbs at hossz and above hold no meaningful value, so the loops read them as zero.
 * Results are trimmed of leading zero limbs, because comparison and bit length trust the top limb.
 * The division is built from the shifts, comparison and subtraction here, and the table of powers
 * from repeated multiplication.
 */
#include "szamok/nagyszam.h"

#include "szamok/lebego.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

namespace szamok {

namespace {

// Drops the leading zero limbs of a.
void Levag(Nagyszam& a)
{
    while (a.hossz > 0 && a.jegy[a.hossz - 1] == 0) {
        a.hossz--;
    }
}

// a becomes a / 2, rounded down.
void FelezLe(Nagyszam& a)
{
    // Goes upwards, so that limb k + 1 is still unshifted when its low bit moves down.
    for (int k = 0; k < a.hossz; k++) {
        const std::uint32_t felso = k + 1 < a.hossz ? a.jegy[k + 1] : 0;
        a.jegy[k] = (a.jegy[k] >> 1) | (felso << 31);
    }
    if (a.hossz > 0 && a.jegy[a.hossz - 1] == 0) {
        a.hossz--;
    }
}

} // namespace

Nagyszam Egesz(std::uint64_t x)
{
    Nagyszam a;
    a.jegy[0] = static_cast<std::uint32_t>(x);
    a.jegy[1] = static_cast<std::uint32_t>(x >> 32);
    a.hossz = a.jegy[1] != 0 ? 2 : a.jegy[0] != 0 ? 1 : 0;
    return a;
}

void Szoroz(Nagyszam& a, std::uint32_t m, std::uint32_t c)
{
    std::uint64_t atvitel = c;
    for (int k = 0; k < a.hossz; k++) {
        // Cannot overflow: (2^32 - 1)^2 + (2^32 - 1) is below 2^64.
        const std::uint64_t x = std::uint64_t{a.jegy[k]} * m + atvitel;
        a.jegy[k] = static_cast<std::uint32_t>(x);
        atvitel = x >> 32;
    }
    if (atvitel != 0) {
        assert(a.hossz < kapacitas);
        a.jegy[a.hossz++] = static_cast<std::uint32_t>(atvitel);
    }
    Levag(a);
}

void SzorzatotHozzaad(Nagyszam& a, const Nagyszam& b, std::uint32_t m)
{
    std::uint64_t atvitel = 0;
    int k = 0;
    // Past b's limbs it goes on just while a carry runs through a; a's higher limbs stay as they
    // are.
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
    Levag(a);
}

Nagyszam Szorozva(const Nagyszam& a, std::uint64_t m)
{
    Nagyszam c; // m taken in two 32-bit halves
    SzorzatotHozzaad(c, a, static_cast<std::uint32_t>(m >> 32));
    BalraTol(c, 32);
    SzorzatotHozzaad(c, a, static_cast<std::uint32_t>(m));
    return c;
}

int Hasonlit(const Nagyszam& a, const Nagyszam& b)
{
    // With no leading zero limbs, the longer number is the greater.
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

void Kivon(Nagyszam& a, const Nagyszam& b)
{
    std::uint32_t kolcson = 0;
    for (int k = 0; k < a.hossz && (k < b.hossz || kolcson != 0); k++) {
        // In 64 bits, as a limb of 2^32 - 1 plus the borrow would wrap to 0.
        const std::uint64_t y = std::uint64_t{k < b.hossz ? b.jegy[k] : 0} + kolcson;
        kolcson = a.jegy[k] < y ? 1 : 0;
        a.jegy[k] = static_cast<std::uint32_t>(a.jegy[k] - y);
    }
    Levag(a);
}

int Bithossz(const Nagyszam& a)
{
    return a.hossz == 0 ? 0 : 32 * (a.hossz - 1) + Bithossz(a.jegy[a.hossz - 1]);
}

void BalraTol(Nagyszam& a, int k)
{
    if (a.hossz == 0) {
        return;
    }
    const int limbek = k / 32;
    const int bitek = k % 32;
    assert(Bithossz(a) + k <= 32 * kapacitas);
    const int uj = (Bithossz(a) + k + 31) / 32;
    // From the top down, since each limb is made from limbs at or below its own place, not yet
    // overwritten.
    for (int j = uj; j-- > 0;) {
        const int forras = j - limbek;
        const std::uint32_t felso = forras >= 0 && forras < a.hossz ? a.jegy[forras] : 0;
        const std::uint32_t also = forras >= 1 && forras - 1 < a.hossz ? a.jegy[forras - 1] : 0;
        // Whole-limb shifts are apart because a 32-bit shift by 32 is undefined.
        a.jegy[j] = bitek == 0 ? felso : (felso << bitek) | (also >> (32 - bitek));
    }
    a.hossz = uj;
}

std::uint64_t Hanyados(Nagyszam a, Nagyszam b, int bitek, int& kitevo, bool& maradek)
{
    // Scaled by 2^-kitevo, a / b lies above 2^(bitek - 2) and below 2^bitek.
    kitevo = (Bithossz(a) - Bithossz(b)) - (bitek - 1);
    // Scales one side so that a has bitek - 1 more bits than b. For 7 / 2 with bitek 4, kitevo is
    // -2 and a becomes 28; b then starts at 16, and subtracting 16, 8 and 4 gives q = 14, that is
    // 14 / 4 = 3.5 with no remainder.
    BalraTol(kitevo < 0 ? a : b, kitevo < 0 ? -kitevo : kitevo);
    BalraTol(b, bitek - 1);
    std::uint64_t q = 0;
    for (int j = bitek - 1; j >= 0; j--) {
        if (Hasonlit(a, b) >= 0) {
            Kivon(a, b);
            q |= std::uint64_t{1} << j;
        }
        // Exact until the halving after j = 0, whose result is not used.
        FelezLe(b);
    }
    maradek = a.hossz != 0;
    return q;
}

const Nagyszam& Tizhatvany(int k)
{
    // Built on the first call; the reference returned stays valid until the program's statics are
    // destroyed.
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

} // namespace szamok
