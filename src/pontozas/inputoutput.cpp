#include "pontozas/inputoutput.h"

#include "pontozas/todo.h"
#include "szamok/lebego.h"
#include "szamok/rovid.h"
#include "szamok/tizedes.h"

#include <algorithm>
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

// Room for one number as the listings write it: a float takes at most 12 characters
// ("-1.17549e-38"), an int at most 11.
constexpr std::size_t szamhossz = 16;

// One in millionths; the general notation writes a number without an exponent from 10^-4 to
// below 10^6.
constexpr std::uint64_t egy = szamok::tizesek[6];
constexpr std::uint64_t kitevo_nelkul_tol = egy / szamok::tizesek[4];
constexpr std::uint64_t kitevo_nelkul_ig = egy * szamok::tizesek[6];

// Writes x at p and returns the end when the quick route gives x's shortest decimal (see
// GyorsTizedes), with at most six significant digits and without an exponent, as for marks such
// as 8, 7.5 or 8.1; otherwise writes nothing and returns nullptr. Six significant digits, the
// stream defaults, are then exactly its digits, so the costlier general conversion is not needed.
char* RovidenIr(char* p, float x)
{
    std::int64_t d = 0;
    if (!szamok::GyorsTizedes(x, d)) {
        return nullptr;
    }
    const std::uint64_t a = static_cast<std::uint64_t>(d < 0 ? -d : d); // in millionths
    if (a != 0 && (a < kitevo_nelkul_tol || a >= kitevo_nelkul_ig)) {
        return nullptr; // written with an exponent
    }
    // Six significant digits at most: past the sixth, each digit is a zero.
    for (std::uint64_t hatar = egy, egyseg = 10; a >= hatar; hatar *= 10, egyseg *= 10) {
        if (a % egyseg != 0) {
            return nullptr; // rounded to six digits by the general conversion
        }
    }
    if (std::signbit(x)) {
        *p++ = '-';
    }
    p = std::to_chars(p, p + szamhossz, a / egy).ptr;
    std::uint32_t tort = static_cast<std::uint32_t>(a % egy);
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

// Writes the finite x at p in the general notation with six significant digits, from its exact
// value rounded in integers, and returns the end: without an exponent from 10^-4 to below 10^6,
// else as d.ddddde+XX; trailing zeros, and a point they leave last, dropped.
char* HatJeggyelIr(char* p, float x)
{
    const szamok::Rovid r = szamok::HatJegyre(x);
    if (r.negativ) {
        *p++ = '-';
    }
    if (r.jegyek == 0) {
        *p++ = '0';
        return p;
    }
    char jegyek[6];
    std::uint32_t j = r.jegyek;
    for (int k = 5; k >= 0; k--, j /= 10) {
        jegyek[k] = static_cast<char>('0' + j % 10);
    }
    int n = 6; // the digits without the trailing zeros
    while (n > 1 && jegyek[n - 1] == '0') {
        n--;
    }
    const int nagysag = r.kitevo + 5; // the first digit's power of ten
    if (nagysag < -4 || nagysag >= 6) {
        *p++ = jegyek[0];
        if (n > 1) {
            *p++ = '.';
            p = std::copy(jegyek + 1, jegyek + n, p);
        }
        *p++ = 'e';
        *p++ = nagysag < 0 ? '-' : '+';
        const int meret = nagysag < 0 ? -nagysag : nagysag;
        *p++ = static_cast<char>('0' + meret / 10); // two digits at least: at most 45
        *p++ = static_cast<char>('0' + meret % 10);
        return p;
    }
    if (nagysag < 0) {
        *p++ = '0';
        *p++ = '.';
        p = std::fill_n(p, -nagysag - 1, '0');
        return std::copy(jegyek, jegyek + n, p);
    }
    p = std::copy(jegyek, jegyek + nagysag + 1, p);
    if (n > nagysag + 1) {
        *p++ = '.';
        p = std::copy(jegyek + nagysag + 1, jegyek + n, p);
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
    if (std::isfinite(x)) {
        return HatJeggyelIr(p, x);
    }
    return std::to_chars(p, p + szamhossz, x, std::chars_format::general, 6).ptr; // nan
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

bool Csupaures(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), Ures);
}

std::string_view Vagott(std::string_view s)
{
    while (!s.empty() && Ures(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && Ures(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

bool Sorolvaso::Kovetkezo(std::string_view& sor)
{
    constexpr std::size_t nincs = std::string_view::npos;
    std::size_t lf = hatra_.find('\n');
    if (lf != nincs || f_ == nullptr) {
        if (lf == nincs && hatra_.empty()) {
            return false;
        }
        sor = hatra_.substr(0, lf); // at hand as it is: no copy
    } else {
        // The line goes on in the next blocks: it is gathered in sor_.
        sor_.assign(hatra_);
        do {
            puffer_.resize(blokk);
            puffer_.resize(std::fread(puffer_.data(), 1, blokk, f_));
            hatra_ = puffer_;
            lf = hatra_.find('\n');
            sor_.append(hatra_.substr(0, lf));
        } while (lf == nincs && !puffer_.empty());
        hiba_ = std::ferror(f_) != 0;
        if (hiba_ || (lf == nincs && sor_.empty())) {
            return false;
        }
        sor = sor_;
    }
    hatra_.remove_prefix(lf == nincs ? hatra_.size() : lf + 1);
    const bool cr = !sor.empty() && sor.back() == '\r';
    if (cr) {
        sor.remove_suffix(1);
    }
    const std::string_view veg = "\r\n";
    sorveg_ = lf == nincs ? veg.substr(0, cr ? 1 : 0) : veg.substr(cr ? 0 : 1);
    olvasott_ += sor.size() + sorveg_.size();
    return true;
}

std::string_view BomNelkul(std::string_view sor)
{
    return sor.substr(sor.compare(0, bom.size(), bom) == 0 ? bom.size() : 0);
}

std::size_t Sorbontas(std::string_view sor, std::vector<float>& fsor, std::vector<Szakasz>* helyek)
{
    fsor.clear();
    if (helyek != nullptr) {
        helyek->clear();
    }
    const char* const eleje = sor.data();
    const char* const vege = eleje + sor.size();
    const char* p = eleje;
    for (;;) {
        while (p != vege && Ures(*p)) {
            p++;
        }
        szamok::Tizedes d;
        const char* const q = szamok::TizedestOlvas(p, vege, d);
        float tmp = 0;
        if (q == nullptr || !szamok::Lebegopontos(d, tmp)) {
            return static_cast<std::size_t>(p - eleje);
        }
        fsor.push_back(tmp);
        if (helyek != nullptr) {
            helyek->push_back(
                {static_cast<std::size_t>(p - eleje), static_cast<std::size_t>(q - eleje)});
        }
        p = q;
    }
}

bool AdatokFajlbol(std::string fname, std::vector<std::vector<float>>& t)
{
    // C streams, because only they tell a read error from the end of the file with every C++
    // library. Binary mode, so that every platform sees the same bytes: Windows' text mode would
    // take a Ctrl-Z byte for the end of the file. The file is closed when the function returns.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(fname.c_str(), "rb"),
                                                            &std::fclose);
    if (!f || !TablaFajlbol(f.get(), t)) {
        std::cerr << "Hibas fajlnev!\n";
        return false;
    }
    return true;
}

namespace {

// Appends to t the rows of be, as AdatokFajlbol reads them; false on a read error, with t as
// it was.
bool Tablaba(Sorolvaso& be, std::vector<std::vector<float>>& t)
{
    const std::size_t eredeti = t.size();
    std::vector<float> fsor;
    TablatOlvas(be, [&](std::string_view sor) {
        Sorbontas(sor, fsor);
        t.push_back(fsor);
    });
    // A read error is not the end of the file: no winners are announced from part of the data.
    if (be.Hibas()) {
        t.erase(t.begin() + static_cast<std::ptrdiff_t>(eredeti), t.end());
        return false;
    }
    return true;
}

} // namespace

bool TablaFajlbol(std::FILE* f, std::vector<std::vector<float>>& t)
{
    Sorolvaso be(f);
    return Tablaba(be, t);
}

void TablaBajtokbol(std::string_view bajtok, std::vector<std::vector<float>>& t)
{
    Sorolvaso be(bajtok);
    Tablaba(be, t);
}

std::string Irva(float x)
{
    char p[szamhossz];
    return std::string(p, Ir(p, x));
}

void MatrixLista(std::vector<std::vector<float>>& t)
{
    for (std::size_t i = 0; i < t.size(); i++) {
        char pontszam[szamhossz + 2];
        char* p = Ir(pontszam, Pontszam(static_cast<int>(i), t));
        *p++ = ':';
        *p++ = '\t';
        std::cout.write(pontszam, p - pontszam);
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
