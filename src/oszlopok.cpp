#include "oszlopok.h"

#include "alak.h"
#include "inputoutput.h"
#include "lebego.h"
#include "rovid.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

namespace {

// The mark x in millionths, rounded to the nearest, within +-2^58: exactly, from its bits. It
// never decreases as x grows.
std::int64_t Milliomodok(float x)
{
    std::int64_t d = 0;
    if (GyorsTizedes(x, d) || RovidTizedes(x, d)) { // the quick route first, as for most marks
        return d;
    }
    std::uint32_t m = 0;
    int e = 0;
    Felbont(Bitek(x), m, e);
    std::uint64_t v = std::uint64_t{m} * 1000000; // below 2^44
    constexpr std::uint64_t hatar = std::uint64_t{1} << 58;
    for (; e > 0 && v < hatar; e--) {
        v <<= 1;
    }
    if (e > 0) {
        v = hatar;
    } else if (e < 0) {
        v = e <= -64 ? 0 : (v + (std::uint64_t{1} << (-e - 1))) >> -e;
    }
    v = std::min(v, hatar);
    const std::int64_t s = static_cast<std::int64_t>(v);
    return (Bitek(x) & elojelbit) != 0 ? -s : s;
}

// Millionths as a decimal, without trailing zeros.
std::string Tizedesen(std::int64_t d)
{
    const bool negativ = d < 0;
    const std::uint64_t a = negativ ? 0 - static_cast<std::uint64_t>(d) : d;
    std::string s = std::to_string(a / 1000000);
    std::uint64_t tort = a % 1000000;
    if (tort != 0) {
        std::string t = std::to_string(tort);
        t.insert(0, 6 - t.size(), '0');
        while (t.back() == '0') {
            t.pop_back();
        }
        s += "." + t;
    }
    return (negativ ? "-" : "") + s;
}

// Where the marks of line s stand, read again: only the few lines that a finding points into
// need it.
std::vector<Szakasz> Helyek(const Sor& s)
{
    std::vector<float> pontok;
    std::vector<Szakasz> helyek;
    Sorbontas(s.szoveg, pontok, &helyek);
    return helyek;
}

// Start numbers: the first marks rise by one, on three lines or more. Returns whether they do.
bool Rajtszamok(const Tabla& t, std::vector<Eszrevetel>& ki)
{
    std::vector<std::size_t> pontozott; // the lines with marks
    for (std::size_t i = 0; i < t.sorok.size(); i++) {
        if (t.sorok[i].db != 0) {
            pontozott.push_back(i);
        }
    }
    bool rajt = pontozott.size() >= 3;
    for (std::size_t k = 0; rajt && k < pontozott.size(); k++) {
        const std::int64_t d = Milliomodok(t.Pont(t.sorok[pontozott[k]], 0));
        rajt = d % 1000000 == 0 &&
               (k == 0 || d == Milliomodok(t.Pont(t.sorok[pontozott[k - 1]], 0)) + 1000000);
    }
    if (rajt) {
        const Sor& elso = t.sorok[pontozott[0]];
        ki.push_back(Uj(pontozott[0] + 1, Helyek(elso)[0].eleje + 1, Fajta::rajtszam, -1,
                        {Tizedesen(Milliomodok(t.Pont(elso, 0))),
                         Tizedesen(Milliomodok(t.Pont(t.sorok[pontozott[1]], 0)))}));
    }
    return rajt;
}

// Whether the last mark of s is the sum of the others, exactly, in millionths, where every mark
// is a whole number of them.
bool Osszege(const Tabla& t, const Sor& s)
{
    std::int64_t osszeg = 0;
    for (std::size_t j = 0; j + 1 < s.db; j++) {
        std::int64_t d = 0;
        if (!RovidTizedes(t.Pont(s, j), d)) {
            return false;
        }
        osszeg += d;
    }
    std::int64_t utolso = 0;
    return RovidTizedes(t.Pont(s, s.db - 1), utolso) && utolso == osszeg && utolso != 0;
}

// Totals: the last mark is the sum of the others, on more than half the lines of three marks
// or more. Returns whether it is.
bool Osszegoszlop(const Tabla& t, std::vector<Eszrevetel>& ki)
{
    std::size_t harmas = 0;
    std::size_t osszegek = 0;
    std::size_t elso = 0;
    for (std::size_t i = 0; i < t.sorok.size(); i++) {
        const Sor& s = t.sorok[i];
        if (s.db >= 3) {
            harmas++;
            if (Osszege(t, s)) {
                elso = osszegek++ == 0 ? i : elso;
            }
        }
    }
    const bool oszlop = osszegek >= 2 && 2 * osszegek > harmas;
    if (oszlop) {
        const Sor& s = t.sorok[elso];
        ki.push_back(Uj(elso + 1, Helyek(s).back().eleje + 1, Fajta::osszeg, -1,
                        {std::to_string(osszegek), std::to_string(harmas)}));
    }
    return oszlop;
}

// Another number of marks than most competitors have.
void Masszamuak(const Tabla& t, std::size_t szokasos, std::vector<Eszrevetel>& ki)
{
    for (std::size_t i = 0; szokasos != 0 && i < t.sorok.size(); i++) {
        const Sor& s = t.sorok[i];
        if (!s.jelzett && s.db != 0 && s.db != szokasos) {
            ki.push_back(Uj(i + 1, 0, Fajta::masszamu, static_cast<long>(i),
                            {std::to_string(i), std::to_string(s.db), std::to_string(szokasos)}));
        }
    }
}

// How many marks a file needs for some to be far from the others: fewer say too little.
constexpr std::size_t tukeyminimum = 20;

// Four times Tukey's far-out fences of the marks, Q1 - 3 IQR and Q3 + 3 IQR, with quartiles
// interpolated between the sorted marks, in millionths so that they stay whole; mind is
// reordered. False when
// there are too few marks, or most are equal and leave no spread to measure the others by.
bool Kerites(std::vector<float>& mind, std::int64_t& lent, std::int64_t& fent)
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
        const std::int64_t ez = Milliomodok(*i);
        return 4 * ez +
               (tort == 0 ? 0 : tort * (Milliomodok(*std::min_element(i + 1, mind.end())) - ez));
    };
    const std::int64_t q1 = negyszer(1);
    const std::int64_t q3 = negyszer(3);
    lent = q1 - 3 * (q3 - q1);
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
// start numbers or totals.
struct Szamitott {
    const Tabla& t;
    bool rajt;
    bool osszegoszlop;

