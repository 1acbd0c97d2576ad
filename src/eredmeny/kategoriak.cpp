/*
 * Splits the rows by category, ranks each category alone and joins the rankings into one list.
 * Rows travel as indices: Csoportok gathers row numbers, KategoriankentRangsor copies those rows
 * into a table of their own for Rangsor, then turns places in that table back into rows of t.
 * Hatarok closes the starts with the row count, so that ranking i runs from h[i] up to, not
 * including, h[i + 1].
 */
#include "eredmeny/kategoriak.h"

#include <string_view>
#include <unordered_map>

namespace eredmeny {

std::vector<std::vector<std::size_t>> Csoportok(const std::vector<std::string>& kategoriak,
                                                const std::optional<std::string>& csak)
{
    // The keys are views into kategoriak, whose strings must stay unchanged while the map lives.
    std::unordered_map<std::string_view, std::size_t> hol; // each category's place in tagok
    std::vector<std::vector<std::size_t>> tagok;
    for (std::size_t v = 0; v < kategoriak.size(); v++) {
        const std::string& k = kategoriak[v];
        if (csak && k != *csak) {
            continue;
        }
        // emplace leaves an existing entry alone, so p->second is the category's place either way:
        // A, B, A give {0, 2} and {1}.
        const auto [p, uj] = hol.emplace(k, tagok.size());
        if (uj) {
            tagok.emplace_back();
        }
        tagok[p->second].push_back(v);
    }
    return tagok;
}

std::vector<Helyezett> KategoriankentRangsor(const Ponttabla& t,
                                             const std::vector<std::string>& kategoriak,
                                             const std::optional<std::string>& csak,
                                             const Szabaly& sz, std::vector<std::size_t>& csoportok,
                                             const std::vector<std::size_t>& hianyok)
{
    std::vector<Helyezett> rangsor;
    for (const std::vector<std::size_t>& tagok : Csoportok(kategoriak, csak)) {
        // Taken before the category's rows are added: categories of 3 and 2 rows start at 0 and 3.
        // Starts are only appended, so csoportok must come in empty.
        csoportok.push_back(rangsor.size());
        Ponttabla resz;
        std::vector<std::size_t> resz_hianyok;
        for (std::size_t v : tagok) {
            resz.push_back(t[v]);
            if (!hianyok.empty()) {
                resz_hianyok.push_back(hianyok[v]);
            }
        }
        for (Helyezett h : Rangsor(resz, sz, resz_hianyok)) {
            // Rangsor numbers the rows of resz; tagok leads back to t.
            h.sor = tagok[h.sor];
            rangsor.push_back(h);
        }
    }
    return rangsor;
}

std::vector<std::size_t> Hatarok(const std::vector<std::size_t>& csoportok, std::size_t sorok)
{
    // Without categories the whole sheet is one ranking, {0, sorok}.
    std::vector<std::size_t> h = csoportok.empty() ? std::vector<std::size_t>{0} : csoportok;
    h.push_back(sorok);
    return h;
}

} // namespace eredmeny
