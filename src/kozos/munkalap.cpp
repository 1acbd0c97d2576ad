#include "kozos/munkalap.h"

#include "kozos/cellak.h"
#include "kozos/osszegek.h"
#include "kozos/oszlopnevek.h"
#include "kozos/tablazat.h"
#include "szamok/rovid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kozos {

namespace {

// How many rows tell a mark file from an export.
constexpr std::size_t mintasorok = 1000;
constexpr float nincs_pont = std::numeric_limits<float>::quiet_NaN();

// What a cell is, where a mark may stand.
enum class Fajta { ures, pont, kimaradt, hibaertek, datum, szoveg };

Fajta Fajtaja(const std::string& c, bool vesszovel)
{
    // Only the shape of a mark is read here. A name, the commonest text, is no error value, and
    // one longer than a date is none.
    constexpr std::size_t datumhossz = 12; // márc. 10., in bytes, and a blank
    const bool datumszeru = c.size() <= datumhossz && c.find_first_of("0123456789") != c.npos;
    return c.empty()                                      ? Fajta::ures
           : Pontszeru(c, vesszovel)                      ? Fajta::pont
           : Kimaradt(c)                                  ? Fajta::kimaradt
           : (c[0] == '#' || c[0] == 'E') && Hibaertek(c) ? Fajta::hibaertek
           : datumszeru && !DatumbolPont(c, {}).empty()   ? Fajta::datum
                                                          : Fajta::szoveg;
}

// The cells of one column below the heading, by kind.
struct Oszlopdb {
    std::size_t pont = 0;
    std::size_t szoveg = 0; // text that is no mark nor a word of a mark's place
    std::size_t mas = 0;    // words for no score, error values, dates

    bool Pontoszlop() const { return pont > 0 && pont + mas >= szoveg; }
};

// The file's rows measured once: the first row, and the kinds of the cells of the others.
struct Felmeres {
    std::vector<std::string> elso;
    std::vector<bool> elso_idezett;
    std::size_t elso_sor = 0;
    std::vector<Oszlopdb> oszlopok;
    std::size_t sorok = 0;    // rows below the first that are not empty
    std::size_t szoveges = 0; // of those, the rows with a text cell
    bool idezett = false;     // a quoted cell
    std::size_t hosszu = 0;   // a row below the first of another count of cells than it
    std::size_t hosszu_db = 0;
};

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
        if (f.hosszu == 0 && c.size() != f.elso.size()) {
            f.hosszu = sorok.Sor();
            f.hosszu_db = c.size();
        }
        f.oszlopok.resize(std::max(f.oszlopok.size(), sorok.Hossz()));
        bool szoveges = false;
        for (std::size_t j = 0; j < sorok.Hossz(); j++) {
            const Fajta k = Fajtaja(c[j], !vesszos || sorok.Idezett(j));
            f.oszlopok[j].pont += k == Fajta::pont ? 1 : 0;
            f.oszlopok[j].szoveg += k == Fajta::szoveg ? 1 : 0;
            f.oszlopok[j].mas += k != Fajta::pont && k != Fajta::szoveg && k != Fajta::ures;
            szoveges = szoveges || k == Fajta::szoveg;
        }
        f.szoveges += szoveges ? 1 : 0;
    }
    return f;
}

// Whether the first row is a heading: a cell names a column's job, or above the columns of marks
// stands more text that no mark's place holds than marks.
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
    return szovegek > pontok;
}

// The separator of the file's cells: as mod says, or as guessed, a tab where none is.
char Elvalasztoja(std::string_view szoveg, const Olvasasmod& mod)
{
    if (mod.elvalaszto != '\0') {
        return mod.elvalaszto;
    }
    const char jel = ElvalasztotSejt(szoveg);
    return jel == '\0' ? '\t' : jel;
}

// Where the first rows end: after mintasorok line feeds, or at the end.
std::string_view Eleje(std::string_view bajtok)
{
    std::size_t k = 0;
    for (std::size_t n = 0; n < mintasorok && k != std::string_view::npos; n++) {
        k = bajtok.find('\n', k == 0 ? 0 : k + 1);
    }
    return k == std::string_view::npos ? bajtok : bajtok.substr(0, k + 1);
}

