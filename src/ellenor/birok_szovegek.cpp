/*
 * Turns figures already worked out about a panel of judges into messages in Hungarian or English
 * and into JSON Lines. OszlopSzoveg and JegyzetSzoveg each word one finding or note;
 * JelentesSzoveg and JsonJelentes build a whole report, and both take their sentences from
 * Panelrol and Birorol, so a change of wording there reaches both formats. Marks, levels and
 * spreads arrive as integers in millionths and become text through szamok::Tizedesen. The
 * functions share no state and may be called in any order.
 */
#include "ellenor/birok_szovegek.h"

#include "kozos/json.h"
#include "kozos/kepernyo.h"
#include "kozos/munkalap_szovegek.h"
#include "szamok/milliomod.h"

namespace ellenor {

namespace {

// Judge b (from 1) with its heading nev, as a message names it: "judge 4 (Kovács)", and in
// Hungarian with its article, "a 4. bíró (Kovács)".
std::string Neve(std::size_t b, const std::string& nev, bool magyar)
{
    // The article is chosen from the number, as the name starts with it: "a 4. bíró", but "az 5.
    // bíró", since 5 is read with a vowel.
    const std::string n =
        kozos::BiroNeve(b, nev, magyar ? kozos::Nyelv::magyar : kozos::Nyelv::angol);
    return magyar ? kozos::Nevelo(std::to_string(b)) + " " + n : n;
}

// A difference in millionths with its sign: +1.5, -0.25, 0.
std::string Elojeles(std::int64_t d)
{
    // Only the plus is added here; the minus comes with the number itself. So 1500000 gives
    // "+1.5", and 0 stays without a sign.
    return (d > 0 ? "+" : "") + szamok::Tizedesen(d);
}

// Line n as organisers count: "line 4", "a 4. sorban".
std::string Soron(std::size_t n, bool magyar)
{
    const std::string s = std::to_string(n);
    return magyar ? kozos::Nevelo(s) + " " + s + ". sorban" : "line " + s;
}

// How a judge whose column stands apart may be left out, by its number b.
std::string Kihagyas(std::size_t b, bool magyar)
{
    const std::string n = std::to_string(b);
    // Both texts end on the bare number, the argument of the option, so callers put this last in
    // their sentence: words added after it would run into the command.
    return magyar ? "hagyja ki a bírót az eredménylapból: pontozas-eredmeny --without-judge " + n
                  : "leave the judge out of the sheet with pontozas-eredmeny --without-judge " + n;
}

} // namespace

std::string OszlopSzoveg(const Oszlopadatok& o, kozos::Nyelv nyelv)
{
    const bool magyar = nyelv == kozos::Nyelv::magyar;
    // o.biro already counts from 1 and goes in as it is, unlike the index b of JegyzetSzoveg and
    // Birorol, which needs 1 added.
    const std::string biro = Neve(o.biro, o.nev, magyar);
    const std::string db = std::to_string(o.sorok);
    const std::string elso = std::to_string(o.elso);
    const std::string utolso = std::to_string(o.utolso);
    // pont and tobbiek both belong to line o.elso, so each message that shows them has to name
    // that line and not the whole range.
    const std::string pont = szamok::Tizedesen(o.pont);
    const std::string tobbiek = szamok::Tizedesen(o.tobbiek);
    if (magyar) {
        // Ends in a comma and a space because the Hungarian sentences go on after it; the English
        // hol below ends bare, and its callers add what follows.
        const std::string hol =
            "mind a " + db + " sorban, amelyet pontozott (" + elso + ".–" + utolso + ". sor), ";
        // The mark is not shown in this case, as the sentence itself says it is 0. Returning here
        // leaves two kinds, so below a false tiz means a tenth; a new value of Kulonallas would be
        // worded as a tenth too unless it gets its own branch.
        if (o.hogyan == Kulonallas::nulla) {
            return biro + " " + hol + "0 pontot ad, a többi bíró pontjainak mediánja pedig " +
                   Soron(o.elso, true) + " " + tobbiek +
                   ": olyan bíró, akinek a pontjai nem számítanak, nullaként beírva? A program "
                   "minden 0-t bírói pontnak vesz: törölje az oszlopot, vagy " +
                   Kihagyas(o.biro, true);
        }
        const bool tiz = o.hogyan == Kulonallas::tizszeres;
        return biro + " pontjai " + hol + "nagyjából " +
               (tiz ? "tízszer akkorák" : "tizedakkorák") + ", mint a többi bíróé (" +
               Soron(o.elso, true) + " " + pont + ", a többiek mediánja " + tobbiek + "): " +
               (tiz ? "100 pontos skála a 10 pontos mellett?"
                    : "1 pontos skála a 10 pontos mellett, vagy egy hellyel elcsúszott "
                      "tizedespont?") +
               " A program így számol velük: javítsa a pontokat, vagy " + Kihagyas(o.biro, true);
    }
    const std::string hol = "on all " + db + " lines it marks, lines " + elso + " to " + utolso;
    if (o.hogyan == Kulonallas::nulla) {
        return biro + " gives 0 " + hol + ", where the other judges' median is " + tobbiek +
               " on line " + elso +
               ": a judge whose marks do not count, entered as zeros? The scorer counts each 0 "
               "as a mark: delete the column, or " +
               Kihagyas(o.biro, false);
    }
    const bool tiz = o.hogyan == Kulonallas::tizszeres;
    return "the marks of " + biro + " are about " + (tiz ? "ten times" : "a tenth of") +
           " the other judges' " + hol + " (" + pont + " where their median is " + tobbiek +
           " on line " + elso + "): " +
           (tiz ? "marks out of 100 among marks out of 10?"
                : "marks out of 1 among marks out of 10, or decimal points one place off?") +
           " The scorer counts them as they are: mend the marks, or " + Kihagyas(o.biro, false);
}

std::string JegyzetSzoveg(const Jelentes& j, std::size_t b, bool szint, kozos::Nyelv nyelv)
{
    const bool magyar = nyelv == kozos::Nyelv::magyar;
    // b is an index from 0, the same in birok and nevek, and is not checked here: the caller must
    // keep it below the size of both.
    const Biro& biro = j.birok[b];
    const std::string nev = Neve(b + 1, j.nevek[b], magyar);
    const std::string n = std::to_string(biro.sorok);
    // The side with more lines gives the direction, and for a level note k below takes the count
    // of that same side, so word and number agree: felett 9 and alatt 1 of 10 lines give "above
    // the other judges on 9 of its 10 lines".
    const bool felette = biro.felett > biro.alatt;
    // For a note on spread the direction plays no part: k is then the count of lines that stray
    // further from the judge's own level than the panel's do.
    const std::string k =
        std::to_string(szint ? std::max(biro.felett, biro.alatt) : biro.szeles_sorok);
    if (magyar) {
        // The counts stand before "sorban", which needs no suffix after a number.
        const std::string sorai = " a " + n + " pontozott sora közül " + k + " sorban ";
        const std::string mi =
            szint ? nev + sorai + "a többi bíró " + (felette ? "fölött" : "alatt") +
                        " pontoz (szintje " + Elojeles(biro.szint) + ")"
                  : nev + " eltérései a többiektől" + sorai +
                        "jobban szóródnak a saját szintje körül, mint a testületé (szórása " +
                        szamok::Tizedesen(biro.szoras) + ", a testületé " +
                        szamok::Tizedesen(j.szoras) + ")";
        // The ending serves both kinds of note; only the word for what one contest cannot prove
        // turns on szint.
        return mi +
               ": ez több, mint amit a véletlen ad (előjelpróba, 1%-os szinten). Egy verseny "
               "nem bizonyítja, hogy a bíró " +
               (szint ? "elfogult" : "következetlen") +
               ": vesse össze a bíró más versenyeivel; a pontszámok nem változnak";
    }
    const std::string mi =
        szint ? nev + " marks " + (felette ? "above" : "below") + " the other judges on " + k +
                    " of its " + n + " lines (level " + Elojeles(biro.szint) + ")"
              : nev +
                    "'s differences from the others stray from its own level further than the "
                    "panel's on " +
                    k + " of its " + n + " lines (spread " + szamok::Tizedesen(biro.szoras) +
                    ", the panel's " + szamok::Tizedesen(j.szoras) + ")";
    return mi + ": more than chance gives (a sign test at 1 %). One contest cannot prove a judge " +
           (szint ? "biased" : "erratic") +
           ": compare with the judge's other contests; the scores stand as they are";
}

namespace {

// The line of the report on the panel, without the file's name.
std::string Panelrol(const Jelentes& j, bool magyar)
{
    const std::string b = std::to_string(j.birok.size());
    const std::string s = std::to_string(j.sorok);
    const std::string k = std::to_string(j.kimaradt);
    // Without judges the counts are not worded at all. This line is then the whole text report, as
    // the loop over the judges in JelentesSzoveg does not run.
    if (j.birok.empty()) {
        return magyar ? "a bírók nem különíthetők el: a sorokban nincs szokásos számú, legalább "
                        "három bírói pont, és nem táblázat oszlopai"
                      : "no panel of judges to tell apart: the lines have no usual count of three "
                        "marks or more, nor a spreadsheet's columns";
    }
    if (magyar) {
        // A Hungarian noun stays singular after a number, so "sor" needs no choice of form, while
        // the English below chooses between "line" and "lines".
        return "a bírói testület: " + b + " bíró, " + s + " sor" +
               (j.kimaradt == 0 ? ""
                                : "; " + k +
                                      " sor kimaradt, mert nem tudni, melyik pontja melyik "
                                      "bíróé (más számú bírói pont áll benne, vagy észrevétel "
                                      "szól róla)");
    }
    // The part after the semicolon appears only when lines were left out: 5 judges, 12 lines and 1
    // left out start as "the panel: 5 judges on 12 lines; 1 line left out".
    return "the panel: " + b + " judges on " + s + (j.sorok == 1 ? " line" : " lines") +
           (j.kimaradt == 0 ? ""
                            : "; " + k + (j.kimaradt == 1 ? " line" : " lines") +
                                  " left out, where the judge of each mark is not known (another "
                                  "count of marks, or a finding on the line)");
}

// The line of the report on judge b of j, without the file's name.
std::string Birorol(const Jelentes& j, std::size_t b, bool magyar)
{
    const Biro& biro = j.birok[b];
    const std::string nev = Neve(b + 1, j.nevek[b], magyar);
    // Returns before any figure is worded, as this judge takes no part in the comparison. The JSON
    // record still carries its figures beside this sentence.
    if (biro.kulonallo) {
        return nev + (magyar ? ": az oszlopa kilóg a többi közül (lásd az észrevételt), ezért "
                               "kimarad az összevetésből"
                             : ": its column stands apart (see the finding), so it is left out "
                               "of the comparison");
    }
    std::string tavol;
    for (std::size_t i = 0; i < biro.legtavolabb.size(); i++) {
        const bool utolso = i + 1 == biro.legtavolabb.size();
        // The first item is tested before the last, so a single item gets no "és". Three items
        // join as "a 2. sorban (+1.5), az 5. sorban (-1) és a 9. sorban (+0.5)" in Hungarian, and
        // with commas alone in English.
        tavol += (i == 0             ? ""
                  : magyar && utolso ? " és "
                                     : ", ") +
                 Soron(biro.legtavolabb[i].first, magyar) + " (" +
                 Elojeles(biro.legtavolabb[i].second) + ")";
    }
    const std::string n = std::to_string(biro.sorok);
    const std::string f = std::to_string(biro.felett);
    const std::string a = std::to_string(biro.alatt);
    const std::string szint = Elojeles(biro.szint);
    const std::string szoras = szamok::Tizedesen(biro.szoras);
    const std::string panel = szamok::Tizedesen(j.szoras);
    if (magyar) {
        return nev + ": " + n + " sor, szintje " + szint + ", " + f + " sorban a többiek fölött, " +
               a + " sorban alattuk; szórása " + szoras + " (a testületé " + panel + ")" +
               (tavol.empty() ? "" : "; legtávolabb " + tavol);
    }
    // An empty tavol drops the last part together with its semicolon, so the line does not end in
    // a bare "furthest on".
    return nev + ": " + n + (biro.sorok == 1 ? " line" : " lines") + ", level " + szint +
           ", above the others on " + f + ", below on " + a + "; spread " + szoras +
           " (the panel's " + panel + ")" + (tavol.empty() ? "" : "; furthest on " + tavol);
}

} // namespace

std::string JelentesSzoveg(const std::string& fajl, const Jelentes& j, kozos::Nyelv nyelv)
{
    const bool magyar = nyelv == kozos::Nyelv::magyar;
    // Put before each line of the report, so a line still tells its file when reports on several
    // files are joined or filtered.
    const std::string f = kozos::Lathato(fajl) + ": ";
    std::string s = f + Panelrol(j, magyar) + "\n";
    for (std::size_t b = 0; b < j.birok.size(); b++) {
        s += f + Birorol(j, b, magyar) + "\n";
    }
    return s;
}

std::string JsonJelentes(const std::string& fajl, const Jelentes& j, kozos::Nyelv nyelv)
{
    using kozos::JsonSzoveg;
    const bool magyar = nyelv == kozos::Nyelv::magyar;
    // Left open on purpose: each record starts with this piece, adds its own fields after a comma
    // and closes the brace itself before the line feed.
    const std::string f = "{\"file\":" + JsonSzoveg(kozos::Lathato(fajl));
    // Keys and severity stay English in both languages; only the message follows nyelv. Strings go
    // through JsonSzoveg, which has to bring the quotes, as none are written around it. This
    // record is written even for an empty panel, with "judges":0.
    std::string s = f + ",\"severity\":\"panel\",\"judges\":" + std::to_string(j.birok.size()) +
                    ",\"lines\":" + std::to_string(j.sorok) +
                    ",\"left_out\":" + std::to_string(j.kimaradt) +
                    ",\"spread\":" + szamok::Tizedesen(j.szoras) +
                    ",\"message\":" + JsonSzoveg(Panelrol(j, magyar)) + "}\n";
    for (std::size_t b = 0; b < j.birok.size(); b++) {
        const Biro& biro = j.birok[b];
        std::string tavol;
        for (std::size_t i = 0; i < biro.legtavolabb.size(); i++) {
            // Tizedesen and not Elojeles, here and for the level below: JSON allows no plus sign
            // before a number. The first piece is made a std::string because two string literals
            // cannot be added.
            tavol += std::string(i == 0 ? "" : ",") +
                     "{\"line\":" + std::to_string(biro.legtavolabb[i].first) +
                     ",\"by\":" + szamok::Tizedesen(biro.legtavolabb[i].second) + "}";
        }
        // A judge without a heading gets null rather than an empty string. The figures are written
        // for a judge that stands apart too, so a reader of the records must look at stands_apart
        // before comparing them.
        s += f + ",\"severity\":\"judge\",\"judge\":" + std::to_string(b + 1) +
             ",\"name\":" + (j.nevek[b].empty() ? "null" : JsonSzoveg(kozos::Lathato(j.nevek[b]))) +
             ",\"stands_apart\":" + (biro.kulonallo ? "true" : "false") +
             ",\"lines\":" + std::to_string(biro.sorok) +
             ",\"level\":" + szamok::Tizedesen(biro.szint) +
             ",\"above\":" + std::to_string(biro.felett) +
             ",\"below\":" + std::to_string(biro.alatt) +
             ",\"spread\":" + szamok::Tizedesen(biro.szoras) + ",\"furthest\":[" + tavol +
             "],\"message\":" + JsonSzoveg(Birorol(j, b, magyar)) + "}\n";
    }
    return s;
}

} // namespace ellenor
