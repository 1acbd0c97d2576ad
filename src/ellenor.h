// The checker: finds every line of a mark file that the scorer reads otherwise than an organiser
// would expect, reading it with the scorer's own reader, and mends what is safe to mend.
#ifndef PONTOZAS_ELLENOR_H
#define PONTOZAS_ELLENOR_H

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

enum class Nyelv { angol, magyar };

// The messages' language: Hungarian when the first of LC_ALL, LC_MESSAGES and LANG that is set
// and not empty starts with "hu", or, with none of them set, on Windows when the user's locale
// is Hungarian; English otherwise.
Nyelv NyelvKornyezetbol();

// What a finding is about; each has its message in both languages.
enum class Fajta {
    ures,              // the file holds no competitor
    utf16,             // the whole file is UTF-16
    csakcr,            // carriage returns alone end the lines
    fejlec,            // a header line
    nev,               // a name before the marks
    levagott,          // the marks end before the line does
    tapadt,            // one token read as two or more marks
    szokozos,          // a line of only blanks
    kevespont,         // fewer than three marks
    masszamu,          // another number of marks than most competitors have
    tartomanyon_kivul, // a mark outside --min and --max
    tavoli,            // a mark far from all others of the file
    rajtszam,          // a first column of start numbers
    osszeg,            // a last column of totals
    uressor,           // an empty line ends the table before the end of the file
};

// One finding: where it is (line and column from 1; column 0 for the whole line), which
// competitor number the scorer prints for that line (-1 for none), and the details its message
// shows, in the order the message takes them.
struct Eszrevetel {
    std::size_t sor = 0;
    std::size_t oszlop = 0;
    Fajta fajta = Fajta::ures;
    long versenyzo = -1;
    std::vector<std::string> adatok;
};

inline bool operator==(const Eszrevetel& a, const Eszrevetel& b)
{
    return a.sor == b.sor && a.oszlop == b.oszlop && a.fajta == b.fajta &&
           a.versenyzo == b.versenyzo && a.adatok == b.adatok;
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

// Appends the bytes of f, from where it stands to its end, to bajtok; false on a read error.
bool Bajtok(std::FILE* f, std::string& bajtok);

// Checks the mark file f, opened for reading in binary mode from its start. Sets versenyzok to
// the number of competitors the scorer reads and returns the findings, ordered by line and
// column. Returns false, findings unset, on a read error.
bool Ellenoriz(std::FILE* f, const Hatarok& h, std::size_t& versenyzok,
               std::vector<Eszrevetel>& eszrevetelek);

// A finding's message in the language, with no file name, line or column.
std::string Uzenet(const Eszrevetel& e, Nyelv nyelv);

// One mending of --fix: the line it is on (from 1) and what it did, in the order of Javitott.
enum class Javitasfajta { utf16, csakcr, pontosvesszo, tizedesvesszo, uressor };
struct Javitas {
    std::size_t sor = 0;
    Javitasfajta fajta = Javitasfajta::uressor;
};

// The bytes of a mark file with only the mendings that cannot change a right file's meaning:
// UTF-16 to UTF-8, carriage returns alone to line feeds, a semicolon CSV's semicolons to spaces,
// decimal commas between digits to points where blanks separate the marks, and an empty or blank
// line that more lines follow to "-". Appends each mending to javitasok.
std::string Javitott(const std::string& bajtok, std::vector<Javitas>& javitasok);

// A mending's description in the language.
std::string Leiras(const Javitas& j, Nyelv nyelv);

// The one-line summary: the file name, how many competitors and how many findings.
std::string Osszegzes(const std::string& fajl, std::size_t versenyzok, std::size_t eszrevetelek,
                      Nyelv nyelv);

#endif