bool Benne(const std::vector<std::size_t>& v, std::size_t x)
{
    return std::find(v.begin(), v.end(), x) != v.end();
}

// Sets the columns' jobs in m from the heading, the kinds of the cells and mod.
Olvasas Oszlopok(const Felmeres& f, bool fejlec, const Olvasasmod& mod, Munkalap& m)
{
    std::size_t szelesseg = f.oszlopok.size();
    std::vector<Oszlopdb> db = f.oszlopok;
    if (!fejlec) {
        db.resize(std::max(db.size(), f.elso.size()));
        for (std::size_t j = 0; j < f.elso.size(); j++) {
            const Fajta k = Fajtaja(f.elso[j], m.elvalaszto != ',' || f.elso_idezett[j]);
            db[j].pont += k == Fajta::pont ? 1 : 0;
            db[j].szoveg += k == Fajta::szoveg ? 1 : 0;
            db[j].mas += k != Fajta::pont && k != Fajta::szoveg && k != Fajta::ures;
        }
        szelesseg = db.size();
    }
    std::vector<Szerep> szerep(szelesseg, Szerep::semmi);
    for (std::size_t j = 0; fejlec && j < std::min(szelesseg, f.elso.size()); j++) {
        szerep[j] = Szerepe(f.elso[j]);
    }
    const auto szerepu = [&](Szerep sz) {
        const auto p = std::find(szerep.begin(), szerep.end(), sz);
        return p == szerep.end() ? nincs_oszlop : static_cast<std::size_t>(p - szerep.begin());
    };
    for (std::size_t j : {mod.kategoria, mod.rajtszam}) {
        if (j != nincs_oszlop && j >= szelesseg) {
            return {Olvashiba::nincs_ilyen, f.elso_sor, j, szelesseg, 0};
        }
    }
    m.kategoria = mod.kategoria != nincs_oszlop ? mod.kategoria : szerepu(Szerep::kategoria);
    m.rajtszam = mod.rajtszam != nincs_oszlop ? mod.rajtszam : szerepu(Szerep::rajtszam);
    const auto foglalt = [&](std::size_t j) {
        return j == m.kategoria || j == m.rajtszam || szerep[j] == Szerep::osszeg;
    };
    m.birooszlopok = mod.birooszlopok;
    for (std::size_t j = 0; mod.birooszlopok.empty() && j < szelesseg; j++) {
        if (db[j].Pontoszlop() && !foglalt(j) && !Benne(mod.nevoszlopok, j)) {
            m.birooszlopok.push_back(j);
        }
    }
    if (m.birooszlopok.empty()) {
        return {Olvashiba::nincs_pont, f.elso_sor, 0, 0, 0};
    }
    for (std::size_t j : m.birooszlopok) {
        if (j >= szelesseg) {
            return {Olvashiba::nincs_ilyen, f.elso_sor, j, szelesseg, 0};
        }
    }
    // The names: the text columns before the marks, headed as names where there is a heading.
    // A column of numbers before them may be start numbers, which are never guessed.
    const auto szoveges = [&](std::size_t j) {
        return db[j].szoveg > 0 && !db[j].Pontoszlop() && !foglalt(j) && !Benne(m.birooszlopok, j);
    };
    std::size_t elso_szoveg = 0;
    while (elso_szoveg < szelesseg && !szoveges(elso_szoveg)) {
        elso_szoveg++;
    }
    const bool megadva = !mod.birooszlopok.empty() || !mod.nevoszlopok.empty();
    if (!megadva && elso_szoveg < szelesseg && m.birooszlopok.front() < elso_szoveg) {
        return {Olvashiba::szam_elol, f.elso_sor, m.birooszlopok.front(), 0, 0};
    }
    const std::size_t elso_pont = m.birooszlopok.front();
    m.nevoszlopok = mod.nevoszlopok;
    for (std::size_t j = 0; j < szelesseg; j++) {
        if (!szoveges(j) || Benne(mod.nevoszlopok, j)) {
            continue;
        }
        const bool nev_fejlec = fejlec && szerep[j] == Szerep::nev;
        const bool ures_fejlec = !fejlec || j >= f.elso.size() || f.elso[j].empty();
        const bool masodik = m.nevoszlopok.size() == 1 && (nev_fejlec || ures_fejlec);
        const bool nev = mod.nevoszlopok.empty() && j < elso_pont &&
                         (nev_fejlec || m.nevoszlopok.empty() || masodik) &&
                         m.nevoszlopok.size() < 2;
        (nev ? m.nevoszlopok : m.kihagyottak).push_back(j);
    }
    for (std::size_t j : m.nevoszlopok) {
        if (j >= szelesseg) {
            return {Olvashiba::nincs_ilyen, f.elso_sor, j, szelesseg, 0};
        }
    }
    for (std::size_t j = 0; fejlec && j < szelesseg; j++) {
        if (szerep[j] == Szerep::osszeg) {
            m.gondok.push_back({Gond::osszegoszlop, f.elso_sor, j, nincs_oszlop, f.elso[j], ""});
        }
    }
    return {};
}

