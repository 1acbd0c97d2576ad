/*
 * Turns findings, repairs and notices about a mark file into English or Hungarian text. For a
 * finding, Uzenet picks a template pair from Sablon by the finding's kind, completes a copy of its
 * details with wording that the templates need, and passes the template in the wanted language to
 * Kitolt. The additions have to come before that last step, and in a fixed order, because a
 * detail's position in the list is the number that a template refers to. The remaining public
 * functions choose between two fixed wordings or join their arguments into one line. No state is
 * kept between calls, so a result depends only on the arguments.
 */
#include "szovegek.h"

#include "alak.h"

#include <string>
#include <vector>

namespace {

// Each message in English and in Hungarian; {0}, {1}, ... stand for the finding's details.
struct Szovegpar {
    // English comes first: the returns below fill the pair by position, so swapping the two fields
    // would swap the languages everywhere. Both point to string literals, which last as long as
    // the program, so a pair can be copied freely and nothing has to be freed.
    const char* angol;
    const char* magyar;
};

// The numbers in a template are positions in the detail list as Uzenet leaves it, not only as the
// finding brings it. Both languages share one numbering but may use the numbers in another order
// or leave some out.
Szovegpar Sablon(Fajta f)
{
    // There is no default label, so a compiler that checks switches over enums can point out a
    // kind that has no text yet.
    switch (f) {
    case Fajta::ures:
        return {"the file holds no competitor: the scorer prints only the line A nyertesek:",
                "a fájlban nincs egyetlen versenyző sem: a program csak az „A nyertesek:” "
                "sort írja ki"};
    case Fajta::utf16:
        return {"the file is UTF-16 (\"Unicode text\"), of which the scorer reads no mark: "
                "save it as UTF-8 or plain text, or mend it with --fix",
                "a fájl UTF-16 kódolású („Unicode szöveg”), ebből a program egyetlen bírói "
                "pontot sem olvas be: mentse UTF-8 vagy egyszerű szöveg formátumban, vagy "
                "javítsa a --fix kapcsolóval"};
    case Fajta::csakcr:
        return {"carriage returns alone end the lines (as on an old Mac): the scorer reads the "
                "whole file as one competitor; mend it with --fix",
                "a sorok végén csak kocsivissza áll (mint a régi Macen): a program az egész "
                "fájlt egyetlen versenyzőnek olvassa; javítsa a --fix kapcsolóval"};
    // The competitor's number is written out as 0 in both texts, so no detail is used here.
    case Fajta::fejlec:
        return {"competitor 0: a header line? The scorer reads no mark from it, yet counts it "
                "as competitor 0, so every later number is one too high: delete the line",
                "0. versenyző: fejlécsor? A program egyetlen bírói pontot sem olvas be belőle, "
                "mégis a 0. versenyzőnek veszi, így minden további sorszám eggyel nagyobb: "
                "törölje a sort"};
    case Fajta::nev:
        return {"competitor {0}: the line starts with a name (\"{1}\"), so the scorer reads no "
                "mark from it: delete the names, or keep them in another file",
                "{0}. versenyző: a sor névvel kezdődik („{1}”), ezért a program egyetlen bírói "
                "pontot sem olvas be belőle: törölje a neveket, vagy tartsa őket külön fájlban"};
    // The finding brings three details, {0} to {2}. Uzenet rewords {1} into a phrase that fits
    // after "the scorer reads", and appends {3}, the reason for the stop.
    case Fajta::levagott:
        return {"competitor {0}: the scorer reads {1} and leaves \"{2}\" unread: {3}",
                "{0}. versenyző: a program {1}, a sor többi részét („{2}”) nem olvassa be: {3}"};
    // Here {1} goes in as the finding gives it, since the sentence already says "only"; the
    // rewording done for levagott would say it twice. {3} is again the reason that Uzenet appends.
    case Fajta::nevutan:
        return {"competitor {0}: even without the name, the scorer would read only {1} and leave "
                "\"{2}\" unread: {3}",
                "{0}. versenyző: a program a név nélkül is csak ezt olvasná be: {1}, a sor többi "
                "részét („{2}”) nem: {3}"};
    // All four numbers are the finding's own details: Uzenet appends nothing for this kind, so {3}
    // is not a reason for a stop as it is in the two cases above.
    case Fajta::tapadt:
        return {"competitor {0}: \"{1}\" is read as {2} marks, {3}: separate the marks with "
                "spaces and mend the typing error (9.9, not 9..9)",
                "{0}. versenyző: „{1}”: a program {2} külön bírói pontnak olvassa ({3}); a "
                "pontokat szóközzel válassza el, és javítsa az elírást (9..9 helyett 9.9)"};
    case Fajta::szokozos:
        return {"competitor {0}: a line of only blanks is a competitor without marks: if that "
                "is meant, write - on it, else write the marks; --fix writes - where more "
                "lines follow",
                "{0}. versenyző: a csak szóközökből álló sor pont nélküli versenyző: ha ez "
                "szándékos, írjon rá egy - jelet, ha nem, írja be a pontokat; a --fix - jelet "
                "ír bele, ha további sorok követik"};
    case Fajta::kevespont:
        return {"competitor {0}: only {1} mark(s), so no score (nan), and the competitor cannot "
                "win: is a judge's mark missing?",
                "{0}. versenyző: csak {1} bírói pontja van, ezért nincs pontszáma (nan), és nem "
                "nyerhet: hiányzik egy bírói pont?"};
    case Fajta::masszamu:
        return {"competitor {0}: {1} marks, where most competitors have {2}: is a mark missing, "
                "or one too many? The score is the mean of the marks there are",
                "{0}. versenyző: {1} bírói pontja van, a legtöbb versenyzőnek {2}: hiányzik "
                "egy pont, vagy eggyel több van? A pontszám a meglévő pontok átlaga"};
    // {4} and {5} occur only in the Hungarian text. They are the articles before {1} and {2},
    // which depend on how those numbers are read aloud; the English text needs neither and skips
    // them.
    case Fajta::tartomanyon_kivul:
        return {"competitor {0}: the mark {1} lies outside {2} to {3}: a typing error, such as "
                "98 for 9.8?",
                "{0}. versenyző: {4} {1} bírói pont kívül esik {5} {2}–{3} tartományon: "
                "elírás, például 9.8 helyett 98?"};
    case Fajta::tavoli:
        return {"competitor {0}: the mark {1} lies far from the other marks of the file "
                "(outside {2} to {3}): a typing error, such as 98 for 9.8?",
                "{0}. versenyző: {4} {1} bírói pont messze esik a fájl többi pontjától ({5} "
                "{2}–{3} tartományon kívül): elírás, például 9.8 helyett 98?"};
    // The Hungarian article is {3} here, not {4}, because this kind brings three details of its
    // own and not four.
    case Fajta::sorbol_kilogo:
        return {"competitor {0}: the mark {1} lies far from the other marks of its line (their "
                "median is {2}): a typing error, such as 98 for 9.8?",
                "{0}. versenyző: {3} {1} bírói pont messze esik a sor többi pontjától (a "
                "mediánjuk {2}): elírás, például 9.8 helyett 98?"};
    case Fajta::rajtszam:
        return {"the first mark rises by one from line to line ({0}, {1}, ...): start numbers? "
                "The scorer counts them as marks: delete that column",
                "az első bírói pont soronként eggyel nő ({0}, {1}, …): rajtszámok? A program "
                "bírói pontnak veszi őket: törölje ezt az oszlopot"};
    // The Hungarian sentence names the total {1} before the part {0}. The numbering allows this
    // without a second order of details.
    case Fajta::osszeg:
        return {"the last mark of {0} of {1} competitors is the sum of their other marks: a "
                "total column? The scorer counts it as a mark: delete that column",
                "{1} versenyzőből {0} utolsó bírói pontja a többi pontja összege: "
                "összegoszlop? A program bírói pontnak veszi: törölje ezt az oszlopot"};
    case Fajta::uressor:
        return {"an empty line ends the table here: the scorer never reads the {0} line(s) "
                "after it; write - on it for a competitor without marks, or delete it; --fix "
                "writes -",
                "itt egy üres sor véget vet a beolvasásnak: a program az utána következő {0} "
                "sort nem olvassa be; pont nélküli versenyzőnél írjon rá egy - jelet, különben "
                "törölje; a --fix - jelet ír bele"};
    }
    // Reached only by a value that has no case above; the message is then empty.
    return {"", ""};
}

// The result becomes a detail of another template, not a template itself, so a {0} written in
// these texts would be printed as it stands.
Szovegpar MegallasSzovege(Megallas m)
{
    switch (m) {
    case Megallas::tizedesvesszo:
        return {"a decimal comma? Write a decimal point (9.1, not 9,1); --fix mends it",
                "tizedesvessző? Tizedespontot írjon (9,1 helyett 9.1); a --fix kijavítja"};
    case Megallas::pontosvesszo:
        return {"a semicolon between marks, as a CSV file has: separate the marks with "
                "spaces; --fix mends it",
                "pontosvessző a pontok között, ahogy a CSV-fájlokban: a pontokat szóközzel "
                "válassza el; a --fix kijavítja"};
    // Unlike the decimal comma and the semicolon above, this text does not offer --fix, and Leiras
    // has no repair for a comma between marks either.
    case Megallas::vesszo:
        return {"a comma between marks, as a CSV file has: separate the marks with spaces",
                "vessző a pontok között, ahogy a CSV-fájlokban: a pontokat szóközzel válassza "
                "el"};
    case Megallas::betu:
        return {"a letter O or l among digits? Type the digit 0 or 1",
                "O vagy l betű számjegy helyett? A 0 vagy az 1 számjegyet írja"};
    case Megallas::nbsp:
        return {"a non-breaking space, as word processors and web pages paste: replace it with "
                "a plain space",
                "nem törhető szóköz, ahogy a szövegszerkesztők és a weboldalak beillesztik: "
                "cserélje sima szóközre"};
    case Megallas::szo:
        return {"a word or name: only marks may stand on a line",
                "szó vagy név: a sorban csak bírói pontok állhatnak"};
    case Megallas::kulonleges:
        return {"a special character: delete it, or replace it with a plain space",
                "különleges karakter: törölje, vagy cserélje sima szóközre"};
    case Megallas::szam:
        return {"a number the scorer cannot read: too large, or an exponent without digits "
                "(1e)",
                "a program számára olvashatatlan szám: túl nagy, vagy kitevő számjegyek nélkül "
                "(1e)"};
    case Megallas::kotojel:
        return {"a lone - for a judge without a mark? The scorer stops there: leave the mark "
                "out, or ask whether the rule allows a missing mark",
                "magányos - jel egy bíró hiányzó pontja helyett? A program ott abbahagyja a sor "
                "beolvasását: hagyja ki a pontot, vagy kérdezze meg, megengedi-e a szabály a "
                "hiányzó pontot"};
    // Shares the general text after the switch with any value that has no case.
    case Megallas::egyeb:
        break;
    }
    return {"this is no mark: delete it, or mend the mark",
            "ez nem bírói pont: törölje, vagy javítsa ki"};
}

// The Hungarian article before a number as it is read aloud: "az" before egy, ezer, egymillió
// and öt..., "a" before any other.
std::string Nevelo(const std::string& szam)
{
    // Leading zeros are not read aloud, so they are skipped: "05" is judged by its 5.
    std::size_t k = 0;
    while (k < szam.size() && szam[k] == '0') {
        k++;
    }
    // Counts the digits of the whole part only, up to a point or any other character. For "0.5"
    // the zero is skipped and n is 0, which gives "a"; a minus sign in front also leaves n at 0.
    std::size_t n = 0;
    while (k + n < szam.size() && Szamjegy(szam[k + n])) {
        n++;
    }
    // A leading 5 is read as öt, ötven or ötszáz, whatever the length. A leading 1 gives "az" only
    // where it stands alone in its group of three digits: "1" (n = 1) and "1000" (n = 4) do, while
    // "10" (n = 2) and "100" (n = 3) are tíz and száz and take "a". The test n > 0 comes first so
    // that szam[k] is known to be a digit.
    const bool az = n > 0 && (szam[k] == '5' || (szam[k] == '1' && n % 3 == 1));
    return az ? "az" : "a";
}

// Replaces {0}, {1}, ... in sablon with the details.
std::string Kitolt(const char* sablon, const std::vector<std::string>& adatok)
{
    std::string s;
    for (const char* p = sablon; *p != '\0'; p++) {
        // Only a single digit between braces counts, so a template can refer to ten details at
        // most, {0} to {9}; any other brace is copied as it is.
        if (p[0] == '{' && Szamjegy(p[1]) && p[2] == '}') {
            const std::size_t k = static_cast<std::size_t>(p[1] - '0');
            // A number without a detail becomes empty text: "{0} of {1}" with the single detail 3
            // gives "3 of ".
            s += k < adatok.size() ? adatok[k] : "";
            // Steps over the digit and the closing brace together with the loop's own p++.
            p += 2;
        } else {
            s += *p;
        }
    }
    return s;
}

} // namespace

