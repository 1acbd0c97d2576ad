#include "kozos/versenyzok.h"

#include "kozos/cellak.h"
#include "kozos/kategoriasorok.h"
#include "kozos/oszlopnevek.h"
#include "kozos/tablazat.h"
#include "szamok/rovid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kozos {

namespace {

constexpr float nincs_pont = std::numeric_limits<float>::quiet_NaN();

// The decimals written in a mark's cell, as many as a float's shortest decimal may have.
unsigned char Tizedesek(std::string_view cella)
{
    constexpr std::size_t legtobb = 9;
    const std::size_t jel = cella.find_first_of(".,");
    return static_cast<unsigned char>(
        jel == cella.npos ? 0 : std::min(cella.size() - jel - 1, legtobb));
}

// Adds to m a competitor without marks, whose row on line sor holds only empty cells.
void UresVersenyzo(std::size_t sor, Munkalap& m)
{
    m.versenyzok.push_back({sor, "", false});
    m.pontok.insert(m.pontok.end(), m.Birok(), nincs_pont);
    m.utolso_tizedesei.push_back(0);
}

// Whether s has a ? beside a letter, where a single-byte export wrote one it could not hold.
bool Kerdojeles(const std::string& s)
{
    const auto betu = [](unsigned char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80;
    };
    for (std::size_t k = s.find('?'); k != std::string::npos; k = s.find('?', k + 1)) {
        const bool elotte = k > 0 && betu(static_cast<unsigned char>(s[k - 1]));
        const bool utana = k + 1 < s.size() && betu(static_cast<unsigned char>(s[k + 1]));
        if (elotte || utana) {
            return true;
        }
    }
    return false;
}

// Notes the name and the category of the competitor just read, on line sor, where a file in a
// single-byte code page holds ? for a letter of theirs.
void ElveszettBetuk(Munkalap& m, std::size_t sor)
{
    if (m.kodlap != Kodlap::windows1250 && m.kodlap != Kodlap::windows1252) {
        return;
    }
    const std::size_t v = m.versenyzok.size();
    if (!m.nevek.empty() && Kerdojeles(m.nevek.back())) {
        m.gondok.push_back({Gond::elveszett, sor, m.nevoszlopok.front(), v, m.nevek.back(), ""});
    }
    if (m.kategoria != nincs_oszlop && Kerdojeles(m.kategoriak.back())) {
        m.gondok.push_back({Gond::elveszett, sor, m.kategoria, v, m.kategoriak.back(), ""});
    }
}

// Such a cell: where its mark stands in m.pontok, its competitor, column and line, and the cell.
struct Ezresszam {
    std::size_t hely;
    std::size_t versenyzo;
    std::size_t oszlop;
    std::size_t sor;
    std::string cella;
};

// Whether each of ertekek lies within a factor illik of m, and none of masok does.
bool Illik(const std::vector<float>& ertekek, const std::vector<float>& masok, float m)
{
    constexpr float illik = 4;
    const auto benne = [&](float x) { return x >= m / illik && x <= m * illik; };
    return std::all_of(ertekek.begin(), ertekek.end(), benne) &&
           std::none_of(masok.begin(), masok.end(), benne);
}

// Reads the cells ketesek of m as the file's other marks tell, as the checker weighs 1,180: as
// decimals where the decimal readings lie near the median of the others, or where there are no
// others; as thousands where the whole readings do, with a note; else as no mark, with a finding
// that leaves the competitor without a score.
void Ezreseket(const std::vector<Ezresszam>& ketesek, Munkalap& m)
{
    if (ketesek.empty()) {
        return;
    }
    std::vector<bool> ketes(m.pontok.size(), false);
    std::vector<float> tizedes;
    std::vector<float> egesz;
    for (const Ezresszam& e : ketesek) {
        ketes[e.hely] = true;
        tizedes.push_back(m.pontok[e.hely]);
        std::string jegyek = e.cella;
        jegyek.erase(jegyek.find('.'), 1);
        Pontcella(jegyek, false, egesz.emplace_back());
    }
    std::vector<float> tobbi;
    for (std::size_t k = 0; k < m.pontok.size(); k++) {
        if (!ketes[k] && !std::isnan(m.pontok[k])) {
            tobbi.push_back(m.pontok[k]);
        }
    }
    if (tobbi.empty()) {
        return;
    }
    const auto kozep = tobbi.begin() + static_cast<std::ptrdiff_t>(tobbi.size() / 2);
    std::nth_element(tobbi.begin(), kozep, tobbi.end());
    if (*kozep > 0 && Illik(tizedes, egesz, *kozep)) {
        return;
    }
    const bool ezres = *kozep > 0 && Illik(egesz, tizedes, *kozep);
    for (std::size_t i = 0; i < ketesek.size(); i++) {
        const Ezresszam& e = ketesek[i];
        m.pontok[e.hely] = ezres ? egesz[i] : nincs_pont;
        m.versenyzok[e.versenyzo].hibas = m.versenyzok[e.versenyzo].hibas || !ezres;
        m.gondok.push_back({ezres ? Gond::ezres : Gond::ketes_ezres, e.sor, e.oszlop, e.versenyzo,
                            e.cella, szamok::Legrovidebben(egesz[i])});
    }
}

} // namespace

