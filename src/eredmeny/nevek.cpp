/*
 * Splits a names file into trimmed names; while the list is still empty, the line is checked for a
 * byte-order mark.
 */
#include "eredmeny/nevek.h"

#include "pontozas/inputoutput.h"

namespace eredmeny {

std::vector<std::string> Nevek(std::string_view bajtok)
{
    std::vector<std::string> nevek;
    Sorolvaso be(bajtok);
    std::string_view sor;
    while (be.Kovetkezo(sor)) {
        nevek.emplace_back(Vagott(nevek.empty() ? BomNelkul(sor) : sor));
    }
    return nevek;
}

} // namespace eredmeny
