#include "ellenor/tavoliak.h"

#include "ellenor/alak.h"
#include "ellenor/kadik.h"
#include "pontozas/inputoutput.h"
#include "szamok/lebego.h"
#include "szamok/milliomod.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

namespace ellenor {

namespace {

// How many marks a file needs for some to be far from the others: fewer say too little.
constexpr std::size_t tukeyminimum = 20;

// Four times Tukey's upper far-out fence of the marks, Q3 + 3 IQR, with quartiles interpolated
// between the sorted marks, in millionths so that it stays whole; mind is reordered. False when
// there are too few marks, or most are equal and leave no spread to measure the others by.
bool Kerites(std::vector<float>& mind, std::int64_t& fent)
{
    if (mind.size() < tukeyminimum) {
        return false;
    }
    // The marks at a quarter's place and just after it, as sorting would put them; millionths
    // keep the order of the marks.
    const auto negyszer = [&](std::size_t negyed) {
        const std::size_t hely = negyed * (mind.size() - 1);
        const auto i = mind.begin() + static_cast<std::ptrdiff_t>(hely / 4);
        std::nth_element(mind.begin(), i, mind.end());
        const std::int64_t tort = static_cast<std::int64_t>(hely % 4);
        const std::int64_t ez = szamok::Milliomodok(*i);
        return 4 * ez +
               (tort == 0
                    ? 0
                    : tort * (szamok::Milliomodok(*std::min_element(i + 1, mind.end())) - ez));
    };
    const std::int64_t q1 = negyszer(1);
    const std::int64_t q3 = negyszer(3);
    fent = q3 + 3 * (q3 - q1);
    return q3 != q1;
}

// How far a mark may stand from its line's median before it is called far: more than so many
// times the file's usual spread within lines, and more than half the median's size.
constexpr std::int64_t szorasszoros = 6;
constexpr std::int64_t feles_median = 2;
// A whole line is far when its median is at least so many times the file's: marks typed without
// their decimal points. A line of low marks is a fall or a poor performance, and never far.
constexpr std::int64_t sor_szorzo = 5;

// The marks that count in the search for far marks: none of a line that a finding explains, nor
// start numbers or totals, nor a judge's column that stands apart.
struct Szamitott {
    const Sortabla& t;
    bool rajt;
    bool osszegoszlop;

    bool operator()(const Sor& s, std::size_t j) const
    {
        return !s.jelzett && !(rajt && j == 0) && !(osszegoszlop && s.db >= 3 && j + 1 == s.db) &&
               !t.Kihagyott(s, j);
    }

    // How many of the line's marks count, and the least and the greatest of them.
    struct Szamlalt {
        std::size_t db = 0;
        float legkisebb = 0;
        float legnagyobb = 0;
    };
    Szamlalt Sorbol(const Sor& s) const
    {
        Szamlalt sz;
        for (std::size_t j = 0; j < s.db; j++) {
            if ((*this)(s, j)) {
                const float x = t.Pont(s, j);
                sz.legkisebb = sz.db == 0 ? x : std::min(sz.legkisebb, x);
                sz.legnagyobb = sz.db == 0 ? x : std::max(sz.legnagyobb, x);
                sz.db++;
            }
        }
        return sz;
    }

