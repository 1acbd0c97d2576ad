#include "ellenor/ellenor.h"

#include "ellenor/alak.h"
#include "ellenor/ezresek.h"
#include "ellenor/megallas.h"
#include "ellenor/oszlopok.h"
#include "kozos/kepernyo.h"
#include "kozos/kodlap.h"
#include "kozos/munkalap_szovegek.h"
#include "kozos/tablazat.h"
#include "pontozas/inputoutput.h"

#include <algorithm>

namespace ellenor {

namespace {

// Whether the line t starts with a name that starts with a number, of which the scorer reads
// the number and stops at megall: the number alone before it, and glued to it (4You) or a word
// of two letters or more after it (100 Lépés SE); not a lone letter among marks (8 x 9).
bool SzammalKezdodik(std::string_view t, std::size_t megall)
{
    const std::string_view szam = Vagott(t.substr(0, megall));
    std::size_t szo = megall;
    while (szo < t.size() && !Ures(t[szo])) {
        szo++;
    }
    return !szam.empty() && std::all_of(szam.begin(), szam.end(), Szamjegy) &&
           (szam.data() + szam.size() == t.data() + megall || szo - megall >= 2);
}

// How far into a line a name is looked for.
constexpr std::size_t nevhossz = 256;

// The name that a line starts with: it ends where the marks after it start (vege); they run to
// the end of the line (vegig), or stop at megall, the last of them ending at olvasott.
struct Nev {
    std::size_t vege = 0;
    bool vegig = false;
    std::size_t olvasott = 0;
    std::size_t megall = 0;
};

// The name that the line t starts with. It ends at the first word, within nevhossz bytes, from
// which marks run to the end of the line, no more of them than szokasos when that is known (not
// 0), as a name may hold a number (KSI SE 2); without such a word, at the first word from which
// a mark is read; without that, at the end of the line. Each word is tried once at most: a word
// inside the marks read from an earlier one reads the same marks, so the next one to try
// follows where those stopped.
Nev NevVege(std::string_view t, std::size_t szokasos)
{
    Nev elso{t.size(), false, t.size(), t.size()}; // the first word from which a mark is read
    std::vector<float> pontok;
    std::vector<Szakasz> helyek;
    const auto szokezdet = [&](std::size_t p) { return Ures(t[p - 1]) && !Ures(t[p]); };
    for (std::size_t p = 1; p < t.size() && p < nevhossz;) {
        if (!szokezdet(p)) {
            p++;
            continue;
        }
        const std::size_t megall = p + Sorbontas(t.substr(p), pontok, &helyek);
        const std::size_t olvasott = helyek.empty() ? p : p + helyek.back().vege;
        if (megall == t.size()) {
            // Of the words in these marks, the first that leaves no more than szokasos of them.
            std::size_t k = szokasos == 0 ? 0 : pontok.size() - std::min(pontok.size(), szokasos);
            while (k > 0 && k < helyek.size() && !szokezdet(p + helyek[k].eleje)) {
                k++;
            }
            if (k < helyek.size() && p + helyek[k].eleje < nevhossz) {
                return {p + helyek[k].eleje, true, olvasott, megall};
            }
            elso = elso.vege == t.size() ? Nev{p, true, olvasott, megall} : elso;
            break;
        }
        if (!pontok.empty() && elso.vege == t.size()) {
            elso = {p, false, olvasott, megall};
        }
        p = megall + 1;
    }
    return elso;
}

// Whether the end of a line holds only lone dashes between blanks, and sets db to how many.
bool CsupaKotojel(std::string_view veg, std::size_t& db)
{
    db = 0;
    for (std::size_t k = 0; k < veg.size(); k++) {
        if (Ures(veg[k])) {
            continue;
        }
        if (veg[k] != '-' || (k + 1 < veg.size() && !Ures(veg[k + 1]))) {
            db = 0;
            return false;
        }
        db++;
    }
    return db > 0;
}

// The note of the lines of t that end in a dash for a judge who gave no mark: how many there
// are, and the first.
void KotojelesSorok(const Sortabla& t, std::vector<Eszrevetel>& ki)
{
    std::size_t db = 0;
    const Sor* elso = nullptr;
    for (const Sor& s : t.sorok) {
        if (s.hianyzo > 0) {
            elso = elso == nullptr ? &s : elso;
            db++;
        }
    }
    if (elso != nullptr) {
        const std::string sor = std::to_string(elso->sor);
        Eszrevetel e = Uj(elso->sor, 0, Fajta::hianyzo_jel, -1,
                          {std::to_string(db), sor, kozos::Nevelo(sor) + " " + sor});
        e.megjegyzes = true;
        ki.push_back(std::move(e));
    }
}

// A finding for each date that a spreadsheet made of a mark in the words of the line s of text t
// after megall, which the scorer leaves unread with the rest: named on the first check, as
// --fix mends only what stops the marks.
void TovabbiDatumokat(const Sor& s, std::string_view t, std::size_t megall,
                      std::vector<Eszrevetel>& ki)
{
    for (const auto& [hol, pont] : TovabbiDatumok(t, megall)) {
        std::size_t vege = hol;
        while (vege < t.size() && !Ures(t[vege])) {
            vege++;
        }
        const std::string szo = kozos::Lathato(t.substr(hol, vege - hol));
        ki.push_back(
            Uj(s, hol + 1, Fajta::munkalap_datum,
               {"“" + szo + "” after it is a date that a spreadsheet made of the mark " + pont +
                    "? Format the column as numbers or text and type the mark again; "
                    "--fix does not mend it",
                "az utána álló „" + szo + "” dátum, amelyet a táblázat " + kozos::Nevelo(pont) +
                    " " + pont +
                    " bírói pontból csinált? Formázza az oszlopot számként vagy "
                    "szövegként, és írja be újra a pontot; a --fix ezt nem javítja"}));
    }
}

// The finding of the line s of text t whose marks stop at megall, before the line ends: a
// header line (the first, naming no mark), a name before the marks, told once the usual number
// of marks is known (nevesek), or marks cut short.
void Levagott(Sor& s, std::string_view t, std::size_t i, std::size_t megall,
              std::vector<Eszrevetel>& ki, std::vector<std::size_t>& nevesek)
{
    const bool szamjegy_utana =
        std::any_of(t.begin() + static_cast<std::ptrdiff_t>(megall), t.end(), Szamjegy);
    const Megallas ok = MegallasFelismer(t, megall);
    const bool tablazat = ok == Megallas::tablazat_hiba || ok == Megallas::tablazat_datum;
    const bool betuvel = BetuKezdet(t, megall) && !Kimaradt(t.substr(megall)) && !tablazat;
    const bool nevvel = s.db == 0 && betuvel;
    s.szamos_nev = s.db == 1 && betuvel && SzammalKezdodik(t, megall);
    if (ok == Megallas::kotojel && s.db > 0 && CsupaKotojel(t.substr(megall), s.hianyzo)) {
        return; // said once for the file, with the others
    }
    if (nevvel && i == 0 && !NevVege(t, 0).vegig) {
        ki.push_back(Uj(1, megall + 1, Fajta::fejlec, 0, {}));
    } else if ((nevvel || s.szamos_nev) && szamjegy_utana) {
        nevesek.push_back(i);
    } else {
        ki.push_back(Uj(s, megall + 1, Fajta::levagott,
                        {RoviditVeget(Vagott(t.substr(0, megall))), Rovidit(t.substr(megall)),
                         VesszosPont(t, megall)},
                        ok));
        TovabbiDatumokat(s, t, megall, ki);
    }
}

// The name that the line s of text t starts with, and the marks after it if they end early. Of
// a name that starts with a number, the scorer reads that number.
void Nevet(const Sor& s, std::string_view t, std::size_t szokasos, std::vector<Eszrevetel>& ki)
{
    std::size_t eleje = 0; // where the name starts
    while (Ures(t[eleje])) {
        eleje++;
    }
    std::size_t szam = eleje;
    while (s.szamos_nev && Szamjegy(t[szam])) {
        szam++;
    }
    const Nev n = NevVege(t, szokasos);
    ki.push_back(
        Uj(s, eleje + 1, Fajta::nev,
           {Rovidit(Vagott(t.substr(0, n.vege))), std::string(t.substr(eleje, szam - eleje))}));
    if (!n.vegig && n.megall < t.size()) {
        ki.push_back(Uj(s, n.megall + 1, Fajta::nevutan,
                        {RoviditVeget(Vagott(t.substr(n.vege, n.olvasott - n.vege))),
                         Rovidit(t.substr(n.megall)), VesszosPont(t, n.megall)},
                        MegallasFelismer(t, n.megall)));
    }
}

// A mark that ends with its point and a whole mark after one space (9. 2): one mark that a
// space split in two, in the line s of text t. Marks the line as explained.
void Szetvaltak(const Sor& s, std::string_view t, const std::vector<Szakasz>& helyek,
                std::vector<Eszrevetel>& ki, bool& jelzett)
{
    const auto szoveg = [&](std::size_t k) {
        return t.substr(helyek[k].eleje, helyek[k].vege - helyek[k].eleje);
    };
    for (std::size_t a = 0; a + 1 < helyek.size(); a++) {
        const std::string_view elso = szoveg(a);
        const std::string_view masodik = szoveg(a + 1);
        const bool egeszre_pont = elso.size() >= 2 && elso.back() == '.' &&
                                  std::all_of(elso.begin(), elso.end() - 1, Szamjegy);
        if (egeszre_pont && helyek[a + 1].eleje == helyek[a].vege + 1 && t[helyek[a].vege] == ' ' &&
            std::all_of(masodik.begin(), masodik.end(), Szamjegy)) {
            const std::string egesz(elso.substr(0, elso.size() - 1));
            ki.push_back(Uj(s, helyek[a].eleje + 1, Fajta::szetvalt,
                            {std::string(elso) + " " + std::string(masodik), egesz,
                             std::string(masodik), egesz + "." + std::string(masodik)}));
            jelzett = true;
            return;
        }
    }
}

// Marks that follow one another with no blank between, in the line s of text t: one token read
// as several.
void Tapadtak(const Sor& s, std::string_view t, const std::vector<Szakasz>& helyek,
              std::vector<Eszrevetel>& ki, bool& jelzett)
{
    for (std::size_t a = 0; a + 1 < helyek.size();) {
        std::size_t b = a;
        while (b + 1 < helyek.size() && helyek[b + 1].eleje == helyek[b].vege) {
            b++;
        }
        if (b > a) {
            std::string ertekek;
            for (std::size_t k = a; k <= b && ertekek.size() <= mutatott_pontok; k++) {
                ertekek += (k > a ? " " : "");
                ertekek += t.substr(helyek[k].eleje, helyek[k].vege - helyek[k].eleje);
            }
            ki.push_back(Uj(s, helyek[a].eleje + 1, Fajta::tapadt,
                            {Rovidit(t.substr(helyek[a].eleje, helyek[b].vege - helyek[a].eleje),
                                     mutatott_pontok),
                             std::to_string(b - a + 1), Rovidit(ertekek, mutatott_pontok)}));
            jelzett = true;
        }
        a = b + 1;
    }
}

// The findings of the line s of text t on its own, line i of the table, whose marks stop at
// megall and stand at helyek; a name's wait in nevesek.
void SortNez(Sor& s, std::string_view t, std::size_t i, std::size_t megall,
             const std::vector<Szakasz>& helyek, std::vector<Eszrevetel>& ki,
             std::vector<std::size_t>& nevesek)
{
    if (Vagott(t) == "-") {
        s.jelzett = true; // a competitor without marks, on purpose
        return;
    }
    if (Csupaures(t)) {
        ki.push_back(Uj(s, 0, Fajta::szokozos, {}));
        s.jelzett = true;
        return;
    }
    const std::size_t cr = MaganyCr(t);
    if (cr != std::string_view::npos) {
        ki.push_back(Uj(s, cr + 1, Fajta::magany_cr, {}));
        s.jelzett = true;
    }
    if (megall < t.size()) {
        Levagott(s, t, i, megall, ki, nevesek);
        s.jelzett = s.hianyzo == 0; // the dashes of judges without marks explain nothing more
        s.vesszo = megall > 0 && megall + 1 < t.size() && t[megall] == ',' &&
                   Szamjegy(t[megall - 1]) && Szamjegy(t[megall + 1]);
    }
    Tapadtak(s, t, helyek, ki, s.jelzett);
    if (!s.jelzett) {
        Szetvaltak(s, t, helyek, ki, s.jelzett);
    }
    if (!s.jelzett && s.db < 3) {
        ki.push_back(Uj(s, 0, Fajta::kevespont, {std::to_string(s.db)}));
        s.jelzett = true;
    }
}

// Where no competitor of the table has three marks, and two lines or more have too few with
// nothing else to explain it, one finding says why none has a score, in place of one on each.
void KetpontosFajl(const Sortabla& t, std::vector<Eszrevetel>& ki)
{
    std::size_t legtobb = 0;
    for (const Sor& s : t.sorok) {
        legtobb = s.tablaban ? std::max(legtobb, s.db) : legtobb;
    }
    const auto kevesek = std::count_if(ki.begin(), ki.end(), [](const Eszrevetel& e) {
        return e.fajta == Fajta::kevespont && e.versenyzo >= 0;
    });
    if (legtobb >= 3 || kevesek < 2) {
        return;
    }
    ki.erase(std::remove_if(ki.begin(), ki.end(),
                            [](const Eszrevetel& e) {
                                return e.fajta == Fajta::kevespont && e.versenyzo >= 0;
                            }),
             ki.end());
    ki.push_back(Uj(1, 0, Fajta::ketpontos, -1, {std::to_string(legtobb)}));
}

// Tells apart, in the findings of ki about a comma before three digits, the decimal commas
// from the thousands separators, by the reading of the whole file forras.
void EzreseketJelol(Forras& forras, const Hatarok& h, std::vector<Eszrevetel>& ki)
{
    bool olvasott = false;
    Olvasat olvasat = Olvasat::tizedes;
    for (Eszrevetel& e : ki) {
        const bool levagott = e.fajta == Fajta::levagott || e.fajta == Fajta::nevutan;
        if (!levagott || e.megallas != Megallas::tizedesvesszo) {
            continue;
        }
        const Vesszos v = VesszosSzam(e.adatok[2]);
        if (v == Vesszos::ketes && !olvasott) {
            olvasat = EzresOlvasat(forras.Egesz(), h);
            olvasott = true;
        }
        if (v == Vesszos::ezres || (v == Vesszos::ketes && (olvasat == Olvasat::ezres ||
                                                            olvasat == Olvasat::biztos_ezres))) {
            e.megallas = Megallas::ezres;
        } else if (v == Vesszos::ketes && olvasat == Olvasat::ketes) {
            e.megallas = Megallas::ketes_vesszo;
        }
    }
}

// The mending of --fix that answers the finding e, if any: its kind.
bool Javitasfajtaja(const Eszrevetel& e, Javitasfajta& j)
{
    const bool levagott = e.fajta == Fajta::levagott || e.fajta == Fajta::nevutan;
    if (levagott && e.megallas == Megallas::tizedesvesszo) {
        j = Javitasfajta::tizedesvesszo;
    } else if (levagott && e.megallas == Megallas::ezres) {
        j = Javitasfajta::ezres;
    } else if (levagott && e.megallas == Megallas::pontosvesszo) {
        j = Javitasfajta::pontosvesszo;
    } else if (levagott && e.megallas == Megallas::vesszo) {
        j = Javitasfajta::vesszo;
    } else if (levagott && e.megallas == Megallas::idezojel) {
        j = Javitasfajta::idezojel;
    } else if (levagott && e.megallas == Megallas::bom_eleje) {
        j = Javitasfajta::bom;
    } else if (levagott && e.megallas == Megallas::szokoz) {
        j = Javitasfajta::szokoz;
    } else if (e.fajta == Fajta::magany_cr) {
        j = Javitasfajta::magany_cr;
    } else if (e.fajta == Fajta::szokozos || e.fajta == Fajta::uressor) {
        j = Javitasfajta::uressor;
    } else {
        return false;
    }
    return true;
}

// Marks the findings of ki that --fix mends in the file forras, as it mends them: so no message
// promises what --fix does not do.
void JavithatotJelol(Forras& forras, const Hatarok& h, std::vector<Eszrevetel>& ki)
{
    Javitasfajta j{};
    if (std::none_of(ki.begin(), ki.end(),
                     [&](const Eszrevetel& e) { return Javitasfajtaja(e, j); })) {
        return; // most files need no mending: skip the search
    }
    const std::vector<Javitas> javitasok = Javitasok(forras, h);
    for (Eszrevetel& e : ki) {
        e.javithato = Javitasfajtaja(e, j) &&
                      std::any_of(javitasok.begin(), javitasok.end(),
                                  [&](const Javitas& m) { return m.sor == e.sor && m.fajta == j; });
    }
}

} // namespace

std::vector<Eszrevetel> Ellenoriz(Forras& forras, const Hatarok& h, std::size_t& versenyzok,
                                  const kozos::Munkalap* munkalap, Jelentes* birok)
{
    std::vector<Eszrevetel> ki;
    Sortabla t;
    t.forras = &forras;
    std::vector<std::size_t> nevesek; // the lines that start with a name
    std::vector<float> pontok;
    std::vector<Szakasz> helyek;
    Sorolvaso be = forras.Sorai();
    Egeszben egeszben;
    // The line szoveg that be read last, as line sor of the file: it starts its own length and
    // its line end's before where be stands, so after any byte-order mark.
    const auto sort_olvas = [&](std::string_view szoveg, std::size_t sor, bool tablaban) {
        Sor s;
        s.hely = be.Olvasott() - be.Sorveg().size() - szoveg.size();
        s.hossz = szoveg.size();
        s.sor = sor;
        s.tablaban = tablaban;
        const std::size_t megall = SortOlvas(szoveg, pontok, helyek);
        s.elso = t.pontok.size();
        s.db = pontok.size();
        t.pontok.insert(t.pontok.end(), pontok.begin(), pontok.end());
        SortNez(s, szoveg, t.sorok.size(), megall, helyek, ki, nevesek);
        t.sorok.push_back(s);
    };
    const bool uressel = TablatOlvas(be, [&](std::string_view szoveg) {
        egeszben.Sor(szoveg, be.Sorveg());
        sort_olvas(szoveg, t.sorok.size() + 1, true);
    });
    versenyzok = t.sorok.size();
    const std::size_t vegsor = versenyzok + 1; // the empty line that ends the table, if any
    std::size_t utana = 0;                     // how many lines follow it
    std::size_t tartalmas = 0;                 // how many of those hold more than blanks
    if (uressel) {
        egeszben.Sor("", be.Sorveg());
    }
    // The lines after it are checked too, as --fix makes the scorer read them.
    for (std::string_view szoveg; uressel && be.Kovetkezo(szoveg); utana++) {
        egeszben.Sor(szoveg, be.Sorveg());
        if (!Csupaures(szoveg)) {
            sort_olvas(szoveg, vegsor + 1 + utana, false);
            tartalmas++;
        }
    }
    if (be.Hibas()) {
        forras.Hiba();
    }
    const std::string_view bajtok = egeszben.Kell() ? forras.Egesz() : std::string_view();
    const Fajta egesz = kozos::EgeszUtf32(bajtok)   ? Fajta::utf32
                        : kozos::EgeszUtf16(bajtok) ? Fajta::utf16
                                                    : Fajta::ures;
    if (egesz != Fajta::ures || CsakCr(bajtok)) {
        // The lines mean nothing until the whole file is mended; UTF counts its lines as text.
        Eszrevetel e = Uj(1, 0, egesz != Fajta::ures ? egesz : Fajta::csakcr, -1, {});
        e.javithato = true;
        if (egesz != Fajta::ures) {
            std::vector<Javitas> javitasok;
            const std::string javitott = Javitott(bajtok, h, javitasok);
            Sorolvaso szovegbol(javitott);
            versenyzok = 0;
            TablatOlvas(szovegbol, [&](std::string_view) { versenyzok++; });
        }
        return {e};
    }
    KetpontosFajl(t, ki);
    const std::size_t szokasos = Szokasos(t);
    for (std::size_t i : nevesek) {
        Nevet(t.sorok[i], t.Szoveg(t.sorok[i]), szokasos, ki);
    }
    if (tartalmas > 0) {
        ki.push_back(Uj(vegsor, 0, Fajta::uressor, -1, {std::to_string(utana)}));
    } else if (t.sorok.empty()) {
        ki.push_back(Uj(1, 0, Fajta::ures, -1, {}));
    }
    OszlopokatNez(t, szokasos, h, munkalap, birok, ki);
    KotojelesSorok(t, ki);
    std::stable_sort(ki.begin(), ki.end(), [](const Eszrevetel& a, const Eszrevetel& b) {
        return a.sor != b.sor ? a.sor < b.sor : a.oszlop < b.oszlop;
    });
    for (Eszrevetel& e : ki) {
        e.olvasatlan = uressel && e.sor > vegsor;
    }
    EzreseketJelol(forras, h, ki);
    JavithatotJelol(forras, h, ki);
    return ki;
}

std::vector<Eszrevetel> Ellenoriz(std::string_view bajtok, const Hatarok& h,
                                  std::size_t& versenyzok, const kozos::Munkalap* munkalap,
                                  Jelentes* birok)
{
    Forras forras(bajtok);
    return Ellenoriz(forras, h, versenyzok, munkalap, birok);
}

} // namespace ellenor
