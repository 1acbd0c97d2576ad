#include "ellenor/sortabla.h"

namespace ellenor {

namespace {

// A line that stands for s where the file has changed since it was read: as many marks, so that
// no finding points beyond them. The run then fails, and shows nothing of what it found.
std::string Potlas(const Sor& s)
{
    if (s.db == 0) {
        return "x";
    }
    std::string ki = "0";
    for (std::size_t j = 1; j < s.db; j++) {
        ki += " 0";
    }
    return s.szamos_nev ? ki + "x" : ki;
}

} // namespace

std::string Sortabla::Szoveg(const Sor& s) const
{
    std::string szoveg = forras->Darab(s.hely, s.hossz);
    std::vector<float> ujra;
    Sorbontas(szoveg, ujra);
    const auto elso = pontok.begin() + static_cast<std::ptrdiff_t>(s.elso);
    if (szoveg.size() != s.hossz || ujra.size() != s.db ||
        !std::equal(ujra.begin(), ujra.end(), elso)) {
        forras->Hiba();
        return Potlas(s);
    }
    return szoveg;
}

std::vector<Szakasz> Helyek(std::string_view szoveg)
{
    std::vector<float> pontok;
    std::vector<Szakasz> helyek;
    Sorbontas(szoveg, pontok, &helyek);
    return helyek;
}

} // namespace ellenor
