/*
 * Turns what reading a spreadsheet export found into sentences for the user, in Hungarian or
 * English. Leiras describes a file that was read, Olvashibaja says why one could not be, and
 * Gondja words one remark about a cell, column or row. They only build and return strings, sharing
 * no state, and lean on small helpers for column letters, lists, quotation and the Hungarian
 * article. Columns are counted from 0 inside and turned into letters only here, while line numbers
 * are printed as they come.
 */
#include "kozos/munkalap_szovegek.h"

#include "kozos/cellak.h"
#include "kozos/kepernyo.h"

#include <algorithm>

namespace kozos {

namespace {

// The base of the column letters. Oszlopbetu and Oszlopbol both count with it, which keeps them
// each other's inverse.
constexpr std::size_t betuk = 26;

// The Hungarian article before a column's letters as they are said: az A, a B, az F.
std::string Nevelos(std::size_t j)
{
    // The first letter alone decides, since a name of several letters is read out from it: column
    // 27 is AB and gets "az AB". The listed consonants are those whose Hungarian names begin with
    // a vowel, such as ef, el and em.
    const std::string b = Oszlopbetu(j);
    return (std::string_view("AEFILMNORSUXY").find(b[0]) != std::string_view::npos ? "az " : "a ") +
           b;
}

// Columns as a list: "A", "A and B", "E to J" for a run, else separated by commas.
std::string Oszlopai(const std::vector<std::size_t>& o, bool magyar)
{
    if (o.empty()) {
        return "";
    }
    // Columns 4 to 9 give 9 - 4 + 1 = 6, the size of the list, so they are written E–J. Two
    // neighbours are still written out with the word for "and", as a range saves nothing there.
    const bool sorban = o.back() - o.front() + 1 == o.size();
    if (o.size() > 2 && sorban) {
        return Oszlopbetu(o.front()) + "–" + Oszlopbetu(o.back());
    }
    std::string s;
    for (std::size_t k = 0; k < o.size(); k++) {
        const bool utolso = k + 1 == o.size() && k > 0;
        s += (k == 0 ? "" : utolso ? (magyar ? " és " : " and ") : ", ") + Oszlopbetu(o[k]);
    }
    return s;
}

// The Hungarian article of a list that Oszlopai writes.
std::string Nevelo(const std::vector<std::size_t>& o)
{
    // Takes the article with its space from the first column, the one read out first. The list
    // must not be empty, because front() has no value then; Leiras tests for that before each
    // call.
    return Nevelos(o.front()).substr(0, Nevelos(o.front()).find(' ') + 1);
}

// A cell's text in the quotation marks of the language, which differ only in the opening one. The
// text is shortened before Lathato converts it, so the limit counts the cell's own text and the
// converted form is not cut.
std::string Idezve(const std::string& s, bool magyar)
{
    return (magyar ? "„" : "“") + Lathato(Rovidre(s, idezheto)) + "”";
}

// A mark with a decimal comma for its point: 1.180 as 1,180.
std::string Vesszovel(std::string s)
{
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

const char* Elvalasztoneve(char jel, bool magyar)
{
    switch (jel) {
    case ';':
        return magyar ? "pontosvessző a cellák között" : "semicolons between cells";
    case ',':
        return magyar ? "vessző a cellák között" : "commas between cells";
    // MunkalapOlvas settles on a tab when it finds no separator, so such a file is described with
    // this text too.
    default:
        return magyar ? "tabulátor a cellák között" : "tabs between cells";
    }
}

} // namespace

// The Hungarian article for a number as it is read aloud, without the space after it, unlike the
// overload for columns. Only the leading whole digits count; a text with none, or with zeros
// alone, gets "a".
std::string Nevelo(const std::string& szam)
{
    std::size_t k = 0;
    while (k < szam.size() && szam[k] == '0') {
        k++;
    }
    std::size_t n = 0;
    while (k + n < szam.size() && szam[k + n] >= '0' && szam[k + n] <= '9') {
        n++;
    }
    // Five opens with a vowel at any length (öt, ötven, ötszáz). A leading 1 does so only where it
    // stands alone in its group of three digits: 1 (egy) and 1000 (ezer) have 1 and 4 digits,
    // remainder 1, and take "az", while 10 (tíz) and 100 (száz) take "a".
    const bool az = n > 0 && (szam[k] == '5' || (szam[k] == '1' && n % 3 == 1));
    return az ? "az" : "a";
}

// The number is printed as given, so the caller decides where counting starts. A heading follows
// in brackets at its full length; an empty one leaves no brackets.
std::string BiroNeve(std::size_t n, const std::string& nev, Nyelv nyelv)
{
    const std::string szam = std::to_string(n);
    const std::string fejlec = nev.empty() ? "" : " (" + Lathato(nev) + ")";
    return nyelv == Nyelv::magyar ? szam + ". bíró" + fejlec : "judge " + szam + fejlec;
}

// The letters work as a base of 26 without a zero, hence the n - 1 in both the remainder and the
// division. For j = 27, n is 28: 27 % 26 gives B, then 27 / 26 = 1 gives A, so AB. The last letter
// comes out first, so each is put at the front. nincs_oszlop wraps to n = 0 and gives an empty
// string.
std::string Oszlopbetu(std::size_t j)
{
    std::string s;
    for (std::size_t n = j + 1; n > 0; n = (n - 1) / betuk) {
        s.insert(s.begin(), static_cast<char>('A' + (n - 1) % betuk));
    }
    return s;
}

// Reads a column as letters in any case or as a number from 1: AB is 1 * 26 + 2 = 28, and both AB
// and 28 set j to 27. A mixture such as A1 is refused. Use j only when the result is true: an
// early refusal leaves it alone, but the last lines write it before the range is tested.
bool Oszlopbol(std::string_view szoveg, std::size_t& j)
{
    constexpr std::size_t legtobb = 16384; // a spreadsheet's columns
    std::size_t n = 0;
    const bool szam = CsupaSzamjegy(szoveg);
    for (char c : szoveg) {
        const bool betu = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        // Testing n before each step keeps it at or below legtobb when it is multiplied, so a text
        // of any length cannot overflow it.
        if (!(szam || betu) || n > legtobb) {
            return false;
        }
        n = szam ? n * 10 + static_cast<std::size_t>(c - '0')
                 : n * betuk + static_cast<std::size_t>((c | 0x20) - 'a' + 1);
    }
    // An empty text or 0 leaves n at 0, so j wraps round to the largest value and the range test
    // returns false.
    j = n - 1;
    return n >= 1 && n <= legtobb;
}

// Builds one line in a fixed order: encoding, separator, title, heading, the columns in use, then
// those left out. Parts that the file lacks add nothing, and UTF-8 goes unsaid.
std::string Leiras(const Munkalap& m, Nyelv nyelv)
{
    const bool hu = nyelv == Nyelv::magyar;
    std::string s = hu ? "táblázatból mentett fájl: " : "a spreadsheet's export: ";
    if (m.kodlap != Kodlap::utf8) {
        // The std::string around the first piece is needed, since two character pointers cannot be
        // added.
        s += std::string(hu ? "" : "text in ") + KodlapNeve(m.kodlap) +
             (hu ? " kódolású szöveg, " : ", ");
    }
    s += Elvalasztoneve(m.elvalaszto, hu);
    s += m.tizedesvesszo ? (hu ? ", tizedesvessző" : ", decimal commas") : "";
    if (!m.cimsorok.empty()) {
        const std::string elso = std::to_string(m.cimsorok.front());
        const std::string utolso = std::to_string(m.cimsorok.back());
        // Only the first and last title lines are shown, as in 1–3, and the article follows the
        // first, which is read out first.
        const std::string sorok = elso + (m.cimsorok.size() > 1 ? "–" + utolso : "");
        s += hu ? ", cím " + Nevelo(elso) + " " + sorok + ". sorban (nem számít)"
                : ", a title on line" + std::string(m.cimsorok.size() > 1 ? "s " : " ") + sorok +
                      " (passed over)";
    }
    if (m.fejlec != 0) {
        const std::string sor = std::to_string(m.fejlec);
        s += hu ? ", fejléc " + Nevelo(sor) + " " + sor + ". sorban"
                : ", a heading on line " + std::to_string(m.fejlec);
    }
    // Appends one group of columns to s, or nothing for an empty list. Nevelo brings its own space
    // here. Hungarian has one form for any count, while English chooses between column and
    // columns.
    const auto oszlopok = [&](const std::vector<std::size_t>& o, const char* en,
                              const char* magyar) {
        if (!o.empty()) {
            s +=
                hu ? ", " + std::string(magyar) + " " + Nevelo(o) + Oszlopai(o, true) + " oszlopban"
                   : ", " + std::string(en) + (o.size() > 1 ? " in columns " : " in column ") +
                         Oszlopai(o, false);
        }
    };
    oszlopok(m.nevoszlopok, "names", "nevek");
    // The single columns are tested against nincs_oszlop before they are wrapped in a list,
    // because a list holding it would not be empty and would print a column without letters.
    if (m.kategoria != nincs_oszlop) {
        oszlopok({m.kategoria}, "categories", "kategória");
    }
    s += m.alcimek ? (hu ? ", kategóriák alcímsorokban" : ", categories in sub-heading rows") : "";
    if (m.rajtszam != nincs_oszlop) {
        oszlopok({m.rajtszam}, "start numbers", "rajtszám");
    }
    if (m.klub != nincs_oszlop) {
        oszlopok({m.klub}, "clubs", "egyesület");
    }
    const std::string birok = std::to_string(m.Birok());
    // The temporary strings behind c_str() live until the call ends, and the lambda copies them
    // into s before that.
    oszlopok(m.birooszlopok,
             (birok + (m.Birok() == 1 ? " judge's marks" : " judges' marks")).c_str(),
             (birok + " bíró pontjai").c_str());
    // A semicolon sets these columns apart from the ones in use, which are joined by commas.
    if (!m.kihagyottak.empty()) {
        s +=
            hu ? "; " + Nevelo(m.kihagyottak) + Oszlopai(m.kihagyottak, true) + " oszlop nem számít"
               : (m.kihagyottak.size() > 1 ? "; columns " : "; column ") +
                     Oszlopai(m.kihagyottak, false) + " left out";
    }
    return s;
}

// The meaning of db and vart depends on the error, so each case reads the fields as MunkalapOlvas
// filled them. Olvashiba::nincs gives an empty string, and so would a new error without a case
// here.
std::string Olvashibaja(const Olvasas& o, Nyelv nyelv)
{
    const bool hu = nyelv == Nyelv::magyar;
    const std::string sor = std::to_string(o.sor);
    switch (o.hiba) {
    case Olvashiba::vesszok:
        // Here db is the number of cells on the offending line and vart the number in the first
        // row.
        return hu ? Nevelo(sor) + " " + sor + ". sorban " + std::to_string(o.db) +
                        " cella van, az elsőben " + std::to_string(o.vart) +
                        ": vessző a tizedesjel vagy a cellák határa? Mentse a táblázatot "
                        "pontosvesszővel a cellák között, vagy adja meg: --separator"
                  : "line " + sor + " has " + std::to_string(o.db) + " cells, the first line " +
                        std::to_string(o.vart) +
                        ": is a comma a decimal comma or between cells? Save the spreadsheet "
                        "with semicolons between cells, or say --separator";
    case Olvashiba::szam_elol:
        // The column is named again inside the suggested option, in letters that Oszlopbol can
        // read back.
        return hu ? Nevelos(o.oszlop) +
                        " oszlopban számok állnak a nevek előtt: rajtszámok? "
                        "Adja meg: --start-column " +
                        Oszlopbetu(o.oszlop) + ", vagy a bírók oszlopait: --judge-columns"
                  : "column " + Oszlopbetu(o.oszlop) +
                        " holds numbers before the names: are they start numbers? Say "
                        "--start-column " +
                        Oszlopbetu(o.oszlop) + ", or the judges' columns: --judge-columns";
    case Olvashiba::nincs_pont:
        return hu ? "egyik oszlopban sincs bírói pont" : "no column holds marks";
    case Olvashiba::nincs_ilyen:
        return hu ? Nevelos(o.oszlop) + " oszlop a fájl utolsó oszlopa után van"
                  : "column " + Oszlopbetu(o.oszlop) + " is beyond the file's last column";
    case Olvashiba::ertekoszlop:
        return hu ? Nevelos(o.oszlop) + " oszlopban (" + Idezve(o.fejlec, true) +
                        ") nem bírói pontok állnak: a nehézségi fokot vagy a szorzót --factors "
                        "fájlban adja meg, más ilyen oszlopot hagyjon ki a mentésből, vagy adja "
                        "meg a bírók oszlopait: --judge-columns"
                  : "column " + Oszlopbetu(o.oszlop) + " (" + Idezve(o.fejlec, false) +
                        ") holds no judge's marks: give a difficulty or a factor in a --factors "
                        "file, leave any other such column out of the export, or name the "
                        "judges' columns: --judge-columns";
    case Olvashiba::vesszoparok:
        // Here db counts the judges' cells and vart is half of it: 8,5,9,0 is four cells or two
        // marks.
        return hu ? "vessző a tizedesjel vagy a cellák határa? Minden sor " + std::to_string(o.db) +
                        " cellája lehet " + std::to_string(o.vart) +
                        " tizedesvesszős bírói pont is (8,5,9,0: 8,5 és 9,0): mentse a táblázatot "
                        "pontosvesszővel a cellák között, adjon meg fejlécet, vagy adja meg: "
                        "--separator comma"
                  : "is a comma a decimal comma or between cells? Every line's " +
                        std::to_string(o.db) + " cells could as well be " + std::to_string(o.vart) +
                        " marks with decimal commas (8,5,9,0: 8.5 and 9.0): save the spreadsheet "
                        "with semicolons between cells, give it a heading, or say --separator "
                        "comma";
    case Olvashiba::nincs:
        break;
    }
    return "";
}

// The text names neither the line nor the competitor, though g carries both; a caller that wants
// them shown must add them.
std::string Gondja(const Cellagond& g, Nyelv nyelv)
{
    const bool hu = nyelv == Nyelv::magyar;
    // The opening that the remarks about a single cell share. Those about a whole column, a row or
    // a category word their own start.
    const std::string hol =
        hu ? Nevelos(g.oszlop) + " oszlopban " : "column " + Oszlopbetu(g.oszlop) + ": ";
    const std::string cella = Idezve(g.szoveg, hu);
    switch (g.mi) {
    case Gond::hibaertek:
        return hu ? hol + "a táblázat hibaértéke áll (" + cella + "): ennek a bírónak nincs pontja"
                  : hol + "the spreadsheet's error value " + cella +
                        ", read as no mark of that judge";
    case Gond::datum:
        // For a date, pont holds the mark it was probably typed as, so it is shown with a question
        // mark.
        return hu ? hol + cella + " dátum, amelyet a táblázat egy bírói pontból csinált (" +
                        g.pont + "?): a versenyzőnek nincs pontszáma, amíg nem javítják"
                  : hol + cella + " is a date that the spreadsheet made of a mark (" + g.pont +
                        "?): no score until it is mended";
    case Gond::szoveg:
        return hu ? hol + cella +
                        " nem bírói pont: a versenyzőnek nincs pontszáma, amíg nem javítják"
                  : hol + cella + " is no mark: no score until it is mended";
    case Gond::osszegoszlop:
        return hu ? Nevelos(g.oszlop) + " oszlop (" + cella +
                        ") a bírói pontok összege vagy átlaga, nem egy bíró pontjai: nem számít"
                  : "column " + Oszlopbetu(g.oszlop) + " (" + cella +
                        ") is the marks' total or mean, no judge's marks: left out";
    case Gond::kategoria:
        // Here szoveg is the spelling in this row and pont the one it is read as.
        return hu ? "a kategória itt " + cella + ", a többi sorban " + Idezve(g.pont, true) +
                        ": így számít"
                  : "the category " + cella + " is " + Idezve(g.pont, false) +
                        " on its other rows, and read so";
    case Gond::elveszett:
        return hu ? hol + cella +
                        " betű helyén ? áll: a mentés elvesztette a kódlapjában nem szereplő "
                        "betűket (ő, ű); mentse a táblázatot „CSV UTF-8” formátumban"
                  : hol + cella +
                        " has ? where a letter stood: the export lost the letters that its code "
                        "page lacks (ő, ű); save the spreadsheet as “CSV UTF-8”";
    case Gond::ezres:
        return hu ? hol + cella + " " + g.pont +
                        "-ként számít: a fájl többi bírói pontja ekkora, így a "
                        "pont ezreseket választ el"
                  : hol + cella + " read as " + g.pont +
                        ", as the file's other marks are of its size: the point separates "
                        "thousands";
    case Gond::ketes_ezres:
        // Both readings are offered: for 1.180, pont gives 1180 and Vesszovel gives 1,180 as the
        // decimal one.
        return hu ? hol + cella +
                        ": ezreselválasztó vagy tizedespont? A fájl többi bírói pontjából nem "
                        "dönthető el: a versenyzőnek nincs pontszáma, amíg nem javítják (" +
                        g.pont + " vagy " + Vesszovel(g.szoveg) + ")"
                  : hol + cella +
                        ": a point between thousands, or a decimal point? The file's other marks "
                        "do not tell: no score until it is mended (" +
                        g.pont + " or " + Vesszovel(g.szoveg) + ")";
    case Gond::osszegsor:
        return hu ? "a sor (" + cella +
                        ") a fenti sorok összege vagy átlaga, nem versenyző: nem számít"
                  : "the line (" + cella +
                        ") is the total or mean of the lines above, no competitor: left out";
    }
    return "";
}

} // namespace kozos
