// The mark file as the checker reads it: its lines, and their marks as the scorer reads them.
#ifndef PONTOZAS_ELLENOR_SORTABLA_H
#define PONTOZAS_ELLENOR_SORTABLA_H

#include "ellenor/eszrevetel.h"
#include "ellenor/forras.h"
#include "pontozas/inputoutput.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ellenor {

// One line of the file as the scorer reads it: where its text stands in the file (hossz bytes
// from hely, without its line end), its number in the file (from 1), whether it is in the table
// (not after the empty line that ends it, where the scorer reads nothing), and where its marks
// stand in the table's list of all marks, from elso on.
struct Sor {
    std::size_t hely = 0;
    std::size_t hossz = 0;
    std::size_t sor = 0;
    std::size_t elso = 0;
    std::size_t db = 0;
    bool tablaban = true;
    bool jelzett = false;    // a finding explains the line already
    bool vesszo = false;     // a decimal comma ends its marks early (8,5 read as 8)
    bool szamos_nev = false; // it starts with a name that starts with a number: 4You, 100 Lépés
    // The lone dashes that end it after its marks, each a judge who gave none, as --fix writes an
    // export's empty cell; the scorer reads the marks before them.
    std::size_t hianyzo = 0;

    // The number the scorer gives the line's competitor, from 0; -1 after the table.
    long Versenyzo() const { return tablaban ? static_cast<long>(sor) - 1 : -1; }
};

// A finding on the line s, from its parts in the order of Eszrevetel.
inline Eszrevetel Uj(const Sor& s, std::size_t oszlop, Fajta f, std::vector<std::string> adatok,
                     Megallas megallas = Megallas::egyeb)
{
    return Uj(s.sor, oszlop, f, s.Versenyzo(), std::move(adatok), megallas);
}

// The lines of the file forras and all their marks, in file order; kihagyottak, the places in
// pontok of the marks of a judge whose column stands apart, in rising order, which one finding
// explains.
struct Sortabla {
    Forras* forras = nullptr;
    std::vector<Sor> sorok;
    std::vector<float> pontok;
    std::vector<std::size_t> kihagyottak;

    float Pont(const Sor& s, std::size_t j) const { return pontok[s.elso + j]; }
    bool Kihagyott(const Sor& s, std::size_t j) const
    {
        return !kihagyottak.empty() &&
               std::binary_search(kihagyottak.begin(), kihagyottak.end(), s.elso + j);
    }
    // The text of line s, read again from the file: only the lines that a finding quotes need
    // it. Where the file has changed since, a text of as many marks, and forras tells it.
    std::string Szoveg(const Sor& s) const;
};

// Reads the marks of the line t into pontok, and where they stand into helyek where marks may
// touch or a space split one, empty otherwise; returns where reading stopped, as Sorbontas.
std::size_t SortOlvas(std::string_view t, std::vector<float>& pontok, std::vector<Szakasz>& helyek);

// Where the marks of the line szoveg stand.
std::vector<Szakasz> Helyek(std::string_view szoveg);

} // namespace ellenor

#endif