    bool operator()(const Sor& s, std::size_t j) const
    {
        return !s.jelzett && !(rajt && j == 0) && !(osszegoszlop && s.db >= 3 && j + 1 == s.db);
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

// Twice the median of the marks m, in millionths, which stay whole so; m must not be empty, and
// is reordered.
std::int64_t KetszerMedian(std::vector<float>& m)
{
    const std::size_t k = m.size() / 2;
    std::nth_element(m.begin(), m.begin() + static_cast<std::ptrdiff_t>(k), m.end());
    const std::int64_t felso = Milliomodok(m[k]);
    if (m.size() % 2 == 1) {
        return 2 * felso;
    }
    return felso +
           Milliomodok(*std::max_element(m.begin(), m.begin() + static_cast<std::ptrdiff_t>(k)));
}

// Twice the file's usual spread within lines, in millionths: the third quartile of the marks'
// distances from their line's median, over the lines of three counted marks or more. The
// distances are gathered, as floats, in tavolsagok, which holds room for them; sor is room for a
// line.
std::int64_t KetszerSzoras(const Tabla& t, const Szamitott& szamit, std::vector<float>& tavolsagok,
                           std::vector<float>& sor)
{
    tavolsagok.clear();
    for (const Sor& s : t.sorok) {
        szamit.Sora(s, sor);
        if (sor.size() >= 3) {
            const std::int64_t kozep = KetszerMedian(sor);
            for (float x : sor) {
                tavolsagok.push_back(static_cast<float>(std::abs(2 * Milliomodok(x) - kozep)));
            }
        }
    }
    if (tavolsagok.empty()) {
        return 0;
    }
    const auto q3 =
        tavolsagok.begin() + static_cast<std::ptrdiff_t>(3 * (tavolsagok.size() - 1) / 4);
    std::nth_element(tavolsagok.begin(), q3, tavolsagok.end());
    return static_cast<std::int64_t>(*q3);
}

// All counted marks of the table; sor is room for a line.
std::vector<float> Mind(const Tabla& t, const Szamitott& szamit, std::vector<float>& sor)
{
    std::vector<float> mind;
    mind.reserve(t.pontok.size());
    for (const Sor& s : t.sorok) {
        szamit.Sora(s, sor);
        mind.insert(mind.end(), sor.begin(), sor.end());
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
void Tavoliak(const Tabla& t, const Hatarok& h, bool rajt, bool osszegoszlop,
              std::vector<Eszrevetel>& ki)
{
    const bool hatarok = h.van_also || h.van_felso;
    const Szamitott szamit{t, rajt, osszegoszlop};
    std::vector<float> sor; // room for one line's counted marks
    std::int64_t lent = 0;  // four times the fences
    std::int64_t fent = 0;
    std::int64_t szoras = 0;
    bool kerites = false;
    if (!hatarok) {
        // One list of all counted marks serves the fences, then holds the distances from the
        // lines' medians.
        std::vector<float> mind = Mind(t, szamit, sor);
        if (mind.size() < tukeyminimum) {
            return;
        }
        kerites = Kerites(mind, lent, fent);
        szoras = KetszerSzoras(t, szamit, mind, sor);
    }
    // Twice the median of all counted marks, worked out only for a line beyond the upper fence,
    // which is rare.
    std::int64_t fajlkozep = -1;
    const auto Fajlkozep = [&] {
        if (fajlkozep < 0) {
            std::vector<float> masik;
            std::vector<float> mind = Mind(t, szamit, masik);
            fajlkozep = KetszerMedian(mind);
        }
        return fajlkozep;
    };
    for (std::size_t i = 0; i < t.sorok.size(); i++) {
        const Sor& s = t.sorok[i];
        szamit.Sora(s, sor);
        const std::int64_t kozep = sor.size() >= 3 ? KetszerMedian(sor) : 0;
        // A whole line beyond the upper fence, its median sor_szorzo times the file's or more.
        const bool egesz_sor = kerites && sor.size() >= 3 &&
                               std::all_of(sor.begin(), sor.end(),
                                           [&](float x) { return 4 * Milliomodok(x) > fent; }) &&
                               Fajlkozep() > 0 && kozep >= sor_szorzo * Fajlkozep();
        std::vector<Szakasz> helyek;
        for (std::size_t j = 0; j < s.db; j++) {
            if (!szamit(s, j)) {
                continue;
            }
            const float x = t.Pont(s, j);
            const std::int64_t d = std::abs(2 * Milliomodok(x) - kozep);
            const bool kilogo = !hatarok && sor.size() >= 3 && SorbolKilog(d, kozep, szoras);
            const bool kivul =
                hatarok && ((h.van_also && x < h.also) || (h.van_felso && x > h.felso));
            if (!kilogo && !kivul && !egesz_sor) {
                continue;
            }
            if (helyek.empty()) {
                helyek = Helyek(s);
            }
            const Szakasz& hely = helyek[j];
            const std::string szoveg = Rovidit(s.szoveg.substr(hely.eleje, hely.vege - hely.eleje));
            const std::string v = std::to_string(i);
            if (kivul) {
                ki.push_back(Uj(i + 1, hely.eleje + 1, Fajta::tartomanyon_kivul,
                                static_cast<long>(i),
                                {v, szoveg, h.van_also ? h.also_szoveg : "-inf",
                                 h.van_felso ? h.felso_szoveg : "inf"}));
            } else if (egesz_sor) {
                ki.push_back(Uj(i + 1, hely.eleje + 1, Fajta::tavoli, static_cast<long>(i),
                                {v, szoveg, Tizedesen(lent / 4), Tizedesen(fent / 4)}));
            } else {
                ki.push_back(Uj(i + 1, hely.eleje + 1, Fajta::sorbol_kilogo, static_cast<long>(i),
                                {v, szoveg, Tizedesen(kozep / 2)}));
            }
        }
    }
}

} // namespace

std::size_t Szokasos(const Tabla& t)
{
    std::map<std::size_t, std::size_t> darab;
    std::size_t pontozott = 0;
    for (const Sor& s : t.sorok) {
        if (s.db != 0) {
            darab[s.db]++;
            pontozott++;
        }
    }
    for (const auto& [n, db] : darab) {
        if (pontozott >= 4 && 4 * db >= 3 * pontozott) {
            return n;
        }
    }
    return 0;
}

void OszlopokatNez(Tabla& t, std::size_t szokasos, const Hatarok& h, std::vector<Eszrevetel>& ki)
{
    const bool rajt = Rajtszamok(t, ki);
    const bool osszegoszlop = Osszegoszlop(t, ki);
    Masszamuak(t, szokasos, ki);
    Tavoliak(t, h, rajt, osszegoszlop, ki);
}
