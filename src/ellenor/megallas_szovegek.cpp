/*
 * Turns the reason that a line's marks end into a pair of texts, English and Hungarian, by one
 * switch. The texts are templates: the finding's details go in for the numbered placeholders, and
 * a text names just the ones it needs. The pointers lead to string literals, which last as long as
 * the program, so a Szovegpar can be copied and kept.
 */
#include "ellenor/megallas_szovegek.h"

namespace ellenor {

Szovegpar MegallasSzovege(Megallas m)
{
    switch (m) {
    // For 9,1 the details are {0} 9,1 and {1} 9.1. The Hungarian text names them in the other
    // order, which the numbers allow.
    case Megallas::tizedesvesszo:
        return {"a decimal comma? Write a decimal point ({1}, not {0})",
                "tizedesvessző? Tizedespontot írjon ({0} helyett {1})"};
    // MegallasFelismer sees one line and answers tizedesvesszo for such a comma; this reason and
    // ketes_vesszo depend on the file's other marks. For 1,180 the text shows {2}, 1180.
    case Megallas::ezres:
        return {
            "a thousands separator, as the file's other marks show? Write the mark without it "
            "({2})",
            "ezres tagolás, ahogy a fájl többi pontja mutatja? Írja a bírói pontot tagolás nélkül "
            "({2})"};
    // Both readings of 1,180 are shown, 1.180 as {1} and 1180 as {2}, since they differ a
    // thousandfold.
    case Megallas::ketes_vesszo:
        return {
            "a comma before three digits: a decimal comma ({1}) or a thousands separator "
            "({2})? The file does not tell: write the mark as it is meant, without the comma",
            "vessző három számjegy előtt: tizedesvessző ({1}) vagy ezres tagolás ({2})? A "
            "fájlból nem dönthető el: írja a bírói pontot úgy, ahogy érteni kell, vessző nélkül"};
    // Does not ask for a plain space as nbsp does: that would split 1 180 into the two marks 1 and
    // 180.
    case Megallas::ezres_szokoz:
        return {"a no-break space between digit groups, as a thousands separator? Write the mark "
                "without it ({2})",
                "nem törhető szóköz a számjegycsoportok között, ezres tagolásként? Írja a bírói "
                "pontot tagolás nélkül ({2})"};
    case Megallas::pontosvesszo:
        return {"a semicolon between marks, as a CSV file has: separate the marks with spaces",
                "pontosvessző a pontok között, ahogy a CSV-fájlokban: a pontokat szóközzel "
                "válassza el"};
    case Megallas::vesszo:
        return {"a comma between marks, as a CSV file has: separate the marks with spaces",
                "vessző a pontok között, ahogy a CSV-fájlokban: a pontokat szóközzel válassza "
                "el"};
    case Megallas::idezojel:
        return {"quotation marks, as a CSV file has around its cells: delete them",
                "idézőjel, ahogy a CSV-fájlokban a cellák körül: törölje"};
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
    // {0} is a code such as U+200B, which Kodja in megallas.cpp makes, since the character itself
    // could be invisible in the message.
    case Megallas::kulonleges:
        return {"a special character, {0}, that may not show: delete it, or replace it with a "
                "plain space",
                "különleges karakter ({0}), amely nem feltétlenül látszik: törölje, vagy cserélje "
                "sima szóközre"};
    case Megallas::szokoz:
        return {"a space of another kind ({0}, such as a thin space), as word processors paste: "
                "replace it with a plain space",
                "másfajta szóköz ({0}, például keskeny szóköz), ahogy a szövegszerkesztők "
                "beillesztik: cserélje sima szóközre"};
    case Megallas::szam:
        return {"a number the scorer cannot read: too large, or an exponent without digits "
                "(1e)",
                "a program számára olvashatatlan szám: túl nagy, vagy kitevő számjegyek nélkül "
                "(1e)"};
    // A - among marks ends the reading of the line, while the text for kimaradt asks for a - alone
    // on the line, for a competitor without a score. Keep the two apart when rewording either.
    case Megallas::kotojel:
        return {
            "a lone - for a judge without a mark? The scorer stops there: leave the mark "
            "out, or ask whether the rule allows a missing mark",
            "egymagában álló - jel egy bíró hiányzó pontja helyett? A program ott abbahagyja a sor "
            "beolvasását: hagyja ki a pontot, vagy kérdezze meg, megengedi-e a szabály a "
            "hiányzó pontot"};
    case Megallas::kimaradt:
        return {"a word for no score (DNS, DNF, DSQ)? For a competitor without a score, write - "
                "alone on the line",
                "pontszám nélküli versenyző jele (DNS, DNF, DSQ)? Pontszám nélküli versenyzőnél "
                "írjon a sorba csak egy - jelet"};
    case Megallas::bom_eleje:
        return {"an invisible byte-order mark starts the line, as where two files were joined: "
                "delete it",
                "a sor elején láthatatlan bájtsorrendjel (BOM) áll, ahogy két összefűzött fájl "
                "határán: törölje"};
    // The line end comes first: deleting the byte-order mark alone would leave the last line of
    // one file and the first of the next as one competitor's marks.
    case Megallas::bom_benne:
        return {"an invisible byte-order mark: two files joined without a line end between "
                "them? Put a line end before it and delete it",
                "láthatatlan bájtsorrendjel (BOM): két fájl sorvég nélkül összefűzve? Kezdjen "
                "előtte új sort, és törölje"};
    case Megallas::tablazat_hiba:
        return {"a spreadsheet's error value, left where a judge's mark is missing or a formula "
                "failed: type the judge's mark there, or leave it out where the rule allows a "
                "missing mark",
                "a táblázatkezelő hibaértéke, amely ott maradt, ahol egy bíró pontja hiányzik, "
                "vagy egy képlet hibás: írja be oda a bíró pontját, vagy hagyja ki, ha a szabály "
                "megengedi a hiányzó pontot"};
    // The format is changed before the mark is typed again, or the spreadsheet could make a date
    // of it once more. {3} is the Hungarian article, a before 9.1 but az before 5.1, so the
    // English text does without it.
    case Megallas::tablazat_datum:
        return {"a date that a spreadsheet made of the mark {0}? Format the column as numbers "
                "or text, and type the mark again",
                "dátum, amelyet a táblázatkezelő {3} {0} bírói pontból csinált? Állítsa az oszlop "
                "formátumát számra vagy szövegre, és írja be újra a pontot"};
    // Leaves the switch for the general text below, which names no cause.
    case Megallas::egyeb:
        break;
    }
    return {"this is no mark: delete it, or mend the mark",
            "ez nem bírói pont: törölje, vagy javítsa ki"};
}

} // namespace ellenor
