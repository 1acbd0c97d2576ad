#include "kozos/felmeres.h"

#include "kozos/cellak.h"
#include "kozos/oszlopnevek.h"
#include "kozos/tablazat.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace kozos {

Fajta Fajtaja(const std::string& c, bool vesszovel)
{
    // Only the shape of a mark is read here. A name, the commonest text, is no error value, and
    // one longer than a date is none.
    constexpr std::size_t datumhossz = 12; // márc. 10., in bytes, and a blank
    const bool datumszeru = c.size() <= datumhossz && c.find_first_of("0123456789") != c.npos;
    // The first test that holds decides, so the order is part of the result; the cheap checks on
    // the first character and on datumszeru spare most names the later calls.
    return c.empty()                                      ? Fajta::ures
           : Pontszeru(c, vesszovel)                      ? Fajta::pont
           : Kimaradt(c)                                  ? Fajta::kimaradt
           : (c[0] == '#' || c[0] == 'E') && Hibaertek(c) ? Fajta::hibaertek
           : datumszeru && !DatumbolPont(c, {}).empty()   ? Fajta::datum
                                                          : Fajta::szoveg;
}

namespace {

// The cells of a row that are not empty.
std::size_t Nemuresek(const std::vector<std::string>& c)
{
    return static_cast<std::size_t>(
        std::count_if(c.begin(), c.end(), [](const std::string& s) { return !s.empty(); }));
}

// How many rows of a title stand above a heading: rows of two cells or fewer that are not empty,
// before a row of three or more of which one names a column's job; none where no such row
// follows them among the first few.
std::size_t Cimsorok(std::string_view szoveg, char jel)
{
    constexpr std::size_t legtobb = 5; // a title, a date, a place, a judge's name
    constexpr std::size_t cimcellak = 2;
    constexpr std::size_t fejleccellak = 3;
    Sorokra sorok(szoveg, jel);
    std::size_t n = 0;
    while (n <= legtobb && sorok.Kovetkezo()) {
        const std::vector<std::string>& c = sorok.Cellak();
        if (sorok.Hossz() == 0) {
            continue;
        }
        if (Nemuresek(c) <= cimcellak) {
            n++;
            continue;
        }
        const bool fejlec = Nemuresek(c) >= fejleccellak &&
                            std::any_of(c.begin(), c.end(), [](const std::string& s) {
                                return Szerepe(s) != Szerep::semmi;
                            });
        return fejlec ? n : 0;
    }
    return 0;
}

} // namespace

Felmeres Felmer(std::string_view szoveg, char jel, std::size_t legfeljebb)
{
    Felmeres f;
    Sorokra sorok(szoveg, jel);
    const bool vesszos = jel == ',';
    std::size_t cimsorok = Cimsorok(szoveg, jel);
    // The columns headed Sorszám that are still whole numbers, each once, and those seen.
    constexpr std::size_t nincs = static_cast<std::size_t>(-1);
    std::vector<std::pair<std::size_t, std::unordered_set<std::string>>> sorszamok;
    while (f.sorok < legfeljebb && sorok.Kovetkezo()) {
        const std::vector<std::string>& c = sorok.Cellak();
        if (sorok.Hossz() == 0) {
            continue;
        }
        if (cimsorok > 0) {
            f.cimsorok.push_back(sorok.Sor());
            cimsorok--;
            continue;
        }
        for (std::size_t j = 0; j < c.size(); j++) {
            f.idezett = f.idezett || sorok.Idezett(j);
        }
        if (f.elso_sor == 0) {
            f.elso = c;
            f.elso_sor = sorok.Sor();
            for (std::size_t j = 0; j < c.size(); j++) {
                f.elso_idezett.push_back(sorok.Idezett(j));
                if (Szerepe(c[j]) == Szerep::sorszam) {
                    sorszamok.emplace_back(j, std::unordered_set<std::string>());
                }
            }
            continue;
        }
        for (auto& [j, latott] : sorszamok) {
            const std::string* s = j < c.size() ? &c[j] : nullptr;
            const bool egesz = s != nullptr && s->size() < 10 && CsupaSzamjegy(*s);
            j = egesz && latott.insert(*s).second ? j : nincs;
        }
        f.sorok++;
        if (f.hosszu == 0 && c.size() != f.elso.size()) {
            f.hosszu = sorok.Sor();
            f.hosszu_db = c.size();
        }
        f.oszlopok.resize(std::max(f.oszlopok.size(), sorok.Hossz()));
        bool szoveges = false;
        for (std::size_t j = 0; j < sorok.Hossz(); j++) {
            const Fajta k = Fajtaja(c[j], !vesszos || sorok.Idezett(j));
            f.oszlopok[j].Hozza(k);
            szoveges = szoveges || k == Fajta::szoveg;
        }
        f.szoveges += szoveges ? 1 : 0;
    }
    for (const auto& [j, latott] : sorszamok) {
        if (j != nincs && !latott.empty()) {
            f.sorszamok.push_back(j);
        }
    }
    return f;
}

bool Fejleces(const Felmeres& f, char jel)
{
    std::size_t szovegek = 0;
    std::size_t pontok = 0;
    for (std::size_t j = 0; j < f.elso.size(); j++) {
        if (Szerepe(f.elso[j]) != Szerep::semmi) {
            return true;
        }
        if (j < f.oszlopok.size() && f.oszlopok[j].Pontoszlop()) {
            const Fajta k = Fajtaja(f.elso[j], jel != ',' || f.elso_idezett[j]);
            szovegek += k == Fajta::szoveg ? 1 : 0;
            pontok += k == Fajta::pont ? 1 : 0;
        }
    }
    // A tie is no heading: two texts against one mark make one, one against one does not.
    return szovegek > pontok;
}

} // namespace kozos
