/*
 * Opens, reads and writes named files for the command-line programs, and puts each failure into
 * words in Hungarian or English on standard error. Reading goes from Olvasasra through Megnyit to
 * Bajtok. Writing starts with IrhatoCel, whose Cel the caller hands on to Kiir or MindetKiir,
 * where it decides how a failure is worded. Megnyit, Bajtok and UgyanazFajl print nothing, while
 * the functions that take a program name and return a bool or a Fajl have already printed when
 * they fail, so their callers need no message of their own.
 */
#include "kozos/fajl.h"

#include "kozos/kepernyo.h"
#include "kozos/parancssor.h"

#if !defined(__wasi__)
#include <filesystem>
#endif
#include <iostream>
#include <vector>

namespace kozos {

namespace {

// A file beside the missing file nev that may be the one meant (see Olvasasra); empty for none.
std::string Mellette(const std::string& nev)
{
    // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole name
    // counts as the file's. For "a/b.txt" mappa is 2, and the folder keeps its case.
    const std::size_t mappa = nev.find_last_of("/\\") + 1;
    std::string nagy = nev;
    std::string kis = nev;
    for (std::size_t k = mappa; k < nev.size(); k++) {
        const unsigned char c = static_cast<unsigned char>(nev[k]);
        // Case is changed by hand for ASCII letters alone, whatever the locale, so the bytes of
        // accented UTF-8 letters stay whole.
        nagy[k] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : nev[k];
        kis[k] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : nev[k];
    }
    // The first candidate that opens wins, and its stream closes at once, as only the name is
    // wanted. A name already in capitals or small letters equals nev, which has just failed to
    // open, and is skipped.
    for (const std::string& masik : {nev + ".txt", nev + ".csv", nagy, kis}) {
        if (masik != nev && Megnyit(masik)) {
            return masik;
        }
    }
    return "";
}

// The line that names masik, beside the file nev that cannot be opened, with its line feed.
std::string MellettiUzenet(std::string_view program, const std::string& fajl,
                           const std::string& mellette, Nyelv nyelv)
{
    const std::string p(program);
    const std::string nev = Lathato(fajl);
    const std::string masik = Lathato(mellette);
    if (nyelv == Nyelv::magyar) {
        return p + ": mellette van egy " + masik + " nevű fájl: ha az a pontfájl, nevezze át " +
               nev + " névre (a Windows elrejti a fájlnév végét, például a .txt-t)\n";
    }
    return p + ": " + masik + " stands beside it: if that is the mark file, rename it to " + nev +
           " (Windows hides endings such as .txt)\n";
}

} // namespace

// When fopen fails the pointer is null, and unique_ptr does not call fclose on null.
Fajl Megnyit(const std::string& nev)
{
    return Fajl(std::fopen(nev.c_str(), "rb"), &std::fclose);
}

bool Bajtok(std::FILE* f, std::string& bajtok)
{
    std::vector<char> blokk(1 << 16); // on the heap: stacks are small, as in WebAssembly
    for (std::size_t n; (n = std::fread(blokk.data(), 1, blokk.size(), f)) > 0;) {
        bajtok.append(blokk.data(), n);
    }
    // fread gives 0 both at the end and on an error, and only ferror tells them apart. What was
    // read before an error stays in bajtok.
    return !std::ferror(f);
}

std::string Fajlhibaja(std::string_view program, Fajlhiba hiba, const std::string& fajl,
                       Nyelv nyelv)
{
    const bool magyar = nyelv == Nyelv::magyar;
    const std::string nev = Lathato(fajl); // a name may hold bytes that act on a terminal
    std::string s = std::string(program) + ": ";
    // There is no default branch, so a compiler that warns of unhandled enumerators points here
    // when Fajlhiba gains a value.
    switch (hiba) {
    case Fajlhiba::olvasas:
        s += (magyar ? "nem olvasható: " : "cannot read ") + nev;
        break;
    case Fajlhiba::iras:
        s += magyar ? "nem írható: " + nev + "; a fájl változatlan maradt"
                    : "cannot write " + nev + "; it is left as it was";
        break;
    case Fajlhiba::uj_iras:
        s += magyar ? "nem írható: " + nev + "; nem jött létre"
                    : "cannot write " + nev + "; it was not written";
        break;
    case Fajlhiba::valtozott:
        s += magyar ? nev + ": a fájl megváltozott olvasás közben; ellenőrizze újra, ha már el van "
                            "mentve"
                    : nev + " changed while it was read; check it again once it is saved";
        break;
    case Fajlhiba::uj:
        s += magyar ? nev + ": a program már újraírta" : nev + " is written anew all the same";
        break;
    case Fajlhiba::valtozatlan:
        s += magyar ? nev + ": ez is változatlan maradt" : nev + " is left as it was too";
        break;
    case Fajlhiba::mappa:
        s += magyar ? "nem írható: " + nev + ": ez mappa, nem fájl"
                    : "cannot write " + nev + ": it is a folder, not a regular file";
        break;
    case Fajlhiba::nem_fajl:
        s += magyar ? "nem írható: " + nev + ": nem közönséges fájl (hanem például eszköz)"
                    : "cannot write " + nev + ": it is no regular file (a device, say)";
        break;
    case Fajlhiba::kimenet:
        s += magyar ? "a kimenet nem írható" : "cannot write the output";
        break;
    case Fajlhiba::memoria:
        s += magyar ? "nincs elég memória" : "not enough memory";
        break;
    }
    return s + "\n";
}

Fajl Olvasasra(std::string_view program, const std::string& nev, Nyelv nyelv)
{
    Fajl f = Megnyit(nev);
    if (!f) {
        std::cerr << Fajlhibaja(program, Fajlhiba::olvasas, nev, nyelv);
        // The neighbour is only named, never opened in place of nev: f goes back empty even when
        // one is found.
        const std::string masik = Mellette(nev);
        if (!masik.empty()) {
            std::cerr << MellettiUzenet(program, nev, masik, nyelv);
        }
    }
    return f;
}

bool Beolvas(std::string_view program, const std::string& nev, std::string& bajtok, Nyelv nyelv)
{
    const Fajl f = Olvasasra(program, nev, nyelv);
    // Olvasasra has already printed the message, so none is added here. The read error below is
    // first reported by this function.
    if (!f) {
        return false;
    }
    if (!Bajtok(f.get(), bajtok)) {
        std::cerr << Fajlhibaja(program, Fajlhiba::olvasas, nev, nyelv);
        return false;
    }
    return true;
}

#if defined(__wasi__)
namespace {

// The name nev with its folders as written, without "." and doubled slashes, and a folder
// followed by ".." taken away: WASI's files have no links to follow.
std::string Egyszerusitve(const std::string& nev)
{
    std::vector<std::string> reszek;
    std::size_t eleje = 0;
    // per starts at 0 only to enter the loop. The last part sets it to npos, for which substr
    // takes all that is left, and the loop then ends.
    for (std::size_t per = 0; per != std::string::npos; eleje = per + 1) {
        per = nev.find('/', eleje);
        const std::string resz = nev.substr(eleje, per == std::string::npos ? per : per - eleje);
        // A ".." with no folder before it is kept, as it leads out of where a relative name
        // starts: "a/./b//../c" becomes "a/c", but "a/../../b" becomes "../b".
        if (resz == ".." && !reszek.empty() && reszek.back() != "..") {
            reszek.pop_back();
        } else if (!resz.empty() && resz != ".") {
            reszek.push_back(resz);
        }
    }
    // The leading slash is put back, or "/a" and "a" would compare as one file.
    std::string s = !nev.empty() && nev[0] == '/' ? "/" : "";
    for (std::size_t k = 0; k < reszek.size(); k++) {
        s += (k > 0 ? "/" : "") + reszek[k];
    }
    return s;
}

} // namespace
#endif

bool UgyanazFajl(const std::string& a, const std::string& b)
{
#if defined(__wasi__)
    // WASI's C++ library has no std::filesystem; the page's files are its own, by name.
    return Egyszerusitve(a) == Egyszerusitve(b);
#else
    // Files that stand are one where they are the same file; names of files not yet written,
    // where they name the same place.
    std::error_code hibakod;
    // Each name has its own error code, as a success on the second would clear the failure of the
    // first.
    std::error_code masik;
    const auto hely = [](const std::string& nev, std::error_code& h) {
        return std::filesystem::weakly_canonical(std::filesystem::absolute(nev, h), h);
    };
    // equivalent sees through links, but fails where a file does not exist yet. The resolved names
    // are then compared, so that "ki.txt" and "./ki.txt" are one before either is written.
    if (a == b || std::filesystem::equivalent(a, b, hibakod)) {
        return true;
    }
    const std::filesystem::path ha = hely(a, hibakod);
    const std::filesystem::path hb = hely(b, masik);
    // A failed absolute leaves an empty path, and weakly_canonical may then clear its error, hence
    // the test for empty. Names that cannot be resolved count as different files.
    return !hibakod && !masik && !ha.empty() && ha == hb;
#endif
}

bool KulonFajlok(std::string_view program,
                 const std::vector<std::pair<std::string_view, std::string>>& kimenetek,
                 const std::vector<std::string>& bemenetek, Nyelv nyelv)
{
    for (std::size_t k = 0; k < kimenetek.size(); k++) {
        const auto& [kapcsolo, nev] = kimenetek[k];
        std::vector<std::string> masok = bemenetek;
        // Only earlier outputs are added, so each pair is compared once and the later option of a
        // clashing pair is the one named.
        for (std::size_t e = 0; e < k; e++) {
            masok.push_back(kimenetek[e].second);
        }
        for (const std::string& masik : masok) {
            // Empty names are passed over, since UgyanazFajl would call two of them the same file.
            if (!nev.empty() && !masik.empty() && UgyanazFajl(nev, masik)) {
                RosszParancs(program, {Parancshiba::masik_fajl, std::string(kapcsolo), masik},
                             nyelv);
                return false;
            }
        }
    }
    return true;
}

bool MindetKiir(std::string_view program, const std::vector<Kiirando>& fajlok,
                const std::vector<Cel>& celok, Nyelv nyelv)
{
    std::size_t kesz = 0;
    std::size_t hibas = 0;
    const Kiiras kiiras = MindetIr(fajlok, kesz, hibas);
    if (kiiras == Kiiras::rendben) {
        return true;
    }
    // celok runs parallel to fajlok: entry hibas of both must describe the same file.
    const Fajlhiba h = kiiras == Kiiras::nem_fajl  ? Fajlhiba::nem_fajl
                       : celok[hibas] == Cel::fajl ? Fajlhiba::iras
                                                   : Fajlhiba::uj_iras;
    std::cerr << Fajlhibaja(program, h, fajlok[hibas].nev, nyelv);
    for (std::size_t i = 0; i < fajlok.size(); i++) {
        if (i != hibas) {
            // Files before kesz are already replaced, the others untouched. With three files, kesz
            // 1 and hibas 1, the first is reported as uj and the third as valtozatlan.
            std::cerr << Fajlhibaja(program, i < kesz ? Fajlhiba::uj : Fajlhiba::valtozatlan,
                                    fajlok[i].nev, nyelv);
        }
    }
    return false;
}

bool IrhatoCel(std::string_view program, std::string_view kapcsolo, const std::string& bemenet,
               const std::string& nev, Cel& cel, Nyelv nyelv)
{
    if (UgyanazFajl(bemenet, nev)) {
        RosszParancs(program, {Parancshiba::masik_fajl, std::string(kapcsolo), bemenet}, nyelv);
        return false;
    }
    // cel is set even when false follows for a folder or device, but stays as it was when nev is
    // the input.
    cel = Celja(nev);
    if (cel == Cel::mappa || cel == Cel::mas) {
        std::cerr << Fajlhibaja(program, cel == Cel::mappa ? Fajlhiba::mappa : Fajlhiba::nem_fajl,
                                nev, nyelv);
        return false;
    }
    return true;
}

bool Kiir(std::string_view program, const std::string& nev, std::string_view bajtok, Cel cel,
          Nyelv nyelv)
{
    // With a single file there are no others to report on, so a failure prints one message.
    return MindetKiir(program, {{nev, bajtok}}, {cel}, nyelv);
}

} // namespace kozos
