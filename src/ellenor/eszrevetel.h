// The checker's findings and mendings.
#ifndef PONTOZAS_ESZREVETEL_H
#define PONTOZAS_ESZREVETEL_H

#include "kozos/nyelv.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace ellenor {

// What a finding is about; each has its message in both languages.
enum class Fajta {
    ures,                 // the file holds no competitor
    utf16,                // the whole file is UTF-16
    utf32,                // the whole file is UTF-32
    csakcr,               // carriage returns alone end the lines
    fejlec,               // a header line
    nev,                  // a name before the marks
    nevutan,              // the marks after a name end before the line does
    levagott,             // the marks end before the line does
    tapadt,               // one token read as two or more marks
    szetvalt,             // a space inside a mark, read as two: 9. 2
    szokozos,             // a line of only blanks
    kevespont,            // fewer than three marks
    ketpontos,            // no competitor has three marks
    magany_cr,            // a carriage return alone joins two lines into one
    masszamu,             // another number of marks than most competitors have
    tordelt,              // one competitor's row wrapped onto two lines
    ismetelt,             // the same marks as the line before: a row pasted twice?
    osszegsor,            // a spreadsheet's sum or average row under the table
    tartomanyon_kivul,    // a mark outside --min and --max
    tavoli,               // a line of marks far above all others of the file
    sorbol_kilogo,        // a mark far from the other marks of its line
    rajtszam,             // a first column of start numbers
    osszeg,               // a last column of totals
    uressor,              // an empty line ends the table before the end of the file
    munkalap,             // a spreadsheet's export, which the scorer cannot read as it is
    munkalap_hiba,        // an export's error value, read as a missing mark
    munkalap_datum,       // an export's date made of a mark
    munkalap_szoveg,      // an export's text where a mark should stand
    munkalap_osszeg,      // an export's column or row of totals, left out
    munkalap_kategoria,   // a note: an export's category written otherwise than on its other rows
    munkalap_betu,        // a note: an export's name with ? for a letter its code page lacks
    munkalap_ezres,       // a note: an export's 1.180 read as thousands, as its other marks are
    munkalap_ketes_ezres, // an export's 1.180 that its other marks do not tell
    hianyzo_jel,          // a note: lines that end in a dash for a judge who gave no mark
    hianyzo_biro,         // a note: an export's judge who gave no mark on some lines
    biro_oszlop,          // a judge's column that stands apart on every line it marks
    biro_szint,           // a note: a judge who stands above or below the others beyond chance
    biro_szoras,          // a note: a judge whose marks stray beyond chance
};

// Why the marks of a line end where they do.
enum class Megallas {
    tizedesvesszo,
    ezres,        // a comma that the file's marks show to be a thousands separator: 1,180
    ketes_vesszo, // a comma before three digits that the file does not tell
    ezres_szokoz, // a no-break space between digit groups: 1 180
    pontosvesszo,
    vesszo,
    idezojel, // quotation marks around a CSV file's cells
    betu,
    nbsp,
    szo,
    kulonleges,
    szam,
    kotojel,
    kimaradt,       // a word for no score: DNS, DNF, DSQ
    bom_eleje,      // a byte-order mark at the start of a line
    bom_benne,      // a byte-order mark after marks
    szokoz,         // a space of another kind than a plain or a no-break one: a thin space
    tablazat_hiba,  // a spreadsheet's error value: #N/A, #HIÁNYZIK
    tablazat_datum, // a date that a spreadsheet made of a mark: febr.09 for 9.2
    egyeb
};

// One finding: where it is (line and column from 1; column 0 for the whole line), which
// competitor number the scorer prints for that line (-1 for none), the details its message
// shows, in the order the message takes them, and, where the marks end early, why. A note says
// what may be meant and leaves the exit status alone; --fix mends the finding when javithato;
// olvasatlan marks a line after the empty line that ends the table, which the scorer never reads.
// A finding about a judge names it by its number, from 1 (0 for none).
struct Eszrevetel {
    std::size_t sor = 0;
    std::size_t oszlop = 0;
    Fajta fajta = Fajta::ures;
    long versenyzo = -1;
    std::size_t biro = 0;
    std::vector<std::string> adatok;
    Megallas megallas = Megallas::egyeb;
    bool megjegyzes = false;
    bool javithato = false;
    bool olvasatlan = false;
};

// A finding, from its parts in the order of Eszrevetel.
inline Eszrevetel Uj(std::size_t sor, std::size_t oszlop, Fajta f, long versenyzo,
                     std::vector<std::string> adatok, Megallas megallas = Megallas::egyeb)
{
    Eszrevetel e;
    e.sor = sor;
    e.oszlop = oszlop;
    e.fajta = f;
    e.versenyzo = versenyzo;
    e.adatok = std::move(adatok);
    e.megallas = megallas;
    return e;
}

inline bool operator==(const Eszrevetel& a, const Eszrevetel& b)
{
    return a.sor == b.sor && a.oszlop == b.oszlop && a.fajta == b.fajta &&
           a.versenyzo == b.versenyzo && a.biro == b.biro && a.adatok == b.adatok &&
           a.megallas == b.megallas && a.megjegyzes == b.megjegyzes && a.javithato == b.javithato &&
           a.olvasatlan == b.olvasatlan;
}

// The bounds that --min and --max give; without them, marks far from the others are found.
struct Hatarok {
    bool van_also = false;
    float also = 0;
    bool van_felso = false;
    float felso = 0;
    std::string also_szoveg;
    std::string felso_szoveg;
};

// One mending of --fix: the line it is on (from 1) and what it did.
enum class Javitasfajta {
    utf16,
    utf32,
    csakcr,
    magany_cr,
    bom,
    idezojel,
    pontosvesszo,
    vesszo,
    tizedesvesszo,
    ezres,
    szokoz, // a space of another kind between marks, such as a thin space, made a plain one
    uressor
};
struct Javitas {
    std::size_t sor = 0;
    Javitasfajta fajta = Javitasfajta::uressor;
};

} // namespace ellenor

#endif
