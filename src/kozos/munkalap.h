// A spreadsheet's export read as its organiser means it: a heading, names, categories, start
// numbers and each judge's mark in its own column, an empty cell for a judge who gave none.
#ifndef PONTOZAS_KOZOS_MUNKALAP_H
#define PONTOZAS_KOZOS_MUNKALAP_H

#include "kozos/kodlap.h"

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kozos {

constexpr std::size_t nincs_oszlop = static_cast<std::size_t>(-1);

// What the command line says of the file, over what would be guessed. Columns count from 0.
struct Olvasasmod {
    bool jegyfajl = false; // a mark file, read as the scorer reads it
    std::optional<Kodlap> kodlap;
    char elvalaszto = '\0';     // '\0': guessed
    std::optional<bool> fejlec; // whether the first row is a heading
    std::vector<std::size_t> nevoszlopok;
    std::size_t kategoria = nincs_oszlop;
    std::size_t rajtszam = nincs_oszlop;
    std::vector<std::size_t> birooszlopok;
};

// What is said of a cell or a column: a spreadsheet's error value, read as that judge's missing
// mark; a date made of a mark, or a text where a mark should stand, which leave the competitor
// without a score until it is mended; a column or a row of the others' sum or mean, left out; a
// category written otherwise than most of its rows write it, read as they do; a name or category
// with ? where a letter stood, which a single-byte export could not write; a point before three
// digits (1.180) that the file's other marks show to separate thousands, read so, or that they do
// not tell, which leaves the competitor without a score until it is mended.
enum class Gond {
    hibaertek,
    datum,
    szoveg,
    osszegoszlop,
    osszegsor,
    kategoria,
    elveszett,
    ezres,
    ketes_ezres
};

struct Cellagond {
    Gond mi;
    std::size_t sor = 0;                  // the line of the file, from 1
    std::size_t oszlop = 0;               // the column, from 0
    std::size_t versenyzo = nincs_oszlop; // the competitor, for a cell
    std::string szoveg;                   // the cell, or the column's heading
    // For a date, the mark it was typed as; for a category, how it is read; for a point before
    // three digits, the whole number it may stand for.
    std::string pont;
};

struct Versenyzo {
    std::size_t sor = 0; // the line of the file, from 1, where its row starts
    std::string nincs;   // the word for no score that stands among its marks (DNS)
    bool hibas = false;  // a date or a text among its marks: no score until mended
};

// The file read, and what was taken from where.
struct Munkalap {
    Kodlap kodlap = Kodlap::utf8;
    char elvalaszto = '\0';
    bool tizedesvesszo = false;        // marks with decimal commas
    std::size_t fejlec = 0;            // the heading's line, 0 for none
    std::vector<std::size_t> cimsorok; // the lines of a title above it, passed over
    bool alcimek = false;              // categories in sub-heading rows above their competitors
    std::vector<std::size_t> nevoszlopok;
    std::size_t kategoria = nincs_oszlop;
    std::size_t rajtszam = nincs_oszlop;
    std::size_t klub = nincs_oszlop;
    std::vector<std::size_t> birooszlopok;
    std::vector<std::size_t> kihagyottak; // columns of text that are none of those
    std::vector<std::string> birok;       // the judges' headings, empty without a heading
    std::vector<Versenyzo> versenyzok;
    // Each competitor's name, category, start number and club, none where the export has no
    // column of them.
    std::vector<std::string> nevek;
    std::vector<std::string> kategoriak;
    std::vector<std::string> rajtszamok;
    std::vector<std::string> klubok;
    // Each competitor's marks, a row of birooszlopok.size() a competitor; NaN for no mark.
    std::vector<float> pontok;
    // The decimals written in each competitor's cell of the last judge, which a formula's mean
    // shows to a fixed number (8,00), whatever its value.
    std::vector<unsigned char> utolso_tizedesei;
    std::vector<Cellagond> gondok;

    std::size_t Birok() const { return birooszlopok.size(); }
    float Pont(std::size_t v, std::size_t b) const { return pontok[v * Birok() + b]; }
    // The marks that the scorer reads for competitor v from the marks-only file: those it has,
    // in the judges' order; none where it has no score.
    std::vector<float> Sora(std::size_t v) const;
    // How many judges gave competitor v no mark, by an empty cell or an error value; none where
    // it has no score.
    std::size_t Hianyzik(std::size_t v) const;
};

// Why a file cannot be read as an export: its cells cannot be told apart (a comma CSV whose rows
// have other counts of cells than its heading, as unquoted decimal commas give); a column of
// numbers before the names, which may be start numbers; no column of marks; a column that an
// option names beyond the file's last one; a column of values that are no judge's marks, as a
// difficulty, which the sheet would otherwise score as a judge; a comma CSV whose marks could as
// well be db / 2 unquoted decimal-comma marks (8,5,9,0) as db whole ones.
enum class Olvashiba {
    nincs,
    vesszok,
    szam_elol,
    nincs_pont,
    nincs_ilyen,
    ertekoszlop,
    vesszoparok
};

struct Olvasas {
    Olvashiba hiba = Olvashiba::nincs;
    std::size_t sor = 0;    // the line it shows on
    std::size_t oszlop = 0; // the column
    std::size_t db = 0;     // the cells there
    std::size_t vart = 0;   // the cells expected
    std::string fejlec;     // the column's heading
};

// Whether bajtok is a spreadsheet's export rather than a mark file: UTF-16, or cells separated by
// semicolons or commas, or by tabs with a heading, a text column on most rows, or quoted cells.
// mod may say which.
bool Munkalape(std::string_view bajtok, const Olvasasmod& mod);

// Appends to bajtok the first rows of the file f, at least all that Munkalape looks at; false on
// a read error.
bool Elejet(std::FILE* f, std::string& bajtok);

// Reads the export bajtok into m, as mod says or else as guessed; the result tells what stops it.
Olvasas MunkalapOlvas(std::string_view bajtok, const Olvasasmod& mod, Munkalap& m);

// The marks-only file of m, which the scorer reads as m means: a line per competitor, its marks
// as their shortest decimals, separated by spaces, then a lone dash for each judge who gave it
// none, where the scorer stops reading; a dash alone where it has no score.
std::string Jegyfajl(const Munkalap& m);

// One line of a marks-only file, with its line feed: the marks of sor so, then hiany lone
// dashes, or a dash alone.
std::string Jegysor(const std::vector<float>& sor, std::size_t hiany = 0);

// The names of m's competitors, a line each, with a tab and the category after each name where
// m has categories.
std::string Nevfajl(const Munkalap& m);

} // namespace kozos

#endif
