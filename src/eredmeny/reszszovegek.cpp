/*
 * Builds the headings, notes and messages of a contest of several parts, each as a finished string
 * in Hungarian or English by the language passed in. Nothing here writes to a stream or keeps
 * state: Verseny and its helpers put the program's name before a message and decide whether to go
 * on. Messages end with their line feed, headings and notes for the sheet do not. File names and
 * part headings are put in as they come, since Olvas and Tenyezok have passed them through
 * Lathato; keys and names from the competitors' data go through it here.
 */
#include "eredmeny/reszszovegek.h"

#include "kozos/kepernyo.h"

namespace eredmeny {

namespace {

// Each language but Hungarian gets the English texts.
bool Magyar(kozos::Nyelv nyelv)
{
    return nyelv == kozos::Nyelv::magyar;
}

// A competitor's key as a message names it: "Anna", or start number 12.
std::string Kulcsnev(const std::string& kulcs, Kulcs k, kozos::Nyelv nyelv)
{
    // Shortened before Lathato, so that the limit applies to the text as it was read and not to
    // what Lathato makes of it.
    const std::string s = kozos::Lathato(kozos::Rovidre(kulcs, kozos::idezheto));
    if (k == Kulcs::rajtszam) {
        // The word stands before the number in English and after it in Hungarian: key 12 gives
        // "start number 12" or "a(z) 12 rajtszám".
        return (Magyar(nyelv) ? "a(z) " : "start number ") + s + (Magyar(nyelv) ? " rajtszám" : "");
    }
    return Magyar(nyelv) ? "„" + s + "”" : "\"" + s + "\"";
}

// A name or category as a message quotes it.
std::string Idezve(const std::string& s, bool magyar)
{
    const std::string rovid = kozos::Lathato(kozos::Rovidre(s, kozos::idezheto));
    return magyar ? "„" + rovid + "”" : "\"" + rovid + "\"";
}

// How the parts are matched, as a message says it.
std::string Parositva(Kulcs k, kozos::Nyelv nyelv)
{
    // The phrase has no capital and no full stop, because Parositashiba sets it after a colon and
    // goes on with ", so ..." or ", ezért ...".
    if (Magyar(nyelv)) {
        return k == Kulcs::nev ? "a részeket név szerint párosítom"
                               : "a részeket rajtszám szerint párosítom";
    }
    return k == Kulcs::nev ? "the parts are matched by name"
                           : "the parts are matched by start number";
}

} // namespace

std::string Sulyszoveg(const szamok::Tort& suly)
{
    return szamok::Jegyekkel(suly, 18);
}

std::string OsszeadasLeirasa(const std::vector<Resz>& reszek, const Osszeadas& o,
                             kozos::Nyelv nyelv)
{
    const bool magyar = Magyar(nyelv);
    std::string s = magyar ? "Összesítés: " : "Parts added: ";
    // Parts R1 and R2 with the factors 1 and 0.5 give "R1 + R2 ×0.5". The list of factors must
    // reach each part that EgySulyu does not accept; Verseny fills it up to one a part beforehand.
    for (std::size_t r = 0; r < reszek.size(); r++) {
        s += (r > 0 ? " + " : "") + reszek[r].nev;
        s += EgySulyu(o, r) ? "" : " ×" + Sulyszoveg(o.sulyok[r]);
        // A part with a factors file has a factor for each competitor, so the word stands where no
        // single number could. It may follow the part's own factor: "R2 ×0.5 ×factor".
        s += reszek[r].tenyezok.empty() ? "" : " ×" + Tenyezoszo(nyelv);
    }
    // Asks whether a number of decimals is given, not whether it is above zero: 0 decimals still
    // means rounding and is written so.
    if (o.tizedesek) {
        const std::string d = std::to_string(*o.tizedesek);
        s += magyar ? "; minden pontszám és súlyozott pontszám " + d +
                          " tizedesjegyre kerekítve (5-től felfelé)"
                    : "; each score and weighted score rounded to " + d + " decimals, halves up";
    } else {
        s += magyar ? ", pontosan" : ", exactly";
    }
    if (o.nullaval) {
        return s + (magyar ? "; a pontszám nélküli rész 0 pontot ér"
                           : "; a part without a score counts as 0");
    }
    return s + (magyar ? "; akinek valamelyik részben nincs pontszáma, a több részben "
                         "pontozottak mögé kerül"
                       : "; a competitor without a score in a part ranks after those scored in "
                         "more parts");
}

std::string Osszesen(kozos::Nyelv nyelv)
{
    return Magyar(nyelv) ? "Összesen" : "Total";
}

std::string ReszPontjai(const Resz& r, kozos::Nyelv nyelv)
{
    return Magyar(nyelv) ? r.nev + " (" + r.fajl + "): bírói pontok"
                         : "Marks of " + r.nev + " (" + r.fajl + ")";
}

std::string NincsAReszben(kozos::Nyelv nyelv)
{
    return Magyar(nyelv) ? "ebben a részben nem szerepel" : "not in this part";
}

// The kind of error decides which fields of p are read: resz and masik for the errors of whole
// files, resz and sor for those of a line, with elso, kulcsszo and the two names where the text
// quotes them. The result is empty when there is no error.
std::string Parositashiba(const std::vector<Resz>& reszek, const Parositas& p, kozos::Nyelv nyelv)
{
    const bool magyar = Magyar(nyelv);
    // Taken before the switch, so p.resz must be a valid index whatever the error; Verseny calls
    // this only after a matching has failed.
    const Resz& r = reszek[p.resz];
    // Used by the errors that belong to one line, as "r2.txt:7: "; those of whole files start with
    // the file's name alone.
    const std::string hol = r.fajl + ":" + std::to_string(p.sor) + ": ";
    switch (p.hiba) {
    case Parositas::Hiba::szamok:
        return magyar ? r.fajl + ": " + std::to_string(r.tabla.size()) + " versenyző, " +
                            reszek[p.masik].fajl + ": " +
                            std::to_string(reszek[p.masik].tabla.size()) +
                            ": a rajtszám és név nélküli részeket soruk szerint párosítom, ezért "
                            "minden részben versenyzőnként egy sornak kell állnia (név- vagy "
                            "rajtszámoszloppal a részek ezek szerint párosíthatók)\n"
                      : r.fajl + ": " + std::to_string(r.tabla.size()) + " competitors, " +
                            reszek[p.masik].fajl + ": " +
                            std::to_string(reszek[p.masik].tabla.size()) +
                            ": parts without start numbers or names are matched by line, so every "
                            "part needs a line for each competitor (a names or start-number column "
                            "matches the parts by those)\n";
    // The order matters: p.resz must be the part with names and p.masik the one without, or the
    // message blames the wrong file.
    case Parositas::Hiba::nevtelen:
        return magyar ? "a(z) " + r.fajl + " fájlban vannak nevek, a(z) " + reszek[p.masik].fajl +
                            " fájlban nincsenek: vagy minden részben legyenek nevek (névoszlop "
                            "vagy --names), vagy egyikben se\n"
                      : r.fajl + " has names and " + reszek[p.masik].fajl +
                            " has none: give names in every part (a names column, or --names) "
                            "or in none\n";
    case Parositas::Hiba::ures:
        if (p.kulcs == Kulcs::nev) {
            return hol + (magyar ? "név nélküli versenyző: " + Parositva(p.kulcs, nyelv) +
                                       ", ezért minden versenyzőnek kell név\n"
                                 : "a competitor without a name: " + Parositva(p.kulcs, nyelv) +
                                       ", so every competitor needs one\n");
        }
        // Reached for each key other than the name, so a new kind of key would be reported as a
        // start number.
        return hol + (magyar ? "rajtszám nélküli versenyző: " + Parositva(p.kulcs, nyelv) +
                                   ", ezért minden versenyzőnek kell rajtszám\n"
                             : "a competitor without a start number: " + Parositva(p.kulcs, nyelv) +
                                   ", so every competitor needs one\n");
    case Parositas::Hiba::ketszer:
        return hol + Kulcsnev(p.kulcsszo, p.kulcs, nyelv) +
               (magyar ? " a(z) " + std::to_string(p.elso) +
                             ". sorban is szerepel: " + Parositva(p.kulcs, nyelv) +
                             ", ezért egy versenyző egy részben csak egyszer szerepelhet\n"
                       : " stands on line " + std::to_string(p.elso) +
                             " too: " + Parositva(p.kulcs, nyelv) +
                             ", so a competitor stands once in a part\n");
    // Here p.mas is the name on line p.sor of this part, and p.elso_mas the one on line p.elso of
    // the part p.masik. The Hungarian text writes the number itself, because its word for start
    // number takes an ending that Kulcsnev does not give.
    case Parositas::Hiba::mas_nev:
        return hol +
               (magyar
                    ? "a(z) " + kozos::Lathato(p.kulcsszo) + " rajtszámnál itt " +
                          Idezve(p.mas, true) + " áll, a(z) " + reszek[p.masik].fajl + " fájl " +
                          std::to_string(p.elso) + ". sorában viszont " + Idezve(p.elso_mas, true) +
                          ": a részeket rajtszám szerint párosítom; javítsa a rajtszámot "
                          "vagy a nevet abban a részben, ahol elírták\n"
                    : Kulcsnev(p.kulcsszo, p.kulcs, nyelv) + " is " + Idezve(p.mas, false) +
                          " here and " + Idezve(p.elso_mas, false) + " on line " +
                          std::to_string(p.elso) + " of " + reszek[p.masik].fajl +
                          ": the parts are matched by start number; mend the start "
                          "number or the name in the part where it was mistyped\n");
    case Parositas::Hiba::nincs:
        break;
    }
    return {};
}

// A note and not an error: Verseny writes one for each entry of par.ujak and carries on with the
// sheet.
std::string UjVersenyzo(const std::vector<Resz>& reszek, std::size_t r, std::size_t v, Kulcs k,
                        kozos::Nyelv nyelv)
{
    const Resz& resz = reszek[r];
    // k must be the key the parts were matched by: the start numbers are dereferenced without a
    // test, and otherwise the part must have a name at v.
    const std::string kulcs =
        Kulcsnev(k == Kulcs::rajtszam ? (*resz.Rajtszamai())[v] : resz.nevek[v], k, nyelv);
    // v is a row of the table, counted from 0; Sora gives the line to show for it.
    const std::string hol = resz.fajl + ":" + std::to_string(resz.Sora(v)) + ": ";
    if (Magyar(nyelv)) {
        return hol + kulcs + " nem szerepel a(z) " + reszek[0].fajl +
               " fájlban: ott nincs pontszáma; érdemes ellenőrizni, hogy mindkettőben ugyanúgy "
               "írták-e\n";
    }
    return hol + kulcs + " is not in " + reszek[0].fajl +
           ": it has no score there; check that it is written alike in both\n";
}

std::string Listahossz(const std::string& kapcsolo, std::size_t db, std::size_t reszek,
                       kozos::Nyelv nyelv)
{
    // The option's name alone picks the noun; whatever is neither of these two, as --parts, is
    // said to want names.
    const bool sulyok = kapcsolo == "--weights";
    const bool tenyezok = kapcsolo == "--factors";
    if (Magyar(nyelv)) {
        return "a(z) " + kapcsolo + " " + std::to_string(db) + " értéket ad " +
               std::to_string(reszek) + " részhez: minden fájlhoz egy " +
               (sulyok     ? "szorzót"
                : tenyezok ? "szorzófájlt (vagy semmit)"
                           : "nevet") +
               " kell megadni, a fájlok sorrendjében, vesszővel elválasztva" +
               (sulyok ? ", tizedesponttal (1,0.5,2)\n" : "\n");
    }
    // With 2 weights for 3 files: "--weights gives 2 values for 3 parts: give one factor for each
    // file". Only the English text needs the singular forms, as Hungarian keeps the noun singular
    // after a number.
    return kapcsolo + " gives " + std::to_string(db) + (db == 1 ? " value" : " values") + " for " +
           std::to_string(reszek) + (reszek == 1 ? " part" : " parts") + ": give one " +
           (sulyok     ? "factor"
            : tenyezok ? "factors file (or nothing)"
                       : "name") +
           " for each file, in their order, separated by commas" +
           (sulyok ? ", with a decimal point (1,0.5,2)\n" : "\n");
}

std::string EgyFajlos(const std::string& kapcsolo, kozos::Nyelv nyelv)
{
    return Magyar(nyelv) ? "a(z) " + kapcsolo +
                               " csak egy fájllal használható, egy verseny több részével nem\n"
                         : kapcsolo + " works with one file only, not with the parts of a "
                                      "contest\n";
}

// Verseny writes this after the sheet, which is still printed in full, and then returns
// nincs_pontszam.
std::string NincsOsszeg(kozos::Nyelv nyelv)
{
    return Magyar(nyelv) ? "egyetlen versenyzőnek sincs pontszáma egyik részben sem\n"
                         : "no competitor has a score in any part\n";
}

// Tenyezok drops an empty last line only where that makes the counts agree, so when this message
// is due such a line is still counted in db.
std::string Tenyezoszam(const std::string& fajl, std::size_t db, const Resz& r, kozos::Nyelv nyelv)
{
    const std::string n = std::to_string(r.tabla.size());
    if (Magyar(nyelv)) {
        return fajl + ": " + std::to_string(db) + " szorzó, de a(z) " + r.fajl + " fájlban " + n +
               " versenyző: a szorzófájl N. sora a rész N. versenyzőjének szorzója (pontfájlban az "
               "N. soré, táblázatban az N. versenyzőé)\n";
    }
    return fajl + ": " + std::to_string(db) + (db == 1 ? " factor" : " factors") + " for " + n +
           " competitors in " + r.fajl +
           ": line N of a factors file is the factor of the part's competitor N (line N of a mark "
           "file, the N-th competitor of a spreadsheet's file)\n";
}

// sor counts from 1. szoveg is the line as it stands in the file, before Tenyezok turns commas
// into points, so that the user can find it by its own spelling.
std::string RosszTenyezo(const std::string& fajl, std::size_t sor, const std::string& szoveg,
                         kozos::Nyelv nyelv)
{
    const std::string hol = fajl + ":" + std::to_string(sor) + ": ";
    const std::string s = kozos::Lathato(szoveg);
    if (Magyar(nyelv)) {
        return hol + "„" + s + "” nem szorzó: tizedestörtet kell írni, például 2.4 vagy 2,4\n";
    }
    return hol + "'" + s + "' is no factor: write a decimal number, such as 2.4 or 2,4\n";
}

std::string Tenyezofejlec(const Resz& r, kozos::Nyelv nyelv)
{
    return r.nev + " " + Tenyezoszo(nyelv);
}

// Shared by the line on how the parts add up and by the factors' heading, so that both use the
// same word.
std::string Tenyezoszo(kozos::Nyelv nyelv)
{
    return Magyar(nyelv) ? "szorzó" : "factor";
}

// masodik is the part just read and opens the message; elso is the one accepted before it.
// Swapping them would point the user at the wrong file.
std::string KetszerAdott(const std::string& elso, const std::string& masodik, kozos::Nyelv nyelv)
{
    if (Magyar(nyelv)) {
        return masodik + ": ugyanaz a rész, mint a(z) " + elso +
               ": kétszer megadva kétszer számítana; minden rész fájlját egyszer adja meg\n";
    }
    return masodik + ": the same part as " + elso +
           ": given twice it would count twice; give each part's file once\n";
}

} // namespace eredmeny
