#include "inputoutput.h"

#include "todo.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

namespace {

// The UTF-8 byte-order mark that some editors put at the start of a text file.
constexpr std::string_view bom = "\xEF\xBB\xBF";

// How much of the file one read takes.
constexpr std::size_t blokk = 1 << 16;

// Reads the next line of f into sor without its line end: the line feed and one carriage
// return before it, so that CR LF files read like LF files. puffer holds the bytes of the last
// read, of which those from eleje on are not used yet. False when no line was read: at the end
// of the file, or on a read error, which std::ferror then tells.
bool SortOlvas(std::FILE* f, std::string& puffer, std::size_t& eleje, std::string& sor)
{
    sor.clear();
    for (;;) {
        const std::size_t lf = puffer.find('\n', eleje);
        if (lf != std::string::npos) {
            sor.append(puffer, eleje, lf - eleje);
            eleje = lf + 1;
            break;
        }
        sor.append(puffer, eleje);
        puffer.resize(blokk);
        puffer.resize(std::fread(puffer.data(), 1, blokk, f));
        eleje = 0;
        if (puffer.empty()) {
            if (sor.empty()) {
                return false;
            }
            break; // a last line without a line feed
        }
    }
    if (!sor.empty() && sor.back() == '\r') {
        sor.pop_back();
    }
    return true;
}

// Whitespace between marks, as the classic locale has it. A line feed never reaches the
// scanner: it ends the line.
bool Ures(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r';
}

bool Szamjegy(char c)
{
    return c >= '0' && c <= '9';
}

bool Elojel(char c)
{
    return c == '+' || c == '-';
}

// Returns the end of the mark token that starts at p, before vege: a sign, digits with at most
// one point, then an exponent mark with its sign and digits. The exponent mark is taken once a
// digit has been seen, and its sign only right after it, as stream extraction takes them. The
// result is nullptr when the token is no mark: no digit before the exponent, or none after it.
const char* TokenVege(const char* p, const char* vege)
{
    if (p != vege && Elojel(*p)) {
        p++;
    }
    bool szamjegy = false;
    bool pont = false;
    for (; p != vege; p++) {
        if (Szamjegy(*p)) {
            szamjegy = true;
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
    if (++p != vege && Elojel(*p)) {
        p++;
    }
    const char* const kitevo = p;
    while (p != vege && Szamjegy(*p)) {
        p++;
    }
    return p == kitevo ? nullptr : p;
}

// Sets x to the nearest float to the mark token [p, q) where one exact float operation gives
// it: the significant digits are at most 2^24 and the power of ten at most 10^10, both floats,
// so one correctly rounded product or quotient is the nearest float. False for any other token.
bool GyorsErtek(const char* p, const char* q, float& x)
{
    const bool negativ = *p == '-';
    p += Elojel(*p) ? 1 : 0;
    std::uint64_t w = 0; // the digits without the point; the value is w times 10^kitevo
    int kitevo = 0;
    bool pont = false;
    for (; p != q && *p != 'e' && *p != 'E'; p++) {
        if (*p == '.') {
            pont = true;
        } else if (w >= 100000000000000000u || kitevo < -40) {
            return false; // too many digits for the exact path
        } else {
            w = w * 10 + static_cast<unsigned>(*p - '0');
            kitevo -= pont ? 1 : 0;
        }
    }
    if (p != q) {
        const bool negativkitevo = *++p == '-';
        p += Elojel(*p) ? 1 : 0;
        int k = 0;
        for (; p != q; p++) {
            if (k > 40) {
                return false;
            }
            k = k * 10 + (*p - '0');
        }
        kitevo += negativkitevo ? -k : k;
    }
    if (w == 0) {
        x = negativ ? -0.0f : 0.0f;
        return true;
    }
    for (; w % 10 == 0; w /= 10) {
        kitevo++;
    }
    static constexpr float hatvany[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                        1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    if (FLT_EVAL_METHOD != 0 || w > (1u << 24) || kitevo < -10 || kitevo > 10) {
        return false; // wider intermediates would round twice
    }
    const float f = static_cast<float>(w);
    x = kitevo < 0 ? f / hatvany[-kitevo] : f * hatvany[kitevo];
    x = negativ ? -x : x;
    return true;
}

// How many significant digits decide a float: every halfway point between two floats has fewer
// than 115, so the first 120 digits, and whether any digit after them is not zero, decide which
// side of it a decimal lies.
constexpr std::size_t donto = 120;

// Exponents are held between -2^62 and 2^62, so that those of any length cannot overflow: far
// beyond what decides any float.
constexpr std::int64_t kitevohatar = std::int64_t{1} << 62;

// Adds k to x, both within the exponent limits, and keeps the sum within them.
void Hozzaad(std::int64_t& x, std::int64_t k)
{
    x = std::max(-kitevohatar, std::min(kitevohatar, x + k));
}

// Sets tmp to the nearest float to the mark token [p, q), ties to even, and returns true; a
// value below the smallest float gives 0 or a subnormal. Returns false when the value is beyond
// the float range. Off the fast path the token is cut to the digits that decide its float, in
// time linear in its length, and converted exactly.
bool Ertek(const char* p, const char* q, float& tmp)
{
    if (GyorsErtek(p, q, tmp)) {
        return true;
    }
    const bool negativ = *p == '-';
    p += Elojel(*p) ? 1 : 0;
    std::string jegyek;      // the significant digits, up to donto and one standing for the rest
    std::int64_t kitevo = 0; // the value is jegyek times 10^kitevo
    bool pont = false;
    bool tobb = false; // a nonzero digit after the first donto
    for (; p != q && *p != 'e' && *p != 'E'; p++) {
        if (*p == '.') {
            pont = true;
        } else if (jegyek.empty() && *p == '0') {
            kitevo -= pont ? 1 : 0; // a leading zero
        } else if (jegyek.size() < donto) {
            jegyek += *p;
            kitevo -= pont ? 1 : 0;
        } else {
            tobb = tobb || *p != '0';
            kitevo += pont ? 0 : 1;
        }
    }
    if (p != q) {
        const bool negativkitevo = *++p == '-';
        p += Elojel(*p) ? 1 : 0;
        std::int64_t k = 0;
        for (; p != q; p++) {
            k = k < kitevohatar / 10 ? k * 10 + (*p - '0') : kitevohatar;
        }
        Hozzaad(kitevo, negativkitevo ? -k : k);
    }
    if (tobb) {
        jegyek += '1';
        kitevo--;
    }
    // The value lies from 10^nagysag up to 10^(nagysag + 1). From 10^39 up it is beyond the float
    // range; below 10^-46 it is nearer to 0 than to the smallest float.
    std::int64_t nagysag = kitevo;
    Hozzaad(nagysag, static_cast<std::int64_t>(jegyek.size()) - 1);
    if (!jegyek.empty() && nagysag >= 39) {
        return false;
    }
    if (jegyek.empty() || nagysag < -46) {
        tmp = negativ ? -0.0f : 0.0f;
        return true;
    }
    tmp = Tizedesbol(jegyek, static_cast<int>(kitevo), negativ);
    return !std::isinf(tmp);
}

// Replaces the contents of fsor with the marks that sor starts with, up to the first token that
// is not one. Marks are separated by whitespace or follow each other directly, as in 5-3.
void Sorbontas(const std::string& sor, std::vector<float>& fsor)
{
    fsor.clear();
    const char* p = sor.data();
    const char* const vege = p + sor.size();
    for (;;) {
        while (p != vege && Ures(*p)) {
            p++;
        }
        const char* const q = TokenVege(p, vege);
        float tmp = 0;
        if (q == nullptr || !Ertek(p, q, tmp)) {
            return;
        }
        fsor.push_back(tmp);
        p = q;
    }
}

// Room for one number as the listings write it: a float takes at most 12 characters
// ("-1.17549e-38"), an int at most 11.
constexpr std::size_t szamhossz = 16;

// Writes x at p and returns the end when x stands for a decimal of at most six digits from 10^-4
// to below 10^6, as marks such as 8, 7.5 or 8.1 do; otherwise writes nothing and returns
// nullptr. x lies so near that decimal that six significant digits, the stream defaults, are
// exactly its digits, so the costlier general conversion is not needed.
char* RovidenIr(char* p, float x)
{
    std::int64_t d = 0;
    if (!RovidTizedes(x, d)) {
        return nullptr;
    }
    const std::uint64_t a = static_cast<std::uint64_t>(d < 0 ? -d : d); // in millionths
    if (a != 0 && (a < 100 || a >= 1000000000000)) {
        return nullptr; // written with an exponent
    }
    if (std::signbit(x)) {
        *p++ = '-';
    }
    p = std::to_chars(p, p + szamhossz, a / 1000000).ptr;
    std::uint32_t tort = static_cast<std::uint32_t>(a % 1000000);
    if (tort != 0) {
        // All six decimals, then back over the trailing zeros.
        *p = '.';
        for (int j = 6; j > 0; j--, tort /= 10) {
            p[j] = static_cast<char>('0' + tort % 10);
        }
        p += 7;
        while (p[-1] == '0') {
            p--;
        }
    }
    return p;
}

// Writes x at p as the stream defaults write it, general notation with six significant digits,
// and returns the end. p must have room for szamhossz characters.
char* Ir(char* p, float x)
{
    if (char* vege = RovidenIr(p, x)) {
        return vege;
    }
    return std::to_chars(p, p + szamhossz, x, std::chars_format::general, 6).ptr;
}

// Writes x at p in decimal and returns the end. p must have room for szamhossz characters.
char* Ir(char* p, int x)
{
    return std::to_chars(p, p + szamhossz, x).ptr;
}

// Writes v tab-separated on one flushed line; nothing at all when v is empty. The line is built
// in a buffer on the stack and handed to the stream in a few large pieces.
template <typename T> void VektorLista(std::vector<T>& v)
{
    if (v.empty()) {
        return;
    }
    char puffer[4096];
    char* const vege = puffer + sizeof puffer;
    char* p = Ir(puffer, v[0]);
    for (std::size_t j = 1; j < v.size(); j++) {
        if (static_cast<std::size_t>(vege - p) < szamhossz + 2) { // a tab, a number, a line feed
            std::cout.write(puffer, p - puffer);
            p = puffer;
        }
        *p++ = '\t';
        p = Ir(p, v[j]);
    }
    *p++ = '\n';
    std::cout.write(puffer, p - puffer).flush();
}

} // namespace

bool AdatokFajlbol(std::string fname, std::vector<std::vector<float>>& t)
{
    // C streams, because only they tell a read error from the end of the file with every C++
    // library. Binary mode, so that every platform sees the same bytes: Windows' text mode would
    // take a Ctrl-Z byte for the end of the file. The file is closed when the function returns.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(fname.c_str(), "rb"),
                                                            &std::fclose);
    if (!f) {
        std::cerr << "Hibas fajlnev!\n";
        return false;
    }
    const std::size_t eredeti = t.size();
    std::string puffer;
    std::size_t eleje = 0;
    std::string sor;
    std::vector<float> fsor;
    bool van = SortOlvas(f.get(), puffer, eleje, sor);
    if (van && sor.compare(0, bom.size(), bom) == 0) {
        sor.erase(0, bom.size());
    }
    while (van && !sor.empty()) {
        Sorbontas(sor, fsor);
        t.push_back(fsor);
        van = SortOlvas(f.get(), puffer, eleje, sor);
    }
    // A read error is not the end of the file: no winners are announced from part of the data.
    if (std::ferror(f.get())) {
        t.erase(t.begin() + static_cast<std::ptrdiff_t>(eredeti), t.end());
        std::cerr << "Hibas fajlnev!\n";
        return false;
    }
    return true;
}

void MatrixLista(std::vector<std::vector<float>>& t)
{
    for (std::size_t i = 0; i < t.size(); i++) {
        char pont[szamhossz + 2];
        char* p = Ir(pont, Pontszam(static_cast<int>(i), t));
        *p++ = ':';
        *p++ = '\t';
        std::cout.write(pont, p - pont);
        if (t[i].empty()) {
            std::cout << std::endl; // ValosvektorLista writes no line end for an empty row
        } else {
            ValosvektorLista(t[i]);
        }
    }
}

void ValosvektorLista(std::vector<float>& v)
{
    VektorLista(v);
}

void EgeszvektorLista(std::vector<int>& v)
{
    VektorLista(v);
}
