/*
 * Reads categories from sub-heading rows and makes differently typed forms of one category the
 * same. Alcimes walks the lines through Sorokra and asks Alcime about each, which wants exactly
 * one cell that is not blank. KategoriakatEgyesit works on a Munkalap already filled: it counts
 * every writing first and rewrites rows after. No state is kept between calls.
 */
#include "kozos/kategoriasorok.h"

#include "kozos/cellak.h"
#include "kozos/felmeres.h"
#include "kozos/nfc.h"
#include "kozos/oszlopnevek.h"

#include <algorithm>
#include <map>

namespace kozos {

namespace {

std::string_view Vagva(std::string_view s)
{
    // On blanks alone both searches give npos, so eleje is clamped and vege decides; for " ab "
    // they are 1 and 2, and substr(1, 2) is kept.
    const std::size_t eleje = std::min(s.find_first_not_of(' '), s.size());
    const std::size_t vege = s.find_last_not_of(' ');
    return vege == std::string_view::npos ? std::string_view() : s.substr(eleje, vege + 1 - eleje);
}

// How a category is told from another: without the blanks around it, in NFC, in small letters.
std::string Kulcsa(const std::string& kategoria)
{
    return Kisbetus(Nfc(Vagva(kategoria)));
}

} // namespace

std::string Alcime(const std::vector<std::string>& c)
{
    const auto nemures = [](const std::string& s) { return !Vagva(s).empty(); };
    const auto elso = std::find_if(c.begin(), c.end(), nemures);
    if (elso == c.end() || std::find_if(elso + 1, c.end(), nemures) != c.end()) {
        return "";
    }
    return Fajtaja(*elso, true) == Fajta::szoveg ? std::string(Vagva(*elso)) : "";
}

bool Alcimes(std::string_view szoveg, char jel, std::size_t fejlec_sor)
{
    Sorokra sorok(szoveg, jel);
    bool elso = true;
    while (sorok.Kovetkezo()) {
        if (sorok.Sor() <= fejlec_sor || sorok.Hossz() == 0) {
            continue;
        }
        // The first row that is no sub-heading settles the answer; with sub-headings alone the
        // loop runs out and it is false.
        if (Alcime(sorok.Cellak()).empty()) {
            return !elso; // a competitor's row, below a sub-heading or first of all
        }
        elso = false;
    }
    return false;
}

void KategoriakatEgyesit(Munkalap& m)
{
    // Each category's ways of writing it, and how many rows write each, in the order first met.
    std::map<std::string, std::vector<std::pair<std::string, std::size_t>>> irasmodok;
    for (const std::string& k : m.kategoriak) {
        auto& modok = irasmodok[Kulcsa(k)];
        const auto p = std::find_if(modok.begin(), modok.end(),
                                    [&](const auto& mod) { return mod.first == k; });
        (p == modok.end() ? modok.emplace_back(k, 0) : *p).second++;
    }
    for (std::size_t v = 0; v < m.kategoriak.size(); v++) {
        const auto& modok = irasmodok[Kulcsa(m.kategoriak[v])];
        if (modok.size() < 2) {
            continue;
        }
        // max_element gives the first of equals, so with two rows each the writing met first wins.
        const auto leggyakoribb =
            std::max_element(modok.begin(), modok.end(),
                             [](const auto& a, const auto& b) { return a.second < b.second; });
        if (m.kategoriak[v] != leggyakoribb->first) {
            // The note quotes the old writing, so it goes in before the row is overwritten.
            m.gondok.push_back({Gond::kategoria, m.versenyzok[v].sor,
                                m.kategoria == nincs_oszlop ? 0 : m.kategoria, v, m.kategoriak[v],
                                leggyakoribb->first});
            m.kategoriak[v] = leggyakoribb->first;
        }
    }
}

} // namespace kozos
