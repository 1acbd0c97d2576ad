/*
 * Words the results sheet and its messages in Hungarian or English, as nyelv says: headings, the
 * line that states the rule, notes on a row, messages about input files, and the help. The
 * functions keep no state and print nothing; each returns its text to the caller. Messages that
 * open with a file's name end in a newline and can be written as they are, while headings, notes
 * and the rule's description have none at the end, so that they fit into a cell or a line. Names
 * and categories read from files pass through kozos::Lathato or kozos::Betukkel before they are
 * put into a text.
 */
#include "eredmeny/lapszovegek.h"

#include "eredmeny/birok_nelkul.h"
#include "kozos/kepernyo.h"
#include "kozos/olvasasmod.h"

#include <string_view>
#include <unordered_set>

namespace eredmeny {

namespace {

// A count with its noun: 1 takes egy and every other number, 0 too, takes tobb, as in "1 mark" and
// "0 marks". Only the English texts need it, since a Hungarian noun stays singular after a number.
std::string Db(std::uint64_t n, const char* egy, const char* tobb)
{
    return std::to_string(n) + " " + (n == 1 ? egy : tobb);
}

} // namespace

// The fixed heading of a column, a string literal that the caller need not free or copy. The
// switch has no default, so that a compiler can warn when a new Oszlop has no case here.
const char* Oszlopnev(Oszlop o, kozos::Nyelv nyelv)
{
    const bool magyar = nyelv == kozos::Nyelv::magyar;
    switch (o) {
    case Oszlop::helyezes:
        return magyar ? "Helyezés" : "Place";
    case Oszlop::sor:
        return magyar ? "Sor" : "Line";
    case Oszlop::sorszam:
        return magyar ? "Sorszám" : "No.";
    case Oszlop::nev:
        return magyar ? "Név" : "Name";
    case Oszlop::pont:
        return magyar ? "Pontszám" : "Score";
    case Oszlop::pontok:
        return magyar ? "Bírói pontok" : "Marks";
    case Oszlop::megjegyzes:
        return magyar ? "Megjegyzés" : "Note";
    case Oszlop::rajtszam:
        return magyar ? "Rajtszám" : "Start no.";
    case Oszlop::kategoria:
        return magyar ? "Kategória" : "Category";
    case Oszlop::klub:
        return magyar ? "Egyesület" : "Club";
    case Oszlop::elhagyott:
        return magyar ? "Elhagyott bírói pontok" : "Marks set aside";
    // A judge's column has no single heading, as it depends on which judge it is, so it gets the
    // empty one below. Bironev makes a numbered heading instead.
    case Oszlop::biro:
        break;
    }
    return "";
}

// The heading of a judge known by number. b counts from 0 and the heading from 1, so b = 0 gives
// "1. bíró" or "Judge 1", the same count that KihagyottBiro::szam uses.
std::string Bironev(std::size_t b, kozos::Nyelv nyelv)
{
    const std::string n = std::to_string(b + 1);
    return nyelv == kozos::Nyelv::magyar ? n + ". bíró" : "Judge " + n;
}

// The line that names a category. Rows with an empty category form a group of their own in
// Csoportok, like those of any other text, and that group needs words of its own here, or its line
// would end after the colon.
std::string Kategoriasor(const std::string& kategoria, kozos::Nyelv nyelv)
{
    const bool magyar = nyelv == kozos::Nyelv::magyar;
    if (kategoria.empty()) {
        return magyar ? "Kategória nélkül" : "No category";
    }
    return (magyar ? "Kategória: " : "Category: ") + kozos::Betukkel(kategoria);
}

namespace {

// The rule's line, without the judges left out.
std::string Szabalya(const Szabaly& sz, kozos::Nyelv nyelv)
{
    // Used only where more than one mark is set aside at each end. For exactly one the sentence
    // says "the lowest and the highest" with no number, and for none it speaks of all the marks.
    const std::string k = std::to_string(sz.elhagyott);
    if (nyelv == kozos::Nyelv::magyar) {
        std::string s = "Szabály: ";
        // The words before the noun change with the rule: "az összes" (all) when nothing is set
        // aside, the bare article otherwise.
        s += sz.elhagyott == 0 ? "az összes bírói pont " : "a bírói pontok ";
        s += sz.osszeg ? "összege" : "átlaga";
        if (sz.elhagyott == 1) {
            s += ", a legalacsonyabb és a legmagasabb pont elhagyásával";
        } else if (sz.elhagyott > 1) {
            s += ", a legalacsonyabb és a legmagasabb " + k + "-" + k + " pont elhagyásával";
        }
        switch (sz.dontes) {
        case Dontes::nincs:
            return s + "; holtverseny esetén a helyezés megosztott";
        case Dontes::mind:
            return s + "; holtversenyben az összes bírói pont átlaga dönt";
        case Dontes::legjobb:
            return s + "; holtversenyben a legmagasabb bírói pontok döntenek";
        }
        // Each known Dontes has returned by now. Without this line any other value would run on
        // into the English text below and give a sentence in two languages.
        return s;
    }
    // The same sentence built in English, where sum or mean comes before the marks. With elhagyott
    // 2, osszeg true and Dontes::mind it reads "Rule: the sum of the marks without the 2 lowest
    // and the 2 highest; a tie is broken by the mean of all marks".
    std::string s = "Rule: the ";
    s += sz.osszeg ? "sum" : "mean";
    s += sz.elhagyott == 0 ? " of all marks" : " of the marks";
    if (sz.elhagyott == 1) {
        s += " without the lowest and the highest";
    } else if (sz.elhagyott > 1) {
        s += " without the " + k + " lowest and the " + k + " highest";
    }
    switch (sz.dontes) {
    case Dontes::nincs:
        return s + "; a tie shares its place";
    case Dontes::mind:
        return s + "; a tie is broken by the mean of all marks";
    case Dontes::legjobb:
        return s + "; a tie is broken by the highest marks";
    }
    return s;
}

} // namespace

// The rule as the sheet states it: one line, and after a newline the text from Nelkul when judges
// were left out. Without such judges there is no newline, so the caller must not count on a second
// line, nor on a line end after the last one.
std::string SzabalyLeirasa(const Szabaly& sz, kozos::Nyelv nyelv)
{
    return Szabalya(sz, nyelv) + (sz.nelkul.empty() ? "" : "\n" + Nelkul(sz.nelkul, nyelv));
}

// The note for a row with too few marks. db is the number the row has, and the number needed comes
// from Legkevesebb, so it follows the rule: by default one mark is set aside at each end and 3 are
// needed, and a row of two reads "no score: 2 marks, fewer than 3". The comparison itself is the
// caller's; this only words it.
std::string NincsPontja(std::size_t db, const Szabaly& sz, kozos::Nyelv nyelv)
{
    const std::string kell = std::to_string(Legkevesebb(sz));
    if (nyelv == kozos::Nyelv::magyar) {
        return "nincs pontszám: " + std::to_string(db) + " bírói pont, kevesebb, mint " + kell;
    }
    return "no score: " + Db(db, "mark", "marks") + ", fewer than " + kell;
}

// The message for a names file that disagrees with the export's own names column. fajl, sor and
// nev belong to the export, nevsor, n and masik to the names file; swapping the pairs would still
// compile. Both line numbers are printed as given, so they must already count from 1.
std::string MasNevek(const std::string& fajl, std::size_t sor, const std::string& nev,
                     const std::string& nevsor, std::size_t n, const std::string& masik,
                     kozos::Nyelv nyelv)
{
    const std::string s = std::to_string(sor);
    const std::string m = std::to_string(n);
    if (nyelv == kozos::Nyelv::magyar) {
        // Names are cut to kozos::idezheto before Lathato sees them, so the cut falls in the name
        // and not in what Lathato makes of it. The article is written "a(z)" because its form
        // depends on the first sound of the file name that follows.
        return fajl + ":" + s + ": a táblázat nevei mások, mint a névsoréi: itt „" +
               kozos::Lathato(kozos::Rovidre(nev, kozos::idezheto)) + "” áll, a(z) " + nevsor +
               " " + m + ". sorában „" + kozos::Lathato(kozos::Rovidre(masik, kozos::idezheto)) +
               "”; a táblázatnak saját névoszlopa van: hagyja el a --names kapcsolót, vagy "
               "javítsa ki, amelyik téves\n";
    }
    // The order differs from the Hungarian: here the other name comes before its line and file.
    return fajl + ":" + s + ": the export's names are not the names file's: \"" +
           kozos::Lathato(kozos::Rovidre(nev, kozos::idezheto)) + "\" here, \"" +
           kozos::Lathato(kozos::Rovidre(masik, kozos::idezheto)) + "\" on line " + m + " of " +
           nevsor +
           "; the export has its own names column: leave out --names, or mend whichever is "
           "wrong\n";
}

// The note on absent marks, with what the rule does about them. Only Hianyzo::atlag puts something
// in their place, so only then is the mean mentioned; under Hianyzo::kihagy the count stands
// alone, as in "2 marks absent". A count of 0 would be worded too, so Miert asks for the note only
// above 0.
std::string Hianyzok(std::size_t db, const Szabaly& sz, kozos::Nyelv nyelv)
{
    const bool atlag = sz.hianyzo == Hianyzo::atlag;
    if (nyelv == kozos::Nyelv::magyar) {
        return std::to_string(db) + " bírói pont hiányzik" +
               (atlag ? ", helyette a versenyző többi pontjának átlaga számít" : "");
    }
    return Db(db, "mark", "marks") + " absent" +
           (atlag ? ", each counted as the mean of the competitor's other marks" : "");
}

// The message for a names file whose length does not fit the competitors. It spells out the
// pairing by line because that is why a differing count matters: with one line missing, every
// later name would fall to the competitor before its own.
std::string Nevszamhiba(const std::string& fajl, std::size_t nevek, std::size_t versenyzok,
                        kozos::Nyelv nyelv)
{
    if (nyelv == kozos::Nyelv::magyar) {
        return fajl + ": " + std::to_string(nevek) + " név, de " + std::to_string(versenyzok) +
               " versenyző: a névsor N. sora a pontfájl N. sorának versenyzőjét nevezi meg, így "
               "a névsornak soronként egy nevet kell tartalmaznia, minden versenyzőnek egyet\n";
    }
    return fajl + ": " + Db(nevek, "name", "names") + " for " +
           Db(versenyzok, "competitor", "competitors") +
           ": line N of the names file names the competitor on line N of the mark file, so it "
           "needs one name per line, one for each competitor\n";
}

// The notice that the names were read in another encoding. It speaks of a reading already done, so
// kodlap has to be the encoding that was used. It is appended as a C string and must not be null.
std::string NemUtf8Nevek(const std::string& fajl, const char* kodlap, kozos::Nyelv nyelv)
{
    if (nyelv == kozos::Nyelv::magyar) {
        return fajl + ": a névsor nem UTF-8 kódolású; " + kodlap +
               " kódolásúként olvastam be (ha a nevek hibásak, adja meg: --encoding)\n";
    }
    return fajl + ": the names are not UTF-8; read as " + kodlap +
           " (if they look wrong, say --encoding)\n";
}

// The notice about empty lines in the names file. It points at the first one, elso, and gives the
// rest as a number. db counts the first one too, so one is taken off: db 3 and elso 5 read ":5: an
// empty line (and 2 more)", and db 1 has no bracket.
std::string UresNevek(const std::string& fajl, std::size_t db, std::size_t elso, kozos::Nyelv nyelv)
{
    const std::string sor = std::to_string(elso);
    if (nyelv == kozos::Nyelv::magyar) {
        return fajl + ":" + sor + ": üres sor" +
               (db > 1 ? " (és még " + std::to_string(db - 1) + ")" : "") +
               ": ezek a versenyzők név nélkül szerepelnek\n";
    }
    return fajl + ":" + sor + ": an empty line" +
           (db > 1 ? " (and " + std::to_string(db - 1) + " more)" : "") +
           ": those competitors have no name\n";
}

// The message for a whole file without a score, where NincsPontja speaks of one row. It names the
// fewest marks that would do under the rule in use, so a larger sz.elhagyott raises the number: 3
// for one mark at each end, 5 for two.
std::string NincsPontszam(const std::string& fajl, const Szabaly& sz, kozos::Nyelv nyelv)
{
    const std::string kell = std::to_string(Legkevesebb(sz));
    if (nyelv == kozos::Nyelv::magyar) {
        return fajl + ": egyetlen versenyzőnek sincs pontszáma (ehhez legalább " + kell +
               " bírói pont kell)\n";
    }
    return fajl + ": no competitor has a score (a score needs " + kell + " marks or more)\n";
}

// The message for an export without a single mark. It takes no Szabaly, as no rule gives a score
// without marks, and it puts the likely causes as questions, since empty columns and wrongly
// chosen ones look the same from here.
std::string UresMunkalap(const std::string& fajl, kozos::Nyelv nyelv)
{
    if (nyelv == kozos::Nyelv::magyar) {
        return fajl + ": a táblázat egyetlen bírói cellájában sincs pont: üresek a bírók "
                      "oszlopai, vagy más oszlopokban állnak a pontok?\n";
    }
    return fajl + ": no judge's cell of the export holds a mark: are the judges' columns empty, "
                  "or do the marks stand in other columns?\n";
}

// The message for a category that no row has, with the file's categories listed to choose from.
// kategoriak holds one entry for each row, repeats included.
std::string NincsKategoria(const std::string& fajl, const std::string& kategoria,
                           const std::vector<std::string>& kategoriak, kozos::Nyelv nyelv)
{
    // The categories in the order they first appear, the first few of any number.
    constexpr std::size_t legfeljebb = 20;
    // Only tells which categories have been met; its own order is arbitrary, so the list is built
    // in the loop, in the order of the rows. The views point into kategoriak, which outlives the
    // set.
    std::unordered_set<std::string_view> volt;
    std::string lista;
    for (const std::string& k : kategoriak) {
        // insert comes first in the condition, so volt goes on counting after the list is full.
        // Its size already includes k: the 20th category is listed (20 <= 20), the 21st is not,
        // but makes volt larger than the limit.
        if (volt.insert(k).second && volt.size() <= legfeljebb) {
            lista += (lista.empty() ? "" : ", ") + kozos::Lathato(k);
        }
    }
    // The ellipsis appears only when something was left out: 20 categories end without it, 21 with
    // it.
    lista += volt.size() > legfeljebb ? ", …" : "";
    const std::string k = kozos::Lathato(kategoria);
    if (nyelv == kozos::Nyelv::magyar) {
        return fajl + ": nincs „" + k + "” kategória" +
               (lista.empty() ? "; a fájlban nincsenek kategóriák\n"
                              : "; a fájl kategóriái: " + lista + "\n");
    }
    return fajl + ": no category \"" + k + "\"" +
           (lista.empty() ? "; the file has no categories\n"
                          : "; the file's categories: " + lista + "\n");
}

// The whole help text. Both languages list the same options in the same order, so a new or changed
// option has to be entered twice. The stated defaults of --drop and --tie-break are those of
// Szabaly (elhagyott 1, Dontes::nincs); a change there must be carried over here. The options on
// reading files come from kozos::OlvasasSugo and stand between --version and the exit status.
std::string EredmenySugo(kozos::Nyelv nyelv)
{
    if (nyelv == kozos::Nyelv::magyar) {
        return "Használat: pontozas-eredmeny [KAPCSOLÓK] [FÁJL]...\n"
               "A FÁJL (alapértelmezés: t2.txt), egy pontfájl vagy táblázatból mentett fájl\n"
               "bírói pontjaiból eredménylapot ír: a versenyzőket helyezés szerint, a legjobbal\n"
               "kezdve, soruk számával (1-től), a pontozas program sorszámával (0-tól),\n"
               "nevükkel, pontszámukkal és bírói pontjaikkal; az elhagyott pontok szögletes\n"
               "zárójelben állnak. Kapcsolók nélkül a pontszám pontosan az, amit a pontozas\n"
               "program kiír, és az első helyezettek az ő nyertesei.\n"
               "Több FÁJL egy verseny részei (fordulók, ugrások, komponensek): a lapon\n"
               "részenként egy oszlop és az összesített pontszám áll. A részek versenyzőit\n"
               "rajtszám, név vagy sor szerint párosítja.\n"
               "\n"
               "  --names NÉVSOR     a versenyzők nevei: a NÉVSOR N. sora a FÁJL N. sorának\n"
               "                     versenyzőjét nevezi meg\n"
               "  --tie-break MÓD    holtverseny esetén: none (megosztott helyezés, ez az\n"
               "                     alapértelmezés), all (az összes bírói pont átlaga dönt)\n"
               "                     vagy best (a bírói pontok a legmagasabbtól lefelé\n"
               "                     összevetve döntenek)\n"
               "  --drop K           a K legalacsonyabb és a K legmagasabb pont elhagyása\n"
               "                     (alapértelmezés: 1; 0: az összes pont átlaga)\n"
               "  --sum              a megmaradt pontok összege, nem az átlaguk\n"
               "  --absent SZABÁLY   a hiányzó bírói pont helyén: skip (semmi, az átlag\n"
               "                     alapértelmezése) vagy mean (a versenyző pontjainak\n"
               "                     átlaga, a --sum alapértelmezése)\n"
               "  --csv              táblázatkezelőnek: CSV, magyar nyelvi beállításnál\n"
               "                     pontosvesszővel és tizedesvesszővel\n"
               "  --json             programoknak: JSON Lines, versenyzőnként egy sor\n"
               "  --marks-out PONTOK a pontozas által olvasott pontfájlt a PONTOK fájlba írja:\n"
               "                     N. sora az N. sorszámú versenyző bírói pontjai\n"
               "  --category NÉV     csak a NÉV kategória rangsora\n"
               "  --without-judge B,...  a B bírók pontjai nélkül (sorszám 1-től, vagy a\n"
               "                     táblázat fejléce), ha a szervező úgy dönt\n"
               "  --weights S1,S2,...  a részek szorzói, tizedesponttal (alapértelmezés: 1)\n"
               "  --decimals D       minden rész és súlyozott pontszám kerekítése D\n"
               "                     tizedesjegyre (5-től felfelé); az összeg ezek összege\n"
               "  --missing MÓD      pontszám nélküli rész: last (a több részben pontozottak\n"
               "                     mögé kerül, ez az alapértelmezés) vagy zero (0 pont)\n"
               "  --parts NÉV,...    a részek fejléce (alapértelmezés: a fájlok neve)\n"
               "  --factors F1,F2,...  részenként a versenyzők szorzóinak fájlja (például a\n"
               "                     nehézségi fok), versenyzőnként egy sor\n"
               "  --help             ez a súgó\n"
               "  --version          a program változata\n" +
               std::string(kozos::OlvasasSugo(nyelv)) +
               "\n"
               "Kilépési kód: 0, ha van pontszám; 1, ha egyetlen versenyzőnek sincs; 2, ha egy\n"
               "fájl nem olvasható, a részek nem párosíthatók, vagy a kapcsolók hibásak.\n";
    }
    // Line breaks and indents are part of the text: descriptions start in one column, which
    // continuation lines keep, and an option too long for it pushes only its own first line out.
    // The wording on --decimals matters for anyone who checks a total: parts of 8.25 and 7.25 at
    // one decimal and weight 1 count as 8.3 and 7.3, which add up to 15.6, though the unrounded
    // sum is 15.5.
    return "Usage: pontozas-eredmeny [OPTION]... [FILE]...\n"
           "Write the results sheet of FILE (t2.txt by default), a mark file or a\n"
           "spreadsheet's export: the competitors by place, the best first, with their line\n"
           "(from 1), the number pontozas prints (from 0), their name, their score and their\n"
           "marks, the marks set aside in brackets. Without options each score is the one\n"
           "pontozas prints, and first place holds its winners.\n"
           "Several FILEs are the parts of one contest (rounds, dives, components): the\n"
           "sheet has a column for each part and the total. The parts' competitors are\n"
           "matched by start number, name or line.\n"
           "\n"
           "  --names NAMES      the competitors' names: line N of NAMES names the competitor\n"
           "                     on line N of FILE\n"
           "  --tie-break RULE   for a tie: none (a shared place, the default), all (the mean\n"
           "                     of all marks decides) or best (the marks compared from the\n"
           "                     highest down decide)\n"
           "  --drop K           set aside the K lowest and the K highest marks (default 1;\n"
           "                     0: the mean of all marks)\n"
           "  --sum              the sum of the kept marks, not their mean\n"
           "  --absent RULE      in an absent judge's place: skip (nothing, the default for\n"
           "                     the mean) or mean (the competitor's mean, the default with\n"
           "                     --sum)\n"
           "  --csv              for a spreadsheet: CSV, with semicolons and decimal commas\n"
           "                     under a Hungarian locale\n"
           "  --json             for a program: JSON Lines, a line a competitor\n"
           "  --marks-out MARKS  write to MARKS the mark file that pontozas reads: line N\n"
           "                     holds the marks of competitor No. N\n"
           "  --category NAME    only the ranking of the category NAME\n"
           "  --without-judge J,...  without the marks of judges J (numbers from 1, or a\n"
           "                     spreadsheet's headings), where the organiser so decides\n"
           "  --weights W1,W2,...  the parts' factors, with decimal points (default 1)\n"
           "  --decimals D       round each part's score and weighted score to D decimals,\n"
           "                     halves up; the total is the sum of those\n"
           "  --missing RULE     a part without a score: last (ranked after those scored\n"
           "                     in more parts, the default) or zero (counts as 0)\n"
           "  --parts NAME,...   the parts' headings (default: the files' names)\n"
           "  --factors F1,F2,...  for each part, a file of its competitors' factors (such\n"
           "                     as a dive's difficulty), a line a competitor\n"
           "  --help             display this help and exit\n"
           "  --version          output version information and exit\n" +
           std::string(kozos::OlvasasSugo(nyelv)) +
           "\n"
           "Exit status: 0 with a score, 1 if no competitor has one, 2 if a file cannot be\n"
           "read, the parts cannot be matched or the arguments are wrong.\n";
}

} // namespace eredmeny
