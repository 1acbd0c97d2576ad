/*
 * Turns a finding into a message in English or Hungarian. Uzenet joins the place from Hol, the
 * explanation from Lenyeg and, for a finding marked javithato, the clause from Javitasa. Lenyeg
 * takes a pair of templates by kind from Sablon, rewrites a copy of the finding's details into
 * words where the kind needs it, and has Kitolt put them in place of {0}, {1} and so on. The order
 * of a finding's details is therefore a contract between the code that makes the finding and the
 * templates here.
 */
#include "ellenor/szovegek.h"

#include "ellenor/alak.h"
#include "ellenor/megallas_szovegek.h"
#include "kozos/munkalap_szovegek.h"

#include <algorithm>
#include <string>
#include <vector>

namespace ellenor {

namespace {

// Each pair holds the English template first, then the Hungarian. A placeholder is the number of a
// detail, not its turn in the sentence, so the two languages may take the details in different
// orders or leave some out.
Szovegpar Sablon(Fajta f)
{
    // Without a default case, a compiler that warns about unhandled enumerators can point to a new
    // Fajta that has no text yet.
    switch (f) {
    case Fajta::ures:
        return {"the file holds no competitor: the scorer prints only the line A nyertesek:",
                "a fájlban nincs egyetlen versenyző sem: a program csak az „A nyertesek:” "
                "sort írja ki"};
    case Fajta::utf16:
        return {"the file is UTF-16 (\"Unicode text\"), of which the scorer reads no mark: "
                "save it as UTF-8 or plain text",
                "a fájl UTF-16 kódolású („Unicode szöveg”), ebből a program egyetlen bírói "
                "pontot sem olvas be: mentse UTF-8 vagy egyszerű szöveg formátumban"};
    case Fajta::utf32:
        return {"the file is UTF-32, of which the scorer reads no mark: save it as UTF-8 or "
                "plain text",
                "a fájl UTF-32 kódolású, ebből a program egyetlen bírói pontot sem olvas be: "
                "mentse UTF-8 vagy egyszerű szöveg formátumban"};
    case Fajta::csakcr:
        return {"carriage returns alone end the lines (as on an old Mac): the scorer reads the "
                "whole file as one competitor",
                "a sorok végén csak kocsivissza áll (mint a régi Macen): a program az egész "
                "fájlt egyetlen versenyzőnek olvassa"};
    case Fajta::fejlec:
        return {"a header line? The scorer reads no mark from it, yet counts it as competitor "
                "0, so every later number is one too high: delete the line",
                "fejlécsor? A program egyetlen bírói pontot sem olvas be belőle, mégis "
                "versenyzőnek veszi, 0-s sorszámmal, így minden további sorszám eggyel nagyobb: "
                "törölje a sort"};
    case Fajta::nev:
        return {"the line starts with a name (\"{0}\"), so the scorer reads no mark from it: "
                "delete the names, or keep them in another file",
                "a sor névvel kezdődik („{0}”), ezért a program egyetlen bírói pontot sem olvas "
                "be belőle: törölje a neveket, vagy tartsa őket külön fájlban"};
    // Lenyeg rewrites {0} and {2} first: for 8,5 read as 8, {0} becomes "only 8" and {2} the
    // reason why reading stopped there.
    case Fajta::levagott:
        return {"the scorer reads {0} and leaves \"{1}\" unread: {2}",
                "a program {0}, a sor többi részét („{1}”) nem olvassa be: {2}"};
    // Here {0} stays as the finding gives it, since the template itself says "only"; Lenyeg
    // rewrites just {2}.
    case Fajta::nevutan:
        return {"even without the name, the scorer would read only {0} and leave \"{1}\" "
                "unread: {2}",
                "a program a név nélkül is csak ezt olvasná be: {0}, a sor többi részét („{1}”) "
                "nem: {2}"};
    case Fajta::tapadt:
        return {"\"{0}\" is read as {1} marks, {2}: separate the marks with spaces and mend "
                "the typing error (9.9, not 9..9)",
                "„{0}”: a program {1} külön bírói pontnak olvassa ({2}); a pontokat szóközzel "
                "válassza el, és javítsa az elírást (9..9 helyett 9.9)"};
    case Fajta::szetvalt:
        return {"\"{0}\" is read as 2 marks, {1} and {2}: a space inside the mark {3}? Delete the "
                "space",
                "„{0}”: a program két külön bírói pontnak olvassa ({1} és {2}); szóköz {4} {3} "
                "bírói pontban? Törölje a szóközt"};
    case Fajta::szokozos:
        return {"a line of only blanks is a competitor without marks: if that is meant, write "
                "- on it, else write the marks",
                "a csak szóközökből álló sor pont nélküli versenyző: ha ez szándékos, írjon rá "
                "egy - jelet, ha nem, írja be a pontokat"};
    case Fajta::kevespont:
        return {"only {0} mark(s), so no score (nan), and the competitor cannot win: is a "
                "judge's mark missing?",
                "csak {0} bírói pontja van, ezért nincs pontszáma (nan), és nem nyerhet: "
                "hiányzik egy bírói pont?"};
    case Fajta::ketpontos:
        return {"no competitor has more than {0} mark(s): a score needs at least three, as the "
                "lowest and the highest mark are set aside, so the scorer gives no score and "
                "names no winner",
                "egyik versenyzőnek sincs legalább három bírói pontja (legfeljebb {0} van): a "
                "pontszámhoz legalább három kell, mert a program a legkisebb és a legnagyobb "
                "pontot elhagyja, így senkinek sem ad pontszámot, és nem nevez meg nyertest"};
    case Fajta::magany_cr:
        return {
            "a carriage return alone stands inside the line, as where files from different "
            "computers were joined: the scorer reads what stands on both sides of it as the "
            "marks of one competitor, and every later number shifts",
            "a sor belsejében egy soremelés nélküli kocsivissza áll, ahogy a különböző gépekről "
            "összefűzött fájlokban: a program a két oldalán állót egyetlen versenyző "
            "pontjainak olvassa, és minden további sorszám elcsúszik"};
    case Fajta::ismetelt:
        return {"the same marks as the line before ({0}): a row pasted twice? Every later "
                "competitor's number is then one too high: delete the copy",
                "ugyanazok a bírói pontok, mint az előző sorban ({0}): kétszer beillesztett sor? "
                "Akkor minden további sorszám eggyel nagyobb: törölje a másolatot"};
    case Fajta::osszegsor:
        return {"every mark is the {0} of its column in the lines above: a spreadsheet's {1} "
                "row? The scorer counts it as a competitor: delete it",
                "minden bírói pontja a fölötte álló sorok oszlopának {0}: a táblázat {1} sora? A "
                "program versenyzőnek veszi: törölje"};
    case Fajta::masszamu:
        return {"{0} marks, where most competitors have {1}: is a mark missing, or one too "
                "many? The score is the mean of the marks there are",
                "{0} bírói pontja van, a legtöbb versenyzőnek {1}: hiányzik egy pont, vagy "
                "eggyel több van? A pontszám a meglévő pontok átlaga"};
    case Fajta::tordelt:
        return {
            "{0} marks here and {1} on line {3}, where most competitors have {2}: one "
            "competitor's row wrapped onto two lines? Join the two lines into one: the scorer "
            "reads them as two competitors",
            "itt {0} bírói pont áll, {4} {3}. sorban pedig {1}, a legtöbb versenyzőnek {2} "
            "van: egy versenyző sora két sorba tördelődött? Vonja össze a két sort egy sorba: a "
            "program két versenyzőnek olvassa"};
    // The finding brings the mark and the two bounds, but by the time this is filled, Lenyeg has
    // made {1} the phrase from Tartomany and {2} the mark's article.
    case Fajta::tartomanyon_kivul:
        return {"the mark {0} {1}: a typing error, such as 98 for 9.8?",
                "{2} {0} bírói pont {1}: elírás, például 9.8 helyett 98?"};
    // {3} is empty or a clause from MaxJavaslat that brings its own semicolon and space, so no
    // blank may stand before it.
    case Fajta::tavoli:
        return {"every mark of the line ({0}) lies far above the other marks of the file (the "
                "line's median is {1}, the file's {2}): marks typed without their decimal "
                "points, such as 95 for 9.5?{3}",
                "a sor minden bírói pontja ({0}) messze a fájl többi pontja fölött van (a sor "
                "mediánja {1}, a fájlé {2}): tizedespont nélkül beírt pontok, például 9.5 "
                "helyett 95?{3}"};
    case Fajta::sorbol_kilogo:
        return {"the mark {0} lies far from the other marks of its line (their median is {1}): "
                "{2}{3}",
                "{4} {0} bírói pont messze esik a sor többi pontjától (a mediánjuk {1}): {2}{3}"};
    case Fajta::rajtszam:
        return {"the first mark rises by one from line to line ({0}, {1}, ...): start numbers? "
                "The scorer counts them as marks: delete that column",
                "az első bírói pont soronként eggyel nő ({0}, {1}, …): rajtszámok? A program "
                "bírói pontnak veszi őket: törölje ezt az oszlopot"};
    // These findings bring finished sentences, the English as their first detail and the Hungarian
    // as their second; swapping the two would swap the languages.
    case Fajta::munkalap:
    case Fajta::munkalap_hiba:
    case Fajta::munkalap_datum:
    case Fajta::munkalap_szoveg:
    case Fajta::munkalap_osszeg:
    case Fajta::munkalap_kategoria:
    case Fajta::munkalap_betu:
    case Fajta::munkalap_ezres:
    case Fajta::munkalap_ketes_ezres:
    case Fajta::hianyzo_biro:
    case Fajta::biro_oszlop:
    case Fajta::biro_szint:
    case Fajta::biro_szoras:
        return {"{0}", "{1}"}; // said of the export or the panel, in both languages
    // Lenyeg adds no article for this kind, so the Hungarian text takes {2}, where the finding has
    // to bring the line number with its article, while the English takes the bare number from {1}.
    case Fajta::hianyzo_jel:
        return {"a lone - for a judge who gave no mark ends {0} of the lines, the first line {1}, "
                "as --fix writes an export's empty cell: the scorer reads the marks before it and "
                "scores them",
                "{0} sor végén a pontot nem adó bíró helyén magában álló - jel áll, elsőként "
                "{2}. sorban, ahogy a --fix a táblázat üres celláját írja: a program az előtte "
                "álló bírói pontokkal számol"};
    // The languages name the two numbers in opposite order: with details 9 and 10, both speak of 9
    // out of 10 competitors.
    case Fajta::osszeg:
        return {"the last mark of {0} of {1} competitors is the sum of their other marks: a "
                "total column? The scorer counts it as a mark: delete that column",
                "{1} versenyzőből {0} utolsó bírói pontja a többi pontja összege: "
                "összegoszlop? A program bírói pontnak veszi: törölje ezt az oszlopot"};
    case Fajta::uressor:
        return {"an empty line ends the table here: the scorer never reads the {0} line(s) "
                "after it; write - on it for a competitor without marks, or delete it",
                "itt egy üres sor véget vet a beolvasásnak: a program az utána következő {0} "
                "sort nem olvassa be; pont nélküli versenyzőnél írjon rá egy - jelet, különben "
                "törölje"};
    }
    // Reached only by a value that no case names; the empty templates then make an empty
    // explanation.
    return {"", ""};
}

// Replaces {0}, {1}, ... in sablon with the details.
std::string Kitolt(const char* sablon, const std::vector<std::string>& adatok)
{
    std::string s;
    // One pass from left to right: text that is put in is not searched again, so a name in the
    // mark file that contains {1} is shown as it stands. Copying byte by byte keeps the accented
    // letters whole, as no byte of a longer UTF-8 character equals a brace.
    for (const char* p = sablon; *p != '\0'; p++) {
        // The tests stop at the first that fails, so p[2] is read only after p[1] proved to be a
        // digit, and a brace at the very end of a template never leads past its closing null. Just
        // one digit counts: {10} would be copied as plain text.
        if (p[0] == '{' && Szamjegy(p[1]) && p[2] == '}') {
            const std::size_t k = static_cast<std::size_t>(p[1] - '0');
            // A detail that was not given becomes empty text instead of a read past the end of
            // adatok.
            s += k < adatok.size() ? adatok[k] : "";
            // Two steps here and one by the loop pass the three characters of the placeholder.
            p += 2;
        } else {
            s += *p;
        }
    }
    return s;
}

// The suffix that makes an adjective of the number n as it is read aloud, after its hyphen:
// 1-es, 3-as, 5-ös, 6-os, 10-es, 20-as, 100-as, 1000-es, 1000000-s, 0-s.
const char* Kepzo(unsigned long long n)
{
    // Indexed by the last digit, so 15 takes "ös" from its 5. Entry 0 serves the number 0 alone,
    // as other multiples of ten go on to the tests below.
    static const char* const egyesek[] = {"s",  "es", "es", "as", "es",
                                          "ös", "os", "es", "as", "es"};
    // Indexed by the tens digit, so 20 and 120 both take "as". Entry 0 only fills the place:
    // multiples of 100 never get here.
    static const char* const tizesek[] = {"", "es", "as", "as", "es", "es", "as", "es", "as", "es"};
    // 0 must be caught here: it leaves no remainder in any later test and would end up with "os",
    // the ending for milliárd.
    if (n == 0 || n % 10 != 0) {
        return egyesek[n % 10]; // nulla, egy ... kilenc
    }
    // From here on the number ends in zeros, and the last word spoken decides: 1500 ends in száz
    // and takes "as", 12000 in ezer and takes "es", 2000000 in millió and takes "s". The tests
    // must go from the smallest power up; with the one for a million first, 1500 would take "es".
    if (n % 100 != 0) {
        return tizesek[n / 10 % 10]; // tíz, húsz ... kilencven
    }
    if (n % 1000 != 0) {
        return "as"; // száz
    }
    if (n % 1000000 != 0) {
        return "es"; // ezer
    }
    return n % 1000000000 != 0 ? "s" : "os"; // millió, milliárd
}

// What --fix does about a finding that it mends.
Szovegpar Javitasa(Fajta f)
{
    // Each clause starts with a semicolon because Uzenet appends it straight to the explanation.
    switch (f) {
    case Fajta::uressor:
        return {"; --fix writes - on it, so that the scorer reads the lines after it too (the "
                "winners may change)",
                "; a --fix - jelet ír bele, így a program az utána következő sorokat is "
                "beolvassa (a nyertesek változhatnak)"};
    case Fajta::szokozos:
        return {"; --fix writes - on it", "; a --fix - jelet ír bele"};
    // Whether --fix mends a finding is decided by its javithato, not here: this clause would be
    // given for any other kind that is asked about.
    default:
        return {"; --fix mends it", "; a --fix kijavítja"};
    }
}

// The advice to give --max the round bound felso that the file's other marks suggest; empty
// without one.
std::string MaxJavaslat(const std::string& felso, bool magyar)
{
    // Tavoliak gives no bound for a mark that is too low, nor where KerekFelso finds none because
    // no unreported mark lies above 0.
    if (felso.empty()) {
        return "";
    }
    return magyar ? "; a --max " + felso + " kapcsolóval az ellenőrző minden " + felso +
                        " fölötti bírói pontot jelez"
                  : "; --max " + felso + " reports every mark above " + felso;
}

// Where a mark lies against the bounds also and felso of --min and --max, either of which may
// be missing (empty).
std::string Tartomany(const std::string& also, const std::string& felso, bool magyar)
{
    // At least one bound must be given, since this branch takes felso for granted. Tavoliak keeps
    // to that: it reports a mark as out of bounds only where --min or --max is set.
    if (also.empty()) {
        return magyar ? "nagyobb a --max kapcsolóval megadott " + felso + " határnál"
                      : "lies above " + felso + ", the bound that --max gives";
    }
    if (felso.empty()) {
        return magyar ? "kisebb a --min kapcsolóval megadott " + also + " határnál"
                      : "lies below " + also + ", the bound that --min gives";
    }
    // With both bounds the text names the range, not the side that was crossed: for 0 and 10, the
    // mark 98 "lies outside 0 to 10".
    return magyar ? "kívül esik " + kozos::Nevelo(also) + " " + also + "–" + felso + " tartományon"
                  : "lies outside " + also + " to " + felso;
}

} // namespace

// The switch prepares the details and the last line fills the template. Two cases use a template
// of their own instead of Sablon's: a name that starts with a number, and a Hungarian levagott
// where no mark was read.
std::string Lenyeg(const Eszrevetel& e, kozos::Nyelv nyelv)
{
    const Szovegpar sablon = Sablon(e.fajta);
    const bool magyar = nyelv == kozos::Nyelv::magyar;
    std::vector<std::string> adatok = e.adatok;
    // The cases below use places 0 to 4 of the copy without asking how many details came. Missing
    // ones become empty text, which the cases take as "not given"; a longer list keeps all its
    // details.
    adatok.resize(std::max<std::size_t>(adatok.size(), 5));
    switch (e.fajta) {
    case Fajta::levagott:
    case Fajta::nevutan: {
        // What the scorer reads, and why it stops, in words, with the line's own mark.
        if (e.fajta == Fajta::levagott) {
            const std::string olvasott = adatok[0];
            adatok[0] = olvasott.empty()
                            ? (magyar ? "egyetlen bírói pontot sem olvas be" : "no mark")
                            : (magyar ? "csak ezt olvassa be: " + olvasott : "only " + olvasott);
        }
        // 9,1 serves as the example when the finding brings no mark with a comma. From 8,5 the
        // next lines make both things it could mean, 8.5 and 85, for the reason to name.
        const std::string vesszos = adatok[2].empty() ? "9,1" : adatok[2];
        std::string pontos = vesszos;
        std::replace(pontos.begin(), pontos.end(), ',', '.');
        std::string egesz = vesszos;
        egesz.erase(std::remove(egesz.begin(), egesz.end(), ','), egesz.end());
        const Szovegpar ok = MegallasSzovege(e.megallas);
        // The reason is a template with its own numbering, from the comma form as {0} to its
        // article as {3}. It has to be filled before it becomes detail 2, because Kitolt does not
        // look inside the text it puts in.
        adatok[2] =
            Kitolt(magyar ? ok.magyar : ok.angol, {vesszos, pontos, egesz, kozos::Nevelo(vesszos)});
        break;
    }
    case Fajta::sorbol_kilogo: {
        const std::string& x = adatok[0];
        // This refers to the place that the next statement overwrites, so from then on it names
        // the finished phrase and no longer the suggested reading.
        const std::string& olvasat = adatok[2];
        // For the mark 98 and the reading 9.8 this gives "a typing error, 98 for 9.8?"; where
        // Elirasa found no likely reading, only the bare question is left.
        adatok[2] = olvasat.empty() ? (magyar ? "elírás?" : "a typing error?")
                    : magyar        ? "elírás, " + olvasat + " helyett " + x + "?"
                                    : "a typing error, " + x + " for " + olvasat + "?";
        // A 0 is often typed for a judge who gave no mark, which an empty cell says.
        if (x == "0") {
            // The test compares text, not value, so a detail written 0.0 does not get this advice.
            adatok[2] += magyar ? " Ha a bíró nem adott pontot, hagyja üresen a cellát, vagy "
                                  "hagyja ki a pontot"
                                : " If the judge gave no mark, leave the cell empty, or the mark "
                                  "out";
        }
        // Tavoliak adds this fourth detail only for marks above their line's median; for a low
        // mark the place is empty from the resize and stays so.
        adatok[3] = MaxJavaslat(adatok[3], magyar);
        adatok[4] = kozos::Nevelo(x);
        break;
    }
    case Fajta::tavoli:
        adatok[3] = MaxJavaslat(adatok[3], magyar);
        break;
    case Fajta::szetvalt:
    case Fajta::tordelt:
        // Both kinds have in place 3 what the article stands before: the mark that a space may
        // have split, or the other line's number.
        adatok[4] = kozos::Nevelo(adatok[3]);
        break;
    case Fajta::nev:
        // A second detail means that the name starts with a number. From 100 Lépés the scorer does
        // read 100 as a mark, so the usual text, which says that it reads none, would be false.
        if (!adatok[1].empty()) {
            adatok[2] = kozos::Nevelo(adatok[1]);
            return Kitolt(magyar
                              ? "a sor egy számmal kezdődő névvel indul („{0}”), ezért a program "
                                "csak {2} {1} számot olvassa be belőle, bírói pontként: törölje "
                                "a neveket, vagy tartsa őket külön fájlban"
                              : "the line starts with a name that starts with a number "
                                "(\"{0}\"), so the scorer reads only {1} from it, as a mark: "
                                "delete the names, or keep them in another file",
                          adatok);
        }
        break;
    case Fajta::osszegsor: {
        // The finding carries a code word, not text to show: "atlag" means a row of means, and
        // anything else is taken as a row of sums.
        const bool atlag = adatok[0] == "atlag";
        adatok[0] = atlag ? (magyar ? "átlaga" : "mean") : (magyar ? "összege" : "sum");
        adatok[1] = atlag ? (magyar ? "ÁTLAG" : "AVERAGE") : (magyar ? "SZUM" : "SUM");
        break;
    }
    case Fajta::tartomanyon_kivul:
        adatok[2] = kozos::Nevelo(adatok[0]);
        // The bounds come from e.adatok because the line above has just put the article over the
        // upper one in the copy. The finding must bring all three details, with empty text for a
        // missing bound, as Tavoliak does.
        adatok[1] = Tartomany(e.adatok[1], e.adatok[2], magyar);
        break;
    default:
        break;
    }
    // This asks the finding's own detail, since place 0 of the copy holds a phrase by now and is
    // never empty.
    if (magyar && e.fajta == Fajta::levagott && e.adatok[0].empty()) {
        // Where nothing is read, it is said once.
        return Kitolt("a program egyetlen bírói pontot sem olvas be a sorból („{1}”): {2}", adatok);
    }
    return Kitolt(magyar ? sablon.magyar : sablon.angol, adatok);
}

std::string Hol(const Eszrevetel& e, kozos::Nyelv nyelv)
{
    const bool magyar = nyelv == kozos::Nyelv::magyar;
    const std::string sor = std::to_string(e.sor);
    if (e.versenyzo >= 0) {
        const std::string v = std::to_string(e.versenyzo);
        return magyar ? sor + ". sor (" + kozos::Nevelo(v) + " " + v + "-" +
                            Kepzo(static_cast<unsigned long long>(e.versenyzo)) +
                            " sorszámú versenyző)"
                      : "line " + sor + " (competitor " + v + ")";
    }
    switch (e.fajta) {
    case Fajta::ures:
    case Fajta::utf16:
    case Fajta::utf32:
    case Fajta::csakcr:
    case Fajta::ketpontos:
    case Fajta::rajtszam:
    case Fajta::osszeg:
    case Fajta::munkalap:
    case Fajta::hianyzo_jel:
    case Fajta::hianyzo_biro:
    case Fajta::biro_oszlop:
    case Fajta::biro_szint:
    case Fajta::biro_szoras:
        return ""; // a judge's message says which lines it covers
    default:
        break;
    }
    // Tells a line after the end of the table from other findings without a competitor, which get
    // the bare line number.
    if (e.olvasatlan) {
        return magyar ? sor + ". sor (az üres sor után: a program csak annak javítása után "
                              "olvassa be)"
                      : "line " + sor +
                            " (after the empty line: the scorer reads it only once "
                            "that is mended)";
    }
    return magyar ? sor + ". sor" : "line " + sor;
}

std::string Uzenet(const Eszrevetel& e, kozos::Nyelv nyelv)
{
    const std::string hol = Hol(e, nyelv);
    // Where Hol gives nothing, the colon is left out too, and the message starts with the
    // explanation.
    std::string szoveg = (hol.empty() ? "" : hol + ": ") + Lenyeg(e, nyelv);
    if (e.javithato) {
        const Szovegpar javitas = Javitasa(e.fajta);
        szoveg += nyelv == kozos::Nyelv::magyar ? javitas.magyar : javitas.angol;
    }
    return szoveg;
}

} // namespace ellenor
