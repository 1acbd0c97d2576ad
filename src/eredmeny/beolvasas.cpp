/*
 * Turns the bytes of a mark file or a spreadsheet's export, and of a names file, into the table,
 * names and categories that the results sheet ranks. FajltOlvas comes first: it loads the bytes,
 * decides which of the two kinds they are, and fills one Beolvasott, whose munkalap is set for an
 * export alone. NevsortOlvas then needs the number of rows of that table, and NevekEgyeznek
 * compares what it read with the export's own names. Messages go to standard error, and false
 * tells the caller to stop.
 */
#include "eredmeny/beolvasas.h"

#include "eredmeny/lapszovegek.h"
#include "eredmeny/nevek.h"
#include "kozos/fajl.h"
#include "kozos/kepernyo.h"
#include "kozos/kodlap.h"
#include "kozos/munkalap_szovegek.h"
#include "kozos/nfc.h"
#include "pontozas/inputoutput.h"

#include <algorithm>
#include <iostream>
#include <sstream>

namespace eredmeny {

namespace {

// Moves what stands after a tab in each of nevek into kategoriak, where one has a tab, as the
// names that the checker writes of an export with categories.
void Kategoriakra(std::vector<std::string>& nevek, std::vector<std::string>& kategoriak)
{
    const auto tabos = [](const std::string& n) { return n.find('\t') != std::string::npos; };
    // Without a tab anywhere kategoriak stays as it was, so categories that came from the export
    // outlive a plain names file.
    if (std::none_of(nevek.begin(), nevek.end(), tabos)) {
        return;
    }
    kategoriak.clear();
    for (std::string& n : nevek) {
        // A name without a tab gets tab == n.size(), which makes the erase below do nothing;
        // erase(npos) would throw. "Anna\tU18" gives tab 4, the category "U18" and the name
        // "Anna"; a bare "Anna" gets an empty category, so both lists keep the same length.
        const std::size_t tab = std::min(n.find('\t'), n.size());
        kategoriak.push_back(tab < n.size() ? n.substr(tab + 1) : "");
        n.erase(tab);
    }
}

// Reads the export in b's bytes into b; false, after program's message, when it cannot be read.
bool MunkalapbolOlvas(std::string_view program, const std::string& nev,
                      const kozos::Olvasasmod& mod, bool leirassal, Beolvasott& b,
                      kozos::Nyelv nyelv)
{
    kozos::Munkalap& m = b.munkalap.emplace();
    const kozos::Olvasas o = kozos::MunkalapOlvas(b.bajtok, mod, m);
    const std::string fajl = kozos::Lathato(nev);
    if (o.hiba != kozos::Olvashiba::nincs) {
        std::cerr << program << ": " << fajl << ":" << o.sor << ": " << kozos::Olvashibaja(o, nyelv)
                  << '\n';
        return false;
    }
    b.tabla.reserve(m.versenyzok.size());
    for (std::size_t v = 0; v < m.versenyzok.size(); v++) {
        b.tabla.push_back(m.Sora(v));
    }
    // The names and categories move to where the sheet takes them from.
    b.nevek = std::move(m.nevek);
    b.kategoriak = std::move(m.kategoriak);
    std::ostringstream uzenet;
    if (leirassal) {
        uzenet << program << ": " << fajl << ": " << kozos::Leiras(m, nyelv) << '\n';
    }
    // Findings on single cells are only reported; the read still succeeds with them.
    for (const kozos::Cellagond& g : m.gondok) {
        uzenet << program << ": " << fajl << ":" << g.sor << ": " << kozos::Gondja(g, nyelv)
               << '\n';
    }
    std::cerr << uzenet.str();
    return true;
}

} // namespace

bool NevsortOlvas(std::string_view program, const std::string& nev, const kozos::Olvasasmod& mod,
                  std::size_t versenyzok, std::vector<std::string>& nevek,
                  std::vector<std::string>& kategoriak, kozos::Nyelv nyelv)
{
    std::string bajtok;
    if (!kozos::Beolvas(program, nev, bajtok, nyelv)) {
        return false;
    }
    // A spreadsheet's plain CSV is in a Windows code page: read so, and said.
    const kozos::Kodlap kodlap = mod.kodlap ? *mod.kodlap : kozos::KodlapotSejt(bajtok);
    if (kodlap != kozos::Kodlap::utf8) {
        bajtok = kozos::Utf8ba(bajtok, kodlap);
        std::cerr << program << ": "
                  << NemUtf8Nevek(kozos::Lathato(nev), kozos::KodlapNeve(kodlap), nyelv);
    }
    nevek = Nevek(bajtok);
    // An editor may leave one empty line after the last name.
    if (nevek.size() == versenyzok + 1 && nevek.back().empty()) {
        nevek.pop_back();
    }
    Kategoriakra(nevek, kategoriak);
    if (nevek.size() != versenyzok) {
        std::cerr << program << ": "
                  << Nevszamhiba(kozos::Lathato(nev), nevek.size(), versenyzok, nyelv);
        return false;
    }
    std::size_t uresek = 0;
    std::size_t elso = 0;
    for (std::size_t i = 0; i < nevek.size(); i++) {
        // elso ends as the number from 1 of the first empty name: it is set ahead of each name
        // until one is empty, and put back to 0 when that name was not. For "A", "", "B", "" it
        // goes 0, 2, 2, 2, with uresek 2. Empty names are reported but do not fail the read.
        elso = uresek == 0 ? i + 1 : elso;
        uresek += nevek[i].empty() ? 1 : 0;
        elso = uresek == 0 ? 0 : elso;
    }
    if (uresek > 0) {
        std::cerr << program << ": " << UresNevek(kozos::Lathato(nev), uresek, elso, nyelv);
    }
    return true;
}

bool NevekEgyeznek(std::string_view program, const std::string& fajl, const std::string& nevsor,
                   const kozos::Munkalap* m, const std::vector<std::string>& sajat,
                   const std::vector<std::string>& nevek, kozos::Nyelv nyelv)
{
    if (m == nullptr) {
        return true;
    }
    // Only places that both lists have are compared, so an export without names agrees with any
    // names file.
    for (std::size_t v = 0; v < nevek.size() && v < sajat.size(); v++) {
        // Normalised first, so that an é stored as one character equals an e with a combining
        // accent.
        if (kozos::Nfc(nevek[v]) != kozos::Nfc(sajat[v])) {
            std::cerr << program << ": "
                      << MasNevek(kozos::Lathato(fajl), m->versenyzok[v].sor, sajat[v],
                                  kozos::Lathato(nevsor), v + 1, nevek[v], nyelv);
            return false;
        }
    }
    return true;
}

std::string JsonNevszam(std::size_t db, std::size_t versenyzok)
{
    return "{\"error\":\"names-count\",\"names\":" + std::to_string(db) +
           ",\"competitors\":" + std::to_string(versenyzok) + "}\n";
}

bool FajltOlvas(std::string_view program, const std::string& fajl, const kozos::Olvasasmod& mod,
                bool leirassal, Beolvasott& b, kozos::Nyelv nyelv)
{
    if (!kozos::Beolvas(program, fajl, b.bajtok, nyelv)) {
        return false;
    }
    if (!kozos::Munkalape(b.bajtok, mod)) {
        // Any conversion must come before the table is built from b.bajtok; a file that mod
        // declares a mark file skips it.
        if (!mod.jegyfajl) {
            b.jegyszoveg = kozos::JegyfajltAlakit(b.bajtok);
        }
        if (leirassal && b.jegyszoveg.Atirt()) {
            std::cerr << program << ": " << kozos::Lathato(fajl) << ": "
                      << kozos::JegyszovegLeiras(b.jegyszoveg, nyelv) << '\n';
        }
        TablaBajtokbol(b.bajtok, b.tabla);
        return true;
    }
    return MunkalapbolOlvas(program, fajl, mod, leirassal, b, nyelv);
}

} // namespace eredmeny
