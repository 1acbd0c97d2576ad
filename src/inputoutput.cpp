#include "inputoutput.h"

#include "todo.h"

#include <charconv>
#include <cstddef>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// The UTF-8 byte-order mark that some editors put at the start of a text file.
const std::string bom = "\xEF\xBB\xBF";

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

// Appends x to szoveg as the stream defaults write it: general notation, six significant digits.
void Hozzafuz(std::string& szoveg, float x)
{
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