std::string Uzenet(const Eszrevetel& e, Nyelv nyelv)
{
    const Szovegpar sablon = Sablon(e.fajta);
    const bool magyar = nyelv == Nyelv::magyar;
    // A copy, because the finding is const and the additions below serve this one message.
    std::vector<std::string> adatok = e.adatok;
    // The size test ties the additions to the numbering: with another count of details, push_back
    // would give the new one a number that the template does not expect, so nothing is added.
    if ((e.fajta == Fajta::levagott || e.fajta == Fajta::nevutan) && adatok.size() == 3) {
        // What the scorer reads, and why it stops, in words.
        if (e.fajta == Fajta::levagott) {
            const std::string& olvasott = adatok[1];
            // The Hungarian template has no verb of its own before {1}, so the phrase brings it,
            // while the English one already says "reads". For "9.1 9.2" the English detail becomes
            // "only 9.1 9.2", and for an empty text "no mark". The right side is a complete new
            // string before it replaces the element that olvasott refers to.
            adatok[1] = olvasott.empty()
                            ? (magyar ? "egyetlen bírói pontot sem olvas be" : "no mark")
                            : (magyar ? "csak ezt olvassa be: " + olvasott : "only " + olvasott);
        }
        const Szovegpar ok = MegallasSzovege(e.megallas);
        adatok.push_back(magyar ? ok.magyar : ok.angol);
    }
    if (e.fajta == Fajta::sorbol_kilogo && adatok.size() == 3) {
        adatok.push_back(Nevelo(adatok[1])); // {3}: the article before {1}
    }
    // The two kinds share one layout: competitor, mark, lower and upper bound. The articles are
    // added in both languages, since the English templates ignore them.
    if ((e.fajta == Fajta::tavoli || e.fajta == Fajta::tartomanyon_kivul) && adatok.size() == 4) {
        adatok.push_back(Nevelo(adatok[1])); // {4} and {5}: the articles before {1} and {2}
        // Has to follow the article of {1}, or the two would change places in the sentence.
        adatok.push_back(Nevelo(adatok[2]));
    }
    return Kitolt(magyar ? sablon.magyar : sablon.angol, adatok);
}

