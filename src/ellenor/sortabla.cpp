/*
 * Finds where a line's marks stand by parsing its text again.
 */
#include "ellenor/sortabla.h"

namespace ellenor {

std::vector<Szakasz> Helyek(const Sor& s)
{
    std::vector<float> pontok;
    std::vector<Szakasz> helyek;
    Sorbontas(s.szoveg, pontok, &helyek);
    return helyek;
}

} // namespace ellenor
