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

// Appends the decimal n / 10^k, negative if so marked, without trailing zeros when n has none:
// n = 925, k = 2 gives 9.25, and n = 625, k = 4 gives 0.0625.
void TizedesHozzafuz(std::string& szoveg, bool negativ, long n, std::size_t k)
{
    char jegyek[24];
    const char* vege = std::to_chars(jegyek, jegyek + sizeof jegyek, n).ptr;
    const std::size_t hossz = static_cast<std::size_t>(vege - jegyek);
    if (negativ) {
        szoveg += '-';
    }
    if (hossz <= k) {
        szoveg += "0.";
        szoveg.append(k - hossz, '0');
        szoveg.append(jegyek, hossz);
    } else {
        szoveg.append(jegyek, hossz - k);
        if (k > 0) {
            szoveg += '.';
            szoveg.append(vege - k, k);
        }
    }
}

// Appends x to szoveg when it is exactly a decimal of at most six digits and five decimals, as
// marks such as 8, 7.5 or 9.25 are, and returns true; otherwise returns false and appends
// nothing. Such an x is n / 10^k for the smallest such k, and the stream defaults write it as
// exactly those digits, so the costlier general conversion is not needed.
bool RovidenHozzafuz(std::string& szoveg, float x)
{
    const double a = std::fabs(static_cast<double>(x));
    double n = a; // a * 10^k, exact: 24 bits of x times at most 17 bits of 10^k
    for (std::size_t k = 0; k <= 5; k++, n *= 10) {
        if (!(n < 1e6)) {
            return false; // more than six digits, infinite or not a number
        }
        if (n == std::floor(n)) {
            TizedesHozzafuz(szoveg, std::signbit(x), static_cast<long>(n), k);
            return true;
        }
    }
    return false;
}

// Appends x to szoveg as the stream defaults write it: general notation, six significant digits.
void Hozzafuz(std::string& szoveg, float x)
{
    if (RovidenHozzafuz(szoveg, x)) {
        return;
    }
    char szam[32];
    const std::to_chars_result r =
        std::to_chars(szam, szam + sizeof szam, x, std::chars_format::general, 6);
    szoveg.append(szam, r.ptr);
}

// Appends x to szoveg in decimal.
void Hozzafuz(std::string& szoveg, int x)
{
    char szam[16];
    const std::to_chars_result r = std::to_chars(szam, szam + sizeof szam, x);
    szoveg.append(szam, r.ptr);
}

// Writes v tab-separated on one flushed line; nothing at all when v is empty. The line is built
// first and written at once.
template <typename T> void VektorLista(std::vector<T>& v)
{
    if (v.empty()) {
        return;
    }
    std::string szoveg;
    Hozzafuz(szoveg, v[0]);
    for (std::size_t j = 1; j < v.size(); j++) {
        szoveg += '\t';
        Hozzafuz(szoveg, v[j]);
    }
    szoveg += '\n';
    std::cout.write(szoveg.data(), static_cast<std::streamsize>(szoveg.size())).flush();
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
    std::string szoveg;
    for (std::size_t i = 0; i < t.size(); i++) {
        szoveg.clear();
        Hozzafuz(szoveg, Pontszam(static_cast<int>(i), t));
        szoveg += ":\t";
        std::cout << szoveg;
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