void Versenyzok(std::string_view szoveg, std::size_t fejlec_sor, Munkalap& m)
{
    Sorokra sorok(szoveg, m.elvalaszto);
    std::vector<float> pontok;
    // Room for a competitor a line, so that a large file is not copied as its lists grow.
    const std::size_t sorok_szama =
        static_cast<std::size_t>(std::count(szoveg.begin(), szoveg.end(), '\n')) + 1;
    m.versenyzok.reserve(sorok_szama);
    m.pontok.reserve(sorok_szama * m.Birok());
    m.utolso_tizedesei.reserve(sorok_szama);
    m.nevek.reserve(m.nevoszlopok.empty() ? 0 : sorok_szama);
    m.kategoriak.reserve(m.kategoria == nincs_oszlop ? 0 : sorok_szama);
    m.rajtszamok.reserve(m.rajtszam == nincs_oszlop ? 0 : sorok_szama);
    // Without names, start numbers or categories the competitors are told by their lines, so a
    // row of empty cells is a competitor without marks, and so is an empty line among the rows.
    const bool sorszerint = m.nevoszlopok.empty() && m.rajtszam == nincs_oszlop &&
                            m.kategoria == nincs_oszlop && m.klub == nincs_oszlop;
    std::vector<std::size_t> uresek;
    std::string alcim; // the category of the sub-heading row above
    std::vector<Ezresszam> ketesek;
    m.alcimek = m.kategoria == nincs_oszlop && Alcimes(szoveg, m.elvalaszto, fejlec_sor);
    while (sorok.Kovetkezo()) {
        const std::vector<std::string>& c = sorok.Cellak();
        if (sorok.Sor() <= fejlec_sor) {
            continue;
        }
        const std::string cim = m.alcimek && sorok.Hossz() > 0 ? Alcime(c) : "";
        if (!cim.empty()) {
            alcim = cim;
            continue;
        }
        if (sorszerint && (sorok.Hossz() > 0 || c.size() > 1)) {
            for (std::size_t sor : uresek) {
                UresVersenyzo(sor, m);
            }
            uresek.clear();
        }
        if (sorok.Hossz() == 0) {
            if (sorszerint && c.size() > 1) {
                UresVersenyzo(sorok.Sor(), m);
            } else if (sorszerint) {
                uresek.push_back(sorok.Sor());
            }
            continue;
        }
        Versenyzo v;
        v.sor = sorok.Sor();
        if (!m.nevoszlopok.empty()) {
            std::string nev;
            for (std::size_t j : m.nevoszlopok) {
                const std::string_view resz = Cellaja(c, j);
                nev.append(!nev.empty() && !resz.empty() ? " " : "").append(resz);
            }
            m.nevek.push_back(std::move(nev));
        }
        if (m.kategoria != nincs_oszlop || m.alcimek) {
            m.kategoriak.emplace_back(m.alcimek ? std::string_view(alcim)
                                                : Cellaja(c, m.kategoria));
        }
        ElveszettBetuk(m, v.sor);
        if (m.rajtszam != nincs_oszlop) {
            m.rajtszamok.emplace_back(Cellaja(c, m.rajtszam));
        }
        if (m.klub != nincs_oszlop) {
            m.klubok.emplace_back(Cellaja(c, m.klub));
        }
        const std::size_t versenyzo = m.versenyzok.size();
        pontok.clear();
        for (std::size_t j : m.birooszlopok) {
            const std::string_view cella = Cellaja(c, j);
            const bool vesszovel = m.elvalaszto != ',' || (j < c.size() && sorok.Idezett(j));
            float x = nincs_pont;
            if (vesszovel && Ezresalaku(cella, '.')) {
                ketesek.push_back({m.pontok.size(), versenyzo, j, v.sor, std::string(cella)});
            }
            if (cella.empty() || Pontcella(cella, vesszovel, x)) {
                m.tizedesvesszo = m.tizedesvesszo || cella.find(',') != std::string::npos;
            } else if (Kimaradt(cella)) {
                v.nincs = cella;
            } else if (Hibaertek(cella)) {
                m.gondok.push_back({Gond::hibaertek, v.sor, j, versenyzo, std::string(cella), ""});
            } else {
                v.hibas = true;
                m.gondok.push_back({Gond::szoveg, v.sor, j, versenyzo, std::string(cella), ""});
            }
            m.pontok.push_back(x);
            if (j == m.birooszlopok.back()) {
                m.utolso_tizedesei.push_back(Tizedesek(cella));
            }
            if (!std::isnan(x)) {
                pontok.push_back(x);
            }
        }
        // A date is told, with the mark it was typed as, once the row's other marks are known.
        for (std::size_t g = m.gondok.size(); g > 0 && m.gondok[g - 1].versenyzo == versenyzo;
             g--) {
            Cellagond& gond = m.gondok[g - 1];
            gond.pont = gond.mi == Gond::szoveg ? DatumbolPont(gond.szoveg, pontok) : "";
            gond.mi = gond.pont.empty() ? gond.mi : Gond::datum;
        }
        m.versenyzok.push_back(std::move(v));
    }
    Ezreseket(ketesek, m);
}

} // namespace kozos
