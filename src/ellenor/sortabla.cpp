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

// From how many bytes on a line's marks are first read without where each stands: a long line's
// places take four times the memory of its marks, and only marks that touch (Tapadtak) or that a
// space split (Szetvaltak) need them.
constexpr std::size_t hosszu_sor = std::size_t{1} << 12;

// Whether the line t, whose db marks stop at megall, may hold marks that touch, as it has fewer
// words than marks before megall, or a mark split by a space, as a point ends a word there.
bool Erintkezhetnek(std::string_view t, std::size_t megall, std::size_t db)
{
    std::size_t szavak = 0;
    bool pont_vegu = false;
    bool ures = true; // the byte before
    for (std::size_t k = 0; k < megall; k++) {
        const bool u = Ures(t[k]);
        szavak += ures && !u ? 1 : 0;
        pont_vegu = pont_vegu || (u && k > 0 && t[k - 1] == '.');
        ures = u;
    }
    return szavak != db || pont_vegu;
}

} // namespace

std::size_t SortOlvas(std::string_view t, std::vector<float>& pontok, std::vector<Szakasz>& helyek)
{
    if (t.size() < hosszu_sor) {
        return Sorbontas(t, pontok, &helyek);
    }
    helyek.clear();
    const std::size_t megall = Sorbontas(t, pontok);
    return Erintkezhetnek(t, megall, pontok.size()) ? Sorbontas(t, pontok, &helyek) : megall;
}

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