    // Sets m to the line's counted marks.
    void Sora(const Sor& s, std::vector<float>& m) const
    {
        m.clear();
        for (std::size_t j = 0; j < s.db; j++) {
            if ((*this)(s, j)) {
                m.push_back(t.Pont(s, j));
            }
        }
    }
};

// The bits of a mark as an unsigned number in the order of the marks, and the mark of such a
// number.
std::uint64_t Sorrendben(float x)
{
    const std::uint32_t b = szamok::Bitek(x);
    return (b & szamok::elojelbit) != 0 ? ~b : b | szamok::elojelbit;
}
float Sorrendbol(std::uint64_t k)
{
    const auto b = static_cast<std::uint32_t>(k);
    return szamok::Lebego((b & szamok::elojelbit) != 0 ? b & ~szamok::elojelbit : ~b);
}

// Sorrendben as KadikKulcs takes it, inline.
constexpr auto kulcs = [](float x) { return Sorrendben(x); };

// The k-th smallest (from 0) of the many marks m, which stay where they are.
float KadikPont(const std::vector<float>& m, std::size_t k)
{
    return Sorrendbol(
        KadikKulcs(m.begin(), m.end(), k, kulcs, KulcskozOf(m.begin(), m.end(), kulcs)).kulcs);
}

// Twice the median of the many marks m, in millionths, which stay where they are; m must not be
// empty.
std::int64_t KetszerMedianjuk(const std::vector<float>& m)
{
    const auto [also, felso] =
        KozepsoKulcsok(m.begin(), m.end(), kulcs, KulcskozOf(m.begin(), m.end(), kulcs));
    return szamok::Milliomodok(Sorrendbol(also)) + szamok::Milliomodok(Sorrendbol(felso));
}

// The middle of a line's marks m, which stay whole so; reordered unless they are many.
Kozep SorKozepe(std::vector<float>& m)
{
    if (m.size() < sok_ertek) {
        return KozepOf(m.begin(), m.end(), [](float x) { return szamok::Milliomodok(x); });
    }
    const auto kulcsok = SzomszedosKulcsok(m.begin(), m.end(), m.size() / 2, kulcs,
                                           KulcskozOf(m.begin(), m.end(), kulcs));
    return {m.size(), szamok::Milliomodok(Sorrendbol(kulcsok[0])),
            szamok::Milliomodok(Sorrendbol(kulcsok[1])),
            szamok::Milliomodok(Sorrendbol(kulcsok[2]))};
}

// Twice the file's usual spread within lines, in millionths: the third quartile of the marks'
// distances from their line's median, over the lines of three counted marks or more. The
// distances are gathered, as floats, in tavolsagok, which holds room for them; sor is room for a
// line. Sets kozepek to each line's twice-median, 0 for fewer than three counted marks, and
// sorkozepek, where given, to each line's middle, not worked out there.
std::int64_t KetszerSzoras(const Sortabla& t, const Szamitott& szamit,
                           std::vector<float>& tavolsagok, std::vector<float>& sor,
                           std::vector<std::int64_t>& kozepek, std::vector<Kozep>* sorkozepek)
{
    tavolsagok.clear();
    kozepek.assign(t.sorok.size(), 0);
    if (sorkozepek != nullptr) {
        sorkozepek->assign(t.sorok.size(), Kozep());
    }
    for (std::size_t i = 0; i < t.sorok.size(); i++) {
        const Sor& s = t.sorok[i];
        szamit.Sora(s, sor);
        if (sor.size() >= 3) {
            const Kozep m = SorKozepe(sor);
            const std::int64_t kozep = m.Ketszer();
            kozepek[i] = kozep;
            if (sorkozepek != nullptr) {
                (*sorkozepek)[i] = m;
            }
            for (float x : sor) {
                tavolsagok.push_back(
                    static_cast<float>(std::abs(2 * szamok::Milliomodok(x) - kozep)));
            }
        }
    }
    if (tavolsagok.empty()) {
        return 0;
    }
    return static_cast<std::int64_t>(KadikPont(tavolsagok, 3 * (tavolsagok.size() - 1) / 4));
}

// All counted marks of the table.
std::vector<float> Mind(const Sortabla& t, const Szamitott& szamit)
{
    std::vector<float> mind;
    mind.reserve(t.pontok.size());
    for (const Sor& s : t.sorok) {
        for (std::size_t j = 0; j < s.db; j++) {
            if (szamit(s, j)) {
                mind.push_back(t.Pont(s, j));
            }
        }
    }
    return mind;
}

// Whether a mark at twice-distance d from a line of twice-median kozep is far from its line.
bool SorbolKilog(std::int64_t d, std::int64_t kozep, std::int64_t szoras)
{
    // d > szorasszoros * szoras, without overflow, and d > |kozep| / feles_median.
    return d > 0 && (d - 1) / szorasszoros >= szoras && feles_median * d > std::abs(kozep);
}

// Marks far from the others: outside --min and --max; or, without them, far from the other marks
// of their own line, measured by how far judges usually differ in this file; or on a line whose
// marks all stand beyond Tukey's far-out fences of all marks, high above the file's median.

// The mark szoveg as the organiser may have meant it, where a typing error explains it: a
// decimal point left out or misplaced (98 for 9.8), or a minus sign typed by mistake. Of those
// readings, the one nearest the line's twice-median kozep, when it is not far from it itself;
// empty for none.
std::string Elirasa(std::string_view szoveg, std::int64_t kozep, std::int64_t szoras)
{
    std::string jegyek; // the digits, without a sign or a point
    for (char c : szoveg) {
        if (Szamjegy(c)) {
            jegyek += c;
        } else if (c != '.' && !(c == '-' && jegyek.empty())) {
            return "";
        }
    }
    std::vector<std::string> olvasatok;
    if (szoveg.size() > 1 && szoveg[0] == '-') {
        olvasatok.emplace_back(szoveg.substr(1));
    }
    for (std::size_t k = 1; k < jegyek.size(); k++) {
        olvasatok.push_back(jegyek.substr(0, k) + "." + jegyek.substr(k));
    }
    std::string legjobb;
    std::int64_t legkozelebb = 0;
    std::vector<float> pont;
    for (const std::string& o : olvasatok) {
        if (o == szoveg || Sorbontas(o, pont) != o.size() || pont.size() != 1) {
            continue;
        }
        const std::int64_t d = std::abs(2 * szamok::Milliomodok(pont[0]) - kozep);
        if (!SorbolKilog(d, kozep, szoras) && (legjobb.empty() || d < legkozelebb)) {
            legjobb = o;
            legkozelebb = d;
        }
    }
    return legjobb;
}

// The round bound at or above the millionths d that --max may take: 1, 2, 3, 5 or 6 times a
// power of ten (10 for marks up to 9.8, 20 for 19.5, 2000 for 1215); empty for none above 0.
std::string KerekFelso(std::int64_t d)
{
    constexpr std::int64_t elejek[] = {1, 2, 3, 5, 6};
    for (std::int64_t hatvany = 1; d > 0 && hatvany <= std::int64_t{1} << 56; hatvany *= 10) {
        for (std::int64_t e : elejek) {
            if (e * hatvany >= d) {
                return szamok::Tizedesen(e * hatvany);
            }
        }
    }
    return "";
}

// The marks of a line that Tavoliak reports, and where the line stands.
struct Tavolisor {
    const Sortabla& t;
    const Sor& s;
    std::string szoveg; // read once a mark of the line is reported
    std::vector<Szakasz> helyek;

