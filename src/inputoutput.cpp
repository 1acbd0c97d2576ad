#include "inputoutput.h"

#include "todo.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

namespace {

// The UTF-8 byte-order mark that some editors put at the start of a text file.
constexpr std::string_view bom = "\xEF\xBB\xBF";

// Reads the next line of f into sor without its line end: the line feed and one carriage
// return before it, so that CR LF files read like LF files. False when no line was read.
bool SortOlvas(std::ifstream& f, std::string& sor)
{
    if (!std::getline(f, sor)) {
        return false;
    }
    if (!sor.empty() && sor.back() == '\r') {
        sor.pop_back();
    }
    return true;
}

// Replaces the contents of fsor with the numbers that sor starts with, as ss extracts them.
// ss is reset for the line: refilling one stream costs far less than building one per line.
void Sorbontas(std::istringstream& ss, const std::string& sor, std::vector<float>& fsor)
{
    fsor.clear();
    ss.clear();
    ss.str(sor);
    float tmp = 0;
    while (ss >> tmp) {
        fsor.push_back(tmp);
    }
}

// Room for one number as the listings write it: a float takes at most 12 characters
// ("-1.17549e-38"), an int at most 11.
constexpr std::size_t szamhossz = 16;

// Writes x at p and returns the end when x is exactly a decimal of at most six digits and five
// decimals, as marks such as 8, 7.5 or 9.25 are; otherwise writes nothing and returns nullptr.
// The stream defaults write such an x as exactly those digits, so the costlier general
// conversion is not needed.
char* RovidenIr(char* p, float x)
{
    const double a = std::fabs(static_cast<double>(x));
    if (!(a < 1e6)) {
        return nullptr; // more than six digits, infinite or not a number
    }
    const double szorzat = a * 1e5;                 // exact: 24 bits of x times 17 bits of 10^5
    const auto n = static_cast<long long>(szorzat); // below 10^11
    if (static_cast<double>(n) != szorzat) {
        return nullptr; // more than five decimals
    }
    const long long egesz = n / 100000;
    long long tort = n % 100000; // the decimals, k of them once trailing zeros are dropped
    int k = 0;
    if (tort != 0) {
        for (k = 5; tort % 10 == 0; k--) {
            tort /= 10;
        }
    }
    static constexpr long long hatvany[] = {1, 10, 100, 1000, 10000, 100000};
    if (egesz * hatvany[k] + tort >= 1000000) {
        return nullptr; // more than six significant digits
    }
    if (std::signbit(x)) {
        *p++ = '-';
    }
    p = std::to_chars(p, p + szamhossz, egesz).ptr;
    if (k > 0) {
        *p = '.';
        for (int d = k; d > 0; d--, tort /= 10) {
            p[d] = static_cast<char>('0' + tort % 10);
        }
        p += k + 1;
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
    std::ifstream f(fname);
    if (f.fail()) {
        std::cerr << "Hibas fajlnev!\n";
        return false;
    }
    const std::size_t eredeti = t.size();
    std::string sor;
    std::vector<float> fsor;
    std::istringstream ss;
    bool van = SortOlvas(f, sor);
    if (van && sor.compare(0, bom.size(), bom) == 0) {
        sor.erase(0, bom.size());
    }
    while (van && !sor.empty()) {
        Sorbontas(ss, sor, fsor);
        t.push_back(fsor);
        van = SortOlvas(f, sor);
    }
    // A read error is not the end of the file: no winners are announced from part of the data.
    if (f.bad()) {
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
