#include "ellenor/ezresek.h"

#include "ellenor/alak.h"
#include "pontozas/inputoutput.h"
#include "szamok/milliomod.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace ellenor {

namespace {

// Digits of a whole part that a thousands separator follows at most, and after it exactly.
constexpr std::size_t csoport = 3;

// The value of the decimal text szam (digits, at most one point), in millionths; false when the
// scorer reads it otherwise than as one mark.
bool Erteke(const std::string& szam, std::int64_t& d)
{
    std::vector<float> pont;
    if (szam.empty() || Sorbontas(szam, pont) != szam.size() || pont.size() != 1) {
        return false;
    }
    d = szamok::Milliomodok(pont[0]);
    return true;
}

// The marks of one comma before three digits, read both ways, and the file's other marks.
struct Jelek {
    std::vector<std::int64_t> egesz;   // the whole readings: 1180
    std::vector<std::int64_t> tizedes; // the decimal readings: 1.18
    std::vector<std::int64_t> tobbi;   // every other mark, a decimal comma read as a point
};

// Sorts the words of the line sor into j.
void Szavak(std::string_view sor, Jelek& j)
{
    for (std::size_t k = 0; k < sor.size();) {
        if (Ures(sor[k]) || sor[k] == ';' || sor[k] == '"') {
            k++;
            continue;
        }
        std::size_t vege = k;
        while (vege < sor.size() && !Ures(sor[vege]) && sor[vege] != ';' && sor[vege] != '"') {
            vege++;
        }
        const std::string_view szo = sor.substr(k, vege - k);
        k = vege;
        std::string pontos(szo);
        std::replace(pontos.begin(), pontos.end(), ',', '.');
        std::string egesz(szo);
        egesz.erase(std::remove(egesz.begin(), egesz.end(), ','), egesz.end());
        std::int64_t d = 0;
        std::int64_t e = 0;
        const bool szamok =
            std::all_of(szo.begin(), szo.end(), [](char c) { return Szamjegy(c) || c == ','; });
        if (szamok && !szo.empty() && Szamjegy(szo.front()) && Szamjegy(szo.back()) &&
            VesszosSzam(szo) == Vesszos::ketes && Erteke(pontos, d) && Erteke(egesz, e)) {
            j.tizedes.push_back(d);
            j.egesz.push_back(e);
        } else if (VesszosSzam(szo) != Vesszos::ezres && Erteke(pontos, d)) {
            j.tobbi.push_back(d);
        }
    }
}

// Whether every value of v lies within [also, felso].
bool MindBenne(const std::vector<std::int64_t>& v, std::int64_t also, std::int64_t felso)
{
    return std::all_of(v.begin(), v.end(), [&](std::int64_t x) { return x >= also && x <= felso; });
}

bool EgyseBenne(const std::vector<std::int64_t>& v, std::int64_t also, std::int64_t felso)
{
    return std::none_of(v.begin(), v.end(),
                        [&](std::int64_t x) { return x >= also && x <= felso; });
}

// How far from the other marks' median a reading may lie and still fit them: this many times
// above it, or below it.
constexpr std::int64_t illik = 4;

} // namespace

Vesszos VesszosSzam(std::string_view futam)
{
    std::vector<std::size_t> hosszak; // the lengths of the digit groups
    std::size_t n = 0;
    for (char c : futam) {
        if (c == ',') {
            hosszak.push_back(n);
            n = 0;
        } else {
            n++;
        }
    }
    hosszak.push_back(n);
    if (hosszak.size() < 2) {
        return Vesszos::nincs;
    }
    const bool csoportok =
        futam[0] != '0' && hosszak[0] <= csoport &&
        std::all_of(hosszak.begin() + 1, hosszak.end(), [](std::size_t h) { return h == csoport; });
    if (csoportok) {
        return hosszak.size() == 2 ? Vesszos::ketes : Vesszos::ezres;
    }
    return hosszak.size() == 2 ? Vesszos::tizedes : Vesszos::nincs;
}

Olvasat EzresOlvasat(std::string_view bajtok, const Hatarok& h)
{
    Jelek j;
    Sorolvaso be(bajtok);
    for (std::string_view sor; be.Kovetkezo(sor);) {
        if (sor.find(',') == std::string_view::npos || !VesszosCsv(sor)) {
            Szavak(sor, j);
        }
    }
    if (j.egesz.empty()) {
        return Olvasat::tizedes;
    }
    if (h.van_also || h.van_felso) {
        const std::int64_t also =
            h.van_also ? szamok::Milliomodok(h.also) : std::numeric_limits<std::int64_t>::min();
        const std::int64_t felso =
            h.van_felso ? szamok::Milliomodok(h.felso) : std::numeric_limits<std::int64_t>::max();
        if (EgyseBenne(j.tizedes, also, felso) && MindBenne(j.egesz, also, felso)) {
            return Olvasat::biztos_ezres;
        }
        if (EgyseBenne(j.egesz, also, felso) && MindBenne(j.tizedes, also, felso)) {
            return Olvasat::tizedes;
        }
    }
    if (j.tobbi.empty()) {
        return Olvasat::tizedes;
    }
    const auto kozep = j.tobbi.begin() + static_cast<std::ptrdiff_t>(j.tobbi.size() / 2);
    std::nth_element(j.tobbi.begin(), kozep, j.tobbi.end());
    const std::int64_t m = *kozep;
    if (m <= 0) {
        return Olvasat::ketes;
    }
    const std::int64_t also = m / illik;
    const std::int64_t felso = m > std::numeric_limits<std::int64_t>::max() / illik
                                   ? std::numeric_limits<std::int64_t>::max()
                                   : m * illik;
    if (MindBenne(j.egesz, also, felso) && EgyseBenne(j.tizedes, also, felso)) {
        return Olvasat::ezres;
    }
    if (MindBenne(j.tizedes, also, felso) && EgyseBenne(j.egesz, also, felso)) {
        return Olvasat::tizedes;
    }
    return Olvasat::ketes;
}

void Futam(std::string_view sor, std::size_t hol, std::size_t& eleje, std::size_t& vege)
{
    const auto resze = [&](std::size_t k) {
        return Szamjegy(sor[k]) || (sor[k] == ',' && k > 0 && k + 1 < sor.size() &&
                                    Szamjegy(sor[k - 1]) && Szamjegy(sor[k + 1]));
    };
    eleje = hol;
    while (eleje > 0 && resze(eleje - 1)) {
        eleje--;
    }
    vege = hol;
    while (vege < sor.size() && resze(vege)) {
        vege++;
    }
}

} // namespace ellenor