    // The text of the line's mark j.
    std::string_view Szoveg(std::size_t j)
    {
        if (helyek.empty()) {
            szoveg = t.Szoveg(s);
            helyek = Helyek(szoveg);
        }
        return std::string_view(szoveg).substr(helyek[j].eleje, helyek[j].vege - helyek[j].eleje);
    }
    Eszrevetel Uj(std::size_t j, Fajta f, std::vector<std::string> adatok)
    {
        Szoveg(j);
        return ellenor::Uj(s, helyek[j].eleje + 1, f, std::move(adatok));
    }
};

} // namespace

void Tavoliak(const Sortabla& t, const Hatarok& h, bool rajt, bool osszegoszlop,
              std::vector<Kozep>* sorkozepek, std::vector<Eszrevetel>& ki)
{
    const bool hatarok = h.van_also || h.van_felso;
    const Szamitott szamit{t, rajt, osszegoszlop};
    std::vector<float> sor;      // room for one line's counted marks
    std::int64_t fajlkozep = -1; // twice the median of all counted marks
    std::int64_t szoras = 0;
    std::vector<std::int64_t> kozepek; // each line's twice-median, once worked out
    if (!hatarok) {
        // One list of all counted marks serves the median, then holds the distances from the
        // lines' medians.
        std::vector<float> mind = Mind(t, szamit);
        if (mind.size() < tukeyminimum) {
            return;
        }
        fajlkozep = KetszerMedianjuk(mind);
        szoras = KetszerSzoras(t, szamit, mind, sor, kozepek, sorkozepek);
    }
    // Four times the upper fence, worked out only for a line whose median is sor_szorzo times the
    // file's, which is rare; -1 where most marks are equal and leave no spread to measure by.
    std::int64_t fent = 0;
    bool kerites_kesz = false;
    const auto Fent = [&] {
        if (!kerites_kesz) {
            std::vector<float> mind = Mind(t, szamit);
            fent = Kerites(mind, fent) ? fent : -1;
            kerites_kesz = true;
        }
        return fent;
    };
    std::int64_t legnagyobb = 0;      // the largest mark not reported, for --max to take
    std::vector<std::size_t> magasak; // the findings of marks too high, which suggest --max
    for (std::size_t i = 0; i < t.sorok.size(); i++) {
        const Sor& s = t.sorok[i];
        const Szamitott::Szamlalt szamlalt = szamit.Sorbol(s);
        const std::size_t db = szamlalt.db;
        // The line's median counts only without bounds, where it is known.
        const std::int64_t kozep = db < 3 || hatarok ? 0 : kozepek[i];
        // A whole line beyond the upper fence, its median sor_szorzo times the file's or more.
        bool egesz_sor = db >= 3 && fajlkozep > 0 && kozep >= sor_szorzo * fajlkozep && Fent() >= 0;
        if (egesz_sor) {
            szamit.Sora(s, sor);
            egesz_sor = std::all_of(sor.begin(), sor.end(),
                                    [&](float x) { return 4 * szamok::Milliomodok(x) > fent; });
        }
        // Whether the mark x, mx in millionths, is far from its line, or outside the bounds.
        const auto kilogo = [&](std::int64_t mx) {
            return !hatarok && db >= 3 && SorbolKilog(std::abs(2 * mx - kozep), kozep, szoras);
        };
        const auto kivul = [&](float x) {
            return hatarok && ((h.van_also && x < h.also) || (h.van_felso && x > h.felso));
        };
        // A mark is the further from its line's median, and from the bounds, the nearer it is
        // to the line's least or greatest: where neither of those is reported, none is.
        const std::int64_t also = szamok::Milliomodok(szamlalt.legkisebb);
        const std::int64_t felso = szamok::Milliomodok(szamlalt.legnagyobb);
        if (db == 0 || (!egesz_sor && !kilogo(also) && !kilogo(felso) &&
                        !kivul(szamlalt.legkisebb) && !kivul(szamlalt.legnagyobb))) {
            legnagyobb = db == 0 ? legnagyobb : std::max(legnagyobb, felso);
            continue;
        }
        Tavolisor tavoli{t, s, {}, {}};
        std::string pontjai; // the marks of a whole line far from the others
        std::size_t elso = s.db;
        for (std::size_t j = 0; j < s.db; j++) {
            if (!szamit(s, j)) {
                continue;
            }
            const float x = t.Pont(s, j);
            const std::int64_t mx = szamok::Milliomodok(x);
            if (!kilogo(mx) && !kivul(x) && !egesz_sor) {
                legnagyobb = std::max(legnagyobb, mx);
            } else if (kivul(x)) {
                ki.push_back(tavoli.Uj(j, Fajta::tartomanyon_kivul,
                                       {Rovidit(tavoli.Szoveg(j)), h.van_also ? h.also_szoveg : "",
                                        h.van_felso ? h.felso_szoveg : ""}));
            } else if (egesz_sor) {
                elso = std::min(elso, j);
                pontjai += (pontjai.empty() ? "" : " ") + std::string(tavoli.Szoveg(j));
            } else {
                const std::string szoveg(tavoli.Szoveg(j));
                if (2 * mx > kozep) {
                    magasak.push_back(ki.size());
                }
                ki.push_back(tavoli.Uj(j, Fajta::sorbol_kilogo,
                                       {Rovidit(szoveg), szamok::Tizedesen(kozep / 2),
                                        Elirasa(szoveg, kozep, szoras)}));
            }
        }
        if (!pontjai.empty()) {
            magasak.push_back(ki.size());
            ki.push_back(tavoli.Uj(elso, Fajta::tavoli,
                                   {Rovidit(pontjai, mutatott_pontok), szamok::Tizedesen(kozep / 2),
                                    szamok::Tizedesen(fajlkozep / 2)}));
        }
    }
    const std::string felso = KerekFelso(legnagyobb);
    for (std::size_t k : magasak) {
        ki[k].adatok.push_back(felso);
    }
}

} // namespace ellenor
