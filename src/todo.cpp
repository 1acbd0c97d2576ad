#include "todo.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

static_assert(std::numeric_limits<float>::is_iec559 && sizeof(float) == 4,
              "marks and scores are IEEE single-precision floats");

namespace {

// Scores are worked out in integers alone, so no CPU's floating-point unit can change them.

// The float nearest to q * 2^kitevo, ties to even, negative when negativ is set. maradek tells
// that the exact value lies above q * 2^kitevo, by less than 2^kitevo, which decides halfway
// cases. q must be at least 2^25, so that two bits or more below the result's last one are seen.
float Kerekit(bool negativ, std::uint64_t q, int kitevo, bool maradek)
{
    int hossz = 1; // q's number of bits, found by halving steps
    for (int lepes = 32; lepes > 0; lepes /= 2) {
        if ((q >> (hossz + lepes - 1)) != 0) {
            hossz += lepes;
        }
    }
    // The exponent of the result's last bit: 24 bits down from q's first, never below that of
    // the smallest subnormal float.
    const int utolso = std::max(kitevo + hossz - 24, -149);
    const int le = utolso - kitevo; // how many bits of q are rounded off, at least 2
    std::uint64_t m = 0;
    if (le < 64) {
        m = q >> le;
        const std::uint64_t alatta = q & ((std::uint64_t{1} << le) - 1);
        const std::uint64_t fele = std::uint64_t{1} << (le - 1);
        if (alatta > fele || (alatta == fele && (maradek || m % 2 != 0))) {
            m++;
        }
    }
    // m * 2^utolso with m below 2^25: the exponent field and the significand add up, also when
    // rounding carries into the next power of two or out of the subnormals, or up to infinity.
    std::uint32_t b = 0x7F800000u;
    if (utolso <= 104) {
        b = m == 0
                ? 0
                : (static_cast<std::uint32_t>(utolso + 149) << 23) + static_cast<std::uint32_t>(m);
    }
    b |= negativ ? 0x80000000u : 0u;
    float x;
    std::memcpy(&x, &b, sizeof x);
    return x;
}

} // namespace

// Ordinary marks: each a decimal of at most six significant digits, and so an integer number of
// millionths. The exact sum of a row of them fits in 64 bits.

// Such a decimal is the only one of six digits or fewer that rounds to x, so it is the one that
// std::to_chars writes.
bool RovidTizedes(float x, std::int64_t& d)
{
    std::uint32_t b;
    std::memcpy(&b, &x, sizeof b);
    const std::uint32_t meret = b & 0x7FFFFFFFu;
    // x = m / 2^s; only 2^-20 <= x < 2^20 can have six digits and six decimals at most.
    const int s = 150 - static_cast<int>(meret >> 23);
    if (s < 4 || s > 43) {
        d = 0;
        return meret == 0;
    }
    const std::uint64_t m = (meret & 0x7FFFFFu) | (1u << 23);
    // k decimals, the most, up to six, whose step 10^-k is longer than x's step 2^-s. At most
    // one decimal of k decimals then rounds to x, and a decimal of six digits or fewer that does
    // has no more than k decimals: it is the one of k decimals just below or just above x.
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
    const std::uint64_t jelolt = (mk >> s) + (lent ? 0 : 1);
    // jelolt is below 2^24, so of eight digits at most: six, or seven or eight ending in zeros.
    if (jelolt >= 1000000 && (jelolt % 10 != 0 || (jelolt >= 10000000 && jelolt % 100 != 0))) {
        return false; // more than six significant digits
    }
    static constexpr std::int64_t szorzo[] = {1000000, 100000, 10000, 1000, 100, 10, 1};
    d = static_cast<std::int64_t>(jelolt) * szorzo[k];
    d = (b >> 31) != 0 ? -d : d;
    return true;
}

