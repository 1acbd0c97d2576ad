/*
 * Sorts the cells of an export into kinds and counts them by column, then tells from the counts
 * whether the first row is a heading. Felmer sets the first row that is not empty aside and passes
 * the cells of the later ones through Fajtaja into the columns' counts. Fejleces needs that
 * finished result, and the same jel.
 */
#include "kozos/felmeres.h"

#include "kozos/cellak.h"
#include "kozos/oszlopnevek.h"
#include "kozos/tablazat.h"

#include <algorithm>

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

Felmeres Felmer(std::string_view szoveg, char jel, std::size_t legfeljebb)
{
    Felmeres f;
    Sorokra sorok(szoveg, jel);
    const bool vesszos = jel == ',';
    while (f.sorok < legfeljebb && sorok.Kovetkezo()) {
        const std::vector<std::string>& c = sorok.Cellak();
        if (sorok.Hossz() == 0) {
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
            }
            continue;
        }
        f.sorok++;
        // Keeps only the first such row; trailing empty cells count here, unlike in the columns
        // below.
        if (f.hosszu == 0 && c.size() != f.elso.size()) {
            f.hosszu = sorok.Sor();
            f.hosszu_db = c.size();
        }
        // Only ever grows, so a short row drops no column, and empty cells at a row's end make
        // none.
        f.oszlopok.resize(std::max(f.oszlopok.size(), sorok.Hossz()));
        bool szoveges = false;
        for (std::size_t j = 0; j < sorok.Hossz(); j++) {
            // Between commas an unquoted cell cannot hold a comma, so a decimal comma is read only
            // in a quoted one.
            const Fajta k = Fajtaja(c[j], !vesszos || sorok.Idezett(j));
            f.oszlopok[j].Hozza(k);
            szoveges = szoveges || k == Fajta::szoveg;
        }
        f.szoveges += szoveges ? 1 : 0;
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
