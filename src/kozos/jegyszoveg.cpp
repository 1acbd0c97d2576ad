/*
 * Turns a mark file's bytes, in place, into UTF-8 text with decimal points, and words what was
 * changed. JegyfajltAlakit settles the encoding first, because Vesszosek looks for blanks and
 * commas byte by byte. The Jegyszoveg it returns is what JegyszovegLeiras describes.
 */
#include "kozos/jegyszoveg.h"

#include "kozos/cellak.h"

#include <algorithm>

namespace kozos {

namespace {

bool Ures(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Whether every word of szoveg between blanks is a mark once a comma is a point, or a dash alone,
// and one has a decimal comma that cannot separate thousands.
bool Vesszosek(std::string_view szoveg)
{
    bool volt = false;
    for (std::size_t k = 0; k < szoveg.size();) {
        if (Ures(szoveg[k])) {
            k++;
            continue;
        }
        std::size_t vege = k;
        while (vege < szoveg.size() && !Ures(szoveg[vege])) {
            vege++;
        }
        const std::string_view szo = szoveg.substr(k, vege - k);
        const bool vesszos = szo.find(',') != std::string_view::npos;
        // One unfit word rejects the whole file: "8,5" passes, while "1,180" and a name do not.
        if (szo != "-" && (!Pontszeru(szo, true) || (vesszos && Ezresalaku(szo, ',')))) {
            return false;
        }
        volt = volt || vesszos;
        k = vege;
    }
    // Dashes and marks without a comma pass, but alone they give false, as there is nothing to
    // rewrite.
    return volt;
}

} // namespace

Jegyszoveg JegyfajltAlakit(std::string& bajtok)
{
    Jegyszoveg j;
    // UTF-32 is tried first, as its little-endian byte order mark begins with the two bytes of
    // UTF-16's.
    j.kodlap = EgeszUtf32(bajtok)   ? Kodlap::utf32
               : EgeszUtf16(bajtok) ? Kodlap::utf16
                                    : Kodlap::utf8;
    if (j.kodlap != Kodlap::utf8) {
        bajtok = j.kodlap == Kodlap::utf32 ? Utf32bol(bajtok) : Utf16bol(bajtok);
    }
    if (bajtok.find(',') != std::string::npos && Vesszosek(bajtok)) {
        j.vesszok = true;
        // Every comma can be replaced, as Vesszosek found each inside a mark: "7,5 - 8" becomes
        // "7.5 - 8".
        std::replace(bajtok.begin(), bajtok.end(), ',', '.');
    }
    return j;
}

std::string JegyszovegLeiras(const Jegyszoveg& j, Nyelv nyelv)
{
    const bool hu = nyelv == Nyelv::magyar;
    std::string s = hu ? "pontfájl" : "a mark file";
    if (j.kodlap != Kodlap::utf8) {
        s +=
            std::string(hu ? ", " : " in ") + KodlapNeve(j.kodlap) + (hu ? " kódolású szöveg" : "");
    }
    if (j.vesszok) {
        s += hu ? ", tizedesvesszővel (a 8,5 itt 8.5)" : ", decimal commas (8,5 read as 8.5)";
    }
    // This ending is added whatever j holds, so the sentence fits only where j.Atirt() is true.
    return s + (hu ? ": a program másként olvassa; a pontozas-ellenor --fix KI kiírja neki"
                   : ": the scorer reads it otherwise; pontozas-ellenor --fix OUT writes it for "
                     "the scorer");
}

} // namespace kozos
