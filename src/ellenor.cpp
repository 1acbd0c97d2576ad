/*
 * Checks a table of judges' marks for input the scorer would misread, words the findings in
 * English or Hungarian, and can write a mended copy of the text. Ellenoriz reads the bytes once to
 * judge the encoding, then rereads them line by line into Sor records; SortNez looks at each line
 * alone and TablatNez at the table as a whole. The two share the flag jelzett, so the line pass
 * must come first. Findings carry only a kind, a place and detail strings, and Uzenet turns them
 * into text later. Javitott works apart from that path, on the raw bytes, but shares the tests for
 * UTF-16, lone carriage returns and comma-separated lines.
 */
#include "ellenor.h"

#include "inputoutput.h"
#include "tizedes.h"

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>

namespace {

bool Szamjegy(char c)
{
    return c >= '0' && c <= '9';
}

// An ASCII letter.
bool Betu(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Each message in English and in Hungarian; {0}, {1}, ... stand for the finding's details.
struct Szovegpar {
    const char* angol;
    const char* magyar;
};

// The numbers in braces index the details that SortNez, TablatNez and Ellenoriz hand to Uj, in
// that order, so a change to a template or to such a list must be made in both places. {4} and {5}
// appear only in Hungarian texts and are added by Uzenet.
Szovegpar Sablon(Fajta f)
{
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
    case Fajta::levagott:
        return {"competitor {0}: the scorer reads {1} and leaves \"{2}\" unread: {3}",
                "{0}. versenyző: a program {1}, a sor többi részét („{2}”) nem olvassa be: {3}"};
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
    case Fajta::rajtszam:
        return {"the first mark rises by one from line to line ({0}, {1}, ...): start numbers? "
                "The scorer counts them as marks: delete that column",
                "az első bírói pont soronként eggyel nő ({0}, {1}, …): rajtszámok? A program "
                "bírói pontnak veszi őket: törölje ezt az oszlopot"};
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
    return {"", ""};
}

// Why the marks of a line end where they do.
enum class Ok { tizedesvesszo, pontosvesszo, vesszo, betu, nbsp, szo, kulonleges, szam, egyeb };

// The reason travels inside a finding as the decimal number of its enumerator, which Uzenet casts
// back, so both ends rely on the same enum. The value egyeb leaves the switch and gets the general
// text at the end.
Szovegpar OkSzovege(Ok ok)
{
    switch (ok) {
    case Ok::tizedesvesszo:
        return {"a decimal comma? Write a decimal point (9.1, not 9,1); --fix mends it",
                "tizedesvessző? Tizedespontot írjon (9,1 helyett 9.1); a --fix kijavítja"};
    case Ok::pontosvesszo:
        return {"a semicolon between marks, as a CSV file has: separate the marks with "
                "spaces; --fix mends it",
                "pontosvessző a pontok között, ahogy a CSV-fájlokban: a pontokat szóközzel "
                "válassza el; a --fix kijavítja"};
    case Ok::vesszo:
        return {"a comma between marks, as a CSV file has: separate the marks with spaces",
                "vessző a pontok között, ahogy a CSV-fájlokban: a pontokat szóközzel válassza "
                "el"};
    case Ok::betu:
        return {"a letter O or l among digits? Type the digit 0 or 1",
                "O vagy l betű számjegy helyett? A 0 vagy az 1 számjegyet írja"};
    case Ok::nbsp:
        return {"a non-breaking space, as word processors and web pages paste: replace it with "
                "a plain space",
                "nem törhető szóköz, ahogy a szövegszerkesztők és a weboldalak beillesztik: "
                "cserélje sima szóközre"};
    case Ok::szo:
        return {"a word or name: only marks may stand on a line",
                "szó vagy név: a sorban csak bírói pontok állhatnak"};
    case Ok::kulonleges:
        return {"a special character: delete it, or replace it with a plain space",
                "különleges karakter: törölje, vagy cserélje sima szóközre"};
    case Ok::szam:
        return {"a number the scorer cannot read: too large, or an exponent without digits "
                "(1e)",
                "a program számára olvashatatlan szám: túl nagy, vagy kitevő számjegyek nélkül "
                "(1e)"};
    case Ok::egyeb:
        break;
    }
    return {"this is no mark: delete it, or mend the mark",
            "ez nem bírói pont: törölje, vagy javítsa ki"};
}

bool VesszosCsv(const std::string& sor);

// Names the likeliest reason why reading stopped at byte hol, which must lie inside the line. The
// tests run from the particular to the general, and the first that fits wins.
Ok OkFelismer(const std::string& sor, std::size_t hol)
{
    const auto szamjegy = [&](std::size_t k) { return k < sor.size() && Szamjegy(sor[k]); };
    const char c = sor[hol];
    const bool elotte = hol > 0 && szamjegy(hol - 1);
    // A comma between digits is a decimal comma only if commas do not separate the marks: in "9,1
    // 8,2" it is one, while in "9.1,8.2" it falls through to the plain comma below.
    if (c == ',' && elotte && szamjegy(hol + 1) && !VesszosCsv(sor)) {
        return Ok::tizedesvesszo;
    }
    if (c == ';') {
        return Ok::pontosvesszo;
    }
    if (c == ',') {
        return Ok::vesszo;
    }
    const bool pont_elotte = hol > 0 && sor[hol - 1] == '.';
    // Catches a letter typed for a digit, as in 1O, 9.O or l0. It has to come before the word
    // test, which would take the same letter for part of a name.
    if ((c == 'O' || c == 'o' || c == 'l') && (elotte || pont_elotte || szamjegy(hol + 1))) {
        return Ok::betu;
    }
    // The byte A0 alone is the non-breaking space of Latin-1, and C2 A0 is the same character in
    // UTF-8.
    if (c == '\xA0' || (c == '\xC2' && hol + 1 < sor.size() && sor[hol + 1] == '\xA0')) {
        return Ok::nbsp;
    }
    // Reading stopped at something that starts like a number, so the number itself could not be
    // read.
    if (szamjegy(hol) || c == '+' || c == '-' || c == '.') {
        return Ok::szam;
    }
    // Looks at the whole token up to the next blank. One ASCII letter in it makes it a word, so a
    // name such as Ádám, which starts with a byte above 0x7F, is not reported as a special
    // character.
    std::size_t vege = hol;
    bool szo = false;
    for (; vege < sor.size() && !Ures(sor[vege]); vege++) {
        szo = szo || Betu(sor[vege]);
    }
    if (szo) {
        return Ok::szo;
    }
    if (static_cast<unsigned char>(c) >= 0x80 || static_cast<unsigned char>(c) < 0x20) {
        return Ok::kulonleges;
    }
    return Ok::egyeb;
}

// The Hungarian article before a number as it is read aloud: "az" before egy, ezer, egymillió
// and öt..., "a" before any other.
std::string Nevelo(const std::string& szam)
{
    // Leading zeros are passed over, so "05" is judged by its 5. For "0" or "0.5" no digit is left
    // to count, n stays 0 and the article is "a"; a minus sign has the same effect.
    std::size_t k = 0;
    while (k < szam.size() && szam[k] == '0') {
        k++;
    }
    std::size_t n = 0;
    while (k + n < szam.size() && Szamjegy(szam[k + n])) {
        n++;
    }
    // A leading 1 is read as egy, ezer or egymillió when the whole part has 1, 4 or 7 digits,
    // hence the remainder 1. With 10 or 100 the remainder is 2 or 0, and the article is "a". The
    // test n > 0 also keeps szam[k] within the string.
    const bool az = n > 0 && (szam[k] == '5' || (szam[k] == '1' && n % 3 == 1));
    return az ? "az" : "a";
}

// Replaces {0}, {1}, ... in sablon with the details.
std::string Kitolt(const char* sablon, const std::vector<std::string>& adatok)
{
    std::string s;
    for (const char* p = sablon; *p != '\0'; p++) {
        // Only one digit fits between the braces. The tests stop at the terminating zero, so p[2]
        // is not read past the end. Inserted details are not scanned again, so braces that come
        // from the checked file stay as they are.
        if (p[0] == '{' && Szamjegy(p[1]) && p[2] == '}') {
            const std::size_t k = static_cast<std::size_t>(p[1] - '0');
            s += k < adatok.size() ? adatok[k] : "";
            p += 2;
        } else {
            s += *p;
        }
    }
    return s;
}

// At most this many bytes of a line's unread rest are shown.
constexpr std::size_t mutatott = 40;

std::string Rovidit(const std::string& s)
{
    return s.size() <= mutatott ? s : s.substr(0, mutatott) + "...";
}

// One line of the table as the scorer reads it.
struct Sor {
    // pontok, kezdetek and vegek run in parallel: mark j occupies the bytes from kezdetek[j] up
    // to, not including, vegek[j] of szoveg. Offsets count from 0 and the columns in findings from
    // 1, hence the + 1 wherever one becomes the other. On the first line they count from after a
    // byte-order mark.
    std::size_t szam = 0; // line number, from 1
    std::string szoveg;
    std::vector<float> pontok;
    std::vector<std::size_t> kezdetek; // where each mark starts
    std::vector<std::size_t> vegek;    // and where it ends
    std::size_t megall = 0;            // where reading stopped
    bool jelzett = false;              // a finding explains the line already
};

// True for an empty string too, which Javitott relies on to treat empty and blank lines alike.
bool Csupaures(const std::string& s)
{
    return std::all_of(s.begin(), s.end(), Ures);
}

std::string Vagott(const std::string& s)
{
    std::size_t eleje = 0;
    std::size_t vege = s.size();
    while (eleje < vege && Ures(s[eleje])) {
        eleje++;
    }
    while (vege > eleje && Ures(s[vege - 1])) {
        vege--;
    }
    return s.substr(eleje, vege - eleje);
}

// Whether the line's marks are separated by commas, as in a CSV file, not by blanks: then a
// comma between digits is no decimal comma.
bool VesszosCsv(const std::string& sor)
{
    // Blanks at the ends are cut first, since only those between marks count. "9,1" has one comma
    // and no point, so it is not comma-separated; "9.1,9.2" and "9,8,9" are; "9,1 8,2 7,3" is not,
    // because of its blanks.
    const std::string t = Vagott(sor);
    const bool ures = std::any_of(t.begin(), t.end(), Ures);
    const auto vesszok = std::count(t.begin(), t.end(), ',');
    return !ures && (vesszok >= 2 || (vesszok >= 1 && t.find('.') != std::string::npos));
}

// The mark x in millionths, rounded to the nearest, within +-2^58: exactly, from its bits.
std::int64_t Milliomodok(float x)
{
    // RovidTizedes gives the value when the mark's shortest decimal is a whole number of
    // millionths. The bit arithmetic below serves the others.
    std::int64_t d = 0;
    if (RovidTizedes(x, d)) {
        return d;
    }
    std::uint32_t b;
    std::memcpy(&b, &x, sizeof b);
    const int mezo = static_cast<int>((b >> 23) & 0xFF);
    // A zero exponent field means a subnormal, which lacks the implicit leading bit. Adding the
    // bit there would turn zero into a number.
    const std::uint64_t m = mezo == 0 ? (b & 0x7FFFFFu) : ((b & 0x7FFFFFu) | 0x800000u);
    int e = mezo == 0 ? -149 : mezo - 150; // x = m * 2^e
    std::uint64_t v = m * 1000000;         // below 2^44
    // The bound leaves room for TablatNez, which takes four times these values and then adds three
    // times a difference of such values: at most 2^60 + 3 * 2^61, which still fits in 64 signed
    // bits. A larger bound could overflow there.
    constexpr std::uint64_t hatar = std::uint64_t{1} << 58;
    // v is below 2^58 before each shift and so below 2^59 after it. The loop stops as soon as the
    // bound is reached, so a huge exponent cannot push bits out; whatever is left of e then means
    // saturation.
    for (; e > 0 && v < hatar; e--) {
        v <<= 1;
    }
    if (e > 0) {
        v = hatar;
    } else if (e < 0) {
        // Adding half of the divisor before the shift rounds to the nearest, halves away from zero
        // as the sign is put on later. For x = 2^-20, e is -43 and v / 2^43 is about 0.95, which
        // gives 1. Shifting by 64 or more is undefined, so those cases, which would come to 0
        // anyway, are taken out first.
        v = e <= -64 ? 0 : (v + (std::uint64_t{1} << (-e - 1))) >> -e;
    }
    v = std::min(v, hatar);
    const std::int64_t s = static_cast<std::int64_t>(v);
    return (b >> 31) != 0 ? -s : s;
}

// Millionths as a decimal, without trailing zeros.
std::string Tizedesen(std::int64_t d)
{
    const bool negativ = d < 0;
    // The magnitude is formed in unsigned arithmetic, where negating even the lowest 64-bit value
    // is defined.
    const std::uint64_t a = negativ ? 0 - static_cast<std::uint64_t>(d) : d;
    std::string s = std::to_string(a / 1000000);
    std::uint64_t tort = a % 1000000;
    if (tort != 0) {
        std::string t = std::to_string(tort);
        // The fraction must regain its leading zeros before the trailing ones are cut: 9050000
        // gives 9 and 50000, padded to 050000 and cut to 05, so 9.05. The loop ends because a
        // nonzero fraction holds a digit other than 0.
        t.insert(0, 6 - t.size(), '0');
        while (t.back() == '0') {
            t.pop_back();
        }
        s += "." + t;
    }
    return (negativ ? "-" : "") + s;
}

// Builds a finding. Column 0 stands for the whole line and sorts before any place within it;
// versenyzo is -1 when the finding belongs to no single competitor.
Eszrevetel Uj(std::size_t sor, std::size_t oszlop, Fajta f, long versenyzo,
              std::vector<std::string> adatok)
{
    Eszrevetel e;
    e.sor = sor;
    e.oszlop = oszlop;
    e.fajta = f;
    e.versenyzo = versenyzo;
    e.adatok = std::move(adatok);
    return e;
}

bool Utf16(const std::string& b)
{
    if (b.size() >= 2 &&
        ((b[0] == '\xFF' && b[1] == '\xFE') || (b[0] == '\xFE' && b[1] == '\xFF'))) {
        return true;
    }
    // Without a byte-order mark, a quarter or more of zero bytes decides: plain digits and spaces
    // in UTF-16 have one in every two bytes. The size test matters, since for an empty file 0 >= 0
    // would hold.
    const auto nullak = static_cast<std::size_t>(std::count(b.begin(), b.end(), '\0'));
    return b.size() >= 2 && nullak * 4 >= b.size();
}

bool CsakCr(const std::string& b)
{
    // Something must follow the first carriage return: a single line that merely ends in one is
    // not such a file.
    const std::size_t cr = b.find('\r');
    return b.find('\n') == std::string::npos && cr != std::string::npos && cr + 1 < b.size();
}

// The findings of one line on its own.
// How far into a line a name is looked for.
constexpr std::size_t nevhossz = 256;

// Where the name that the line t starts with ends: at the first word from which marks run to the
// end of the line, no more of them than szokasos when that is known (not 0), as a name may hold
// a number (KSI SE 2).
std::size_t NevVege(const std::string& t, std::size_t szokasos)
{
    // Tries each word start in turn and accepts the first from which Sorbontas reads to the very
    // end. For "KSI SE 2 9.1 9.2 9.3" with three marks as usual, the start at 2 gives four marks
    // and is refused; the one at 9.1 gives three, so the name is "KSI SE 2". Each try reads the
    // rest anew, and nevhossz limits how many there are. The length of t as result means that no
    // such start was found.
    std::vector<float> pontok;
    for (std::size_t p = 1; p < t.size() && p < nevhossz; p++) {
        if (Ures(t[p - 1]) && !Ures(t[p]) && Sorbontas(t.substr(p), pontok) == t.size() - p &&
            (szokasos == 0 || pontok.size() <= szokasos)) {
            return p;
        }
    }
    return t.size();
}

// The number of marks that three quarters of the lines with marks have, or more, when there are
// four such lines or more; 0 otherwise. Rows may differ in length: only a clear rule is one.
std::size_t Szokasos(const std::vector<Sor>& sorok)
{
    std::map<std::size_t, std::size_t> darab;
    std::size_t pontos = 0;
    for (const Sor& s : sorok) {
        if (!s.pontok.empty()) {
            darab[s.pontok.size()]++;
            pontos++;
        }
    }
    // At most one count can reach three quarters, so the order of the map does not matter. With
    // counts 5, 5, 5, 4 the test is 4 * 3 >= 3 * 4 and gives 5; with 5, 5, 4, 4 it is 8 >= 12 and
    // gives 0.
    for (const auto& [n, db] : darab) {
        if (pontos >= 4 && 4 * db >= 3 * pontos) {
            return n;
        }
    }
    return 0;
}

// Adds the findings of one line and sets jelzett as soon as one explains it, so that the same
// trouble is not reported again as too few marks here, or as an odd count or a far mark in
// TablatNez. versenyzo counts from 0.
void SortNez(Sor& s, long versenyzo, std::size_t szokasos, std::vector<Eszrevetel>& ki)
{
    const std::string& t = s.szoveg;
    const std::string v = std::to_string(versenyzo);
    if (Vagott(t) == "-") {
        s.jelzett = true; // a competitor without marks, on purpose
        return;
    }
    // Must precede the later tests, or a blank line would be reported as having too few marks.
    if (Csupaures(t)) {
        ki.push_back(Uj(s.szam, 0, Fajta::szokozos, versenyzo, {v}));
        s.jelzett = true;
        return;
    }
    if (s.megall < t.size()) {
        const std::string maradek = Rovidit(t.substr(s.megall));
        // A name may start with an accented letter, whose first byte in UTF-8 is 0xC0 or above.
        const auto betu = [](char c) { return Betu(c) || static_cast<unsigned char>(c) >= 0xC0; };
        const bool szamjegy_utana =
            std::any_of(t.begin() + static_cast<long>(s.megall), t.end(), Szamjegy);
        if (s.pontok.empty() && s.szam == 1 && betu(t[s.megall]) && NevVege(t, 0) == t.size()) {
            ki.push_back(Uj(s.szam, s.megall + 1, Fajta::fejlec, versenyzo, {}));
        } else if (s.pontok.empty() && betu(t[s.megall]) && szamjegy_utana) {
            // Reached only if a digit follows the letter. A line of words alone goes to the last
            // branch instead, where OkFelismer finds a word.
            ki.push_back(Uj(s.szam, s.megall + 1, Fajta::nev, versenyzo,
                            {v, Rovidit(Vagott(t.substr(0, NevVege(t, szokasos))))}));
        } else {
            // Details: the competitor, the marks read as written, the unread rest, and why.
            ki.push_back(Uj(s.szam, s.megall + 1, Fajta::levagott, versenyzo,
                            {v, Vagott(t.substr(0, s.megall)), maradek,
                             std::to_string(static_cast<int>(OkFelismer(t, s.megall)))}));
        }
        s.jelzett = true;
    }
    // Marks that follow one another with no blank between: one token read as several.
    for (std::size_t i = 0; i + 1 < s.pontok.size();) {
        // Extends j while the next mark starts exactly where the last one ended. When 9..9 is read
        // as 9. and .9, the first ends at byte 2 and the second starts there, so i = 0, j = 1 and
        // two marks are reported. The search then goes on after j, so one line can give several
        // such findings.
        std::size_t j = i;
        while (j + 1 < s.pontok.size() && s.kezdetek[j + 1] == s.vegek[j]) {
            j++;
        }
        if (j > i) {
            std::string ertekek;
            for (std::size_t k = i; k <= j; k++) {
                ertekek += (k > i ? " " : "") + t.substr(s.kezdetek[k], s.vegek[k] - s.kezdetek[k]);
            }
            ki.push_back(Uj(s.szam, s.kezdetek[i] + 1, Fajta::tapadt, versenyzo,
                            {v, t.substr(s.kezdetek[i], s.vegek[j] - s.kezdetek[i]),
                             std::to_string(j - i + 1), ertekek}));
            s.jelzett = true;
        }
        i = j + 1;
    }
    // The lowest and the highest mark are left out of the mean, so with fewer than three nothing
    // remains to average. A line already explained is passed over, since its count is a result of
    // that trouble.
    if (!s.jelzett && s.pontok.size() < 3) {
        ki.push_back(
            Uj(s.szam, 0, Fajta::kevespont, versenyzo, {v, std::to_string(s.pontok.size())}));
        s.jelzett = true;
    }
}

// How many marks a file needs for some to be far from the others: fewer say too little.
constexpr std::size_t tukeyminimum = 20;

// Findings about columns and counts, over the whole table.
void TablatNez(std::vector<Sor>& sorok, std::size_t szokasos, const Hatarok& h,
               std::vector<Eszrevetel>& ki)
{
    // Start numbers: the first marks rise by one, on three lines or more.
    std::vector<std::size_t> pontos; // the lines with marks
    for (std::size_t i = 0; i < sorok.size(); i++) {
        if (!sorok[i].pontok.empty()) {
            pontos.push_back(i);
        }
    }
    bool rajt = pontos.size() >= 3;
    // The first marks must be whole numbers, each exactly 1000000 millionths above the one before:
    // 1, 2, 3 and 101, 102, 103 both qualify. Lines without marks are not in pontos and so do not
    // break the row.
    for (std::size_t k = 0; rajt && k < pontos.size(); k++) {
        const std::int64_t d = Milliomodok(sorok[pontos[k]].pontok[0]);
        rajt = d % 1000000 == 0 &&
               (k == 0 || d == Milliomodok(sorok[pontos[k - 1]].pontok[0]) + 1000000);
    }
    if (rajt) {
        const Sor& elso = sorok[pontos[0]];
        ki.push_back(Uj(elso.szam, elso.kezdetek[0] + 1, Fajta::rajtszam, -1,
                        {Tizedesen(Milliomodok(elso.pontok[0])),
                         Tizedesen(Milliomodok(sorok[pontos[1]].pontok[0]))}));
    }
    // Totals: the last mark is the sum of the others, on more than half the lines of three.
    std::size_t harmas = 0;
    std::size_t osszegek = 0;
    const Sor* elso_osszeg = nullptr;
    for (const Sor& s : sorok) {
        // With two marks the "sum of the others" is just the first mark, so a line such as 9 9
        // would pass for a total.
        if (s.pontok.size() < 3) {
            continue;
        }
        harmas++;
        // Exactly, in millionths, where every mark is a whole number of them.
        std::int64_t osszeg = 0;
        bool egesz = true;
        // Adding whole millionths avoids float rounding: 9.1 9.2 18.3 gives 9100000 + 9200000 =
        // 18300000, an exact match. The loop stops at the first mark that is no whole number of
        // millionths, and the line then does not count as a total.
        for (std::size_t j = 0; j + 1 < s.pontok.size() && egesz; j++) {
            std::int64_t d = 0;
            egesz = RovidTizedes(s.pontok[j], d);
            osszeg += d;
        }
        std::int64_t utolso = 0;
        // A last mark of 0 is refused, or a line of zeros would count as having a total.
        if (egesz && RovidTizedes(s.pontok.back(), utolso) && utolso == osszeg && utolso != 0) {
            osszegek++;
            elso_osszeg = elso_osszeg == nullptr ? &s : elso_osszeg;
        }
    }
    if (osszegek >= 2 && 2 * osszegek > harmas) {
        ki.push_back(Uj(elso_osszeg->szam, elso_osszeg->kezdetek.back() + 1, Fajta::osszeg, -1,
                        {std::to_string(osszegek), std::to_string(harmas)}));
    }
    // Another number of marks than most competitors have.
    for (std::size_t i = 0; szokasos != 0 && i < sorok.size(); i++) {
        Sor& s = sorok[i];
        // The position in sorok is the competitor's number, so sorok must keep its order and hold
        // each line of the table, also those without marks.
        if (!s.jelzett && !s.pontok.empty() && s.pontok.size() != szokasos) {
            ki.push_back(
                Uj(s.szam, 0, Fajta::masszamu, static_cast<long>(i),
                   {std::to_string(i), std::to_string(s.pontok.size()), std::to_string(szokasos)}));
        }
    }
    // Marks far from the others: outside --min and --max, or Tukey's far-out fences of all
    // marks but start numbers and totals.
    const bool osszegoszlop = osszegek >= 2 && 2 * osszegek > harmas;
    // Decides which marks take part, and serves both to gather the values for the fences and to
    // test against them. Start numbers and totals therefore neither widen the fences nor get
    // reported one by one, and the same goes for lines already explained.
    const auto szamit = [&](const Sor& s, std::size_t j) {
        return !s.jelzett && !(rajt && j == 0) &&
               !(osszegoszlop && s.pontok.size() >= 3 && j + 1 == s.pontok.size());
    };
    std::vector<std::int64_t> mind;
    for (const Sor& s : sorok) {
        for (std::size_t j = 0; j < s.pontok.size(); j++) {
            if (szamit(s, j)) {
                mind.push_back(Milliomodok(s.pontok[j]));
            }
        }
    }
    std::sort(mind.begin(), mind.end());
    // Tukey's far-out fences, Q1 - 3 IQR and Q3 + 3 IQR, with quartiles interpolated between
    // the sorted marks, all four times over so that they stay whole millionths.
    const bool tukey = !h.van_also && !h.van_felso && mind.size() >= tukeyminimum;
    std::int64_t lent = 0; // four times the fences
    std::int64_t fent = 0;
    if (tukey) {
        // Quartile negyed lies at position negyed * (n - 1) / 4. For 20 marks the first is at 19 /
        // 4, so i = 4 and tort = 3, and the result is 4 * mind[4] + 3 * (mind[5] - mind[4]).
        // mind[i + 1] is read only when tort is not 0, which keeps it inside the vector. mind must
        // be sorted and not empty.
        const auto negyszer = [&](std::size_t negyed) {
            const std::size_t hely = negyed * (mind.size() - 1);
            const std::size_t i = hely / 4;
            const std::int64_t tort = static_cast<std::int64_t>(hely % 4);
            return 4 * mind[i] + (tort == 0 ? 0 : tort * (mind[i + 1] - mind[i]));
        };
        const std::int64_t q1 = negyszer(1);
        const std::int64_t q3 = negyszer(3);
        if (q3 == q1) {
            return; // most marks equal: no spread to measure the others by
        }
        // With quartiles 8.5 and 9.5, q1 is 34000000 and q3 is 38000000, so the fences are
        // 22000000 and 50000000: 5.5 and 12.5 once divided by 4. A mark of 98 lies outside, one of
        // 5.5 does not.
        lent = q1 - 3 * (q3 - q1);
        fent = q3 + 3 * (q3 - q1);
    } else if (!h.van_also && !h.van_felso) {
        return;
    }
    for (std::size_t i = 0; i < sorok.size(); i++) {
        const Sor& s = sorok[i];
        for (std::size_t j = 0; j < s.pontok.size(); j++) {
            if (!szamit(s, j)) {
                continue;
            }
            const float x = s.pontok[j];
            const std::string szoveg = s.szoveg.substr(s.kezdetek[j], s.vegek[j] - s.kezdetek[j]);
            const std::string v = std::to_string(i);
            if (tukey) {
                // Scaled by four like the fences, so the comparison needs no division; only the
                // limits shown in the message are divided.
                const std::int64_t d = 4 * Milliomodok(x);
                if (d < lent || d > fent) {
                    ki.push_back(Uj(s.szam, s.kezdetek[j] + 1, Fajta::tavoli, static_cast<long>(i),
                                    {v, szoveg, Tizedesen(lent / 4), Tizedesen(fent / 4)}));
                }
            } else if ((h.van_also && x < h.also) || (h.van_felso && x > h.felso)) {
                ki.push_back(Uj(s.szam, s.kezdetek[j] + 1, Fajta::tartomanyon_kivul,
                                static_cast<long>(i),
                                {v, szoveg, h.van_also ? h.also_szoveg : "-inf",
                                 h.van_felso ? h.felso_szoveg : "inf"}));
            }
        }
    }
}

} // namespace

Nyelv NyelvKornyezetbol()
{
    // The first variable that is set and not empty decides alone: with LC_ALL=C and LANG=hu_HU the
    // answer is English. The order is the one POSIX gives for messages.
    for (const char* nev : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* ertek = std::getenv(nev);
        if (ertek != nullptr && *ertek != '\0') {
            return std::strncmp(ertek, "hu", 2) == 0 ? Nyelv::magyar : Nyelv::angol;
        }
    }
#ifdef _WIN32
    // Windows keeps the user's language in the user's locale, which "" names.
    const char* helyi = std::setlocale(LC_ALL, "");
    const bool magyar = helyi != nullptr && (std::strncmp(helyi, "Hungarian", 9) == 0 ||
                                             std::strncmp(helyi, "hu", 2) == 0);
    // The call above changed the locale of the whole process, and a Hungarian one would make C
    // library functions expect a decimal comma. The name is compared before this line, as a later
    // setlocale may overwrite the string it points to.
    std::setlocale(LC_ALL, "C");
    if (magyar) {
        return Nyelv::magyar;
    }
#endif
    return Nyelv::angol;
}

// Appends from the current position to the end. fread returns 0 both at the end and on an error,
// and ferror tells them apart.
bool Bajtok(std::FILE* f, std::string& bajtok)
{
    std::vector<char> blokk(1 << 16); // on the heap: stacks are small, as in WebAssembly
    for (std::size_t n; (n = std::fread(blokk.data(), 1, blokk.size(), f)) > 0;) {
        bajtok.append(blokk.data(), n);
    }
    return !std::ferror(f);
}

// Reads f twice, so it must be a stream that can be rewound. False means a read error, and
// eszrevetelek is then left as it was; on success its old content is replaced.
bool Ellenoriz(std::FILE* f, const Hatarok& h, std::size_t& versenyzok,
               std::vector<Eszrevetel>& eszrevetelek)
{
    std::vector<Eszrevetel> ki;
    std::string bajtok;
    if (!Bajtok(f, bajtok)) {
        return false;
    }
    versenyzok = 0;
    const bool utf16 = Utf16(bajtok);
    const bool egesz_fajl = utf16 || CsakCr(bajtok);
    // The lines as the scorer reads them, with its own functions, and the lines after the table.
    std::rewind(f);
    std::string puffer;
    std::size_t eleje = 0;
    std::vector<Sor> sorok;
    std::size_t vegsor = 0;    // the empty line that ends the table, if lines follow
    std::size_t utana = 0;     // how many lines follow it
    std::size_t tartalmas = 0; // how many of those are not empty
    std::string szoveg;
    for (std::size_t szam = 1; SortOlvas(f, puffer, eleje, szoveg); szam++) {
        // The byte-order mark goes before the test for an empty line, so a first line that holds
        // nothing else counts as empty, and offsets are not shifted by its three bytes.
        if (szam == 1) {
            BomotLevag(szoveg);
        }
        // After the first empty line the rest is only counted. utana takes in each line, but the
        // finding is raised only if one of them is not empty, so empty lines at the end of a file
        // pass without remark.
        if (vegsor != 0) {
            utana++;
            tartalmas += szoveg.empty() ? 0 : 1;
            continue;
        }
        if (szoveg.empty()) {
            vegsor = szam;
            continue;
        }
        Sor s;
        s.szam = szam;
        s.szoveg = szoveg;
        s.megall = Sorbontas(s.szoveg, s.pontok, &s.vegek);
        // Sorbontas reports only the ends, so each start is found by skipping blanks from the
        // previous end: in "9.1 9.2" the ends 3 and 7 give the starts 0 and 4. The skip stops
        // within the line because a mark follows. Marks with no blank between get start equal to
        // previous end, which SortNez looks for.
        for (std::size_t j = 0; j < s.vegek.size(); j++) {
            std::size_t k = j == 0 ? 0 : s.vegek[j - 1];
            while (Ures(s.szoveg[k])) {
                k++;
            }
            s.kezdetek.push_back(k);
        }
        sorok.push_back(std::move(s));
    }
    if (std::ferror(f)) {
        return false;
    }
    versenyzok = sorok.size();
    if (egesz_fajl) {
        // The lines mean nothing until the whole file is mended.
        ki.push_back(Uj(1, 0, utf16 ? Fajta::utf16 : Fajta::csakcr, -1, {}));
        eszrevetelek = ki;
        return true;
    }
    const std::size_t szokasos = Szokasos(sorok);
    for (std::size_t i = 0; i < sorok.size(); i++) {
        SortNez(sorok[i], static_cast<long>(i), szokasos, ki);
    }
    // If the very first line is empty but others follow, the table is empty as well; the finding
    // about the empty line is then given, not the one about an empty file.
    if (tartalmas > 0) {
        ki.push_back(Uj(vegsor, 0, Fajta::uressor, -1, {std::to_string(utana)}));
    } else if (sorok.empty()) {
        ki.push_back(Uj(1, 0, Fajta::ures, -1, {}));
    }
    TablatNez(sorok, szokasos, h, ki);
    // Column 0 puts remarks on a whole line first, and stability keeps findings with the same
    // place in the order they were made.
    std::stable_sort(ki.begin(), ki.end(), [](const Eszrevetel& a, const Eszrevetel& b) {
        return a.sor != b.sor ? a.sor < b.sor : a.oszlop < b.oszlop;
    });
    eszrevetelek = ki;
    return true;
}

// Works on a copy of the details, so one finding can be worded in both languages. The parts that
// depend on language are put in here, before the template is filled.
std::string Uzenet(const Eszrevetel& e, Nyelv nyelv)
{
    const Szovegpar sablon = Sablon(e.fajta);
    const bool magyar = nyelv == Nyelv::magyar;
    std::vector<std::string> adatok = e.adatok;
    if (e.fajta == Fajta::levagott && adatok.size() == 4) {
        // What the scorer reads, and why it stops, in words.
        const std::string& olvasott = adatok[1];
        // olvasott refers to the very string assigned here. This works because the right side is
        // built as a new string before the assignment; afterwards olvasott names the new text.
        adatok[1] = olvasott.empty()
                        ? (magyar ? "egyetlen bírói pontot sem olvas be" : "no mark")
                        : (magyar ? "csak ezt olvassa be: " + olvasott : "only " + olvasott);
        const Szovegpar ok = OkSzovege(static_cast<Ok>(std::stoi(adatok[3])));
        adatok[3] = magyar ? ok.magyar : ok.angol;
    }
    if ((e.fajta == Fajta::tavoli || e.fajta == Fajta::tartomanyon_kivul) && adatok.size() == 4) {
        adatok.push_back(Nevelo(adatok[1])); // {4} and {5}: the articles before {1} and {2}
        adatok.push_back(Nevelo(adatok[2]));
    }
    return Kitolt(magyar ? sablon.magyar : sablon.angol, adatok);
}

std::string Osszegzes(const std::string& fajl, std::size_t versenyzok, std::size_t eszrevetelek,
                      Nyelv nyelv)
{
    const std::string v = std::to_string(versenyzok);
    const std::string e = std::to_string(eszrevetelek);
    if (nyelv == Nyelv::magyar) {
        // Hungarian keeps the singular after a number, so only the English text below needs to
        // tell 1 from other counts.
        return fajl + ": " + v + " versenyző, " + e + " észrevétel";
    }
    return fajl + ": " + v + (versenyzok == 1 ? " competitor, " : " competitors, ") + e +
           (eszrevetelek == 1 ? " finding" : " findings");
}

namespace {

// Appends one code point as one to four bytes: U+0151 gives 0xC0 | 5 and 0x80 | 0x11, so C5 91.
// Utf16bol has replaced lone surrogates before calling, and its pairs reach at most U+10FFFF.
void Utf8ba(std::uint32_t u, std::string& ki)
{
    if (u < 0x80) {
        ki += static_cast<char>(u);
    } else if (u < 0x800) {
        ki += static_cast<char>(0xC0 | (u >> 6));
        ki += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        ki += static_cast<char>(0xE0 | (u >> 12));
        ki += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        ki += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        ki += static_cast<char>(0xF0 | (u >> 18));
        ki += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        ki += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        ki += static_cast<char>(0x80 | (u & 0x3F));
    }
}

// UTF-16 to UTF-8, little-endian unless a byte-order mark or the places of the zero bytes say
// otherwise; a lone surrogate becomes U+FFFD.
std::string Utf16bol(const std::string& b)
{
    std::size_t k = 0;
    bool kicsi = true;
    if (b.size() >= 2 && (b[0] == '\xFF' || b[0] == '\xFE') &&
        b[1] == (b[0] == '\xFF' ? '\xFE' : '\xFF')) {
        kicsi = b[0] == '\xFF';
        k = 2;
    } else {
        // Digits and spaces have a zero high byte, which comes second in little-endian order, at
        // odd offsets. The bytes 39 00 2E 00 have no zero at an even offset, so 0 < 2 means
        // little-endian; 00 39 00 2E gives 4 < 2, so big-endian.
        std::size_t paros = 0;
        for (std::size_t j = 0; j < b.size(); j += 2) {
            paros += b[j] == '\0' ? 1 : 0;
        }
        kicsi = 2 * paros < static_cast<std::size_t>(std::count(b.begin(), b.end(), '\0'));
    }
    const auto egyseg = [&](std::size_t j) {
        const std::uint32_t a = static_cast<unsigned char>(b[j]);
        const std::uint32_t c = static_cast<unsigned char>(b[j + 1]);
        return kicsi ? a | (c << 8) : (a << 8) | c;
    };
    std::string ki;
    // Steps by whole units, so an odd byte at the end is dropped.
    for (; k + 1 < b.size(); k += 2) {
        std::uint32_t u = egyseg(k);
        if (u >= 0xD800 && u < 0xDC00 && k + 3 < b.size() && egyseg(k + 2) >= 0xDC00 &&
            egyseg(k + 2) < 0xE000) {
            // Each half of the pair carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
            // 0x1F600. The extra step of k passes over the second half.
            u = 0x10000 + ((u - 0xD800) << 10) + (egyseg(k + 2) - 0xDC00);
            k += 2;
        } else if (u >= 0xD800 && u < 0xE000) {
            u = 0xFFFD;
        }
        Utf8ba(u, ki);
    }
    return ki;
}

} // namespace

// Each step works on the result of the one before: first the encoding, then the line ends, then
// the lines, since neither line ends nor commas can be found in UTF-16 bytes. Mendings are added
// to javitasok, which is not cleared first, and the whole list is sorted at the end.
std::string Javitott(const std::string& bajtok, std::vector<Javitas>& javitasok)
{
    std::string b = bajtok;
    if (Utf16(b)) {
        b = Utf16bol(b);
        javitasok.push_back({1, Javitasfajta::utf16});
    }
    if (CsakCr(b)) {
        std::replace(b.begin(), b.end(), '\r', '\n');
        javitasok.push_back({1, Javitasfajta::csakcr});
    }
    // Line by line, each with its line end as it was.
    std::vector<std::string> sorok;
    // Each piece keeps its line feed, so joining them gives the text back. After a final line feed
    // eleje equals the size and nothing is added; a last line without one is still kept.
    for (std::size_t eleje = 0; eleje <= b.size();) {
        const std::size_t lf = b.find('\n', eleje);
        if (lf == std::string::npos) {
            if (eleje < b.size()) {
                sorok.push_back(b.substr(eleje));
            }
            break;
        }
        sorok.push_back(b.substr(eleje, lf + 1 - eleje));
        eleje = lf + 1;
    }
    const bool pontosvesszos = b.find(';') != std::string::npos;
    std::vector<bool> tartalmas(sorok.size());
    for (std::size_t i = 0; i < sorok.size(); i++) {
        std::string& s = sorok[i];
        const std::size_t bom = i == 0 && s.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
        std::size_t vege = s.size();
        // The line feed is taken off first, as a carriage return belongs to the line end only when
        // it stands just before it or at the very end.
        vege -= vege > bom && s[vege - 1] == '\n' ? 1 : 0;
        vege -= vege > bom && s[vege - 1] == '\r' ? 1 : 0;
        std::string tartalom = s.substr(bom, vege - bom);
        const std::size_t sorszam = i + 1;
        // Must come before the commas: "9,1;8,2;7,3" has several commas and no blank and would
        // pass for comma-separated, but as "9,1 8,2 7,3" its commas are seen to be decimal.
        if (pontosvesszos && tartalom.find(';') != std::string::npos) {
            std::replace(tartalom.begin(), tartalom.end(), ';', ' ');
            javitasok.push_back({sorszam, Javitasfajta::pontosvesszo});
        }
        if (!VesszosCsv(tartalom)) {
            bool volt = false;
            // The bounds give each k a neighbour on both sides. A comma followed by a blank, as in
            // "9.1, 9.2", is left alone.
            for (std::size_t k = 1; k + 1 < tartalom.size(); k++) {
                if (tartalom[k] == ',' && Szamjegy(tartalom[k - 1]) && Szamjegy(tartalom[k + 1])) {
                    tartalom[k] = '.';
                    volt = true;
                }
            }
            if (volt) {
                javitasok.push_back({sorszam, Javitasfajta::tizedesvesszo});
            }
        }
        // Judged after the replacements, so a line of semicolons alone counts as blank.
        tartalmas[i] = !Csupaures(tartalom);
        s = s.substr(0, bom) + tartalom + s.substr(vege);
    }
    // An empty or blank line that more lines follow: a competitor without marks.
    std::size_t utolso_tartalmas = 0;
    for (std::size_t i = 0; i < sorok.size(); i++) {
        utolso_tartalmas = tartalmas[i] ? i + 1 : utolso_tartalmas;
    }
    // utolso_tartalmas is the number, from 1, of the last line with content, or 0 if there is
    // none. Only blank lines before it get a dash; those at the end stay as they are.
    for (std::size_t i = 0; i + 1 < utolso_tartalmas; i++) {
        if (!tartalmas[i]) {
            std::string& s = sorok[i];
            const std::size_t bom = i == 0 && s.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
            // A line reached here has another after it, so it ends in a line feed, and a carriage
            // return can only be the byte before that. The line end and a byte-order mark are
            // kept; blanks on the line are dropped.
            const std::size_t cr = s.size() >= 2 && s[s.size() - 2] == '\r' ? 1 : 0;
            s = s.substr(0, bom) + "-" + (cr ? "\r\n" : "\n");
            javitasok.push_back({i + 1, Javitasfajta::uressor});
        }
    }
    std::stable_sort(javitasok.begin(), javitasok.end(),
                     [](const Javitas& a, const Javitas& b) { return a.sor < b.sor; });
    std::string ki;
    for (const std::string& s : sorok) {
        ki += s;
    }
    return ki;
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
    // Leaves the switch for the text at the end, which thus also serves a line that held only
    // blanks.
    case Javitasfajta::uressor:
        break;
    }
    return magyar ? "az üres sor helyett - (pont nélküli versenyző)"
                  : "an empty line to - (a competitor without marks)";
}
