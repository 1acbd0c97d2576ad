#include "kozos/tablazat.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace kozos {

namespace {

// The months as spreadsheets name them: in English, then in Hungarian, each with its number.
struct Honap {
    std::string_view nev;
    int szam;
};
constexpr Honap honapok[] = {
    {"jan", 1}, {"feb", 2}, {"mar", 3},  {"apr", 4},  {"may", 5},  {"jun", 6},   {"jul", 7},
    {"aug", 8}, {"sep", 9}, {"oct", 10}, {"nov", 11}, {"dec", 12}, {"febr", 2},  {"márc", 3},
    {"ápr", 4}, {"Ápr", 4}, {"máj", 5},  {"jún", 6},  {"júl", 7},  {"szept", 9}, {"okt", 10},
};

bool Szamjegy(char c)
{
    return c >= '0' && c <= '9';
}

char Kisbetu(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The number of the month that the letters betuk name, in either language; 0 for none.
int Honapja(std::string_view betuk)
{
    std::string kis(betuk);
    std::transform(kis.begin(), kis.end(), kis.begin(), Kisbetu);
    for (const Honap& h : honapok) {
        if (kis == h.nev) {
            return h.szam;
        }
    }
    return 0;
}

// Reads from s[k] on the digits of a day, 1 to 31, into nap; false where there are none.
bool NapotOlvas(std::string_view s, std::size_t& k, int& nap)
{
    const std::size_t eleje = k;
    nap = 0;
    while (k < s.size() && Szamjegy(s[k]) && k - eleje < 2) {
        nap = nap * 10 + (s[k] - '0');
        k++;
    }
    return k > eleje && nap >= 1 && nap <= 31;
}

// Reads from s[k] on the letters of a month's name into honap; false where they name none.
bool HonapotOlvas(std::string_view s, std::size_t& k, int& honap)
{
    const std::size_t eleje = k;
    while (k < s.size() && !Szamjegy(s[k]) && s[k] != '.' && s[k] != '-' && s[k] != ' ') {
        k++;
    }
    honap = Honapja(s.substr(eleje, k - eleje));
    return honap != 0;
}

bool Jel(std::string_view s, std::size_t& k, char c)
{
    const bool van = k < s.size() && s[k] == c;
    k += van ? 1 : 0;
    return van;
}

// The day and the month of the date szo: a month's name and a day (Feb-09, febr.09, márc. 10.)
// or a day and a month's name (9-Feb, 09.febr.); false for anything else.
bool Datum(std::string_view szo, int& nap, int& honap)
{
    std::size_t k = 0;
    if (!szo.empty() && Szamjegy(szo[0])) {
        if (!NapotOlvas(szo, k, nap) || !(Jel(szo, k, '-') || Jel(szo, k, '.'))) {
            return false;
        }
        Jel(szo, k, ' ');
        if (!HonapotOlvas(szo, k, honap)) {
            return false;
        }
    } else {
        if (!HonapotOlvas(szo, k, honap)) {
            return false;
        }
        const bool jel = Jel(szo, k, '-') || Jel(szo, k, '.');
        Jel(szo, k, ' ');
        if (!jel && k == 0) {
            return false;
        }
        if (!NapotOlvas(szo, k, nap)) {
            return false;
        }
    }
    Jel(szo, k, '.');
    return k == szo.size();
}

float Median(std::vector<float> pontok)
{
    std::sort(pontok.begin(), pontok.end());
    const std::size_t n = pontok.size();
    return n % 2 == 1 ? pontok[n / 2] : (pontok[n / 2 - 1] + pontok[n / 2]) / 2;
}

} // namespace

bool Hibaertek(std::string_view szo)
{
    if (szo.substr(0, 4) == "Err:" && szo.size() > 4 &&
        std::all_of(szo.begin() + 4, szo.end(), Szamjegy)) {
        return true; // LibreOffice's own: Err:502
    }
    if (szo.size() < 3 || szo[0] != '#') {
        return false;
    }
    std::size_t betuk = 0;
    for (std::size_t k = 1; k < szo.size(); k++) {
        const unsigned char c = static_cast<unsigned char>(szo[k]);
        const bool vege = k + 1 == szo.size() && (c == '!' || c == '?');
        const bool nagy = (c >= 'A' && c <= 'Z') || c >= 0x80; // capitals, accented in UTF-8
        if (!(vege || nagy || c == '/' || Szamjegy(szo[k]))) {
            return false;
        }
        betuk += nagy ? 1 : 0;
    }
    return betuk >= 2;
}

std::string DatumbolPont(std::string_view szo, const std::vector<float>& pontok)
{
    int nap = 0;
    int honap = 0;
    if (!Datum(szo, nap, honap)) {
        return "";
    }
    // As marks: 9 and 2 as 9.2, 9 and 10 as 9.10.
    const auto pont = [](int egesz, int tort) { return egesz + tort / (tort < 10 ? 10.0 : 100.0); };
    const auto szoveg = [](int egesz, int tort) {
        return std::to_string(egesz) + "." + std::to_string(tort);
    };
    if (pontok.empty()) {
        return szoveg(nap, honap);
    }
    const double kozep = Median(pontok);
    const bool forditva = std::fabs(pont(honap, nap) - kozep) < std::fabs(pont(nap, honap) - kozep);
    return forditva ? szoveg(honap, nap) : szoveg(nap, honap);
}

} // namespace kozos
