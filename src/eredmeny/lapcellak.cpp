/*
 * Makes the text of single cells for the results sheets. Jegyei picks one of two writers of marks,
 * for a plain mark file or for an export; both walk the ascending positions from Kihagyottak
 * beside the marks. Gondjai gathers the findings on an export's cells by competitor, and Miert
 * takes that map and adds why a score is lacking or which marks are absent. Mezo and Tag then fit
 * finished text to CSV and JSON.
 */
#include "eredmeny/lapcellak.h"

#include "eredmeny/lapszovegek.h"
#include "kozos/json.h"
#include "kozos/kepernyo.h"
#include "kozos/munkalap_szovegek.h"
#include "pontozas/inputoutput.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace eredmeny {

namespace {

// A mark as the sheet shows it, in brackets where it is set aside.
std::string Jegy(float x, bool kihagyott, char tizedes)
{
    // NaN stands for an absent mark and shows as a dash. The separator is changed before the
    // brackets go on: 9.5 set aside, with a decimal comma, is [9,5].
    std::string pont = std::isnan(x) ? "–" : Irva(x);
    std::replace(pont.begin(), pont.end(), '.', tizedes);
    return kihagyott ? "[" + pont + "]" : pont;
}

// The marks of a mark file's row.
std::string Sorjegyei(const std::vector<float>& sor, const Szabaly& sz, char tizedes)
{
    const std::vector<std::size_t> ki = Kihagyottak(sor, sz);
    std::string s;
    s.reserve(sor.size() * 5);
    auto k = ki.begin();
    for (std::size_t j = 0; j < sor.size(); j++) {
        // ki ascends, so one pass with k is enough: under the default rule 7 9 8 has ki {0, 1} and
        // shows as [7] [9] 8.
        const bool kihagyott = k != ki.end() && *k == j;
        k += kihagyott ? 1 : 0;
        s += (j > 0 ? " " : "") + Jegy(sor[j], kihagyott, tizedes);
    }
    return s;
}

// The marks of competitor v of the export m, each judge's in order.
std::string Munkalapjegyei(const std::vector<float>& sor, const Szabaly& sz,
                           const kozos::Munkalap& m, std::size_t v, char tizedes)
{
    // Where absent judges count with the mean, ki may hold positions past the end of sor. No mark
    // has such a position, so k simply stops there.
    const std::vector<std::size_t> ki = Kihagyottak(sor, sz, m.Hianyzik(v));
    std::string s;
    if (!m.versenyzok[v].nincs.empty()) {
        return s;
    }
    std::size_t j = 0; // the mark's place among those the competitor has
    auto k = ki.begin();
    for (std::size_t b = 0; b < m.Birok(); b++) {
        const float x = m.Pont(v, b);
        // b counts judges, j only the marks present, since ki refers to places in sor. Marks 8,
        // none, 6, 9 under the default rule make sor {8, 6, 9} and ki {1, 2}, shown as 8 – [6]
        // [9].
        const bool van = !std::isnan(x) && j < sor.size();
        const bool kihagyott = van && k != ki.end() && *k == j;
        k += kihagyott ? 1 : 0;
        j += van ? 1 : 0;
        s += (b > 0 ? " " : "") + Jegy(x, kihagyott, tizedes);
    }
    return s;
}

} // namespace

std::string Jegyei(const Ponttabla& t, std::size_t v, const Szabaly& sz, const kozos::Munkalap* m,
                   char tizedes)
{
    return m == nullptr ? Sorjegyei(t[v], sz, tizedes) : Munkalapjegyei(t[v], sz, *m, v, tizedes);
}

std::unordered_map<std::size_t, std::string> Gondjai(const kozos::Munkalap* m, kozos::Nyelv nyelv)
{
    std::unordered_map<std::size_t, std::string> g;
    if (m == nullptr) {
        return g;
    }
    for (const kozos::Cellagond& c : m->gondok) {
        // A finding tied to no competitor belongs to no row's note and is passed over.
        if (c.versenyzo != kozos::nincs_oszlop) {
            std::string& s = g[c.versenyzo];
            s += (s.empty() ? "" : "; ") + kozos::Gondja(c, nyelv);
        }
    }
    return g;
}

std::string Miert(const Ponttabla& t, std::size_t v, bool pontos, const Szabaly& sz,
                  const kozos::Munkalap* m,
                  const std::unordered_map<std::size_t, std::string>& gondok, kozos::Nyelv nyelv)
{
    const kozos::Versenyzo* versenyzo = m == nullptr ? nullptr : &m->versenyzok[v];
    const auto g = gondok.find(v);
    std::string s = g == gondok.end() ? "" : g->second;
    // The export's own reason stands alone: the findings gathered in s are dropped.
    if (versenyzo != nullptr && !versenyzo->nincs.empty()) {
        return (nyelv == kozos::Nyelv::magyar ? "nincs pontszám: " : "no score: ") +
               kozos::Lathato(versenyzo->nincs);
    }
    // For a competitor marked hibas the count of marks is not given as the reason.
    if (!pontos && (versenyzo == nullptr || !versenyzo->hibas)) {
        s += (s.empty() ? "" : "; ") + NincsPontja(t[v].size(), sz, nyelv);
    }
    // Absent marks are told only for a row with a score, so this note and the one on too few marks
    // never meet.
    const std::size_t hiany = m == nullptr || !pontos ? 0 : m->Hianyzik(v);
    if (hiany > 0) {
        s += (s.empty() ? "" : "; ") + Hianyzok(hiany, sz, nyelv);
    }
    return s;
}

std::string Mezo(std::string s, bool szoveg, char elvalaszto)
{
    // Done before the quoting, so that the apostrophe lands inside the quotes. Numbers come with
    // szoveg false, or a leading minus would turn them into text.
    if (szoveg && !s.empty() && std::string_view("=+-@\t\r").find(s[0]) != std::string::npos) {
        s.insert(0, 1, '\'');
    }
    if (s.find_first_of(std::string{elvalaszto, '"', '\r', '\n'}) == std::string::npos) {
        return s;
    }
    std::string q = "\"";
    for (char c : s) {
        // A quote within the cell is doubled: with a semicolon as separator, =A;"b" as text
        // becomes "'=A;""b""".
        q += c == '"' ? "\"\"" : std::string(1, c);
    }
    return q + "\"";
}

std::string Tag(const char* nev, const std::string* szoveg)
{
    // nev goes in unescaped, so it must need no JSON escaping. The leading comma means another
    // member has to come before it.
    return std::string(",\"") + nev +
           "\":" + (szoveg == nullptr ? "null" : kozos::JsonSzoveg(*szoveg));
}

} // namespace eredmeny
