#include "ellenor/alak.h"
#include "ellenor/ellenor.h"
#include "ellenor/ezresek.h"
#include "ellenor/megallas.h"
#include "kozos/kodlap.h"
#include "pontozas/inputoutput.h"

#include <algorithm>
#include <cstdint>

namespace ellenor {

namespace {

// Makes each carriage return of ki from eleje on that has marks after it, on the same line, the
// line end sorveg (a line feed where the line has none of its own).
void SorvegetIr(std::size_t eleje, std::size_t sor, std::string_view sorveg, std::string& ki,
                std::vector<Javitas>& javitasok)
{
    const std::string_view veg = sorveg == "\r\n" ? sorveg : "\n";
    bool volt = false;
    for (std::size_t k; (k = MaganyCr(std::string_view(ki).substr(eleje))) != std::string::npos;) {
        ki.replace(eleje + k, 1, veg);
        eleje += k + veg.size();
        volt = true;
    }
    if (volt) {
        javitasok.push_back({sor, Javitasfajta::magany_cr});
    }
}

// Whether the line holds only blanks once a semicolon CSV's semicolons are spaces.
bool UresMarad(std::string_view tartalom, bool pontosvesszos)
{
    return std::all_of(tartalom.begin(), tartalom.end(),
                       [&](char c) { return Ures(c) || (pontosvesszos && c == ';'); });
}

// What a first reading of the whole file, line by line, tells the mending of each line.
struct Atnezes {
    Egeszben egeszben;           // whether the whole file may need mending
    bool pontosvesszos = false;  // a semicolon CSV
    bool vesszos_pontos = false; // a comma CSV whose marks have decimal points, such as 8.5,9,7
    // The last line that holds more than blanks, and with a semicolon CSV's semicolons as blanks.
    std::size_t utolso_tartalmas = 0;
    std::size_t utolso_tartalmas_pontosvesszovel = 0;
    std::size_t meret = 0; // its bytes
};

Atnezes Atnez(Forras& forras)
{
    Atnezes a;
    Sorolvaso be = forras.Sorai();
    std::string_view sor;
    for (std::size_t szam = 1; be.Kovetkezo(sor); szam++) {
        const std::string_view tartalom = szam == 1 ? BomNelkul(sor) : sor;
        a.utolso_tartalmas = UresMarad(tartalom, false) ? a.utolso_tartalmas : szam;
        a.utolso_tartalmas_pontosvesszovel =
            UresMarad(tartalom, true) ? a.utolso_tartalmas_pontosvesszovel : szam;
        a.pontosvesszos = a.pontosvesszos || sor.find(';') != std::string_view::npos;
        a.vesszos_pontos =
            a.vesszos_pontos || (VesszosCsv(sor) && sor.find('.') != std::string_view::npos);
        a.egeszben.Sor(sor, be.Sorveg());
    }
    a.meret = be.Olvasott();
    if (be.Hibas()) {
        forras.Hiba();
    }
    return a;
}

// What the whole file tells the mending of each of its lines.
class Fajlrol {
  public:
    Fajlrol(Forras& forras, const Atnezes& a, const Hatarok& h)
        : pontosvesszos(a.pontosvesszos), vesszos_pontos(a.vesszos_pontos), forras_(forras), h_(h)
    {
    }

    const bool pontosvesszos;
    const bool vesszos_pontos;

    // How the file reads one comma before three digits, worked out when first asked.
    Olvasat Vesszok()
    {
        if (!kesz_) {
            olvasat_ = EzresOlvasat(forras_.Egesz(), h_);
            kesz_ = true;
        }
        return olvasat_;
    }

