/*
 * Given a line and the byte at which reading its marks stopped, this tells why it stopped and what
 * text a message can show for it. MegallasFelismer sorts the stop into one Megallas by a chain of
 * tests in which the first hit wins, so their order is part of the result. VesszosPont runs that
 * chain again on the same line and place and builds its text to suit, while TovabbiDatumok goes on
 * through the words after the stop. Nothing is kept between calls.
 */
#include "ellenor/megallas.h"

#include "ellenor/alak.h"
#include "ellenor/ezresek.h"
#include "kozos/kepernyo.h"
#include "kozos/tablazat.h"
#include "pontozas/inputoutput.h"

#include <algorithm>

namespace ellenor {

namespace {

// The word of the line sor that holds sor[hol]: from the blank before it to the blank after it.
std::string_view Szava(std::string_view sor, std::size_t hol)
{
    // With hol on a blank the second loop stops at once, and the result is the word ending at hol,
    // or empty after another blank.
    std::size_t eleje = hol;
    while (eleje > 0 && !Ures(sor[eleje - 1])) {
        eleje--;
    }
    std::size_t vege = hol;
    while (vege < sor.size() && !Ures(sor[vege])) {
        vege++;
    }
    return sor.substr(eleje, vege - eleje);
}

// The mark that the date at hol of sor was typed as (see DatumbolPont), reading a date of two
// words too (márc. 10.); empty where no date stands there.
std::string Datumbol(std::string_view sor, std::size_t hol)
{
    const std::string_view szo = Szava(sor, hol);
    // This subtraction holds because Szava returns a view into sor itself; a copy of the word
    // would break it.
    const std::size_t eleje = static_cast<std::size_t>(szo.data() - sor.data());
    std::vector<float> pontok;
    Sorbontas(sor.substr(0, eleje), pontok);
    std::string pont = kozos::DatumbolPont(szo, pontok);
    const std::size_t utana = eleje + szo.size() + 1;
    // A second word is tried when the first alone gives nothing and a plain space follows it; a
    // tab or the line's end rules it out.
    if (pont.empty() && utana < sor.size() && sor[utana - 1] == ' ') {
        const std::string_view masik = Szava(sor, utana);
        pont = kozos::DatumbolPont(std::string(szo) + " " + std::string(masik), pontok);
    }
    return pont;
}

} // namespace

std::vector<std::pair<std::size_t, std::string>> TovabbiDatumok(std::string_view sor,
                                                                std::size_t hol)
{
    std::vector<std::pair<std::size_t, std::string>> datumok;
    const auto ures = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t k = hol;
    while (k < sor.size() && !ures(sor[k])) {
        k++; // past the word at hol, which the finding names
    }
    while (k < sor.size()) {
        while (k < sor.size() && ures(sor[k])) {
            k++;
        }
        if (k < sor.size()) {
            const std::string pont = Datumbol(sor, k);
            if (!pont.empty()) {
                datumok.emplace_back(k, pont);
            }
        }
        while (k < sor.size() && !ures(sor[k])) {
            k++;
        }
    }
    return datumok;
}

namespace {

// The character at hol of sor by its code point (U+200B), or, for a byte of no character, the
// byte (\xE2).
std::string Kodja(std::string_view sor, std::size_t hol)
{
    std::size_t n = 0;
    const char32_t kod = kozos::Kodpont(sor, hol, n);
    return n > 0 ? kozos::Kodpontkent(kod, "U+") : kozos::Lathato(sor.substr(hol, 1));
}

} // namespace

std::size_t Szokoze(std::string_view sor, std::size_t hol)
{
    if (sor.substr(hol, 2) == "\xC2\xA0") {
        return 2;
    }
    // The spaces below take three bytes each in UTF-8, so the length alone tells them from a
    // no-break space.
    std::size_t n = 0;
    const char32_t c = kozos::Kodpont(sor, hol, n);
    const bool masfajta =
        (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F || c == 0x1680 || c == 0x3000;
    return n > 1 && masfajta ? n : 0;
}

bool EzresSzokoz(std::string_view sor, std::size_t hol)
{
    const std::size_t n = Szokoze(sor, hol);
    if (n == 0) {
        return false; // a lone byte A0, or C2 at the end of the line, is no such space
    }
    std::size_t eleje = hol;
    while (eleje > 0 && Szamjegy(sor[eleje - 1])) {
        eleje--;
    }
    const std::size_t utana = hol + n;
    std::size_t vege = utana;
    while (vege < sor.size() && Szamjegy(sor[vege])) {
        vege++;
    }
    // With a no-break space in 1 180, hol is 1, utana 3 and vege 6: one digit before and three
    // after, so it holds. In 1.5 180 the digit before the space follows a point, not a word's
    // start, so it fails. Another such space may follow, as in 1 180 250.
    const bool szo_eleje = eleje == 0 || Ures(sor[eleje - 1]);
    const bool szo_vege = vege == sor.size() || Ures(sor[vege]) || Szokoze(sor, vege) != 0;
    return hol - eleje >= 1 && hol - eleje <= 3 && szo_eleje && vege - utana == 3 && szo_vege;
}

bool Kimaradt(std::string_view s)
{
    // Four letters are enough: the longest code has three, so DNFs becomes DNFS and equals none of
    // them.
    std::string szo;
    for (std::size_t k = 0; k < s.size() && !Ures(s[k]) && szo.size() < 4; k++) {
        const char c = s[k];
        szo += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    for (const char* jel : {"DNS", "DNF", "DSQ", "DQ", "DNQ", "DNC", "DNP", "ABS", "WD"}) {
        if (szo == jel) {
            return true;
        }
    }
    return false;
}

Megallas MegallasFelismer(std::string_view sor, std::size_t hol)
{
    const auto szamjegy = [&](std::size_t k) { return k < sor.size() && Szamjegy(sor[k]); };
    // This read is unchecked, so hol must be less than sor.size().
    const char c = sor[hol];
    const bool elotte = hol > 0 && szamjegy(hol - 1);
    // A comma that fails this test can still end as vesszo further down.
    if (c == ',' && elotte && szamjegy(hol + 1) && !VesszosCsv(sor)) {
        return Megallas::tizedesvesszo;
    }
    if (kozos::Hibaertek(Szava(sor, hol))) {
        return Megallas::tablazat_hiba;
    }
    if (!Datumbol(sor, hol).empty()) {
        return Megallas::tablazat_datum;
    }
    if (c == ';') {
        return Megallas::pontosvesszo;
    }
    if (c == '"') {
        return Megallas::idezojel;
    }
    if (c == ',') {
        return Megallas::vesszo;
    }
    const bool pont_elotte = hol > 0 && sor[hol - 1] == '.';
    // Tested before the search for a word, which would take the letter in 9.O, 1O or l0 for one.
    if ((c == 'O' || c == 'o' || c == 'l') && (elotte || pont_elotte || szamjegy(hol + 1))) {
        return Megallas::betu;
    }
    if (c == '\xA0' || (c == '\xC2' && hol + 1 < sor.size() && sor[hol + 1] == '\xA0')) {
        return EzresSzokoz(sor, hol) ? Megallas::ezres_szokoz : Megallas::nbsp;
    }
    if (c == '-' && (hol + 1 == sor.size() || Ures(sor[hol + 1]))) {
        return Megallas::kotojel; // a lone dash among marks, as for a judge who gave none
    }
    if (Bom(sor, hol)) {
        return Vagott(sor.substr(0, hol)).empty() ? Megallas::bom_eleje : Megallas::bom_benne;
    }
    // The codes are plain letters, so after the search for a word they would all come out as szo.
    if (Kimaradt(sor.substr(hol))) {
        return Megallas::kimaradt;
    }
    if (szamjegy(hol) || c == '+' || c == '-' || c == '.') {
        return Megallas::szam;
    }
    // One ASCII letter before the next blank makes it a word, so éva is szo although its first
    // byte is above 0x7F.
    bool szo = false;
    for (std::size_t k = hol; k < sor.size() && !Ures(sor[k]); k++) {
        szo = szo || (sor[k] >= 'a' && sor[k] <= 'z') || (sor[k] >= 'A' && sor[k] <= 'Z');
    }
    if (szo) {
        return Megallas::szo;
    }
    if (Szokoze(sor, hol) > 2) {
        return EzresSzokoz(sor, hol) ? Megallas::ezres_szokoz : Megallas::szokoz;
    }
    // Without the casts, a signed char would make a byte such as 0xE2 negative.
    if (static_cast<unsigned char>(c) >= 0x80 || static_cast<unsigned char>(c) < 0x20) {
        return Megallas::kulonleges;
    }
    return Megallas::egyeb;
}

std::string VesszosPont(std::string_view sor, std::size_t hol)
{
    const Megallas m = MegallasFelismer(sor, hol);
    if (m == Megallas::ezres_szokoz) {
        // The digits before it, and each group after a no-break space: 1 180 as 1180.
        std::size_t eleje = hol;
        while (eleje > 0 && Szamjegy(sor[eleje - 1])) {
            eleje--;
        }
        std::string jegyek(sor.substr(eleje, hol - eleje));
        // For 1 180 250 with no-break spaces, k goes from 1 to 6 to 11 and jegyek grows from 1 to
        // 1180 to 1180250. The length test comes before all_of, which would otherwise read past
        // the line's end, and k moves by the old n before n is measured anew.
        for (std::size_t k = hol, n = Szokoze(sor, k);
             n != 0 && k + n + 3 <= sor.size() &&
             std::all_of(sor.begin() + static_cast<std::ptrdiff_t>(k + n),
                         sor.begin() + static_cast<std::ptrdiff_t>(k + n + 3), Szamjegy);
             k += n + 3, n = Szokoze(sor, k)) {
            jegyek += sor.substr(k + n, 3);
        }
        return jegyek;
    }
    if (m == Megallas::tablazat_datum) {
        return Datumbol(sor, hol);
    }
    // Such a character may not show on a screen, so its code stands for it.
    if (m == Megallas::kulonleges || m == Megallas::szokoz) {
        return Kodja(sor, hol);
    }
    if (m != Megallas::tizedesvesszo) {
        return "";
    }
    std::size_t eleje = 0;
    std::size_t vege = 0;
    Futam(sor, hol, eleje, vege);
    return Rovidit(sor.substr(eleje, vege - eleje), mutatott_pontok);
}

} // namespace ellenor
