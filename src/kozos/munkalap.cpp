#include "kozos/munkalap.h"

#include "kozos/cellak.h"
#include "kozos/felmeres.h"
#include "kozos/kategoriasorok.h"
#include "kozos/osszegek.h"
#include "kozos/oszlopnevek.h"
#include "kozos/versenyzok.h"
#include "szamok/rovid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kozos {

namespace {

// The separator of the file's cells: as mod says, or as guessed, a tab where none is.
char Elvalasztoja(std::string_view szoveg, const Olvasasmod& mod)
{
    if (mod.elvalaszto != '\0') {
        return mod.elvalaszto;
    }
    const char jel = ElvalasztotSejt(szoveg);
    return jel == '\0' ? '\t' : jel;
}

// The bytes of the code page k as UTF-8, without a byte-order mark: where they stand when they
// are UTF-8, the commonest, else turned into masolat.
std::string_view Utf8ban(std::string_view bajtok, Kodlap k, std::string& masolat)
{
    if (k != Kodlap::utf8) {
        masolat = Utf8ba(bajtok, k);
        return masolat;
    }
    return bajtok.substr(bajtok.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0);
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

// The columns as the cells show them: the kinds of each one's cells, the first row's among them
// where it is no heading, and the job that a heading names.
struct Oszlopkep {
    std::vector<Oszlopdb> db;
    std::vector<Szerep> szerep;

    std::size_t Szelesseg() const { return db.size(); }
    // The first column of the job sz; nincs_oszlop for none.
    std::size_t Elso(Szerep sz) const
    {
        const auto p = std::find(szerep.begin(), szerep.end(), sz);
        return p == szerep.end() ? nincs_oszlop : static_cast<std::size_t>(p - szerep.begin());
    }
};

Oszlopkep Oszlopkepe(const Felmeres& f, bool fejlec, char jel)
{
    Oszlopkep k;
    k.db = f.oszlopok;
    k.db.resize(std::max(k.db.size(), f.elso.size()));
    if (!fejlec) {
        for (std::size_t j = 0; j < f.elso.size(); j++) {
            k.db[j].Hozza(Fajtaja(f.elso[j], jel != ',' || f.elso_idezett[j]));
        }
    }
    k.szerep.assign(k.Szelesseg(), Szerep::semmi);
    for (std::size_t j = 0; fejlec && j < std::min(k.Szelesseg(), f.elso.size()); j++) {
        k.szerep[j] = Szerepe(f.elso[j]);
    }
    return k;
}

// Whether column j has a job that is no judge's: categories, start numbers, the organiser's
// numbering, a total.
bool Foglalt(const Oszlopkep& k, const Munkalap& m, std::size_t j)
{
    return j == m.kategoria || j == m.rajtszam || j == m.klub || k.szerep[j] == Szerep::osszeg ||
           k.szerep[j] == Szerep::sorszam;
}

// Which of n columns the list o names, looked up at once however many there are.
std::vector<bool> Jelolve(const std::vector<std::size_t>& o, std::size_t n)
{
    std::vector<bool> jel(n, false);
    for (std::size_t j : o) {
        if (j < n) {
            jel[j] = true;
        }
    }
    return jel;
}

// The column j beyond the file's last one, which an option names.
Olvasas Nincsilyen(const Felmeres& f, std::size_t j, std::size_t szelesseg)
{
    return {Olvashiba::nincs_ilyen, f.elso_sor, j, szelesseg, 0, ""};
}

// Sets the columns of the categories, the start numbers and the judges in m, as mod says or as
// the heading names them; the judges' are the columns of marks that have no other job.
Olvasas Birooszlopok(const Felmeres& f, const Oszlopkep& k, const Olvasasmod& mod, Munkalap& m)
{
    const std::size_t szelesseg = k.Szelesseg();
    for (std::size_t j : {mod.kategoria, mod.rajtszam}) {
        if (j != nincs_oszlop && j >= szelesseg) {
            return Nincsilyen(f, j, szelesseg);
        }
    }
    m.kategoria = mod.kategoria != nincs_oszlop ? mod.kategoria : k.Elso(Szerep::kategoria);
    m.rajtszam = mod.rajtszam != nincs_oszlop ? mod.rajtszam : k.Elso(Szerep::rajtszam);
    m.klub = k.Elso(Szerep::klub) != nincs_oszlop ? k.Elso(Szerep::klub) : k.Elso(Szerep::csapat);
    for (std::size_t j : f.sorszamok) {
        const bool elso = m.rajtszam == nincs_oszlop && mod.birooszlopok.empty();
        m.rajtszam = elso && k.szerep[j] == Szerep::sorszam ? j : m.rajtszam;
    }
    const std::vector<bool> nev_adott = Jelolve(mod.nevoszlopok, szelesseg);
    m.birooszlopok = mod.birooszlopok;
    for (std::size_t j = 0; mod.birooszlopok.empty() && j < szelesseg; j++) {
        const bool pontok = k.db[j].Pontoszlop() || k.szerep[j] == Szerep::biro;
        if (k.szerep[j] == Szerep::ertek && k.db[j].pont + k.db[j].hibak > 0) {
            return {Olvashiba::ertekoszlop, f.elso_sor, j, 0, 0, f.elso[j]};
        }
        if (pontok && !Foglalt(k, m, j) && !nev_adott[j]) {
            m.birooszlopok.push_back(j);
        }
    }
    if (m.birooszlopok.empty()) {
        return {Olvashiba::nincs_pont, f.elso_sor, 0, 0, 0, ""};
    }
    for (std::size_t j : m.birooszlopok) {
        if (j >= szelesseg) {
            return Nincsilyen(f, j, szelesseg);
        }
    }
    return {};
}

// Sets the columns of the names in m: the text columns before the marks, headed as names where
// there is a heading, or as mod says; the other text columns are left out. A column of numbers
// before them may be start numbers, which are never guessed.
Olvasas Nevoszlopok(const Felmeres& f, const Oszlopkep& k, bool fejlec, const Olvasasmod& mod,
                    Munkalap& m)
{
    const std::size_t szelesseg = k.Szelesseg();
    const std::vector<bool> biro = Jelolve(m.birooszlopok, szelesseg);
    const std::vector<bool> nev_adott = Jelolve(mod.nevoszlopok, szelesseg);
    const auto szoveges = [&](std::size_t j) {
        return k.db[j].szoveg > 0 && !k.db[j].Pontoszlop() && !Foglalt(k, m, j) && !biro[j];
    };
    std::size_t elso_szoveg = 0;
    while (elso_szoveg < szelesseg && !szoveges(elso_szoveg)) {
        elso_szoveg++;
    }
    const bool megadva = !mod.birooszlopok.empty() || !mod.nevoszlopok.empty();
    if (!megadva && elso_szoveg < szelesseg && m.birooszlopok.front() < elso_szoveg) {
        return {Olvashiba::szam_elol, f.elso_sor, m.birooszlopok.front(), 0, 0, ""};
    }
    m.nevoszlopok = mod.nevoszlopok;
    for (std::size_t j = 0; j < szelesseg; j++) {
        // The organiser's numbering that is no start numbers is left out, and said.
        if (k.szerep[j] == Szerep::sorszam && j != m.rajtszam) {
            m.kihagyottak.push_back(j);
        }
        if (!szoveges(j) || nev_adott[j]) {
            continue;
        }
        const bool nev_fejlec = fejlec && k.szerep[j] == Szerep::nev;
        const bool ures_fejlec = !fejlec || j >= f.elso.size() || f.elso[j].empty();
        const bool masodik = m.nevoszlopok.size() == 1 && (nev_fejlec || ures_fejlec);
        const bool nev = mod.nevoszlopok.empty() && j < m.birooszlopok.front() &&
                         (nev_fejlec || m.nevoszlopok.empty() || masodik) &&
                         m.nevoszlopok.size() < 2;
        (nev ? m.nevoszlopok : m.kihagyottak).push_back(j);
    }
    for (std::size_t j : m.nevoszlopok) {
        if (j >= szelesseg) {
            return Nincsilyen(f, j, szelesseg);
        }
    }
    // A team's column with no names beside it names the competitors.
    if (m.nevoszlopok.empty() && m.klub != nincs_oszlop && k.szerep[m.klub] == Szerep::csapat) {
        m.nevoszlopok.push_back(m.klub);
        m.klub = nincs_oszlop;
    }
    return {};
}

// Sets the columns' jobs in m from the heading, the kinds of the cells and mod; a column that
// the heading names a total is said.
Olvasas Oszlopok(const Felmeres& f, bool fejlec, const Olvasasmod& mod, Munkalap& m)
{
    const Oszlopkep k = Oszlopkepe(f, fejlec, m.elvalaszto);
    Olvasas o = Birooszlopok(f, k, mod, m);
    if (o.hiba == Olvashiba::nincs) {
        o = Nevoszlopok(f, k, fejlec, mod, m);
    }
    for (std::size_t j = 0; o.hiba == Olvashiba::nincs && j < k.Szelesseg(); j++) {
        if (k.szerep[j] == Szerep::osszeg) {
            m.gondok.push_back({Gond::osszegoszlop, f.elso_sor, j, nincs_oszlop, f.elso[j], ""});
        }
    }
    return o;
}

// Whether every row's marks, separated by commas, could as well be decimal-comma marks that a
// CSV left unquoted, pair by pair: 8,5,9,0 as 8.5 and 9.0. The second of each pair is one digit.
bool Vesszoparok(std::string_view szoveg, const Munkalap& m)
{
    if (m.Birok() % 2 != 0) {
        return false;
    }
    const auto jegyek = [](const std::string& s, std::size_t legtobb) {
        return s.size() <= legtobb && CsupaSzamjegy(s);
    };
    Sorokra sorok(szoveg, m.elvalaszto);
    bool volt = false;
    while (sorok.Kovetkezo()) {
        if (sorok.Hossz() == 0) {
            continue;
        }
        const std::vector<std::string>& c = sorok.Cellak();
        for (std::size_t b = 0; b < m.Birok(); b += 2) {
            const std::size_t j = m.birooszlopok[b];
            const std::size_t k = m.birooszlopok[b + 1];
            if (k != j + 1 || k >= c.size() || sorok.Idezett(j) || !jegyek(c[j], 2) ||
                !jegyek(c[k], 1)) {
                return false;
            }
        }
        volt = true;
    }
    return volt;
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

std::size_t Munkalap::Hianyzik(std::size_t v) const
{
    if (!versenyzok[v].nincs.empty() || versenyzok[v].hibas) {
        return 0;
    }
    std::size_t n = 0;
    for (std::size_t b = 0; b < Birok(); b++) {
        n += std::isnan(Pont(v, b)) ? 1 : 0;
    }
    return n;
}

bool Munkalape(std::string_view bajtok, const Olvasasmod& mod)
{
    if (mod.jegyfajl) {
        return false;
    }
    if (mod.elvalaszto != '\0' || mod.fejlec || !mod.nevoszlopok.empty() ||
        !mod.birooszlopok.empty() || mod.kategoria != nincs_oszlop ||
        mod.rajtszam != nincs_oszlop) {
        return true;
    }
    const std::string_view eleje = Eleje(bajtok);
    std::string masolat;
    const std::string_view szoveg =
        Utf8ban(eleje, mod.kodlap ? *mod.kodlap : KodlapotSejt(eleje), masolat);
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

bool Elejet(std::FILE* f, std::string& bajtok)
{
    std::vector<char> blokk(1 << 16); // on the heap: stacks are small, as in WebAssembly
    std::size_t sorok = 0;
    for (std::size_t n;
         sorok < mintasorok && (n = std::fread(blokk.data(), 1, blokk.size(), f)) > 0;) {
        sorok += static_cast<std::size_t>(std::count(blokk.data(), blokk.data() + n, '\n'));
        bajtok.append(blokk.data(), n);
    }
    return !std::ferror(f);
}

Olvasas MunkalapOlvas(std::string_view bajtok, const Olvasasmod& mod, Munkalap& m)
{
    m = Munkalap();
    m.kodlap = mod.kodlap ? *mod.kodlap : KodlapotSejt(bajtok);
    std::string masolat;
    const std::string_view szoveg = Utf8ban(bajtok, m.kodlap, masolat);
    m.elvalaszto = Elvalasztoja(szoveg, mod);
    const Felmeres f = Felmer(szoveg, m.elvalaszto, std::numeric_limits<std::size_t>::max());
    const bool fejlec = mod.fejlec ? *mod.fejlec : Fejleces(f, m.elvalaszto);
    if (m.elvalaszto == ',' && f.hosszu != 0) {
        return {Olvashiba::vesszok, f.hosszu, 0, f.hosszu_db, f.elso.size(), ""};
    }
    m.fejlec = fejlec ? f.elso_sor : 0;
    m.cimsorok = f.cimsorok;
    const Olvasas o = Oszlopok(f, fejlec, mod, m);
    if (o.hiba != Olvashiba::nincs) {
        return o;
    }
    if (m.elvalaszto == ',' && mod.elvalaszto == '\0' && !fejlec && Vesszoparok(szoveg, m)) {
        return {Olvashiba::vesszoparok, f.elso_sor, 0, m.Birok(), m.Birok() / 2, ""};
    }
    for (std::size_t j : m.birooszlopok) {
        m.birok.emplace_back(fejlec ? Cellaja(f.elso, j) : "");
    }
    Versenyzok(szoveg, std::max(m.fejlec, m.cimsorok.empty() ? 0 : m.cimsorok.back()), m);
    if (mod.birooszlopok.empty()) {
        Osszegoszlop(m);
    }
    Osszegsor(m);
    KategoriakatEgyesit(m);
    return {};
}

std::string Jegysor(const std::vector<float>& sor, std::size_t hiany)
{
    std::string s;
    for (std::size_t j = 0; j < sor.size(); j++) {
        s += (j > 0 ? " " : "") + szamok::Legrovidebben(sor[j]);
    }
    for (std::size_t k = 0; !sor.empty() && k < hiany; k++) {
        s += " -";
    }
    return s + (sor.empty() ? "-\n" : "\n");
}

std::string Jegyfajl(const Munkalap& m)
{
    std::string s;
    for (std::size_t v = 0; v < m.versenyzok.size(); v++) {
        s += Jegysor(m.Sora(v), m.Hianyzik(v));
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
