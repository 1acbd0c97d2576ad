/*
 * Builds the JSON records for findings, mendings, the summary of a file and the result of a
 * rewrite, by joining strings in a fixed key order. The Neve overloads turn enumerators into fixed
 * English names that stay the same whatever nyelv is, while the wording for people comes from Hol,
 * Lenyeg, Leiras or the caller and goes through JsonSzoveg. The functions share no state and write
 * nothing themselves: they return text that the caller puts out. The severity value tells the
 * kinds of record apart, since they don't all carry the same keys.
 */
#include "ellenor/json.h"

#include "ellenor/ellenor_szovegek.h"
#include "ellenor/szovegek.h"
#include "kozos/json.h"
#include "kozos/kepernyo.h"

namespace ellenor {

namespace {

// The name of each kind of finding in the records, which scripts may rely on.
const char* Neve(Fajta f)
{
    // These names go between quotation marks in the records without passing through JsonSzoveg, so
    // a new one must hold no quotation mark, backslash or control character. The switch has no
    // default, which lets a compiler that checks enum switches warn about a kind left without a
    // name.
    switch (f) {
    case Fajta::ures:
        return "no-competitor";
    case Fajta::utf16:
        return "utf-16";
    case Fajta::utf32:
        return "utf-32";
    case Fajta::csakcr:
        return "carriage-returns-alone";
    case Fajta::fejlec:
        return "header-line";
    case Fajta::nev:
        return "name";
    case Fajta::nevutan:
        return "marks-after-name-cut-short";
    case Fajta::levagott:
        return "marks-cut-short";
    case Fajta::tapadt:
        return "marks-glued";
    case Fajta::szetvalt:
        return "space-in-mark";
    case Fajta::szokozos:
        return "blank-line";
    case Fajta::kevespont:
        return "fewer-than-three-marks";
    case Fajta::ketpontos:
        return "no-competitor-with-three-marks";
    case Fajta::magany_cr:
        return "carriage-return-inside-line";
    case Fajta::masszamu:
        return "other-number-of-marks";
    case Fajta::tordelt:
        return "wrapped-row";
    case Fajta::ismetelt:
        return "line-repeated";
    case Fajta::osszegsor:
        return "sum-or-average-row";
    case Fajta::tartomanyon_kivul:
        return "mark-out-of-range";
    case Fajta::tavoli:
        return "line-far-from-the-others";
    case Fajta::sorbol_kilogo:
        return "mark-far-from-its-line";
    case Fajta::rajtszam:
        return "start-numbers";
    case Fajta::osszeg:
        return "total-column";
    case Fajta::munkalap:
        return "spreadsheet-export";
    case Fajta::munkalap_hiba:
        return "spreadsheet-error";
    case Fajta::munkalap_datum:
        return "spreadsheet-date";
    case Fajta::munkalap_szoveg:
        return "not-a-mark";
    case Fajta::munkalap_osszeg:
        return "spreadsheet-total";
    case Fajta::munkalap_kategoria:
        return "category-spelling";
    case Fajta::munkalap_betu:
        return "lost-letters";
    case Fajta::munkalap_ezres:
        return "thousands-point";
    case Fajta::munkalap_ketes_ezres:
        return "thousands-point-unclear";
    case Fajta::uressor:
        return "empty-line";
    case Fajta::hianyzo_jel:
        return "absent-marks";
    case Fajta::hianyzo_biro:
        return "absent-judge";
    case Fajta::biro_oszlop:
        return "judge-column";
    case Fajta::biro_szint:
        return "judge-level";
    case Fajta::biro_szoras:
        return "judge-spread";
    }
    // Reached only by a value that none of the cases names; the record stays valid JSON, with an
    // empty kind.
    return "";
}

// The name of each reason why a line's marks end early.
const char* Neve(Megallas m)
{
    // Used for the reason of a finding, and for its kind too where a spreadsheet's error or date
    // ended the marks.
    switch (m) {
    case Megallas::tizedesvesszo:
        return "decimal-comma";
    case Megallas::ezres:
        return "thousands-separator";
    case Megallas::ketes_vesszo:
        return "comma-before-three-digits";
    case Megallas::ezres_szokoz:
        return "no-break-space-between-digit-groups";
    case Megallas::pontosvesszo:
        return "semicolon";
    case Megallas::vesszo:
        return "comma";
    case Megallas::idezojel:
        return "quotation-mark";
    case Megallas::betu:
        return "letter-for-digit";
    case Megallas::nbsp:
        return "no-break-space";
    case Megallas::szo:
        return "word";
    case Megallas::kulonleges:
        return "special-character";
    case Megallas::szam:
        return "unreadable-number";
    case Megallas::kotojel:
        return "lone-dash";
    case Megallas::kimaradt:
        return "no-score-word";
    case Megallas::bom_eleje:
        return "byte-order-mark-at-line-start";
    case Megallas::bom_benne:
        return "byte-order-mark-inside-line";
    case Megallas::szokoz:
        return "other-space";
    // This name and the next equal those of Fajta::munkalap_hiba and Fajta::munkalap_datum, so a
    // script finds the same kind whichever way the finding arose.
    case Megallas::tablazat_hiba:
        return "spreadsheet-error";
    case Megallas::tablazat_datum:
        return "spreadsheet-date";
    case Megallas::egyeb:
        return "other";
    }
    return "";
}

const char* Neve(Javitasfajta j)
{
    // Some names, such as utf-16 and empty-line, are also names of findings, so kind alone does
    // not tell a mending from a finding; severity does.
    switch (j) {
    case Javitasfajta::utf16:
        return "utf-16";
    case Javitasfajta::utf32:
        return "utf-32";
    case Javitasfajta::csakcr:
        return "carriage-returns-alone";
    case Javitasfajta::magany_cr:
        return "carriage-return-inside-line";
    case Javitasfajta::bom:
        return "byte-order-mark";
    case Javitasfajta::idezojel:
        return "quotation-marks";
    case Javitasfajta::pontosvesszo:
        return "semicolons";
    case Javitasfajta::vesszo:
        return "commas";
    case Javitasfajta::tizedesvesszo:
        return "decimal-commas";
    case Javitasfajta::ezres:
        return "thousands-separators";
    case Javitasfajta::szokoz:
        return "other-spaces";
    case Javitasfajta::uressor:
        return "empty-line";
    }
    return "";
}

} // namespace

using kozos::JsonSzoveg;

std::string JsonEszrevetel(const std::string& fajl, const Eszrevetel& e, kozos::Nyelv nyelv)
{
    // Only these two kinds have their megallas read; for any other the reason is null, whatever
    // that field holds.
    const bool ok = e.fajta == Fajta::levagott || e.fajta == Fajta::nevutan;
    // What a spreadsheet left in place of a mark is a kind of its own.
    const bool tablazat =
        ok && (e.megallas == Megallas::tablazat_hiba || e.megallas == Megallas::tablazat_datum);
    // A levagott finding with Megallas::tizedesvesszo gets kind marks-cut-short and reason
    // decimal-comma; with Megallas::tablazat_datum both are spreadsheet-date. Competitor 0 is
    // written as a number, and only a negative versenyzo becomes null. The judge key is left out
    // altogether when biro is 0, so a reader must not count on it. Each conditional needs its
    // parentheses, because + binds tighter than ?: and would otherwise take the text before it
    // into the condition.
    return "{\"file\":" + JsonSzoveg(kozos::Lathato(fajl)) + ",\"line\":" + std::to_string(e.sor) +
           ",\"column\":" + std::to_string(e.oszlop) +
           ",\"competitor\":" + (e.versenyzo >= 0 ? std::to_string(e.versenyzo) : "null") +
           (e.biro != 0 ? ",\"judge\":" + std::to_string(e.biro) : "") + ",\"kind\":\"" +
           (tablazat ? Neve(e.megallas) : Neve(e.fajta)) +
           "\",\"reason\":" + (ok ? "\"" + std::string(Neve(e.megallas)) + "\"" : "null") +
           ",\"severity\":\"" + (e.megjegyzes ? "note" : "finding") +
           "\",\"where\":" + JsonSzoveg(Hol(e, nyelv)) +
           ",\"message\":" + JsonSzoveg(Lenyeg(e, nyelv)) +
           ",\"fix\":" + (e.javithato ? "true" : "false") + "}\n";
}

std::string JsonJavitas(const std::string& fajl, const Javitas& j, kozos::Nyelv nyelv)
{
    // A mending belongs to a whole line, so there is no column, and one line may give several
    // records, one for each Javitas in the list.
    return "{\"file\":" + JsonSzoveg(kozos::Lathato(fajl)) + ",\"line\":" + std::to_string(j.sor) +
           ",\"kind\":\"" + Neve(j.fajta) +
           "\",\"severity\":\"mending\",\"message\":" + JsonSzoveg(Leiras(j, nyelv)) + "}\n";
}

std::string JsonOsszegzes(const std::string& fajl, std::size_t versenyzok, std::size_t eszrevetelek,
                          std::size_t megjegyzesek, const std::string& uzenet)
{
    // The counts are written as the caller gives them. With no line or kind key here, a script
    // should look at severity before it reads those.
    return "{\"file\":" + JsonSzoveg(kozos::Lathato(fajl)) +
           ",\"severity\":\"summary\",\"competitors\":" + std::to_string(versenyzok) +
           ",\"findings\":" + std::to_string(eszrevetelek) +
           ",\"notes\":" + std::to_string(megjegyzesek) +
           ",\"message\":" + JsonSzoveg(kozos::Lathato(uzenet)) + "}\n";
}

std::string JsonKiiras(const std::string& fajl, const std::string& ki, std::size_t javitasok,
                       bool irta, bool csere, const std::string& uzenet)
{
    // JsonSzoveg supplies the quotation marks around its text, so none are added here, while the
    // numbers and the two flags stand bare as JSON numbers and booleans. Whether irta and csere
    // agree with each other is up to the caller: they are reported independently.
    return "{\"file\":" + JsonSzoveg(kozos::Lathato(fajl)) +
           ",\"severity\":\"fix\",\"out\":" + JsonSzoveg(kozos::Lathato(ki)) +
           ",\"mendings\":" + std::to_string(javitasok) +
           ",\"written\":" + (irta ? "true" : "false") +
           ",\"replaced\":" + (csere ? "true" : "false") +
           ",\"message\":" + JsonSzoveg(kozos::Lathato(uzenet)) + "}\n";
}

} // namespace ellenor
