// Input and listings: the mark file, the score table and the one-line lists on standard output.
#ifndef PONTOZAS_INPUTOUTPUT_H
#define PONTOZAS_INPUTOUTPUT_H

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// Reads the mark file fname, byte for byte on every platform, and appends to t one row per
// line, up to the first empty line or the end of the file. A row holds the line's leading
// marks, each the nearest float to the longest start of the text shaped like a decimal number,
// up to the first token that is no mark or is beyond the float range.
// On a file that cannot be opened or read: "Hibas fajlnev!" on standard error, t as it was,
// false. Otherwise true, also when no row was read.
bool AdatokFajlbol(std::string fname, std::vector<std::vector<float>>& t);

// Appends to t the rows of the mark file f, opened in binary mode, as AdatokFajlbol reads them;
// false on a read error, with t as it was.
bool TablaFajlbol(std::FILE* f, std::vector<std::vector<float>>& t);

// Appends to t the rows of the bytes of a mark file, as AdatokFajlbol reads them.
void TablaBajtokbol(std::string_view bajtok, std::vector<std::vector<float>>& t);

// Writes the score table of t to standard output: per row, its score, ":", a tab and its marks
// separated by tabs, then a line feed.
void MatrixLista(std::vector<std::vector<float>>& t);

// Writes the marks of v to standard output, separated by tabs, and ends the line with a flush.
// An empty v writes nothing, not even the line end.
void ValosvektorLista(std::vector<float>& v);

// Writes the integers of v like ValosvektorLista: tab-separated, one flushed line, nothing if
// empty.
void EgeszvektorLista(std::vector<int>& v);

// x as the listings write it, with six significant digits.
std::string Irva(float x);

// The reader's parts, which the checker shares so that it reads every line as the scorer does.

// Whether c separates marks, as the classic locale has it: a space, tab, vertical tab, form feed
// or carriage return. A line feed never reaches the scanner: it ends the line.
inline bool Ures(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r';
}

// Whether s holds nothing but blanks.
bool Csupaures(std::string_view s);

// s without the blanks at its ends.
std::string_view Vagott(std::string_view s);

// The lines of a mark file, from a C stream read in blocks or from bytes in memory.
class Sorolvaso {
  public:
    explicit Sorolvaso(std::FILE* f) : f_(f) {}
    explicit Sorolvaso(std::string_view bajtok) : hatra_(bajtok) {}

    // Sets sor to the next line without its line end: the line feed, and one carriage return
    // before it. sor stays valid until the next call. False when no line is left, or on a read
    // error, which Hibas then tells.
    bool Kovetkezo(std::string_view& sor);
    // The line end that the last line had: "\n", "\r\n", "\r" or none.
    std::string_view Sorveg() const { return sorveg_; }
    // How many bytes the lines so far took, with their line ends.
    std::size_t Olvasott() const { return olvasott_; }
    bool Hibas() const { return hiba_; }

  private:
    std::FILE* f_ = nullptr;
    std::string puffer_;     // the block read last
    std::string_view hatra_; // what is left of it, or of the bytes
    std::string sor_;        // a line that spans blocks
    std::string_view sorveg_;
    std::size_t olvasott_ = 0;
    bool hiba_ = false;
};

// Reads the table of be: calls sorra(sor) for each line up to the first empty line or the end,
// the first line without a UTF-8 byte-order mark. Returns true when an empty line ended it.
template <typename Sorra> bool TablatOlvas(Sorolvaso& be, Sorra sorra);

// Where one mark stands in its line: from eleje up to vege.
struct Szakasz {
    std::size_t eleje = 0;
    std::size_t vege = 0;
};

// Replaces the contents of fsor with the marks that the line sor starts with, up to the first
// token that is no mark or is beyond the float range. Returns where reading stopped: the offset
// of that token, or sor.size(). helyek, when given, receives where each mark stands.
std::size_t Sorbontas(std::string_view sor, std::vector<float>& fsor,
                      std::vector<Szakasz>* helyek = nullptr);

// The line sor without a UTF-8 byte-order mark at its start.
std::string_view BomNelkul(std::string_view sor);

template <typename Sorra> bool TablatOlvas(Sorolvaso& be, Sorra sorra)
{
    std::string_view sor;
    bool van = be.Kovetkezo(sor);
    sor = BomNelkul(sor);
    while (van && !sor.empty()) {
        sorra(sor);
        van = be.Kovetkezo(sor);
    }
    return van;
}

#endif
