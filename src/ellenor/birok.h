// The panel of judges that a table shows: a judge is a column of a spreadsheet's export, or a
// mark's place on the lines of a mark file that have its usual count of marks. Its columns are
// looked at as wholes, and each judge against the others, never changing a score.
#ifndef PONTOZAS_ELLENOR_BIROK_H
#define PONTOZAS_ELLENOR_BIROK_H

#include "ellenor/eszrevetel.h"
#include "ellenor/kozep.h"
#include "ellenor/sortabla.h"
#include "kozos/munkalap.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ellenor {

// The panel of a table t: its judges, and the lines of t on which each mark's judge is known.
struct Panel {
    const Sortabla* t = nullptr;
    const kozos::Munkalap* munkalap = nullptr; // an export, whose judges are its columns
    std::size_t elso = 0;                      // a mark file's first judge's place on a line
    std::size_t birok = 0;                     // 0 where the table shows no panel
    std::vector<std::size_t> sorok;            // the rows: lines of t, by their index
    std::size_t kimaradt = 0;                  // lines with marks whose judges are not known
    std::vector<bool> kulonallo;               // judges whose column stands apart

    // Judge b's mark on row r; NaN where it gave none.
    float Pont(std::size_t r, std::size_t b) const;
    // The place of that mark among the marks of its line.
    std::size_t Helye(std::size_t r, std::size_t b) const;
    // Judge b's heading, empty without one.
    std::string Nev(std::size_t b) const;
};

// The panel of t: of the export m where t is its marks-only file, else of t's lines of szokasos
// marks, without a first column of start numbers (rajt) or a last one of totals (osszegoszlop).
// None of fewer than three judges.
Panel PanelOf(const Sortabla& t, std::size_t szokasos, bool rajt, bool osszegoszlop,
              const kozos::Munkalap* m);

// Appends one finding for each judge whose column stands apart on every line it marks, on
// enough lines to tell: 0 among marks far from 0, or about ten times or a tenth of the others'.
// Marks p's such judges, and their marks in t.kihagyottak, which the search for far marks then
// leaves out.
void KulonalloOszlopok(Panel& p, Sortabla& t, std::vector<Eszrevetel>& ki);

// One judge against the others on the same lines. A difference is the judge's mark minus the
// median of the other judges' marks on that line; figures are in millionths.
struct Biro {
    std::size_t sorok = 0;   // the lines it marks beside two other judges or more
    std::int64_t szint = 0;  // its level: the median of its differences
    std::size_t felett = 0;  // the lines where it marks above the others
    std::size_t alatt = 0;   // and below them
    std::int64_t szoras = 0; // the median distance of its differences from its level
    // Up to three lines where it departs most, with by how much.
    std::vector<std::pair<std::size_t, std::int64_t>> legtavolabb;
    bool kulonallo = false;       // its column stands apart: left out of the comparison
    bool magas_szint = false;     // it stands above or below the others beyond chance
    bool szeles_szoras = false;   // its differences stray from its level beyond chance
    std::size_t szeles_sorok = 0; // the lines where they stray further than the panel's spread
};

// The report on a panel: each judge, and the panel's spread, the median of all judges' distances.
struct Jelentes {
    std::vector<Biro> birok;
    std::vector<std::string> nevek;
    std::size_t sorok = 0;
    std::size_t kimaradt = 0;
    std::int64_t szoras = 0;
    std::size_t elso_sor = 0; // the panel's first line
};

// How many lines a judge needs before a note may call it apart from the others.
constexpr std::size_t jegyzet_sorok = 8;

// The report on the panel p, taking a row's middle from sorkozepek, the middles of its table's
// lines' marks that count, where that is of the same marks.
Jelentes JelentesOf(const Panel& p, const std::vector<Kozep>& sorkozepek);

// Appends a note for each judge of j that stands above or below the others, or strays, beyond
// what chance gives.
void Jegyzetek(const Jelentes& j, std::vector<Eszrevetel>& ki);

} // namespace ellenor

#endif