  private:
    Forras& forras_;
    const Hatarok& h_;
    bool kesz_ = false;
    Olvasat olvasat_ = Olvasat::tizedes;
};

// Mends each comma of ki from eleje on between two digits: a decimal comma becomes a point, and
// thousands separators beyond doubt are deleted; a comma that the file does not tell stays.
void Vesszoket(std::size_t eleje, std::size_t sor, Fajlrol& fajl, std::string& ki,
               std::vector<Javitas>& javitasok)
{
    bool tizedes = false;
    bool ezres = false;
    for (std::size_t k = eleje + 1; k + 1 < ki.size(); k++) {
        if (ki[k] != ',' || !Szamjegy(ki[k - 1]) || !Szamjegy(ki[k + 1])) {
            continue;
        }
        std::size_t a = 0;
        std::size_t b = 0;
        Futam(std::string_view(ki).substr(eleje), k - eleje, a, b);
        const std::size_t vege = eleje + b;
        const Vesszos v = VesszosSzam(std::string_view(ki).substr(eleje + a, b - a));
        const Olvasat o = v == Vesszos::ketes ? fajl.Vesszok() : Olvasat::tizedes;
        if (v == Vesszos::ezres || o == Olvasat::biztos_ezres) {
            const auto torolt = std::remove(ki.begin() + static_cast<std::ptrdiff_t>(k),
                                            ki.begin() + static_cast<std::ptrdiff_t>(vege), ',');
            const std::size_t uj_vege = static_cast<std::size_t>(torolt - ki.begin());
            ki.erase(torolt, ki.begin() + static_cast<std::ptrdiff_t>(vege));
            k = uj_vege;
            ezres = true;
        } else if (o == Olvasat::tizedes) {
            ki[k] = '.';
            tizedes = true;
        } else {
            k = vege; // a thousands separator perhaps, or a decimal comma: the file does not tell
        }
    }
    if (tizedes) {
        javitasok.push_back({sor, Javitasfajta::tizedesvesszo});
    }
    if (ezres) {
        javitasok.push_back({sor, Javitasfajta::ezres});
    }
}

// Makes each space of another kind in ki from eleje on (a thin space, a narrow no-break space:
// see Szokoze) a plain space, except one between digit groups, which may be a thousands
// separator (1 180).
void Szokozoket(std::size_t eleje, std::size_t sor, std::string& ki,
                std::vector<Javitas>& javitasok)
{
    bool javitott = false;
    for (std::size_t k = eleje; k < ki.size(); k++) {
        const std::size_t n = Szokoze(ki, k);
        if (n > 2 && !EzresSzokoz(std::string_view(ki).substr(eleje), k - eleje)) {
            ki.replace(k, n, " ");
            javitott = true;
        }
    }
    if (javitott) {
        javitasok.push_back({sor, Javitasfajta::szokoz});
    }
}

// Appends the cells of the CSV line sor to ki, separated by spaces, when quotation marks stand
// around some and every cell holds a mark or nothing: "8,2";"8,5" becomes 8,2 8,5, for the
// other mendings to read. The cells are separated by semicolons where one stands outside the
// quotation marks, else by blanks where one does, else by commas. False, with ki as it was, for
// any other line.
bool Idezojelek(std::string_view sor, std::string& ki)
{
    if (sor.find('"') == std::string_view::npos) {
        return false;
    }
    bool benne = false;
    bool pontosvesszo = false; // outside the quotation marks
    bool ures = false;
    for (char c : sor) {
        benne = c == '"' ? !benne : benne;
        pontosvesszo = pontosvesszo || (!benne && c == ';');
        ures = ures || (!benne && Ures(c));
    }
    // Blanks alone separate the cells where they stand between them, and no semicolon does.
    const char elvalaszto = pontosvesszo ? ';' : ures ? ' ' : ',';
    std::string cellak;
    benne = false;
    for (std::size_t k = 0; k < sor.size(); k++) {
        const char c = sor[k];
        if (c == '"' && benne && k + 1 < sor.size() && sor[k + 1] == '"') {
            return false; // a quotation mark inside a cell: no mark holds one
        }
        if (c == '"') {
            benne = !benne;
        } else if (!benne && c == elvalaszto) {
            cellak += ' ';
        } else if (Szamjegy(c) || c == ',' || c == '.' || c == '+' || c == '-' || Ures(c)) {
            cellak += c;
        } else {
            return false;
        }
    }
    if (benne) {
        return false;
    }
    ki += cellak;
    return true;
}

// Appends the line tartalom (number sor) to ki: without a byte-order mark at its start after the
// first line, its quoted CSV cells unquoted, its semicolons made spaces in a semicolon CSV, a
// comma CSV's commas made spaces where the file's marks have decimal points, its commas between
// digits mended as Vesszoket mends them, and each carriage return inside it that has marks after it
// made the line end sorveg. Appends each mending to javitasok.
void SortJavit(std::string_view tartalom, std::size_t sor, Fajlrol& fajl, std::string_view sorveg,
               std::string& ki, std::vector<Javitas>& javitasok)
{
    if (sor > 1 && Bom(tartalom, 0)) {
        while (Bom(tartalom, 0)) {
            tartalom.remove_prefix(3);
        }
        javitasok.push_back({sor, Javitasfajta::bom});
    }
    const std::size_t eleje = ki.size();
    if (!Idezojelek(tartalom, ki)) {
        ki.append(tartalom);
    } else {
        javitasok.push_back({sor, Javitasfajta::idezojel});
    }
    const auto t = ki.begin() + static_cast<std::ptrdiff_t>(eleje);
    if (fajl.pontosvesszos && std::find(t, ki.end(), ';') != ki.end()) {
        std::replace(t, ki.end(), ';', ' ');
        javitasok.push_back({sor, Javitasfajta::pontosvesszo});
    }
    if (!VesszosCsv(std::string_view(ki).substr(eleje))) {
        Vesszoket(eleje, sor, fajl, ki, javitasok);
    } else if (fajl.vesszos_pontos) {
        std::replace(ki.begin() + static_cast<std::ptrdiff_t>(eleje), ki.end(), ',', ' ');
        javitasok.push_back({sor, Javitasfajta::vesszo});
    }
    Szokozoket(eleje, sor, ki, javitasok);
    SorvegetIr(eleje, sor, sorveg, ki, javitasok);
}

// Mends the lines of forras, as the first reading a tells, into *ki, or only lists the mendings
// when ki is null.
void SoraitJavit(Forras& forras, const Atnezes& a, const Hatarok& h,
                 std::vector<Javitas>& javitasok, std::string* ki)
{
    Fajlrol fajl(forras, a, h);
    const bool pontosvesszos = fajl.pontosvesszos;
    // An empty or blank line that more lines follow becomes a competitor without marks.
    const std::size_t utolso_tartalmas =
        pontosvesszos ? a.utolso_tartalmas_pontosvesszovel : a.utolso_tartalmas;
    std::string sorhely; // where a line is mended when only the mendings are listed
    if (ki != nullptr) {
        ki->reserve(a.meret);
    }
    Sorolvaso be = forras.Sorai();
    std::string_view sor;
    for (std::size_t szam = 1; be.Kovetkezo(sor); szam++) {
        std::string& cel = ki != nullptr ? *ki : sorhely;
        sorhely.clear();
        const std::string_view tartalom = szam == 1 ? BomNelkul(sor) : sor;
        cel.append(sor.substr(0, sor.size() - tartalom.size())); // the byte-order mark
        if (szam < utolso_tartalmas && UresMarad(tartalom, pontosvesszos)) {
            if (tartalom.find(';') != std::string_view::npos) {
                javitasok.push_back({szam, Javitasfajta::pontosvesszo});
            }
            cel += '-';
            javitasok.push_back({szam, Javitasfajta::uressor});
        } else {
            SortJavit(tartalom, szam, fajl, be.Sorveg(), cel, javitasok);
        }
        cel.append(be.Sorveg());
    }
    if (be.Hibas()) {
        forras.Hiba();
    }
}

// Mends the file forras into *ki, or only lists the mendings when ki is null.
void Javit(Forras& forras, const Hatarok& h, std::vector<Javitas>& javitasok, std::string* ki)
{
    const Atnezes a = Atnez(forras);
    if (a.egeszben.Kell()) {
        std::string_view bajtok = forras.Egesz();
        std::string atirt; // the whole file, where it is rewritten before its lines are mended
        bool atirva = false;
        if (kozos::EgeszUtf32(bajtok) || kozos::EgeszUtf16(bajtok)) {
            const bool utf32 = kozos::EgeszUtf32(bajtok);
            atirt = utf32 ? kozos::Utf32bol(bajtok) : kozos::Utf16bol(bajtok);
            bajtok = atirt;
            atirva = true;
            javitasok.push_back({1, utf32 ? Javitasfajta::utf32 : Javitasfajta::utf16});
        }
        if (CsakCr(bajtok)) {
            atirt.assign(bajtok.begin(), bajtok.end());
            std::replace(atirt.begin(), atirt.end(), '\r', '\n');
            atirva = true;
            javitasok.push_back({1, Javitasfajta::csakcr});
        }
        if (atirva) {
            Forras atirtbol(atirt);
            SoraitJavit(atirtbol, Atnez(atirtbol), h, javitasok, ki);
            return;
        }
    }
    SoraitJavit(forras, a, h, javitasok, ki);
}

} // namespace

std::string Javitott(std::string_view bajtok, const Hatarok& h, std::vector<Javitas>& javitasok)
{
    std::string ki;
    Forras forras(bajtok);
    Javit(forras, h, javitasok, &ki);
    return ki;
}

std::vector<Javitas> Javitasok(Forras& forras, const Hatarok& h)
{
    std::vector<Javitas> javitasok;
    Javit(forras, h, javitasok, nullptr);
    return javitasok;
}

} // namespace ellenor
