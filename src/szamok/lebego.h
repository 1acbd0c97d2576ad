// The float format, IEEE single precision: its fields and bounds, the powers of ten that 64 bits
// hold, and the rounding of an exact value to a float. All in integers, so that no
// floating-point unit, rounding mode or C library decides a result.
#ifndef PONTOZAS_LEBEGO_H
#define PONTOZAS_LEBEGO_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

namespace szamok {

static_assert(std::numeric_limits<float>::is_iec559 && sizeof(float) == 4,
              "marks and scores are IEEE single-precision floats");

// A finite float is (-1)^s * m * 2^e. Its bits are the sign, the exponent field and the fraction
// field; a normal float's m has a hidden leading bit above the fraction.
constexpr int tortbitek = 23;                            // the fraction field
constexpr int jegybitek = tortbitek + 1;                 // m, with the hidden bit
constexpr int mezobitek = 8;                             // the exponent field
constexpr int eltolas = (1 << (mezobitek - 1)) - 1;      // the exponent field's bias, 127
constexpr int legkisebbkitevo = 1 - eltolas - tortbitek; // e of the subnormals
constexpr int legnagyobbkitevo = eltolas - tortbitek;    // e of the largest floats
constexpr std::uint32_t rejtettbit = std::uint32_t{1} << tortbitek;
constexpr std::uint32_t tortmaszk = rejtettbit - 1;
constexpr std::uint32_t elojelbit = std::uint32_t{1} << (tortbitek + mezobitek);
constexpr std::uint32_t vegtelen = ((std::uint32_t{1} << mezobitek) - 1) << tortbitek;
static_assert(legkisebbkitevo == -149 && legnagyobbkitevo == 104 && vegtelen == 0x7F800000u);
static_assert(jegybitek == std::numeric_limits<float>::digits);

inline std::uint32_t Bitek(float x)
{
    std::uint32_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

inline float Lebego(std::uint32_t b)
{
    float x;
    std::memcpy(&x, &b, sizeof x);
    return x;
}

// Sets m and e to the float of bits b without its sign, m * 2^e; b must not be infinite or NaN.
inline void Felbont(std::uint32_t b, std::uint32_t& m, int& e)
{
    const int mezo = static_cast<int>((b & ~elojelbit) >> tortbitek);
    m = (b & tortmaszk) | (mezo == 0 ? 0 : rejtettbit);
    e = (mezo == 0 ? 1 : mezo) + legkisebbkitevo - 1;
}

// The powers of ten that 64 bits hold: 10^19 < 2^64 < 10^20.
constexpr std::size_t tizesszam = 20;
constexpr std::array<std::uint64_t, tizesszam> Tizesek()
{
    std::array<std::uint64_t, tizesszam> t{};
    t[0] = 1;
    for (std::size_t k = 1; k < tizesszam; k++) {
        t[k] = t[k - 1] * 10;
    }
    return t;
}
constexpr std::array<std::uint64_t, tizesszam> tizesek = Tizesek();
static_assert(tizesek[tizesszam - 1] / 10 == tizesek[tizesszam - 2] &&
              UINT64_MAX / 10 < tizesek[tizesszam - 1]);

// The number of bits of q: 0 for 0.
inline int Bithossz(std::uint64_t q)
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

// The 128-bit product of a and b, in two halves.
inline void Szorzat(std::uint64_t a, std::uint64_t b, std::uint64_t& felso, std::uint64_t& also)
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

// The bits of the positive float nearest to q * 2^kitevo, ties to even. maradek tells that the
// exact value lies above q * 2^kitevo, by less than 2^kitevo, which decides halfway cases. Needs
// q >= 2^(jegybitek + 1), so that at least two bits below the result's last one are seen.
std::uint32_t Kerekit(std::uint64_t q, int kitevo, bool maradek);

} // namespace szamok

#endif
