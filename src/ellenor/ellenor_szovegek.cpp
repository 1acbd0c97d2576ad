/*
 * Builds the sentences that the checker prints about its own run, returning them as strings and
 * writing nothing itself. Each function picks the Hungarian wording when nyelv is magyar and the
 * English one otherwise, so a change of meaning has to be made in both. File names are put in as
 * they come: the program passes them through kozos::Lathato first. The line feeds differ by
 * function and the callers count on it: Semmi, Megirva and the help end with one, while the
 * summary, the descriptions and the prefixes do not.
 */
#include "ellenor/ellenor_szovegek.h"

#include "kozos/olvasasmod.h"

#include <string>

namespace ellenor {

// No line feed at the end, because the same string goes either to the text output, where the
// caller adds one, or into the JSON summary as it is. The caller has already taken the notes out
// of eszrevetelek, so the two counts do not overlap.
std::string Osszegzes(const std::string& fajl, std::size_t versenyzok, std::size_t eszrevetelek,
                      std::size_t megjegyzesek, kozos::Nyelv nyelv)
{
    const std::string v = std::to_string(versenyzok);
    const std::string e = std::to_string(eszrevetelek);
    const std::string m = std::to_string(megjegyzesek);
    // A Hungarian noun stays singular after a number, so only the notes part needs a condition
    // here.
    if (nyelv == kozos::Nyelv::magyar) {
        return fajl + ": " + v + " versenyző, " + e + " észrevétel" +
               (megjegyzesek > 0 ? ", " + m + " megjegyzés" : "");
    }
    // English needs the singular at exactly 1, and 0 takes the plural: 1 competitor, 0 findings
    // and 2 notes for t2.txt give "t2.txt: 1 competitor, 0 findings, 2 notes".
    return fajl + ": " + v + (versenyzok == 1 ? " competitor, " : " competitors, ") + e +
           (eszrevetelek == 1 ? " finding" : " findings") +
           (megjegyzesek == 0   ? ""
            : megjegyzesek == 1 ? ", 1 note"
                                : ", " + m + " notes");
}

// The line feed is part of the text, and the caller cuts it off with Sor before putting the
// message into JSON.
std::string Semmi(const std::string& fajl, const std::string& ki, kozos::Nyelv nyelv)
{
    if (nyelv == kozos::Nyelv::magyar) {
        return fajl + ": a --fix semmit sem tud benne javítani, ezért nem írta meg a " + ki +
               " fájlt\n";
    }
    return fajl + ": nothing that --fix can mend, so " + ki + " is not written\n";
}

std::string Megirva(const std::string& fajl, std::size_t db, const std::string& ki, bool volt,
                    kozos::Nyelv nyelv)
{
    const std::string n = std::to_string(db);
    if (nyelv == kozos::Nyelv::magyar) {
        // With volt the name ki appears twice, the second time to say that the earlier file of
        // that name is gone.
        return fajl + ": " + n + " javítás, a javított fájl: " + ki +
               (volt ? " (a korábbi " + ki + " helyére)" : "") + "\n";
    }
    return fajl + ": " + n + (db == 1 ? " mending" : " mendings") + " written to " + ki +
           (volt ? ", which replaces the " + ki + " that was there" : "") + "\n";
}

const char* Megjegyzes(kozos::Nyelv nyelv)
{
    return nyelv == kozos::Nyelv::magyar ? "megjegyzés: " : "note: ";
}

// Gives the description alone: the caller writes the file, the line number and Javitva before it
// and the line feed after it.
std::string Leiras(const Javitas& j, kozos::Nyelv nyelv)
{
    const bool magyar = nyelv == kozos::Nyelv::magyar;
    switch (j.fajta) {
    case Javitasfajta::utf16:
        return magyar ? "UTF-16 helyett UTF-8" : "UTF-16 to UTF-8";
    case Javitasfajta::utf32:
        return magyar ? "UTF-32 helyett UTF-8" : "UTF-32 to UTF-8";
    case Javitasfajta::csakcr:
        return magyar ? "kocsivisszák helyett soremelések" : "carriage returns to line feeds";
    case Javitasfajta::magany_cr:
        return magyar ? "a sor belsejében álló kocsivissza helyett sorvég"
                      : "a carriage return inside the line to a line end";
    case Javitasfajta::bom:
        return magyar ? "a sor eleji bájtsorrendjel törölve"
                      : "the byte-order mark at the start of the line deleted";
    case Javitasfajta::pontosvesszo:
        return magyar ? "pontosvesszők helyett szóközök" : "semicolons to spaces";
    case Javitasfajta::vesszo:
        return magyar ? "a cellákat elválasztó vesszők helyett szóközök"
                      : "commas between cells to spaces";
    case Javitasfajta::idezojel:
        return magyar ? "a cellák körüli idézőjelek törölve"
                      : "quotation marks around cells deleted";
    case Javitasfajta::tizedesvesszo:
        return magyar ? "tizedesvesszők helyett tizedespontok" : "decimal commas to points";
    case Javitasfajta::ezres:
        return magyar ? "az ezres tagolás törölve" : "thousands separators deleted";
    case Javitasfajta::szokoz:
        return magyar ? "másfajta szóközök helyett sima szóközök"
                      : "spaces of other kinds to plain spaces";
    // An empty line leaves the switch for the return below it, which also gives the function a
    // value on every path. A kind added to Javitasfajta without its own case would therefore be
    // described as an empty line.
    case Javitasfajta::uressor:
        break;
    }
    return magyar ? "az üres sor helyett - (pont nélküli versenyző)"
                  : "an empty line to - (a competitor without marks)";
}

// Ends with a space, like Megjegyzes, since the caller puts the description straight after it.
const char* Javitva(kozos::Nyelv nyelv)
{
    return nyelv == kozos::Nyelv::magyar ? "javítva: " : "mended: ";
}

// The default file t2.txt and the exit statuses are written out by hand in both languages, so they
// have to be changed together with Parancs and the constants in ellenor_program.cpp.
std::string EllenorSugo(kozos::Nyelv nyelv)
{
    if (nyelv == kozos::Nyelv::magyar) {
        return "Használat: pontozas-ellenor [KAPCSOLÓK] [FÁJL]\n"
               "Ellenőrzi a bírói pontok fájlját (alapértelmezés: t2.txt), mielőtt a pontozas\n"
               "kiértékeli: kiírja minden sorát, amelyet a program másként olvas be, mint ahogy\n"
               "a szervező várná, a javítás módjával együtt.\n"
               "\n"
               "  --min X      az X-nél kisebb bírói pontokat jelzi\n"
               "  --max X      az X-nél nagyobb bírói pontokat jelzi\n"
               "               (ezek nélkül a soruk többi pontjától messze eső pontokat)\n"
               "  --fix KI     a javítható hibákat kijavítva a KI fájlba írja (ha van mit);\n"
               "               táblázatból mentett fájlnál csak a bírói pontokat\n"
               "  --names-out NEVEK  a --fix mellett a táblázat neveit a NEVEK fájlba írja\n"
               "  --judges     jelentés a bírókról: ki pontoz a többiek fölött vagy alatt, kinek\n"
               "               szóródnak a pontjai (megjegyzések; a pontszámok nem változnak)\n"
               "  --json       JSON Lines formában ír: soronként egy észrevétel\n"
               "  --help       kiírja ezt a súgót\n"
               "  --version    kiírja a változatszámot\n" +
               std::string(kozos::OlvasasSugo(nyelv)) +
               "\n"
               "Kilépési kód: 0, ha nincs észrevétel; 1, ha van; 2, ha a fájl nem olvasható,\n"
               "vagy hibásak a kapcsolók.\n";
    }
    return "Usage: pontozas-ellenor [OPTION]... [FILE]\n"
           "Checks a mark file (t2.txt by default) before pontozas scores it: names every line\n"
           "that the scorer reads otherwise than an organiser would expect, and how to mend it.\n"
           "\n"
           "  --min X      report marks below X\n"
           "  --max X      report marks above X\n"
           "               (without them, marks far from their line's other marks)\n"
           "  --fix OUT    write a copy mended where that is safe to OUT (if any is); of a\n"
           "               spreadsheet's export, its marks alone\n"
           "  --names-out NAMES  with --fix, write a spreadsheet's names to NAMES\n"
           "  --judges     report on the judges: who marks above or below the others, and\n"
           "               whose marks stray (notes; no score changes)\n"
           "  --json       write JSON Lines: one finding an object a line\n"
           "  --help       display this help and exit\n"
           "  --version    output version information and exit\n" +
           std::string(kozos::OlvasasSugo(nyelv)) +
           "\n"
           "Exit status: 0 with no finding, 1 with findings, 2 if the file cannot be read or\n"
           "the arguments are wrong.\n";
}

} // namespace ellenor
