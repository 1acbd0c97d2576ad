// The rows and cells of a spreadsheet's text export: separated by tabs, semicolons or commas,
// quoted as RFC 4180 quotes them.
#ifndef PONTOZAS_KOZOS_CELLAK_H
#define PONTOZAS_KOZOS_CELLAK_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kozos {

// How many of a file's first rows tell what it is: its separator, and a mark file from an export.
constexpr std::size_t mintasorok = 1000;

// The separators that a spreadsheet writes between cells, in the order they are tried.
constexpr char elvalasztok[] = {'\t', ';', ','};

// The rows of the UTF-8 text szoveg, one at a time. A row ends at a line feed, a carriage
// return and a line feed, or a carriage return alone, outside quotes. A cell that starts with a
// double quote is quoted: it ends at the next lone double quote, may hold the separator and line
// ends, and a doubled double quote in it is one. The blanks around a cell are not part of it.
class Sorokra {
  public:
    Sorokra(std::string_view szoveg, char elvalaszto) : hatra_(szoveg), jel_(elvalaszto) {}

    // Reads the next row; false when none is left.
    bool Kovetkezo();
    // The line of the file, from 1, that the row read last starts on.
    std::size_t Sor() const { return sor_; }
    // Its cells, and whether each was quoted; trailing empty cells are kept.
    const std::vector<std::string>& Cellak() const { return cellak_; }
    bool Idezett(std::size_t j) const { return idezett_[j]; }
    // The number of its cells without the empty ones at its end.
    std::size_t Hossz() const;

  private:
    std::string_view hatra_;
    char jel_;
    std::size_t sor_ = 0;
    std::size_t kovetkezo_sor_ = 1;
    std::size_t db_ = 0;
    std::vector<std::string> cellak_;
    std::vector<bool> idezett_;

    std::string& UjCella(bool idezett);
};

// Sets x to the mark that the cell holds, read as the scorer reads a mark's text, and returns
// true: a number alone, with a decimal point, or with a decimal comma where vesszovel. False for
// any other cell.
bool Pontcella(std::string_view cella, bool vesszovel, float& x);

// Whether the cell is shaped as a mark, as Pontcella reads one, whatever its size.
bool Pontszeru(std::string_view cella, bool vesszovel);

// The separator of szoveg's cells: of elvalasztok the first that gives most of its first rows
// (those that are not empty) one count of cells, two or more, where a cell holds a number;
// '\0' when none does.
char ElvalasztotSejt(std::string_view szoveg);

// Whether s is decimal digits alone, one at least.
bool CsupaSzamjegy(std::string_view s);

// Whether the cell is one to three digits, the mark jel and three digits (1.180, 1,180): a
// decimal, or a whole number with thousands separated, as the file's other marks tell.
bool Ezresalaku(std::string_view cella, char jel);

// Cell j of the row c, empty beyond its last.
std::string_view Cellaja(const std::vector<std::string>& c, std::size_t j);

} // namespace kozos

#endif