// Cell j of the row c, empty beyond its last.
std::string_view Cellaja(const std::vector<std::string>& c, std::size_t j)
{
    return j < c.size() ? std::string_view(c[j]) : std::string_view();
}

// Reads each row below the heading into a competitor of m.
void Versenyzok(std::string_view szoveg, std::size_t fejlec_sor, Munkalap& m)
{
    Sorokra sorok(szoveg, m.elvalaszto);
    std::vector<float> pontok;
    // Room for a competitor a line, so that a large file is not copied as its lists grow.
    const std::size_t sorok_szama =
        static_cast<std::size_t>(std::count(szoveg.begin(), szoveg.end(), '\n')) + 1;
    m.versenyzok.reserve(sorok_szama);
    m.pontok.reserve(sorok_szama * m.Birok());
    m.nevek.reserve(m.nevoszlopok.empty() ? 0 : sorok_szama);
    m.kategoriak.reserve(m.kategoria == nincs_oszlop ? 0 : sorok_szama);
    m.rajtszamok.reserve(m.rajtszam == nincs_oszlop ? 0 : sorok_szama);
    while (sorok.Kovetkezo()) {
        const std::vector<std::string>& c = sorok.Cellak();
        if (sorok.Hossz() == 0 || sorok.Sor() <= fejlec_sor) {
            continue;
        }
        Versenyzo v;
        v.sor = sorok.Sor();
        if (!m.nevoszlopok.empty()) {
            std::string nev;
            for (std::size_t j : m.nevoszlopok) {
                const std::string_view resz = Cellaja(c, j);
                nev.append(!nev.empty() && !resz.empty() ? " " : "").append(resz);
            }
            m.nevek.push_back(std::move(nev));
        }
        if (m.kategoria != nincs_oszlop) {
            m.kategoriak.emplace_back(Cellaja(c, m.kategoria));
        }
        if (m.rajtszam != nincs_oszlop) {
            m.rajtszamok.emplace_back(Cellaja(c, m.rajtszam));
        }
        const std::size_t versenyzo = m.versenyzok.size();
        pontok.clear();
        for (std::size_t j : m.birooszlopok) {
            const std::string_view cella = Cellaja(c, j);
            const bool vesszovel = m.elvalaszto != ',' || (j < c.size() && sorok.Idezett(j));
            float x = nincs_pont;
            if (cella.empty() || Pontcella(cella, vesszovel, x)) {
                m.tizedesvesszo = m.tizedesvesszo || cella.find(',') != std::string::npos;
            } else if (Kimaradt(cella)) {
                v.nincs = cella;
            } else if (Hibaertek(cella)) {
                m.gondok.push_back({Gond::hibaertek, v.sor, j, versenyzo, std::string(cella), ""});
            } else {
                v.hibas = true;
                m.gondok.push_back({Gond::szoveg, v.sor, j, versenyzo, std::string(cella), ""});
            }
            m.pontok.push_back(x);
            if (!std::isnan(x)) {
                pontok.push_back(x);
            }
        }
        // A date is told, with the mark it was typed as, once the row's other marks are known.
        for (std::size_t g = m.gondok.size(); g > 0 && m.gondok[g - 1].versenyzo == versenyzo;
             g--) {
            Cellagond& gond = m.gondok[g - 1];
            gond.pont = gond.mi == Gond::szoveg ? DatumbolPont(gond.szoveg, pontok) : "";
            gond.mi = gond.pont.empty() ? gond.mi : Gond::datum;
        }
        m.versenyzok.push_back(std::move(v));
    }
}

} // namespace