std::string Osszegzes(const std::string& fajl, std::size_t versenyzok, std::size_t eszrevetelek,
                      Nyelv nyelv)
{
    const std::string v = std::to_string(versenyzok);
    const std::string e = std::to_string(eszrevetelek);
    // A Hungarian noun stays singular after a number, so only the English line below has to choose
    // a form; there 0 takes the plural, as in "0 findings".
    if (nyelv == Nyelv::magyar) {
        return fajl + ": " + v + " versenyző, " + e + " észrevétel";
    }
    return fajl + ": " + v + (versenyzok == 1 ? " competitor, " : " competitors, ") + e +
           (eszrevetelek == 1 ? " finding" : " findings");
}

std::string Leiras(const Javitas& j, Nyelv nyelv)
{
    const bool magyar = nyelv == Nyelv::magyar;
    switch (j.fajta) {
    case Javitasfajta::utf16:
        return magyar ? "UTF-16 helyett UTF-8" : "UTF-16 to UTF-8";
    case Javitasfajta::csakcr:
        return magyar ? "kocsivisszák helyett soremelések" : "carriage returns to line feeds";
    case Javitasfajta::pontosvesszo:
        return magyar ? "pontosvesszők helyett szóközök" : "semicolons to spaces";
    case Javitasfajta::tizedesvesszo:
        return magyar ? "tizedesvesszők helyett tizedespontok" : "decimal commas to points";
    // Leaves the switch for the return below, which also serves a value without a case.
    case Javitasfajta::uressor:
        break;
    }
    return magyar ? "az üres sor helyett - (pont nélküli versenyző)"
                  : "an empty line to - (a competitor without marks)";
}

