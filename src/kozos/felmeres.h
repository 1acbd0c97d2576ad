// A spreadsheet export's rows measured once: its first row, and the kinds of its other cells,
// column by column, from which the columns' jobs and a heading are told.
#ifndef PONTOZAS_KOZOS_FELMERES_H
#define PONTOZAS_KOZOS_FELMERES_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kozos {

// What a cell is, where a mark may stand: empty, a mark, a word for no score, a spreadsheet's
// error value, a date made of a mark, or another text.
enum class Fajta { ures, pont, kimaradt, hibaertek, datum, szoveg };

// The kind of the cell c, a decimal comma read as a mark's where vesszovel; of a mark only its
// shape is read.
Fajta Fajtaja(const std::string& c, bool vesszovel);

// The cells of one column, by kind.
struct Oszlopdb {
    std::size_t pont = 0;
    std::size_t szoveg = 0; // text that is no mark nor a word of a mark's place
    std::size_t mas = 0;    // words for no score, error values, dates
    std::size_t hibak = 0;  // of those, error values and dates, what a spreadsheet leaves of a mark

    // Marks, or what a spreadsheet made of them, as a judge's column holds them: a column formatted
    // as dates holds no mark at all.
    bool Pontoszlop() const { return pont + hibak > 0 && pont + mas >= szoveg; }
    void Hozza(Fajta k)
    {
        pont += k == Fajta::pont ? 1 : 0;
        szoveg += k == Fajta::szoveg ? 1 : 0;
        mas += k != Fajta::pont && k != Fajta::szoveg && k != Fajta::ures ? 1 : 0;
        hibak += k == Fajta::hibaertek || k == Fajta::datum ? 1 : 0;
    }
};

struct Felmeres {
    std::vector<std::size_t> cimsorok; // the lines of a title above the heading, passed over
    std::vector<std::string> elso;
    std::vector<bool> elso_idezett;
    std::size_t elso_sor = 0;
    std::vector<Oszlopdb> oszlopok; // the cells below the first row
    std::size_t sorok = 0;          // rows below the first that are not empty
    std::size_t szoveges = 0;       // of those, the rows with a text cell
    bool idezett = false;           // a quoted cell
    std::size_t hosszu = 0;         // a row below the first of another count of cells than it
    std::size_t hosszu_db = 0;
    // The columns headed Sorszám whose cells are whole numbers, each once: start numbers.
    std::vector<std::size_t> sorszamok;
};

// The first legfeljebb rows below the first, and the first, of the text szoveg whose cells jel
// separates. Rows of a title above a heading ("Tavaszi Kupa 2027"), of two cells at most, are
// passed over: the heading is then the first row.
Felmeres Felmer(std::string_view szoveg, char jel, std::size_t legfeljebb);

// Whether the first row is a heading: a cell names a column's job, or above the columns of marks
// stands more text that no mark's place holds than marks.
bool Fejleces(const Felmeres& f, char jel);

} // namespace kozos

#endif
