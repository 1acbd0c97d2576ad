// Natural numbers wider than 64 bits, for the rare marks and rows that 64 bits cannot hold
// exactly. Without the heap: each has room for a fixed number of 32-bit limbs.
#ifndef PONTOZAS_NAGYSZAM_H
#define PONTOZAS_NAGYSZAM_H

#include <array>
#include <cstdint>

namespace szamok {

// Room for 640 bits: the users tie what they need to it.
constexpr int kapacitas = 20;

// The largest power of ten that Tizhatvany gives.
constexpr int legnagyobbtizes = 166;

// Limbs least significant first; no leading zero limb.
struct Nagyszam {
    std::array<std::uint32_t, kapacitas> jegy;
    int hossz = 0;
};

// An upper bound on the bits of 10^k: 3.322 > log2(10).
constexpr int TizBitjei(int k)
{
    return (k * 3322 + 999) / 1000;
}
static_assert(TizBitjei(legnagyobbtizes) <= 32 * kapacitas);

Nagyszam Egesz(std::uint64_t x);

// a becomes a * m + c.
void Szoroz(Nagyszam& a, std::uint32_t m, std::uint32_t c = 0);

// a becomes a + b * m.
void SzorzatotHozzaad(Nagyszam& a, const Nagyszam& b, std::uint32_t m);

// a * m, m of up to 64 bits.
Nagyszam Szorozva(const Nagyszam& a, std::uint64_t m);

// -1, 0 or 1 as a is below, equal to or above b.
int Hasonlit(const Nagyszam& a, const Nagyszam& b);

// a becomes a - b; needs a >= b.
void Kivon(Nagyszam& a, const Nagyszam& b);

int Bithossz(const Nagyszam& a);

// a becomes a * 2^k.
void BalraTol(Nagyszam& a, int k);

// Returns q and sets kitevo and maradek so that a / b = (q + f) * 2^kitevo with 0 <= f < 1,
// maradek = (f > 0), and 2^(bitek - 2) <= q < 2^bitek. Needs a, b > 0 and 2 <= bitek <= 64.
std::uint64_t Hanyados(Nagyszam a, Nagyszam b, int bitek, int& kitevo, bool& maradek);

// 10^k, for 0 <= k <= legnagyobbtizes, from a table built once.
const Nagyszam& Tizhatvany(int k);

} // namespace szamok

#endif