std::vector<float> Munkalap::Sora(std::size_t v) const
{
    std::vector<float> sor;
    if (!versenyzok[v].nincs.empty() || versenyzok[v].hibas) {
        return sor;
    }
    for (std::size_t b = 0; b < Birok(); b++) {
        if (!std::isnan(Pont(v, b))) {
            sor.push_back(Pont(v, b));
        }
    }
    return sor;
}

bool Munkalape(std::string_view bajtok, const Olvasasmod& mod)
{
    if (mod.jegyfajl) {
        return false;
    }
    if (Utf16Jel(bajtok) || mod.elvalaszto != '\0' || mod.fejlec || !mod.nevoszlopok.empty() ||
        !mod.birooszlopok.empty() || mod.kategoria != nincs_oszlop ||
        mod.rajtszam != nincs_oszlop) {
        return true;
    }
    const std::string_view eleje = Eleje(bajtok);
    const std::string szoveg = Utf8ba(eleje, mod.kodlap ? *mod.kodlap : KodlapotSejt(eleje));
    const char jel = ElvalasztotSejt(szoveg);
    if (jel == ';' || jel == ',') {
        return true;
    }
    if (jel == '\0') {
        return false;
    }
    const Felmeres f = Felmer(szoveg, jel, mintasorok);
    return Fejleces(f, jel) || f.szoveges * 2 > f.sorok || f.idezett;
}

Olvasas MunkalapOlvas(std::string_view bajtok, const Olvasasmod& mod, Munkalap& m)
{
    m = Munkalap();
    m.kodlap = mod.kodlap ? *mod.kodlap : KodlapotSejt(bajtok);
    // UTF-8, the commonest, is read where it stands, without its byte-order mark.
    const std::string masolat = m.kodlap == Kodlap::utf8 ? "" : Utf8ba(bajtok, m.kodlap);
    const std::string_view szoveg = m.kodlap != Kodlap::utf8 ? std::string_view(masolat)
                                    : bajtok.substr(0, 3) == "\xEF\xBB\xBF" ? bajtok.substr(3)
                                                                            : bajtok;
    m.elvalaszto = Elvalasztoja(szoveg, mod);
    const Felmeres f = Felmer(szoveg, m.elvalaszto, std::numeric_limits<std::size_t>::max());
    const bool fejlec = mod.fejlec ? *mod.fejlec : Fejleces(f, m.elvalaszto);
    if (m.elvalaszto == ',' && f.hosszu != 0) {
        return {Olvashiba::vesszok, f.hosszu, 0, f.hosszu_db, f.elso.size()};
    }
    m.fejlec = fejlec ? f.elso_sor : 0;
    const Olvasas o = Oszlopok(f, fejlec, mod, m);
    if (o.hiba != Olvashiba::nincs) {
        return o;
    }
    for (std::size_t j : m.birooszlopok) {
        m.birok.emplace_back(fejlec ? Cellaja(f.elso, j) : "");
    }
    Versenyzok(szoveg, m.fejlec, m);
    if (mod.birooszlopok.empty()) {
        Osszegoszlop(m);
    }
    Osszegsor(m);
    return {};
}

std::string Jegyfajl(const Munkalap& m)
{
    std::string s;
    for (std::size_t v = 0; v < m.versenyzok.size(); v++) {
        const std::vector<float> sor = m.Sora(v);
        for (std::size_t j = 0; j < sor.size(); j++) {
            s += (j > 0 ? " " : "") + szamok::Legrovidebben(sor[j]);
        }
        s += sor.empty() ? "-\n" : "\n";
    }
    return s;
}

std::string Nevfajl(const Munkalap& m)
{
    std::string s;
    for (std::size_t v = 0; v < m.versenyzok.size(); v++) {
        s += (m.nevek.empty() ? "" : m.nevek[v]) +
             (m.kategoriak.empty() ? "" : "\t" + m.kategoriak[v]) + "\n";
    }
    return s;
}

} // namespace kozos
