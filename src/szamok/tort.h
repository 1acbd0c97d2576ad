// Exact rational numbers of any size, for the totals of a contest's parts: each part's exact
// score times an exact decimal factor, added, compared and rounded with no error at all.
#ifndef PONTOZAS_TORT_H
#define PONTOZAS_TORT_H

#include "szamok/atlag.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace szamok {

// Limbs of a natural number, least significant first, with no leading zero limb: zero has none.
using Limbek = std::vector<std::uint32_t>;

// The rational szamlalo / nevezo, negative where negativ; nevezo is not zero, and zero is never
// negative. The functions below give it in its lowest terms where nevezo is of one limb.
struct Tort {
    bool negativ = false;
    Limbek szamlalo;
    Limbek nevezo = {1};
};

// The exact sum s over n, as the exact mean of marks is; n is not zero.
Tort Hanyadosa(const SzelesOsszeg& s, std::uint64_t n);
// egesz * 10^-tizedesek over n, as a sum of marks in millionths over their number; n is not
// zero, 0 <= tizedesek <= 18.
Tort Hanyadosa(std::int64_t egesz, int tizedesek, std::uint64_t n);

// The decimal egesz * 10^-tizedesek, as a factor is written; 0 <= tizedesek <= 18.
Tort Tizedestort(std::int64_t egesz, int tizedesek);

// Sets t to the decimal that text is: digits, with one decimal point among them or none, 18
// digits at most, as a factor is written; false for anything else.
bool Tizedesbol(std::string_view text, Tort& t);

Tort Osszeg(const Tort& a, const Tort& b);
Tort Szorzat(const Tort& a, const Tort& b);

// a roughly, within a relative 2^-49; infinite or NaN beyond a double's range.
double Kozelitve(const Tort& a);

// -1, 0 or 1 as a is below, equal to or above b.
int Hasonlit(const Tort& a, const Tort& b);
// The same, given ka and kb, Kozelitve(a) and Kozelitve(b), which spare the products where they
// tell a and b apart.
int Hasonlit(const Tort& a, const Tort& b, double ka, double kb);

// a rounded to tizedesek decimals, halves away from zero, as sports round their scores.
Tort Kerekitve(const Tort& a, int tizedesek);

// a as the scorer writes a float, to jegyek significant digits (jegyek >= 1), halves away from
// zero: without trailing zeros, and with an exponent (e+06, e-05) where it is 10^jegyek or more,
// or below 10^-4.
std::string Jegyekkel(const Tort& a, int jegyek);

// a rounded to tizedesek decimals (tizedesek >= 0), halves away from zero, and written with all of
// them, as a sport's results show its points: 12.50, -0.25; no minus sign on a zero.
std::string Tizedesekkel(const Tort& a, int tizedesek);

} // namespace szamok

#endif
