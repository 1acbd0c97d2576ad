#include "eredmeny/kategoriak.h"

#include <algorithm>

namespace eredmeny {

namespace {

// The rows of each category, in file order, the categories in the order they first appear.
std::vector<std::vector<std::size_t>> Csoportok(const std::vector<std::string>& kategoriak,
                                                const std::optional<std::string>& csak)
{
    std::vector<std::string> nevek;
    std::vector<std::vector<std::size_t>> tagok;
    for (std::size_t v = 0; v < kategoriak.size(); v++) {
        const std::string& k = kategoriak[v];
        if (csak && k != *csak) {
            continue;
        }
        const std::size_t hol =
            static_cast<std::size_t>(std::find(nevek.begin(), nevek.end(), k) - nevek.begin());
        if (hol == nevek.size()) {
            nevek.push_back(k);
            tagok.emplace_back();
        }
        tagok[hol].push_back(v);
    }
    return tagok;
}

} // namespace

std::vector<Helyezett> KategoriankentRangsor(const Ponttabla& t,
                                             const std::vector<std::string>& kategoriak,
                                             const std::optional<std::string>& csak,
                                             const Szabaly& sz, std::vector<std::size_t>& csoportok)
{
    std::vector<Helyezett> rangsor;
    for (const std::vector<std::size_t>& tagok : Csoportok(kategoriak, csak)) {
        csoportok.push_back(rangsor.size());
        Ponttabla resz;
        for (std::size_t v : tagok) {
            resz.push_back(t[v]);
        }
        for (Helyezett h : Rangsor(resz, sz)) {
            h.sor = tagok[h.sor];
            rangsor.push_back(h);
        }
    }
    return rangsor;
}

} // namespace eredmeny
