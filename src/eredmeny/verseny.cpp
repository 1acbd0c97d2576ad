#include "eredmeny/verseny.h"

#include "eredmeny/beolvasas.h"
#include "eredmeny/birok_nelkul.h"
#include "eredmeny/kategoriak.h"
#include "eredmeny/lapszovegek.h"
#include "eredmeny/nevek.h"
#include "eredmeny/reszlap.h"
#include "eredmeny/reszszovegek.h"
#include "kozos/fajl.h"
#include "kozos/kepernyo.h"

#include <algorithm>
#include <iostream>

namespace eredmeny {

namespace {

// A part's heading by default: its file's name without the folder and the extension.
std::string Toneve(const std::string& fajl)
{
    const std::size_t per = fajl.find_last_of("/\\");
    std::string nev = per == std::string::npos ? fajl : fajl.substr(per + 1);
    const std::size_t pont = nev.rfind('.');
    return pont == std::string::npos || pont == 0 ? nev : nev.substr(0, pont);
}

// Whether each list that p gives holds one value a file; writes program's message where one
// does not.
bool Hosszak(std::string_view program, const Versenyparancs& p, kozos::Nyelv nyelv)
{
    const std::pair<const char*, std::size_t> listak[] = {{"--weights", p.osszeadas.sulyok.size()},
                                                          {"--parts", p.reszek.size()},
                                                          {"--factors", p.tenyezofajlok.size()}};
    for (const auto& [kapcsolo, db] : listak) {
        if (db != 0 && db != p.fajlok.size()) {
            std::cerr << program << ": " << Listahossz(kapcsolo, db, p.fajlok.size(), nyelv);
            return false;
        }
    }
    return true;
}

// Reads the factors file nev of the part r, a line a competitor, each a decimal with a point or a
// comma; false, after program's message, when it cannot be read, names another number of
// competitors, or a line holds no factor.
bool Tenyezok(std::string_view program, const std::string& nev, Resz& r, kozos::Nyelv nyelv)
{
    std::string bajtok;
    if (!kozos::Beolvas(program, nev, bajtok, nyelv)) {
        return false;
    }
    std::vector<std::string> sorok = Nevek(bajtok);
    // An editor may leave one empty line after the last factor.
    if (sorok.size() == r.tabla.size() + 1 && sorok.back().empty()) {
        sorok.pop_back();
    }
    const std::string fajl = kozos::Lathato(nev);
    if (sorok.size() != r.tabla.size()) {
        std::cerr << program << ": " << Tenyezoszam(fajl, sorok.size(), r, nyelv);
        return false;
    }
    for (std::size_t k = 0; k < sorok.size(); k++) {
        std::string szam = sorok[k];
        std::replace(szam.begin(), szam.end(), ',', '.');
        if (!szamok::Tizedesbol(szam, r.tenyezok.emplace_back())) {
            std::cerr << program << ": " << RosszTenyezo(fajl, k + 1, sorok[k], nyelv);
            return false;
        }
    }
    return true;
}

// Whether part a is part b given again: the same file, or one of the same competitors and marks,
// three or more on each line, which no two parts have by chance.
bool Ismetelt(const Resz& a, const std::string& afajl, const Resz& b, const std::string& bfajl)
{
    const bool harmas = std::all_of(a.tabla.begin(), a.tabla.end(),
                                    [](const std::vector<float>& sor) { return sor.size() >= 3; });
    return kozos::UgyanazFajl(afajl, bfajl) || (harmas && !a.tabla.empty() && a.tabla == b.tabla &&
                                                a.nevek == b.nevek && a.kategoriak == b.kategoriak);
}

// Gives parts of one heading, as files of one name in two folders, their files' names instead.
void Megkulonbozteti(std::vector<Resz>& reszek, const Versenyparancs& p)
{
    for (std::size_t r = 0; p.reszek.empty() && r < reszek.size(); r++) {
        for (std::size_t q = r + 1; q < reszek.size(); q++) {
            if (reszek[q].nev == reszek[r].nev) {
                reszek[r].nev = reszek[r].fajl;
                reszek[q].nev = reszek[q].fajl;
            }
        }
    }
}

// Reads the parts of p into reszek, each without the judges that p leaves out, and sets
// kihagyottak to those of the first part; false, after program's message, when one cannot be
// read.
bool Olvas(std::string_view program, const Versenyparancs& p, std::vector<Resz>& reszek,
           std::vector<KihagyottBiro>& kihagyottak, kozos::Nyelv nyelv)
{
    std::vector<std::string> nevek;
    std::vector<std::string> kategoriak;
    for (std::size_t r = 0; r < p.fajlok.size(); r++) {
        Beolvasott b;
        std::vector<KihagyottBiro> resze;
        if (!FajltOlvas(program, p.fajlok[r], p.mod, true, b, nyelv) ||
            !BirokNelkul(program, p.fajlok[r], p.nelkul, b, resze, nyelv)) {
            return false;
        }
        if (r == 0) {
            kihagyottak = std::move(resze);
        }
        Resz resz;
        resz.fajl = kozos::Lathato(p.fajlok[r]);
        resz.nev = kozos::Lathato(p.reszek.empty() ? Toneve(p.fajlok[r]) : p.reszek[r]);
        resz.tabla = std::move(b.tabla);
        resz.nevek = std::move(b.nevek);
        resz.kategoriak = std::move(b.kategoriak);
        resz.munkalap = std::move(b.munkalap);
        // The names file names every part's competitors, line for line.
        if (!p.nevsor.empty() && r == 0 &&
            !NevsortOlvas(program, p.nevsor, p.mod, resz.tabla.size(), nevek, kategoriak, nyelv)) {
            return false;
        }
        if (!p.nevsor.empty() && nevek.size() != resz.tabla.size()) {
            std::cerr << program << ": "
                      << Nevszamhiba(kozos::Lathato(p.nevsor), nevek.size(), resz.tabla.size(),
                                     nyelv);
            return false;
        }
        if (!p.nevsor.empty() &&
            !NevekEgyeznek(program, p.fajlok[r], p.nevsor,
                           resz.munkalap ? &*resz.munkalap : nullptr, resz.nevek, nevek, nyelv)) {
            return false;
        }
        if (!p.nevsor.empty()) {
            resz.nevek = nevek;
        }
        if (!kategoriak.empty()) {
            resz.kategoriak = kategoriak; // the names file's, after a tab
        }
        if (!p.tenyezofajlok.empty() && !p.tenyezofajlok[r].empty() &&
            !Tenyezok(program, p.tenyezofajlok[r], resz, nyelv)) {
            return false;
        }
        for (std::size_t q = 0; q < reszek.size(); q++) {
            if (Ismetelt(resz, p.fajlok[r], reszek[q], p.fajlok[q])) {
                std::cerr << program << ": " << KetszerAdott(reszek[q].fajl, resz.fajl, nyelv);
                return false;
            }
        }
        reszek.push_back(std::move(resz));
    }
    Megkulonbozteti(reszek, p);
    return true;
}

// Each competitor's category, from the first part that holds it; none where no part has any.
std::vector<std::string> Kategoriai(const std::vector<Resz>& reszek,
                                    const std::vector<Indulo>& indulok)
{
    if (std::all_of(reszek.begin(), reszek.end(),
                    [](const Resz& r) { return r.kategoriak.empty(); })) {
        return {};
    }
    std::vector<std::string> k;
    k.reserve(indulok.size());
    for (const Indulo& i : indulok) {
        const Resz& r = reszek[Elso(i)];
        k.push_back(r.kategoriak.empty() ? "" : r.kategoriak[i[Elso(i)]]);
    }
    return k;
}

} // namespace

int Verseny(std::string_view program, const Versenyparancs& p, kozos::Nyelv nyelv)
{
    if (!Hosszak(program, p, nyelv)) {
        return hiba;
    }
    std::vector<Resz> reszek;
    Szabaly szabaly = p.szabaly;
    if (!Olvas(program, p, reszek, szabaly.nelkul, nyelv)) {
        return hiba;
    }
    Parositas par;
    const std::vector<Indulo> indulok = Parosit(reszek, !p.nevsor.empty(), par);
    if (par.hiba != Parositas::Hiba::nincs) {
        std::cerr << program << ": " << Parositashiba(reszek, par, nyelv);
        return hiba;
    }
    for (const auto& [r, v] : par.ujak) {
        std::cerr << program << ": " << UjVersenyzo(reszek, r, v, par.kulcs, nyelv);
    }
    const std::vector<std::string> kategoriak = Kategoriai(reszek, indulok);
    if (p.kategoria &&
        std::find(kategoriak.begin(), kategoriak.end(), *p.kategoria) == kategoriak.end()) {
        std::cerr << program << ": "
                  << NincsKategoria(reszek[0].fajl, *p.kategoria, kategoriak, nyelv);
        return hiba;
    }
    Osszeadas o = p.osszeadas;
    o.sulyok.resize(reszek.size(), szamok::Tizedestort(1, 0));
    std::vector<std::size_t> csoportok;
    const std::vector<Osszesitett> rangsor =
        VersenyRangsor(Osszesit(reszek, indulok, szabaly, o),
                       kategoriak.empty() ? std::vector<std::vector<std::size_t>>{}
                                          : Csoportok(kategoriak, p.kategoria),
                       o, csoportok);
    const Versenylap lap{
        reszek,   indulok, rangsor, szabaly, o, nyelv, kategoriak.empty() ? nullptr : &kategoriak,
        csoportok};
    if (p.forma == Forma::csv) {
        VersenyCsvKent(lap, std::cout);
    } else if (p.forma == Forma::json) {
        VersenyJsonKent(lap, std::cout);
    } else {
        VersenySzovegkent(lap, std::cout);
    }
    if (std::none_of(rangsor.begin(), rangsor.end(),
                     [](const Osszesitett& s) { return s.reszei > 0; })) {
        std::cerr << program << ": " << NincsOsszeg(nyelv);
        return nincs_pontszam;
    }
    return rendben;
}

} // namespace eredmeny
