/*
 * Drops chosen judges from a table already read, and words the notes that say who was dropped.
 * BirokNelkul settles how many judges there are, turns each value into a judge's number, refuses
 * headings that are absent or doubled, and only then removes marks. Both kinds of input share one
 * flag per judge, but an export loses columns of its sheet and has its table rebuilt, while a mark
 * file loses places on its lines. This has to happen after FajltOlvas and before the ranking,
 * which takes the table as it stands. The list of dropped judges then feeds the text functions at
 * the end.
 */
#include "eredmeny/birok_nelkul.h"

#include "kozos/kepernyo.h"
#include "kozos/munkalap.h"
#include "kozos/munkalap_szovegek.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace eredmeny {

namespace {

// Why the value ertek names no judge of the file fajl, whose judges' headings are fejlecek
// (none where it has no heading) and which has birok of them.
std::string NincsIlyen(const std::string& fajl, const std::string& ertek, bool szam,
                       const std::vector<std::string>& fejlecek, std::size_t birok, bool magyar)
{
    std::string s = kozos::Lathato(fajl) + ": --without-judge " + kozos::Lathato(ertek) + ": ";
    std::string lista;
    for (const std::string& f : fejlecek) {
        lista += (lista.empty() ? "" : ", ") + kozos::Lathato(f);
    }
    const std::string n = std::to_string(birok);
    // The number case comes first: a number out of range is answered with the count of judges,
    // whether or not the file has headings.
    if (szam) {
        return s + (magyar ? "a fájlban " + n + " bíró van" : "the file has " + n + " judges") +
               "\n";
    }
    if (fejlecek.empty()) {
        return s +
               (magyar ? "a fájlnak nincs fejléce: a bírót a sorszámával adja meg, 1-től"
                       : "the file has no heading: name the judge by its number, from 1") +
               "\n";
    }
    return s +
           (magyar ? "nincs ilyen fejlécű bíró; a bírók: "
                   : "no judge has that heading; the "
                     "judges are ") +
           lista + "\n";
}

// Why the heading ertek names no one judge: columns j and k of the file fajl are both headed so.
std::string KetBiro(const std::string& fajl, const std::string& ertek, std::size_t j, std::size_t k,
                    bool magyar)
{
    const std::string s =
        kozos::Lathato(fajl) + ": --without-judge " + kozos::Lathato(ertek) + ": ";
    const std::string a = std::to_string(j);
    const std::string b = std::to_string(k);
    if (magyar) {
        return s + "két bíró fejléce is ez (" + kozos::Nevelo(a) + " " + a + ". és " +
               kozos::Nevelo(b) + " " + b +
               ". bíróé): adja meg a kihagyandó bírót a sorszámával, 1-től\n";
    }
    return s + "judges " + a + " and " + b +
           " both have that heading: name the one to leave out by its number, from 1\n";
}

// Why a mark file's judges cannot be told: line sor holds db marks, where line elso holds szokasos.
std::string Masszamu(const std::string& fajl, std::size_t sor, std::size_t db, std::size_t elso,
                     std::size_t szokasos, bool magyar)
{
    // Places on a mark file's line carry no heading: if one line has 5 marks and another 4, the
    // missing one could be any judge's, and removing place 2 might take a different judge's mark
    // on each line.
    const std::string f = kozos::Lathato(fajl) + ":" + std::to_string(sor) + ": ";
    const std::string d = std::to_string(db);
    const std::string e = std::to_string(elso);
    const std::string sz = std::to_string(szokasos);
    if (magyar) {
        return f + d + " bírói pont, " + kozos::Nevelo(e) + " " + e + ". sorban viszont " + sz +
               ": nem tudni, melyik pont melyik bíróé, így egy bíró sem hagyható ki; mentse a "
               "pontokat táblázatból, üres cellával ott, ahol egy bíró nem adott pontot\n";
    }
    return f + d + " marks, where line " + e + " has " + sz +
           ": which mark is whose is not known, so no judge can be left out; save the marks "
           "from a spreadsheet, with an empty cell where a judge gave none\n";
}

// The number from 1 of the judge that ertek names, among birok judges headed fejlecek; 0 for
// none. szam tells whether ertek is a number.
std::size_t Birot(const std::string& ertek, const std::vector<std::string>& fejlecek,
                  std::size_t birok, bool& szam)
{
    // Nine digits at most keep the value at 999999999 or less, which fits an unsigned long even of
    // 32 bits, so stoul cannot throw. Longer digit strings, signs and spaces make the value a
    // heading. A heading made of up to nine digits cannot be used as one: "3" means the third
    // judge.
    szam = !ertek.empty() && ertek.size() <= 9 &&
           std::all_of(ertek.begin(), ertek.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (szam) {
        const std::size_t n = std::stoul(ertek);
        return n >= 1 && n <= birok ? n : 0;
    }
    const auto f = std::find(fejlecek.begin(), fejlecek.end(), ertek);
    return f == fejlecek.end() ? 0 : static_cast<std::size_t>(f - fejlecek.begin()) + 1;
}

// The number from 1 of another judge after judge n headed as it, 0 for none.
std::size_t Masodik(const std::vector<std::string>& fejlecek, std::size_t n)
{
    // Judge n stands at index n - 1, so the search from index n starts just after it. With the
    // headings A, B, A and n = 1 it starts at index 1, finds index 2 and returns 3. n must be from
    // 1 to the number of headings, which holds for an n that Birot found by heading.
    const auto f = std::find(fejlecek.begin() + static_cast<std::ptrdiff_t>(n), fejlecek.end(),
                             fejlecek[n - 1]);
    return f == fejlecek.end() ? 0 : static_cast<std::size_t>(f - fejlecek.begin()) + 1;
}

// Takes the columns of the judges marked in ki out of the export m, and rebuilds the table t.
void OszlopokatKivesz(kozos::Munkalap& m, const std::vector<bool>& ki, Ponttabla& t)
{
    // The kept marks are gathered row by row into a new list while m is still whole, because b
    // counts judges by their old places. With judge 2 of 3 marked, the rows 1 2 3 and 4 5 6 become
    // 1 3 4 6.
    const std::size_t birok = m.Birok();
    std::vector<float> pontok;
    for (std::size_t v = 0; v < m.versenyzok.size(); v++) {
        for (std::size_t b = 0; b < birok; b++) {
            if (!ki[b]) {
                pontok.push_back(m.Pont(v, b));
            }
        }
    }
    std::vector<std::size_t> oszlopok;
    std::vector<std::string> fejlecek;
    for (std::size_t b = 0; b < birok; b++) {
        if (!ki[b]) {
            oszlopok.push_back(m.birooszlopok[b]);
            // There may be fewer headings than judges, or none, so a kept column does not always
            // bring one along.
            if (b < m.birok.size()) {
                fejlecek.push_back(m.birok[b]);
            }
        }
    }
    // Marks, columns and headings are replaced together, as all three are indexed by judge; the
    // rows of t can be rebuilt only after that. The number of rows does not change, so names and
    // categories still match them.
    m.pontok = std::move(pontok);
    m.birooszlopok = std::move(oszlopok);
    m.birok = std::move(fejlecek);
    for (std::size_t v = 0; v < t.size(); v++) {
        t[v] = m.Sora(v);
    }
}

} // namespace

bool BirokNelkul(std::string_view program, const std::string& fajl,
                 const std::vector<std::string>& ertekek, Beolvasott& b,
                 std::vector<KihagyottBiro>& kihagyottak, kozos::Nyelv nyelv)
{
    const bool magyar = nyelv == kozos::Nyelv::magyar;
    // Cleared even when no judge is to be left out, and filled only after every value has passed,
    // so it is empty after a failure.
    kihagyottak.clear();
    if (ertekek.empty()) {
        return true;
    }
    std::vector<std::string> fejlecek;
    std::size_t birok = 0;
    if (b.munkalap) {
        fejlecek = b.munkalap->birok;
        birok = b.munkalap->Birok();
    } else {
        std::size_t elso = 0; // the first line with marks
        for (std::size_t v = 0; v < b.tabla.size(); v++) {
            const std::size_t db = b.tabla[v].size();
            if (db != 0 && birok == 0) {
                birok = db;
                elso = v + 1;
            } else if (db != 0 && db != birok) {
                std::cerr << program << ": " << Masszamu(fajl, v + 1, db, elso, birok, magyar);
                return false;
            }
        }
    }
    // One flag per judge, so a judge named twice, say by number and by heading, is left out once.
    // Up to the end of the checks b is unchanged.
    std::vector<bool> ki(birok, false);
    for (const std::string& ertek : ertekek) {
        bool szam = false;
        const std::size_t n = Birot(ertek, fejlecek, birok, szam);
        if (n == 0) {
            std::cerr << program << ": " << NincsIlyen(fajl, ertek, szam, fejlecek, birok, magyar);
            return false;
        }
        // Only a heading can be ambiguous; a number names exactly one judge. The test for 0 must
        // stand before this, as Masodik reads the heading at n - 1.
        if (!szam && Masodik(fejlecek, n) != 0) {
            std::cerr << program << ": " << KetBiro(fajl, ertek, n, Masodik(fejlecek, n), magyar);
            return false;
        }
        ki[n - 1] = true;
    }
    // Walks the flags and not the values, so the judges are listed in ascending order: "7,4" gives
    // 4, then 7.
    for (std::size_t n = 1; n <= birok; n++) {
        if (ki[n - 1]) {
            kihagyottak.push_back({n, n <= fejlecek.size() ? fejlecek[n - 1] : ""});
        }
    }
    if (b.munkalap) {
        OszlopokatKivesz(*b.munkalap, ki, b.tabla);
        return true;
    }
    for (std::vector<float>& sor : b.tabla) {
        // Goes from the last place to the first, so that an erase does not shift the places still
        // to be tested. With judges 1 and 2 marked, 7 8 9 loses 8, then 7, and keeps 9; going
        // forwards, 8 would move to place 1 untested and 9 would be erased in its stead. The check
        // above ensures that a line with marks has exactly birok of them, so j stays within ki.
        for (std::size_t j = sor.size(); j-- > 0;) {
            if (ki[j]) {
                sor.erase(sor.begin() + static_cast<std::ptrdiff_t>(j));
            }
        }
    }
    return true;
}

std::string KihagyottBirok(const std::vector<KihagyottBiro>& kihagyottak, kozos::Nyelv nyelv)
{
    std::string s;
    for (const KihagyottBiro& b : kihagyottak) {
        s += (s.empty() ? "" : ", ") + kozos::BiroNeve(b.szam, b.nev, nyelv);
    }
    return s;
}

std::string Nelkul(const std::vector<KihagyottBiro>& kihagyottak, kozos::Nyelv nyelv)
{
    const std::string birok = KihagyottBirok(kihagyottak, nyelv);
    if (nyelv == kozos::Nyelv::magyar) {
        return "kihagyva: " + birok +
               "; hogy kinek a pontjai számítanak, azt a verseny szabályai szerint a szervező "
               "dönti el, a program a fájl minden bírói pontját beszámítja";
    }
    return "left out: " + birok +
           "; whose marks count is the organiser's call under the contest's rules, and the "
           "scorer counts every mark of the file";
}

std::string Jegyzettel(const std::string& miert, const Szabaly& sz, kozos::Nyelv nyelv)
{
    // With no judge left out the note passes through unchanged, and an empty note gets no leading
    // "; ". The note "x" with judge 4 left out becomes "x; left out: judge 4".
    if (sz.nelkul.empty()) {
        return miert;
    }
    const std::string birok = (nyelv == kozos::Nyelv::magyar ? "kihagyva: " : "left out: ") +
                              KihagyottBirok(sz.nelkul, nyelv);
    return miert.empty() ? birok : miert + "; " + birok;
}

std::string Jegyfajlkent(const Ponttabla& t)
{
    std::string s;
    // Keeps the order of the rows, one Jegysor per competitor. The text is made anew from the
    // numbers in the table, so the spelling of the marks in the file that was read is not carried
    // over; the program uses this only when judges were taken out of a mark file, and otherwise
    // writes that file's own bytes.
    for (const std::vector<float>& sor : t) {
        s += kozos::Jegysor(sor);
    }
    return s;
}

} // namespace eredmeny
