#include "eredmeny/lapszovegek.h"

namespace eredmeny {

namespace {

std::string Db(std::uint64_t n, const char* egy, const char* tobb)
{
    return std::to_string(n) + " " + (n == 1 ? egy : tobb);
}

} // namespace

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
    }
    return "";
}

std::string SzabalyLeirasa(const Szabaly& sz, kozos::Nyelv nyelv)
{
    const std::string k = std::to_string(sz.elhagyott);
    if (nyelv == kozos::Nyelv::magyar) {
        std::string s = "Szabály: ";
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
        return s;
    }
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

std::string NincsPontja(std::size_t db, const Szabaly& sz, kozos::Nyelv nyelv)
{
    const std::string kell = std::to_string(Legkevesebb(sz));
    if (nyelv == kozos::Nyelv::magyar) {
        return "nincs pontszám: " + std::to_string(db) + " bírói pont, kevesebb, mint " + kell;
    }
    return "no score: " + Db(db, "mark", "marks") + ", fewer than " + kell;
}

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

std::string NincsPontszam(const std::string& fajl, const Szabaly& sz, kozos::Nyelv nyelv)
{
    const std::string kell = std::to_string(Legkevesebb(sz));
    if (nyelv == kozos::Nyelv::magyar) {
        return fajl + ": egyetlen versenyzőnek sincs pontszáma (ehhez legalább " + kell +
               " bírói pont kell)\n";
    }
    return fajl + ": no competitor has a score (a score needs " + kell + " marks or more)\n";
}

const char* EredmenySugo(kozos::Nyelv nyelv)
{
    if (nyelv == kozos::Nyelv::magyar) {
        return "Használat: pontozas-eredmeny [KAPCSOLÓK] [FÁJL]\n"
               "A FÁJL (alapértelmezés: t2.txt) bírói pontjaiból eredménylapot ír: a versenyzőket\n"
               "helyezés szerint, a legjobbal kezdve, soruk számával (1-től), a pontozas program\n"
               "sorszámával (0-tól), nevükkel, pontszámukkal és bírói pontjaikkal; az elhagyott\n"
               "pontok szögletes zárójelben állnak. Kapcsolók nélkül a pontszám pontosan az,\n"
               "amit a pontozas program kiír, és az első helyezettek az ő nyertesei.\n"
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
               "  --csv              táblázatkezelőnek: CSV, magyar nyelvi beállításnál\n"
               "                     pontosvesszővel és tizedesvesszővel\n"
               "  --help             ez a súgó\n"
               "  --version          a program változata\n"
               "\n"
               "Kilépési kód: 0, ha van pontszám; 1, ha egyetlen versenyzőnek sincs; 2, ha a\n"
               "fájl nem olvasható, vagy a kapcsolók hibásak.\n";
    }
    return "Usage: pontozas-eredmeny [OPTION]... [FILE]\n"
           "Write the results sheet of the marks in FILE (t2.txt by default): the competitors\n"
           "by place, the best first, with their line (from 1), the number pontozas prints\n"
           "(from 0), their name, their score and their marks, the marks set aside in\n"
           "brackets. Without options each score is the one pontozas prints, and first place\n"
           "holds its winners.\n"
           "\n"
           "  --names NAMES      the competitors' names: line N of NAMES names the competitor\n"
           "                     on line N of FILE\n"
           "  --tie-break RULE   for a tie: none (a shared place, the default), all (the mean\n"
           "                     of all marks decides) or best (the marks compared from the\n"
           "                     highest down decide)\n"
           "  --drop K           set aside the K lowest and the K highest marks (default 1;\n"
           "                     0: the mean of all marks)\n"
           "  --sum              the sum of the kept marks, not their mean\n"
           "  --csv              for a spreadsheet: CSV, with semicolons and decimal commas\n"
           "                     under a Hungarian locale\n"
           "  --help             display this help and exit\n"
           "  --version          output version information and exit\n"
           "\n"
           "Exit status: 0 with a score, 1 if no competitor has one, 2 if a file cannot be\n"
           "read or the arguments are wrong.\n";
}

} // namespace eredmeny
