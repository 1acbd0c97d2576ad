#include "kozos/cellak.h"

#include "kozos/oszlopnevek.h"

#include "szamok/tizedes.h"

#include <algorithm>
#include <map>

namespace kozos {

namespace {

// The share of the first rows, in percent, that must have one count of cells.
constexpr std::size_t tobbseg = 50;

bool Szokoz(char c, char jel)
{
    return (c == ' ' || c == '\t') && c != jel;
}

bool Szamjegy(char c)
{
    return c >= '0' && c <= '9';
}

// Whether the unquoted cell holds marks separated by blanks, as a line of a mark file does: then
// its separator is no separator of cells.
bool Pontsor(std::string_view cella)
{
    for (std::size_t k = 1; k + 1 < cella.size(); k++) {
        if (cella[k] == ' ' && Szamjegy(cella[k - 1])) {
            const std::size_t tovabb = cella.find_first_not_of(' ', k);
            if (tovabb != std::string_view::npos && Szamjegy(cella[tovabb])) {
                return true;
            }
        }
    }
    return false;
}

// What the first rows of a file show, split at one separator.
struct Minta {
    std::size_t db = 0;                         // rows that are not empty
    std::map<std::size_t, std::size_t> hosszak; // rows by their count of cells
    bool szam = false;                          // a cell holds a mark
    bool pontsor = false;                       // a cell holds marks separated by blanks
    bool tobb = false;   // a row of three cells or more, a quoted or a text cell, a point
    bool fejlec = false; // the first row names a column's job, as a heading does
};

Minta Mintaja(std::string_view szoveg, char jel)
{
    Minta m;
    Sorokra sorok(szoveg, jel);
    while (m.db < mintasorok && sorok.Kovetkezo()) {
        if (sorok.Hossz() == 0) {
            continue;
        }
        m.db++;
        m.hosszak[sorok.Cellak().size()]++;
        for (std::size_t j = 0; m.db == 1 && j < sorok.Cellak().size(); j++) {
            m.fejlec = m.fejlec || Szerepe(sorok.Cellak()[j]) != Szerep::semmi;
        }
        m.tobb = m.tobb || sorok.Cellak().size() >= 3;
        for (std::size_t j = 0; j < sorok.Cellak().size(); j++) {
            const std::string& c = sorok.Cellak()[j];
            float x = 0;
            const bool pont = Pontcella(c, jel != ',' || sorok.Idezett(j), x);
            m.szam = m.szam || pont;
            m.pontsor = m.pontsor || (!sorok.Idezett(j) && Pontsor(c));
            m.tobb = m.tobb || sorok.Idezett(j) || (!pont && !c.empty()) ||
                     c.find('.') != std::string::npos;
        }
    }
    return m;
}

// Whether the cell is a mark, as Pontcella tells, and sets *x to it where x is given; without x
// only its shape is read, which is all that telling the columns apart needs.
bool Pontcellaja(std::string_view cella, bool vesszovel, float* x)
{
    // A decimal comma is read from a copy with a point: on the stack, as marks are short.
    constexpr std::size_t rovid = 32;
    char masolat[rovid];
    std::string hosszu;
    const std::size_t vesszo = vesszovel ? cella.find(',') : std::string_view::npos;
    if (vesszo != std::string_view::npos) {
        char* p = masolat;
        if (cella.size() > rovid) {
            hosszu.assign(cella);
            p = hosszu.data();
        } else {
            std::copy(cella.begin(), cella.end(), masolat);
        }
        p[vesszo] = '.';
        cella = std::string_view(p, cella.size());
    }
    szamok::Tizedes d;
    const char* vege = szamok::TizedestOlvas(cella.data(), cella.data() + cella.size(), d);
    return !cella.empty() && vege == cella.data() + cella.size() &&
           (x == nullptr || szamok::Lebegopontos(d, *x));
}

} // namespace

std::string& Sorokra::UjCella(bool idezett)
{
    if (db_ == cellak_.size()) {
        cellak_.emplace_back();
        idezett_.push_back(false);
    }
    idezett_[db_] = idezett;
    cellak_[db_].clear();
    return cellak_[db_++];
}

bool Sorokra::Kovetkezo()
{
    if (hatra_.empty()) {
        return false;
    }
    sor_ = kovetkezo_sor_;
    db_ = 0;
    std::size_t k = 0;
    const auto sorveg = [&](std::size_t i) { return hatra_[i] == '\n' || hatra_[i] == '\r'; };
    bool tovabb = true;
    while (tovabb) {
        while (k < hatra_.size() && Szokoz(hatra_[k], jel_)) {
            k++;
        }
        const bool idezett = k < hatra_.size() && hatra_[k] == '"';
        std::string& cella = UjCella(idezett);
        if (idezett) {
            for (k++; k < hatra_.size(); k++) {
                if (hatra_[k] == '"' && (k + 1 == hatra_.size() || hatra_[k + 1] != '"')) {
                    k++;
                    break;
                }
                k += hatra_[k] == '"' ? 1 : 0;
                // A line end in the cell, of any of the three kinds, starts a line of the file.
                const bool cr_lf =
                    hatra_[k] == '\r' && k + 1 < hatra_.size() && hatra_[k + 1] == '\n';
                kovetkezo_sor_ += (hatra_[k] == '\n' || hatra_[k] == '\r') && !cr_lf ? 1 : 0;
                cella += hatra_[k];
            }
        }
        const std::size_t eleje = k;
        while (k < hatra_.size() && hatra_[k] != jel_ && !sorveg(k)) {
            k++;
        }
        cella.append(hatra_.substr(eleje, k - eleje));
        while (!cella.empty() && Szokoz(cella.back(), jel_) && !idezett) {
            cella.pop_back();
        }
        tovabb = k < hatra_.size() && hatra_[k] == jel_;
        k += tovabb ? 1 : 0;
    }
    if (k < hatra_.size()) {
        k += hatra_[k] == '\r' && k + 1 < hatra_.size() && hatra_[k + 1] == '\n' ? 2 : 1;
        kovetkezo_sor_++;
    }
    hatra_.remove_prefix(k);
    cellak_.resize(db_);
    idezett_.resize(db_);
    return true;
}

std::size_t Sorokra::Hossz() const
{
    std::size_t n = cellak_.size();
    while (n > 0 && cellak_[n - 1].empty()) {
        n--;
    }
    return n;
}

bool Pontcella(std::string_view cella, bool vesszovel, float& x)
{
    return Pontcellaja(cella, vesszovel, &x);
}

bool Pontszeru(std::string_view cella, bool vesszovel)
{
    return Pontcellaja(cella, vesszovel, nullptr);
}

char ElvalasztotSejt(std::string_view szoveg)
{
    for (char jel : elvalasztok) {
        if (szoveg.find(jel) == std::string_view::npos) {
            continue; // every row one cell: not looked at, as a long line of marks takes long
        }
        const Minta m = Mintaja(szoveg, jel);
        const auto leggyakoribb =
            std::max_element(m.hosszak.begin(), m.hosszak.end(),
                             [](const auto& a, const auto& b) { return a.second < b.second; });
        // One comma on every line of marks alone may as well be a decimal comma.
        const bool biztos = jel != ',' || m.tobb;
        // A heading tells the cells apart even where no cell holds a mark yet.
        if ((m.szam || m.fejlec) && !m.pontsor && biztos && leggyakoribb != m.hosszak.end() &&
            leggyakoribb->first >= 2 && leggyakoribb->second * 100 > m.db * tobbseg) {
            return jel;
        }
    }
    return '\0';
}

bool CsupaSzamjegy(std::string_view s)
{
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

bool Ezresalaku(std::string_view cella, char jel)
{
    const std::size_t hol = cella.find(jel);
    return hol != std::string_view::npos && hol >= 1 && hol <= 3 && cella.size() == hol + 4 &&
           CsupaSzamjegy(cella.substr(0, hol)) && CsupaSzamjegy(cella.substr(hol + 1));
}

std::string_view Cellaja(const std::vector<std::string>& c, std::size_t j)
{
    return j < c.size() ? std::string_view(c[j]) : std::string_view();
}

} // namespace kozos
