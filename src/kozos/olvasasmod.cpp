/*
 * Turns command line options into an Olvasasmod, which overrides what would be guessed about a
 * file. Olvasasbol takes one option at a time, so the caller runs it over each with the same mod;
 * column options go through Oszloplista, which has Oszlopbol read each end of a range. The
 * accepted values stand in the code and again in the help texts, so a change to one needs the
 * others.
 */
#include "kozos/olvasasmod.h"

#include "kozos/kodlap.h"
#include "kozos/munkalap_szovegek.h"

#include <utility>

namespace kozos {

// --mark-file is not here because it takes no value. An option added here also needs a branch in
// Olvasasbol. The vector is built at program start, so static initialisers in other source files
// must not rely on it.
const std::vector<std::string_view> olvasas_ertekesek = {
    "--encoding",        "--separator",    "--heading",      "--name-columns",
    "--category-column", "--start-column", "--judge-columns"};

namespace {

constexpr std::pair<std::string_view, char> elvalasztonevek[] = {
    {"tab", '\t'}, {"semicolon", ';'}, {"comma", ','}};

// Columns as a list of letters or numbers: "A,B", "D-I", "4-9".
bool Oszloplista(const std::string& s, std::vector<std::size_t>& o)
{
    // o holds this value's columns alone, and on false it may keep the pieces read before the
    // wrong one.
    o.clear();
    std::size_t eleje = 0;
    // With <= an empty last piece is still read, so "A," and an empty value are refused by
    // Oszlopbol; with < they would skip that check.
    while (eleje <= s.size()) {
        const std::size_t vege = std::min(s.find(',', eleje), s.size());
        const std::string resz = s.substr(eleje, vege - eleje);
        const std::size_t kotojel = resz.find('-');
        std::size_t tol = 0;
        std::size_t ig = 0;
        // Without a hyphen the piece is both ends, so "C" is the range from 2 to 2. "D-I" and
        // "4-9" both give 3 to 8. "I-D" fails on ig < tol, and "A-B-C" because its second end
        // still holds a hyphen.
        if (!Oszlopbol(resz.substr(0, kotojel), tol) ||
            !Oszlopbol(kotojel == std::string::npos ? resz.substr(0, kotojel)
                                                    : resz.substr(kotojel + 1),
                       ig) ||
            ig < tol) {
            return false;
        }
        for (std::size_t j = tol; j <= ig; j++) {
            o.push_back(j);
        }
        eleje = vege + 1;
    }
    return !o.empty();
}

} // namespace

// Both texts open with a line feed, which sets them apart from the help printed before them. They
// are literals, so the caller frees nothing.
const char* OlvasasSugo(Nyelv nyelv)
{
    if (nyelv == Nyelv::magyar) {
        return "\n"
               "Táblázatból mentett fájl (CSV, tabulátoros szöveg) olvasása; az oszlopok betűvel\n"
               "vagy számmal (C, 3, D-I, A,B):\n"
               "  --mark-file               a fájl pontfájl, a pontozas szerint olvasva\n"
               "  --encoding KÓD            utf-8, utf-16, windows-1250 vagy windows-1252\n"
               "  --separator JEL           tab, semicolon (pontosvessző) vagy comma (vessző)\n"
               "  --heading yes|no          fejléc-e az első sor\n"
               "  --name-columns OSZLOPOK   a nevek oszlopai\n"
               "  --category-column OSZLOP  a kategória oszlopa\n"
               "  --start-column OSZLOP     a rajtszám oszlopa\n"
               "  --judge-columns OSZLOPOK  a bírói pontok oszlopai\n";
    }
    return "\n"
           "Reading a spreadsheet's export (CSV, tab-separated text); columns by letter or\n"
           "number (C, 3, D-I, A,B):\n"
           "  --mark-file               read the file as a mark file, as pontozas does\n"
           "  --encoding CODE           utf-8, utf-16, windows-1250 or windows-1252\n"
           "  --separator SEP           tab, semicolon or comma\n"
           "  --heading yes|no          whether the first row is a heading\n"
           "  --name-columns COLUMNS    the columns of the names\n"
           "  --category-column COLUMN  the column of the categories\n"
           "  --start-column COLUMN     the column of the start numbers\n"
           "  --judge-columns COLUMNS   the columns of the judges' marks\n";
}

// a is taken by value and extended, so the caller's list stays as it was. Only views are copied:
// the characters they show must outlive the result.
std::vector<std::string_view> Es(std::vector<std::string_view> a,
                                 const std::vector<std::string_view>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

bool Olvasasbol(const Kapcsolo& k, Olvasasmod& mod, bool& kezelt, Rossz& r,
                std::string& valasztasok)
{
    kezelt = true;
    // r is filled before anything is checked, so it means something only where the result is
    // false. An option that is not one of these returns true with kezelt false.
    r = {Parancshiba::valasztas_kell, k.nev, k.ertek};
    std::vector<std::size_t> o;
    if (k.nev == jegyfajl_kapcsolo) {
        mod.jegyfajl = true;
    } else if (k.nev == "--encoding") {
        Kodlap kl = Kodlap::utf8;
        valasztasok = KodlapNevek();
        if (!KodlapNevbol(k.ertek, kl)) {
            return false;
        }
        mod.kodlap = kl;
    } else if (k.nev == "--separator") {
        valasztasok = "tab, semicolon, comma";
        // '\0' marks that no name matched, and it also drops the choice of an earlier --separator,
        // so an unknown name cannot pass on an old value.
        mod.elvalaszto = '\0';
        for (const auto& [nev, jel] : elvalasztonevek) {
            mod.elvalaszto = k.ertek == nev ? jel : mod.elvalaszto;
        }
        return mod.elvalaszto != '\0';
    } else if (k.nev == "--heading") {
        valasztasok = "yes, no";
        if (k.ertek != "yes" && k.ertek != "no") {
            return false;
        }
        mod.fejlec = k.ertek == "yes";
    } else if (k.nev == "--name-columns" || k.nev == "--judge-columns" ||
               k.nev == "--category-column" || k.nev == "--start-column") {
        r.mi = Parancshiba::oszlop_kell;
        // The category and the start number have one column each, so a list or range such as "A-B"
        // is refused for them.
        const bool egy = k.nev == "--category-column" || k.nev == "--start-column";
        if (!Oszloplista(k.ertek, o) || (egy && o.size() != 1)) {
            return false;
        }
        (k.nev == "--name-columns"    ? mod.nevoszlopok
         : k.nev == "--judge-columns" ? mod.birooszlopok
                                      : o) = o;
        // o[0] is read only for the options where egy has made sure of exactly one column; for
        // those the assignment above goes to o itself and changes nothing. A repeated option
        // replaces its earlier columns.
        mod.kategoria = k.nev == "--category-column" ? o[0] : mod.kategoria;
        mod.rajtszam = k.nev == "--start-column" ? o[0] : mod.rajtszam;
    } else {
        kezelt = false;
    }
    return true;
}

} // namespace kozos