namespace {

// The most marks a row may have for its sum in millionths to fit in 64 bits.
constexpr std::size_t rovidsor = 8000000;

// Sets pont to the nearest float to p / (n - 2) millionths, and returns true, when p is the
// exact sum in millionths of the row's ordinary marks less mi and ma; false when a mark is not
// ordinary or the row too long.
bool RovidAtlag(const std::vector<float>& sor, float mi, float ma, float& pont)
{
    const std::size_t n = sor.size();
    if (n > rovidsor) {
        return false;
    }
    std::int64_t p = 0;
    std::int64_t dmi = 0;
    std::int64_t dma = 0;
    for (float x : sor) {
        std::int64_t d = 0;
        if (!RovidTizedes(x, d)) {
            return false;
        }
        p += d; // each below 2^20 * 10^6 in size, so the sum stays below 9 * 10^18
        dmi = x == mi ? d : dmi;
        dma = x == ma ? d : dma;
    }
    p -= dmi + dma;
    if (p == 0) {
        pont = 0.0f;
        return true;
    }
    // p / ((n - 2) * 10^6) = p / ((n - 2) * 15625) * 2^-6; the divisor is below 2^40, so each
    // remainder takes 24 more bits without overflow, until the quotient has 25 bits.
    const bool negativ = p < 0;
    const std::uint64_t a = negativ ? 0 - static_cast<std::uint64_t>(p) : p;
    const std::uint64_t oszto = static_cast<std::uint64_t>(n - 2) * 15625;
    std::uint64_t q = a / oszto;
    std::uint64_t r = a % oszto;
    int kitevo = -6;
    while (q < (1u << 25)) {
        r <<= 24;
        q = (q << 24) | (r / oszto);
        r %= oszto;
        kitevo -= 24;
    }
    pont = Kerekit(negativ, q, kitevo, r != 0);
    return true;
}

// Any marks: the exact sum in natural numbers of 32-bit digits, least significant first, with
// no leading zero digit, at the scale of 10^-64, below the last digit of the smallest float.

using Nagyszam = std::vector<std::uint32_t>;

constexpr int skala = 64;

void Szoroz(Nagyszam& a, std::uint32_t m)
{
    std::uint64_t atvitel = 0;
    for (std::uint32_t& jegy : a) {
        const std::uint64_t x = std::uint64_t{jegy} * m + atvitel;
        jegy = static_cast<std::uint32_t>(x);
        atvitel = x >> 32;
    }
    if (atvitel != 0) {
        a.push_back(static_cast<std::uint32_t>(atvitel));
    }
    if (m == 0) {
        a.clear();
    }
}

void Hozzaad(Nagyszam& a, const Nagyszam& b)
{
    a.resize(std::max(a.size(), b.size()), 0);
    std::uint64_t atvitel = 0;
    for (std::size_t k = 0; k < a.size(); k++) {
        const std::uint64_t x = a[k] + atvitel + (k < b.size() ? b[k] : 0);
        a[k] = static_cast<std::uint32_t>(x);
        atvitel = x >> 32;
    }
    if (atvitel != 0) {
        a.push_back(static_cast<std::uint32_t>(atvitel));
    }
}

// a - b; needs a >= b.
void Kivon(Nagyszam& a, const Nagyszam& b)
{
    std::uint32_t kolcson = 0;
    for (std::size_t k = 0; k < a.size(); k++) {
        const std::uint64_t y = std::uint64_t{k < b.size() ? b[k] : 0} + kolcson;
        kolcson = a[k] < y ? 1 : 0;
        a[k] = static_cast<std::uint32_t>(a[k] - y);
    }
    while (!a.empty() && a.back() == 0) {
        a.pop_back();
    }
}

int Hasonlit(const Nagyszam& a, const Nagyszam& b)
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

// a * 2^k
Nagyszam Eltolva(const Nagyszam& a, int k)
{
    const std::size_t nulla = static_cast<std::size_t>(k / 32);
    Nagyszam b(nulla, 0);
    b.insert(b.end(), a.begin(), a.end());
    b.push_back(0);
    const int bitek = k % 32;
    if (bitek != 0) {
        for (std::size_t j = b.size(); j-- > nulla + 1;) {
            b[j] = (b[j] << bitek) | (b[j - 1] >> (32 - bitek));
        }
        b[nulla] <<= bitek;
    }
    while (!b.empty() && b.back() == 0) {
        b.pop_back();
    }
    return b;
}

int Bithossz(const Nagyszam& a)
{
    int hossz = 32 * static_cast<int>(a.size());
    for (std::uint32_t felso = a.empty() ? 0 : a.back(); hossz > 0 && (felso >> 31) == 0;
         felso <<= 1) {
        hossz--;
    }
    return hossz;
}

// a * m, with m taken in two 32-bit halves.
Nagyszam Szorzat(const Nagyszam& a, std::uint64_t m)
{
    Nagyszam also = a;
    Nagyszam felso = Eltolva(a, 32);
    Szoroz(also, static_cast<std::uint32_t>(m));
    Szoroz(felso, static_cast<std::uint32_t>(m >> 32));
    Hozzaad(also, felso);
    return also;
}

// The decimal that x stands for, as std::to_chars writes it in the fewest digits, in units of
// 10^-skala; sets negativ to its sign.
Nagyszam Tizedes(float x, const std::vector<Nagyszam>& tizhatvany, bool& negativ)
{
    char szoveg[32];
    const char* const vege = std::to_chars(szoveg, szoveg + sizeof szoveg, x).ptr;
    const char* p = szoveg;
    negativ = *p == '-';
    p += negativ ? 1 : 0;
    std::uint64_t jegyek = 0; // the digits: an integer in fixed notation has up to 14
    int kitevo = skala;
    bool pont = false;
    for (; p != vege && *p != 'e'; p++) {
        if (*p == '.') {
            pont = true;
        } else {
            jegyek = jegyek * 10 + static_cast<std::uint32_t>(*p - '0');
            kitevo -= pont ? 1 : 0;
        }
    }
    if (p != vege) {
        int k = 0;
        std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), vege, k);
        kitevo += k;
    }
    return Szorzat(tizhatvany[static_cast<std::size_t>(kitevo)], jegyek);
}

