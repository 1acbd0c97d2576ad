#include "szamok/tort.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <utility>

namespace szamok {

namespace {

constexpr int limbbitek = 32;
constexpr int skala = 45; // SzelesOsszeg's unit is 10^-skala

void Levag(Limbek& a)
{
    while (!a.empty() && a.back() == 0) {
        a.pop_back();
    }
}

Limbek Limbekbol(std::uint64_t x)
{
    Limbek a = {static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(x >> limbbitek)};
    Levag(a);
    return a;
}

Limbek Limbekbol(const Nagyszam& x)
{
    return Limbek(x.jegy.begin(), x.jegy.begin() + x.hossz);
}

int Meret(const Limbek& a, const Limbek& b)
{
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    for (std::size_t k = a.size(); k-- > 0;) {
        if (a[k] != b[k]) {
            return a[k] < b[k] ? -1 : 1;
        }
    }
    return 0;
}

Limbek Plusz(const Limbek& a, const Limbek& b)
{
    Limbek c(std::max(a.size(), b.size()) + 1, 0);
    std::uint64_t atvitel = 0;
    for (std::size_t k = 0; k + 1 < c.size(); k++) {
        const std::uint64_t x = atvitel + (k < a.size() ? a[k] : 0) + (k < b.size() ? b[k] : 0);
        c[k] = static_cast<std::uint32_t>(x);
        atvitel = x >> limbbitek;
    }
    c.back() = static_cast<std::uint32_t>(atvitel);
    Levag(c);
    return c;
}

// a - b; needs a >= b.
Limbek Minusz(const Limbek& a, const Limbek& b)
{
    Limbek c = a;
    std::uint64_t kolcson = 0;
    for (std::size_t k = 0; k < c.size(); k++) {
        const std::uint64_t y = (k < b.size() ? b[k] : 0) + kolcson;
        kolcson = c[k] < y ? 1 : 0;
        c[k] = static_cast<std::uint32_t>((std::uint64_t{c[k]} + (kolcson << limbbitek)) - y);
    }
    Levag(c);
    return c;
}

Limbek Szor(const Limbek& a, const Limbek& b)
{
    Limbek c(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < a.size(); i++) {
        std::uint64_t atvitel = 0;
        for (std::size_t j = 0; j < b.size(); j++) {
            const std::uint64_t x = std::uint64_t{a[i]} * b[j] + c[i + j] + atvitel;
            c[i + j] = static_cast<std::uint32_t>(x);
            atvitel = x >> limbbitek;
        }
        c[i + b.size()] = static_cast<std::uint32_t>(atvitel);
    }
    Levag(c);
    return c;
}

// The powers of ten up to this are kept, made once; beyond it they are multiplied out.
constexpr int kesz_tizesek = 96;

Limbek Tizes(int k)
{
    static const std::vector<Limbek> hatvanyok = [] {
        std::vector<Limbek> h = {{1}};
        for (int j = 1; j <= kesz_tizesek; j++) {
            h.push_back(Szor(h.back(), {10}));
        }
        return h;
    }();
    if (k <= kesz_tizesek) {
        return hatvanyok[static_cast<std::size_t>(k)];
    }
    return Szor(hatvanyok.back(), Tizes(k - kesz_tizesek));
}

std::size_t Bitek(const Limbek& a)
{
    std::size_t n = a.size() * limbbitek;
    for (std::uint32_t felso = a.empty() ? 0 : a.back(); n > 0 && (felso >> 31) == 0; felso <<= 1) {
        n--;
    }
    return n;
}

bool Bit(const Limbek& a, std::size_t k)
{
    return ((a[k / limbbitek] >> (k % limbbitek)) & 1) != 0;
}

// a becomes a / d rounded down; returns the remainder. d is not zero.
std::uint32_t Oszt(Limbek& a, std::uint32_t d)
{
    std::uint64_t maradek = 0;
    for (std::size_t k = a.size(); k-- > 0;) {
        const std::uint64_t x = (maradek << limbbitek) | a[k];
        a[k] = static_cast<std::uint32_t>(x / d);
        maradek = x % d;
    }
    Levag(a);
    return static_cast<std::uint32_t>(maradek);
}

// Whether r, of one limb more than b and maybe leading zero limbs, is at least b.
bool Legalabb(const Limbek& r, const Limbek& b)
{
    if (r.back() != 0) {
        return true;
    }
    for (std::size_t k = b.size(); k-- > 0;) {
        if (r[k] != b[k]) {
            return r[k] > b[k];
        }
    }
    return true;
}

// r becomes r - b, in place; r >= b, and r has at least as many limbs.
void Levon(Limbek& r, const Limbek& b)
{
    std::uint64_t kolcson = 0;
    for (std::size_t k = 0; k < r.size(); k++) {
        const std::uint64_t y = (k < b.size() ? b[k] : 0) + kolcson;
        kolcson = r[k] < y ? 1 : 0;
        r[k] = static_cast<std::uint32_t>((std::uint64_t{r[k]} + (kolcson << limbbitek)) - y);
    }
}

// a / b rounded down, and the remainder in maradek; b is not zero. By a single limb at once,
// else bit by bit in place, which is plenty for the few hundred bits of a contest's totals.
Limbek Per(const Limbek& a, const Limbek& b, Limbek& maradek)
{
    if (b.size() == 1) {
        Limbek q = a;
        maradek = Limbekbol(Oszt(q, b[0]));
        return q;
    }
    Limbek q(a.size(), 0);
    maradek.assign(b.size() + 1, 0);
    for (std::size_t k = Bitek(a); k-- > 0;) {
        std::uint32_t be = Bit(a, k) ? 1 : 0; // maradek = 2 maradek + the bit
        for (std::uint32_t& l : maradek) {
            const std::uint32_t ki = l >> (limbbitek - 1);
            l = (l << 1) | be;
            be = ki;
        }
        if (Legalabb(maradek, b)) {
            Levon(maradek, b);
            q[k / limbbitek] |= std::uint32_t{1} << (k % limbbitek);
        }
    }
    Levag(maradek);
    Levag(q);
    return q;
}

// a roughly, within a relative 2^-50: its top three limbs; infinite beyond a double's range.
double Nagysaga(const Limbek& a)
{
    constexpr double limb = 4294967296.0; // 2^limbbitek
    const std::size_t n = a.size();
    if (n < 3) {
        return n == 0 ? 0.0 : n == 1 ? a[0] : a[1] * limb + a[0];
    }
    const double x = (a[n - 1] * limb + a[n - 2]) * limb + a[n - 3];
    return n == 3 ? x : std::ldexp(x, limbbitek * static_cast<int>(n - 3));
}

// The digits of a in decimal, "0" for zero: nine at a time.
std::string Decimalisan(Limbek a)
{
    constexpr std::uint32_t milliard = 1000000000;
    std::string s;
    do {
        std::uint32_t kilenc = Oszt(a, milliard);
        for (int k = 0; k < 9 && (kilenc != 0 || !a.empty()); k++) {
            s += static_cast<char>('0' + kilenc % 10);
            kilenc /= 10;
        }
    } while (!a.empty());
    return s.empty() ? "0" : std::string(s.rbegin(), s.rend());
}

// |a| * 10^k rounded to a whole number, halves away from zero (k may be negative).
Limbek KerekEgesz(const Tort& a, int k)
{
    const Limbek szamlalo = k >= 0 ? Szor(a.szamlalo, Tizes(k)) : a.szamlalo;
    const Limbek nevezo = k >= 0 ? a.nevezo : Szor(a.nevezo, Tizes(-k));
    // floor((2n + d) / 2d)
    const Limbek ketszeres = Plusz(nevezo, nevezo);
    Limbek maradek;
    return Per(Plusz(Plusz(szamlalo, szamlalo), nevezo), ketszeres, maradek);
}

// t in its lowest terms where its denominator is of one limb, as a contest's figures are: equal
// figures are then alike, limb for limb, and their sums keep small denominators.
void Egyszerusit(Tort& t)
{
    if (t.nevezo.size() != 1 || t.nevezo[0] == 1) {
        return;
    }
    Limbek q = t.szamlalo;
    std::uint32_t a = Oszt(q, t.nevezo[0]);
    std::uint32_t b = t.nevezo[0];
    while (a != 0) { // Euclid: b becomes the greatest common divisor
        b %= a;
        std::swap(a, b);
    }
    if (b > 1) {
        Oszt(t.szamlalo, b);
        Oszt(t.nevezo, b);
    }
}

// a to jegyek significant digits, as Jegyekkel writes it, where 10^x <= |a| < 10^(x+1).
std::string Leirva(const Tort& a, int jegyek, int x)
{
    std::string d = Decimalisan(KerekEgesz(a, jegyek - 1 - x));
    if (static_cast<int>(d.size()) > jegyek) { // rounded up to the next power of ten
        x++;
        d.pop_back();
    }
    const bool hatvanyos = x < -4 || x >= jegyek;
    std::string s;
    if (hatvanyos) {
        s = d.substr(0, 1) + "." + d.substr(1);
    } else if (x >= 0) {
        s = d.substr(0, static_cast<std::size_t>(x) + 1) + "." +
            d.substr(static_cast<std::size_t>(x) + 1);
    } else {
        s = "0." + std::string(static_cast<std::size_t>(-x - 1), '0') + d;
    }
    while (s.back() == '0') {
        s.pop_back();
    }
    if (s.back() == '.') {
        s.pop_back();
    }
    if (hatvanyos) {
        const int e = std::abs(x);
        s += std::string(x < 0 ? "e-" : "e+") + (e < 10 ? "0" : "") + std::to_string(e);
    }
    return (a.negativ ? "-" : "") + s;
}

} // namespace

Tort Hanyadosa(const SzelesOsszeg& s, std::uint64_t n)
{
    const Limbek pozitiv = Limbekbol(s.pozitivok);
    const Limbek negativ = Limbekbol(s.negativok);
    Tort t;
    t.negativ = Meret(pozitiv, negativ) < 0;
    t.szamlalo = t.negativ ? Minusz(negativ, pozitiv) : Minusz(pozitiv, negativ);
    // The tens of the sum's unit cancel as far as they go, nine at a time first, so that a total
    // of many parts keeps small numbers.
    int tizesek = skala;
    for (const auto& [lepes, oszto] : {std::pair<int, std::uint32_t>{9, 1000000000}, {1, 10}}) {
        for (Limbek q = t.szamlalo; tizesek >= lepes && !q.empty() && Oszt(q, oszto) == 0;
             tizesek -= lepes) {
            t.szamlalo = q;
        }
    }
    t.nevezo = Szor(Limbekbol(n), Tizes(tizesek));
    Egyszerusit(t);
    return t;
}

Tort Hanyadosa(std::int64_t egesz, int tizedesek, std::uint64_t n)
{
    std::uint64_t meret = egesz < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(egesz)
                                    : static_cast<std::uint64_t>(egesz);
    for (; tizedesek > 0 && meret % 10 == 0; tizedesek--) {
        meret /= 10; // zero loses every ten
    }
    Tort t;
    t.negativ = egesz < 0;
    t.szamlalo = Limbekbol(meret);
    t.nevezo = Szor(Limbekbol(n), Tizes(tizedesek));
    Egyszerusit(t);
    return t;
}

Tort Tizedestort(std::int64_t egesz, int tizedesek)
{
    Tort t;
    t.negativ = egesz < 0;
    const std::uint64_t meret = egesz < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(egesz)
                                          : static_cast<std::uint64_t>(egesz);
    t.szamlalo = Limbekbol(meret);
    t.nevezo = Tizes(tizedesek);
    Egyszerusit(t);
    return t;
}

bool Tizedesbol(std::string_view text, Tort& t)
{
    constexpr int legtobb_jegy = 18; // as many as an std::int64_t holds
    std::int64_t egesz = 0;
    int jegyek = 0;
    int tizedesek = -1; // none before the point
    for (char c : text) {
        if (c == '.' && tizedesek < 0) {
            tizedesek = 0;
            continue;
        }
        if (c < '0' || c > '9' || ++jegyek > legtobb_jegy) {
            return false;
        }
        egesz = egesz * 10 + (c - '0');
        tizedesek += tizedesek >= 0 ? 1 : 0;
    }
    t = Tizedestort(egesz, std::max(tizedesek, 0));
    return jegyek > 0 && tizedesek != 0;
}

Tort Osszeg(const Tort& a, const Tort& b)
{
    // Over a common denominator, which equal ones already are.
    const bool kozos = a.nevezo == b.nevezo;
    const Limbek x = kozos ? a.szamlalo : Szor(a.szamlalo, b.nevezo);
    const Limbek y = kozos ? b.szamlalo : Szor(b.szamlalo, a.nevezo);
    Tort t;
    t.nevezo = kozos ? a.nevezo : Szor(a.nevezo, b.nevezo);
    if (a.negativ == b.negativ) {
        t.szamlalo = Plusz(x, y);
        t.negativ = a.negativ && !t.szamlalo.empty();
    } else {
        const bool x_nagyobb = Meret(x, y) >= 0;
        t.szamlalo = x_nagyobb ? Minusz(x, y) : Minusz(y, x);
        t.negativ = (x_nagyobb ? a.negativ : b.negativ) && !t.szamlalo.empty();
    }
    Egyszerusit(t);
    return t;
}

Tort Szorzat(const Tort& a, const Tort& b)
{
    Tort t;
    t.szamlalo = Szor(a.szamlalo, b.szamlalo);
    t.nevezo = Szor(a.nevezo, b.nevezo);
    t.negativ = a.negativ != b.negativ && !t.szamlalo.empty();
    Egyszerusit(t);
    return t;
}

int Hasonlit(const Tort& a, const Tort& b)
{
    return Hasonlit(a, b, Kozelitve(a), Kozelitve(b));
}

int Hasonlit(const Tort& a, const Tort& b, double ka, double kb)
{
    if (a.negativ != b.negativ) {
        return a.negativ ? -1 : 1;
    }
    // Sizes far enough apart that the rough ones tell them apart need no products.
    constexpr int biztos = -40;
    const double x = std::abs(ka);
    const double y = std::abs(kb);
    const bool messze = std::isfinite(x) && std::isfinite(y) &&
                        std::abs(x - y) > std::ldexp(std::max(x, y), biztos);
    const int meret = messze ? (x < y ? -1 : 1)
                      : a.nevezo == b.nevezo
                          ? Meret(a.szamlalo, b.szamlalo)
                          : Meret(Szor(a.szamlalo, b.nevezo), Szor(b.szamlalo, a.nevezo));
    return a.negativ ? -meret : meret;
}

double Kozelitve(const Tort& a)
{
    const double x = Nagysaga(a.szamlalo) / Nagysaga(a.nevezo);
    return a.negativ ? -x : x;
}

Tort Kerekitve(const Tort& a, int tizedesek)
{
    Tort t;
    t.szamlalo = KerekEgesz(a, tizedesek);
    t.nevezo = Tizes(tizedesek);
    t.negativ = a.negativ && !t.szamlalo.empty();
    Egyszerusit(t);
    return t;
}

std::string Jegyekkel(const Tort& a, int jegyek)
{
    if (a.szamlalo.empty()) {
        return "0";
    }
    // The decimal exponent x of |a|, 10^x <= |a| < 10^(x+1): from its rough size where that is
    // not near a power of ten, else from the digits of its whole part, or of |a| scaled up until
    // it has one.
    constexpr double hatvany_kozel = 1e-9;
    const double lg = std::log10(std::abs(Kozelitve(a)));
    if (std::isfinite(lg) && std::abs(lg - std::round(lg)) > hatvany_kozel) {
        return Leirva(a, jegyek, static_cast<int>(std::floor(lg)));
    }
    Limbek maradek;
    const Limbek egesz = Per(a.szamlalo, a.nevezo, maradek);
    int x = static_cast<int>(Decimalisan(egesz).size()) - 1;
    if (egesz.empty()) {
        x = -1;
        while (Per(Szor(a.szamlalo, Tizes(-x)), a.nevezo, maradek).empty()) {
            x--;
        }
    }
    return Leirva(a, jegyek, x);
}

std::string Tizedesekkel(const Tort& a, int tizedesek)
{
    std::string d = Decimalisan(KerekEgesz(a, tizedesek));
    const std::size_t t = static_cast<std::size_t>(tizedesek);
    if (d.size() <= t) {
        d.insert(0, t + 1 - d.size(), '0');
    }
    if (t > 0) {
        d.insert(d.size() - t, ".");
    }
    const bool negativ = a.negativ && d.find_first_not_of("0.") != std::string::npos;
    return (negativ ? "-" : "") + d;
}

} // namespace szamok
