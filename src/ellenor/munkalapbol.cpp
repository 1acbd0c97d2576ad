#include "ellenor/munkalapbol.h"

#include "ellenor/ellenor.h"
#include "kozos/kepernyo.h"
#include "kozos/munkalap_szovegek.h"

#include <algorithm>
#include <cmath>

namespace ellenor {

namespace {

Fajta Fajtaja(kozos::Gond g)
{
    switch (g) {
    case kozos::Gond::hibaertek:
        return Fajta::munkalap_hiba;
    case kozos::Gond::datum:
        return Fajta::munkalap_datum;
    case kozos::Gond::szoveg:
        return Fajta::munkalap_szoveg;
    case kozos::Gond::kategoria:
        return Fajta::munkalap_kategoria;
    case kozos::Gond::elveszett:
        return Fajta::munkalap_betu;
    case kozos::Gond::ezres:
        return Fajta::munkalap_ezres;
    case kozos::Gond::ketes_ezres:
        return Fajta::munkalap_ketes_ezres;
    case kozos::Gond::osszegoszlop:
    case kozos::Gond::osszegsor:
        break;
    }
    return Fajta::munkalap_osszeg;
}

// What the scorer would misread, and what reads the export, in one language.
std::string Munkalapja(const kozos::Munkalap& m, kozos::Nyelv nyelv)
{
    return kozos::Leiras(m, nyelv) +
           (nyelv == kozos::Nyelv::magyar
                ? ": a program így nem tudja beolvasni; a pontozas-eredmeny így is beolvassa, a "
                  "--fix KI pedig kiírja a bírói pontokat a programnak"
                : ": the scorer cannot read it as it is; pontozas-eredmeny reads it as it is, and "
                  "--fix OUT writes the marks for the scorer");
}

// What is said of judge b of m, who gave no mark on db lines, the first elso, in one language.
std::string Hianyzoja(const kozos::Munkalap& m, std::size_t b, std::size_t db, std::size_t elso,
                      kozos::Nyelv nyelv)
{
    const std::string biro = kozos::BiroNeve(b + 1, m.birok[b], nyelv);
    const std::string n = std::to_string(db);
    const std::string sor = std::to_string(elso);
    if (nyelv == kozos::Nyelv::magyar) {
        return kozos::Nevelo(std::to_string(b + 1)) + " " + biro + " " + n +
               " sorban nem adott pontot, elsőként " + kozos::Nevelo(sor) + " " + sor +
               ". sorban: az eredménylap a meglévő pontokkal számol (a --absent mean a versenyző "
               "pontjainak átlagát teszi a helyükre), a --fix KI pedig a sor végére egy magában "
               "álló - jelet ír a helyére";
    }
    return biro + " gave no mark on " + n + (db == 1 ? " line" : " lines") + ", the first line " +
           sor +
           ": the sheet scores the marks there are (--absent mean puts the competitor's mean in "
           "their place), and --fix OUT writes a lone - at the line's end in its place";
}

// A note for each judge of m who gave some competitors no mark, by an empty cell or an error
// value, where they have a score: what the sheet and --fix make of it.
void HianyzoBirok(const kozos::Munkalap& m, std::vector<Eszrevetel>& lista)
{
    // Each judge's count and first line, in one pass over the rows that have a score.
    std::vector<std::size_t> dbok(m.Birok(), 0);
    std::vector<std::size_t> elsok(m.Birok(), 0);
    for (std::size_t v = 0; v < m.versenyzok.size(); v++) {
        if (m.Hianyzik(v) == 0) {
            continue;
        }
        for (std::size_t b = 0; b < m.Birok(); b++) {
            if (std::isnan(m.Pont(v, b))) {
                elsok[b] = dbok[b] == 0 ? m.versenyzok[v].sor : elsok[b];
                dbok[b]++;
            }
        }
    }
    for (std::size_t b = 0; b < m.Birok(); b++) {
        const std::size_t db = dbok[b];
        const std::size_t elso = elsok[b];
        if (db > 0) {
            Eszrevetel e = Uj(elso, 0, Fajta::hianyzo_biro, -1,
                              {Hianyzoja(m, b, db, elso, kozos::Nyelv::angol),
                               Hianyzoja(m, b, db, elso, kozos::Nyelv::magyar)});
            e.megjegyzes = true;
            e.biro = b + 1;
            lista.push_back(std::move(e));
        }
    }
}

} // namespace

std::vector<Eszrevetel> MunkalapEszrevetelei(const kozos::Munkalap& m, const Hatarok& h,
                                             std::size_t& versenyzok, Jelentes* birok)
{
    std::vector<Eszrevetel> lista;
    // An export is no mistake: the sheet reads it as it is.
    lista.push_back(Uj(m.fejlec == 0 ? 1 : m.fejlec, 0, Fajta::munkalap, -1,
                       {Munkalapja(m, kozos::Nyelv::angol), Munkalapja(m, kozos::Nyelv::magyar)}));
    lista.back().megjegyzes = true;
    for (const kozos::Cellagond& g : m.gondok) {
        Eszrevetel e =
            Uj(g.sor, 0, Fajtaja(g.mi),
               g.versenyzo == kozos::nincs_oszlop ? -1 : static_cast<long>(g.versenyzo),
               {kozos::Gondja(g, kozos::Nyelv::angol), kozos::Gondja(g, kozos::Nyelv::magyar)});
        e.megjegyzes = g.mi == kozos::Gond::osszegoszlop || g.mi == kozos::Gond::osszegsor ||
                       g.mi == kozos::Gond::kategoria || g.mi == kozos::Gond::elveszett ||
                       g.mi == kozos::Gond::ezres;
        lista.push_back(std::move(e));
    }
    HianyzoBirok(m, lista);
    for (Eszrevetel e : Ellenoriz(kozos::Jegyfajl(m), h, versenyzok, &m, birok)) {
        // The marks-only file's line N is competitor N - 1, on its own line of the export. Its
        // dashes for judges who gave no mark are said of each judge above.
        if (e.fajta == Fajta::hianyzo_jel) {
            continue;
        }
        if (e.sor >= 1 && e.sor <= m.versenyzok.size()) {
            e.sor = m.versenyzok[e.sor - 1].sor;
        }
        e.oszlop = 0;
        lista.push_back(std::move(e));
    }
    // In the order of the lines, the export's note first.
    std::stable_sort(lista.begin() + 1, lista.end(),
                     [](const Eszrevetel& a, const Eszrevetel& b) { return a.sor < b.sor; });
    return lista;
}

bool Irhato(const kozos::Munkalap& m)
{
    // An export without competitors passes too, as none_of is true of an empty range.
    return std::none_of(m.versenyzok.begin(), m.versenyzok.end(),
                        [](const kozos::Versenyzo& v) { return v.hibas; });
}

std::string MunkalapKiirasa(const std::string& fajl, std::size_t db, const std::string& ki,
                            const std::string& nevek, bool irta, kozos::Nyelv nyelv)
{
    // File names go through Lathato, so that bytes that cannot be shown appear in the message as
    // escapes.
    const std::string f = kozos::Lathato(fajl) + ": ";
    const std::string k = kozos::Lathato(ki);
    const std::string n = std::to_string(db);
    const bool magyar = nyelv == kozos::Nyelv::magyar;
    if (!irta) {
        return f + (magyar ? "a --fix nem írta meg a " + k +
                                 " fájlt: egy versenyző bírói pontjai nem olvashatók biztosan; "
                                 "javítsa az alább megnevezett cellákat a táblázatban, és mentse "
                                 "újra\n"
                           : k + " is not written: a competitor's marks cannot be read for sure; "
                                 "mend the cells named below in the spreadsheet and save it "
                                 "again\n");
    }
    const std::string nevsor = nevek.empty() ? ""
                               : magyar      ? ", a nevüket ide: " + kozos::Lathato(nevek)
                                             : ", and their names to " + kozos::Lathato(nevek);
    // English needs competitor or competitors by db; Hungarian keeps the singular after a number,
    // so its text has one form.
    return f + (magyar ? "a --fix kiírta " + n +
                             " versenyző bírói pontjait a programnak ide: " + k + nevsor + "\n"
                       : "the marks of " + n + (db == 1 ? " competitor" : " competitors") +
                             " written for the scorer to " + k + nevsor + "\n");
}

} // namespace ellenor
