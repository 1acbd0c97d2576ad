// Rankings by category: one for each age group or class, places from 1 in each.
#ifndef PONTOZAS_EREDMENY_KATEGORIAK_H
#define PONTOZAS_EREDMENY_KATEGORIAK_H

#include "eredmeny/helyezes.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace eredmeny {

// The rows of each category of kategoriak, in their order, the categories in the order they
// first appear; only the category csak where it is given.
std::vector<std::vector<std::size_t>> Csoportok(const std::vector<std::string>& kategoriak,
                                                const std::optional<std::string>& csak);

// The rows of t ranked under sz within each category of kategoriak (one for each row), the
// categories in the order they first appear, one ranking after the other; only the category
// csak where it is given. Sets csoportok to where each category's ranking starts. hianyok is as
// Rangsor takes it.
std::vector<Helyezett> KategoriankentRangsor(const Ponttabla& t,
                                             const std::vector<std::string>& kategoriak,
                                             const std::optional<std::string>& csak,
                                             const Szabaly& sz, std::vector<std::size_t>& csoportok,
                                             const std::vector<std::size_t>& hianyok = {});

// Where each ranking of a sheet of sorok rows starts, from where each category's starts
// (csoportok, none without categories), and where the last ends.
std::vector<std::size_t> Hatarok(const std::vector<std::size_t>& csoportok, std::size_t sorok);

} // namespace eredmeny

#endif