const char* Javitva(Nyelv nyelv)
{
    // The colon and the space after it belong to the text, so a description can follow directly.
    return nyelv == Nyelv::magyar ? "javítva: " : "mended: ";
}

const char* Sugo(Nyelv nyelv)
{
    // The options, the default file and the exit codes are spelled out in both texts, so a change
    // to one of them has to be made twice. Each text ends with its own line break.
    if (nyelv == Nyelv::magyar) {
        return "Használat: pontozas-ellenor [KAPCSOLÓK] [FÁJL]\n"
               "Ellenőrzi a bírói pontok fájlját (alapértelmezés: t2.txt), mielőtt a pontozas\n"
               "kiértékeli: kiírja minden sorát, amelyet a program másként olvas be, mint ahogy\n"
               "a szervező várná, a javítás módjával együtt.\n"
               "\n"
               "  --min X      az X-nél kisebb bírói pontokat jelzi\n"
               "  --max X      az X-nél nagyobb bírói pontokat jelzi\n"
               "               (ezek nélkül a soruk többi pontjától messze eső pontokat)\n"
               "  --fix KI     a javítható hibákat kijavítva a KI fájlba írja\n"
               "  --help       kiírja ezt a súgót\n"
               "  --version    kiírja a változatszámot\n"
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
           "  --fix OUT    write a copy mended where that is safe to OUT\n"
           "  --help       display this help and exit\n"
           "  --version    output version information and exit\n"
           "\n"
           "Exit status: 0 with no finding, 1 with findings, 2 if the file cannot be read or\n"
           "the arguments are wrong.\n";
}

// nev is the name wanted and masik the one found; both are plain strings, so swapped arguments
// would compile and reverse the advice. With t2.txt and t2.txt.txt the English text says to rename
// t2.txt.txt to t2.txt. The line break at the end is included, unlike in Osszegzes.
std::string Hasonlo(const std::string& nev, const std::string& masik, Nyelv nyelv)
{
    if (nyelv == Nyelv::magyar) {
        return "pontozas-ellenor: mellette van egy " + masik +
               " nevű fájl: ha az a pontfájl, nevezze át " + nev +
               " névre (a Windows elrejti a fájlnév végét, például a .txt-t)\n";
    }
    return "pontozas-ellenor: " + masik +
           " stands beside it: if that is the mark file, rename it " + "to " + nev +
           " (Windows hides endings such as .txt)\n";
}