// The nearest float to a / b, both positive, negative when negativ is set.
float Hanyados(bool negativ, Nagyszam a, Nagyszam b)
{
    // Scaled so that the quotient q lies between 2^25 and 2^27, then long division for its bits.
    const int s = 26 - (Bithossz(a) - Bithossz(b));
    a = s >= 0 ? Eltolva(a, s) : a;
    b = s < 0 ? Eltolva(b, -s) : b;
    std::uint64_t q = 0;
    for (int k = 26; k >= 0; k--) {
        const Nagyszam resz = Eltolva(b, k);
        if (Hasonlit(a, resz) >= 0) {
            Kivon(a, resz);
            q |= std::uint64_t{1} << k;
        }
    }
    return Kerekit(negativ, q, -s, !a.empty());
}

// The nearest float to the exact mean of the row's decimals less those of mi and ma.
float PontosAtlag(const std::vector<float>& sor, float mi, float ma)
{
    // The decimals of floats run from 10^-54 to 10^39: powers of ten up to 10^(skala + 39).
    std::vector<Nagyszam> tizhatvany{Nagyszam{1}};
    for (int k = 1; k <= skala + 39; k++) {
        tizhatvany.push_back(tizhatvany.back());
        Szoroz(tizhatvany.back(), 10);
    }
    Nagyszam pozitiv; // the positive terms, and the negative ones in size
    Nagyszam negativ;
    bool minusz = false;
    for (float x : sor) {
        const Nagyszam d = Tizedes(x, tizhatvany, minusz);
        Hozzaad(minusz ? negativ : pozitiv, d);
    }
    for (float x : {mi, ma}) {
        const Nagyszam d = Tizedes(x, tizhatvany, minusz);
        Hozzaad(minusz ? pozitiv : negativ, d);
    }
    const int elojel = Hasonlit(pozitiv, negativ);
    if (elojel == 0) {
        return 0.0f;
    }
    Nagyszam a = elojel > 0 ? pozitiv : negativ;
    Kivon(a, elojel > 0 ? negativ : pozitiv);
    return Hanyados(elojel < 0, a, Szorzat(tizhatvany[skala], sor.size() - 2));
}

} // namespace

float Tizedesbol(const std::string& jegyek, int kitevo, bool negativ)
{
    Nagyszam a;
    for (char c : jegyek) {
        Szoroz(a, 10);
        if (c != '0') {
            Hozzaad(a, Nagyszam{static_cast<std::uint32_t>(c - '0')});
        }
    }
    if (a.empty()) {
        return negativ ? -0.0f : 0.0f;
    }
    Nagyszam b{1};
    for (; kitevo > 0; kitevo--) {
        Szoroz(a, 10);
    }
    for (; kitevo < 0; kitevo++) {
        Szoroz(b, 10);
    }
    return Hanyados(negativ, a, b);
}

float Pontszam(int i, std::vector<std::vector<float>>& t)
{
    const std::vector<float>& sor = t[static_cast<std::size_t>(i)];
    const std::size_t n = sor.size();
    if (n < 3) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    float mi = sor[0];
    float ma = sor[0];
    for (std::size_t j = 1; j < n; j++) {
        if (mi > sor[j]) {
            mi = sor[j];
        }
        if (sor[j] > ma) {
            ma = sor[j];
        }
    }
    float p = 0;
    if (RovidAtlag(sor, mi, ma, p)) {
        return p;
    }
    return PontosAtlag(sor, mi, ma);
}

void Feladat(std::vector<std::vector<float>>& t, std::vector<int>& v)
{
    const int n = static_cast<int>(t.size());
    int i = 0;
    float maxpont = 0;
    // A row without a score cannot win, so the first scored row opens the list.
    for (; i < n; i++) {
        maxpont = Pontszam(i, t);
        if (!std::isnan(maxpont)) {
            break;
        }
    }
    if (i == n) {
        return;
    }
    v.push_back(i);
    for (i++; i < n; i++) {
        const float h = Pontszam(i, t);
        if (h == maxpont) {
            v.push_back(i);
        }
        if (h > maxpont) {
            v.clear();
            v.push_back(i);
            maxpont = h;
        }
    }
}
