#include "eredmeny/reszek.h"

#include "kozos/nfc.h"
#include "szamok/atlag.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace eredmeny {

namespace {

// A part without rows does not count as nameless, so an empty file never blocks matching by name.
bool Nevtelen(const Resz& r)
{
    return r.nevek.empty() && !r.tabla.empty();
}

// The key that every part has: start numbers, else names, else lines; sets p's hiba where some
// parts have names and others none.
Kulcs Kulcsa(const std::vector<Resz>& reszek, Parositas& p)
{
    if (std::all_of(reszek.begin(), reszek.end(),
                    [](const Resz& r) { return r.Rajtszamai() != nullptr; })) {
        return Kulcs::rajtszam;
    }
    const auto nevek =
        std::find_if(reszek.begin(), reszek.end(), [](const Resz& r) { return !r.nevek.empty(); });
    if (nevek == reszek.end()) {
        return Kulcs::sor;
    }
    const auto nevtelen = std::find_if(reszek.begin(), reszek.end(), Nevtelen);
    // The key is still returned as names here, so the caller must look at hiba before any name is
    // indexed.
    if (nevtelen != reszek.end()) {
        p.hiba = Parositas::Hiba::nevtelen;
        p.resz = static_cast<std::size_t>(nevek - reszek.begin());
        p.masik = static_cast<std::size_t>(nevtelen - reszek.begin());
    }
    return Kulcs::nev;
}

// The competitors of parts matched by line: row v of every part is one competitor.
std::vector<Indulo> Sorrol(const std::vector<Resz>& reszek, Parositas& p)
{
    const std::size_t n = reszek[0].tabla.size();
    for (std::size_t r = 1; r < reszek.size(); r++) {
        if (reszek[r].tabla.size() != n) {
            // Only masik is set: the count is compared with part 0, which is what resz holds by
            // default.
            p.hiba = Parositas::Hiba::szamok;
            p.masik = r;
            return {};
        }
    }
    std::vector<Indulo> indulok;
    indulok.reserve(n);
    for (std::size_t v = 0; v < n; v++) {
        // Fills one slot per part with the same row: with three parts, row 4 becomes {4, 4, 4}.
        indulok.emplace_back(reszek.size(), v);
    }
    return indulok;
}

// Row v's key in part r: its start number, or its name, with its category where kategoriaval.
std::string KulcsSzo(const Resz& r, std::size_t v, Kulcs k, bool kategoriaval)
{
    if (k == Kulcs::rajtszam) {
        return (*r.Rajtszamai())[v];
    }
    // The name's length first keeps apart a name and category that run into each other. Names
    // are compared as they look, in NFC.
    const std::string nev = kozos::Nfc(r.nevek[v]);
    return kategoriaval ? std::to_string(nev.size()) + ':' + nev + kozos::Nfc(r.kategoriak[v])
                        : nev;
}

// Whether row v of part r names the competitor i of the parts before as they do, where both
// have names, and categories; else sets in p the part and line of the first that does not.
bool Ugyanaz(const std::vector<Resz>& reszek, const Indulo& i, std::size_t r, std::size_t v,
             Parositas& p)
{
    const Resz& ez = reszek[r];
    for (std::size_t e = 0; e < r; e++) {
        const std::size_t u = i[e];
        if (u == nincs_sor) {
            continue;
        }
        const Resz& elozo = reszek[e];
        for (const auto lista : {&Resz::nevek, &Resz::kategoriak}) {
            const std::vector<std::string>& a = elozo.*lista;
            const std::vector<std::string>& b = ez.*lista;
            if (!a.empty() && !b.empty() && kozos::Nfc(a[u]) != kozos::Nfc(b[v])) {
                p.masik = e;
                p.elso = elozo.Sora(u);
                p.elso_mas = a[u];
                p.mas = b[v];
                return false;
            }
        }
    }
    return true;
}

// The competitors of parts matched by start number or name.
std::vector<Indulo> Kulcsrol(const std::vector<Resz>& reszek, Parositas& p)
{
    const bool kategoriaval =
        p.kulcs == Kulcs::nev && std::all_of(reszek.begin(), reszek.end(), [](const Resz& r) {
            return !r.kategoriak.empty() || r.tabla.empty();
        });
    std::unordered_map<std::string, std::size_t> hol; // each key's competitor
    std::vector<Indulo> indulok;
    for (std::size_t r = 0; r < reszek.size(); r++) {
        for (std::size_t v = 0; v < reszek[r].tabla.size(); v++) {
            std::string kulcs = KulcsSzo(reszek[r], v, p.kulcs, kategoriaval);
            p.resz = r;
            p.sor = reszek[r].Sora(v);
            if ((p.kulcs == Kulcs::nev ? reszek[r].nevek[v] : kulcs).empty()) {
                p.hiba = Parositas::Hiba::ures;
                return {};
            }
            const auto [hely, uj] = hol.emplace(std::move(kulcs), indulok.size());
            if (uj) {
                indulok.emplace_back(reszek.size(), nincs_sor);
                if (r > 0) {
                    p.ujak.emplace_back(r, v);
                }
            }
            if (!uj && p.kulcs == Kulcs::rajtszam &&
                !Ugyanaz(reszek, indulok[hely->second], r, v, p)) {
                p.hiba = Parositas::Hiba::mas_nev;
                p.kulcsszo = hely->first;
                return {};
            }
            std::size_t& sor = indulok[hely->second][r];
            if (sor != nincs_sor) {
                p.hiba = Parositas::Hiba::ketszer;
                p.elso = reszek[r].Sora(sor);
                p.kulcsszo = p.kulcs == Kulcs::nev ? reszek[r].nevek[v] : hely->first;
                return {};
            }
            sor = v;
        }
    }
    return indulok;
}

// Whether a is ahead of b under o.
bool Elobb(const Osszesitett& a, const Osszesitett& b, const Osszeadas& o)
{
    // With this rule a total of 50 from two parts is ahead of 90 from one; with nullaval only the
    // totals count.
    if (!o.nullaval && a.reszei != b.reszei) {
        return a.reszei > b.reszei;
    }
    return szamok::Hasonlit(a.osszeg, b.osszeg, a.kozel, b.kozel) > 0;
}

// Puts sor in the order of rend, rend[k] the row that goes to place k, in place: each cycle of the
// order moved round once, so that no second copy of the rows is made.
void Rendez(std::vector<Osszesitett>& sor, const std::vector<std::size_t>& rend)
{
    // rend must hold each index exactly once, or a cycle would not close. With rend {2, 0, 1}, row
    // 0 is lifted out, row 2 goes to place 0, row 1 to place 2, and row 0 into the gap at place 1.
    std::vector<bool> kesz(sor.size(), false);
    for (std::size_t eleje = 0; eleje < sor.size(); eleje++) {
        if (kesz[eleje]) {
            continue;
        }
        Osszesitett elso = std::move(sor[eleje]);
        std::size_t hely = eleje;
        for (; rend[hely] != eleje; hely = rend[hely]) {
            sor[hely] = std::move(sor[rend[hely]]);
            kesz[hely] = true;
        }
        sor[hely] = std::move(elso);
        kesz[hely] = true;
    }
}

// The rows of one ranking in its order, with their places. The order is sorted as numbers of
// rows, which move far faster than the rows.
void Rangsorol(std::vector<Osszesitett>& sor, const Osszeadas& o)
{
    std::vector<std::size_t> rend(sor.size());
    std::iota(rend.begin(), rend.end(), std::size_t{0});
    // Rows without a score go to the end in their old order and take no part in the sort.
    const auto pontos_vege = std::stable_partition(
        rend.begin(), rend.end(), [&](std::size_t k) { return sor[k].reszei > 0; });
    std::stable_sort(rend.begin(), pontos_vege,
                     [&](std::size_t a, std::size_t b) { return Elobb(sor[a], sor[b], o); });
    // Rendez moves rows within the vector without resizing it, so this boundary still holds
    // afterwards.
    const auto pontos = sor.begin() + (pontos_vege - rend.begin());
    Rendez(sor, rend);
    const auto elobb = [&](const Osszesitett& a, const Osszesitett& b) { return Elobb(a, b, o); };
    for (auto i = sor.begin(); i != pontos; ++i) {
        // In sorted order a row that is not behind the one before must equal it. Totals 9, 9, 7
        // get places 1, 1 and, from index 2, 3.
        const bool holtverseny = i != sor.begin() && !elobb(*(i - 1), *i);
        i->helyezes =
            holtverseny ? (i - 1)->helyezes : static_cast<std::size_t>(i - sor.begin()) + 1;
    }
}

} // namespace

std::size_t Resz::Sora(std::size_t v) const
{
    return munkalap ? munkalap->versenyzok[v].sor : v + 1;
}

const std::vector<std::string>* Resz::Rajtszamai() const
{
    // The pointer leads into this part's own worksheet, so it must not outlive the part.
    return munkalap && munkalap->rajtszam != kozos::nincs_oszlop ? &munkalap->rajtszamok : nullptr;
}

std::size_t Elso(const Indulo& i)
{
    // Gives the number of parts if none holds the competitor, which does not occur for those
    // Parosit returns.
    return static_cast<std::size_t>(
        std::find_if(i.begin(), i.end(), [](std::size_t v) { return v != nincs_sor; }) - i.begin());
}

std::vector<Indulo> Parosit(const std::vector<Resz>& reszek, bool sorrol, Parositas& p)
{
    p.kulcs = sorrol ? Kulcs::sor : Kulcsa(reszek, p);
    if (p.hiba != Parositas::Hiba::nincs) {
        return {};
    }
    return p.kulcs == Kulcs::sor ? Sorrol(reszek, p) : Kulcsrol(reszek, p);
}

std::optional<szamok::Tort> PontosEredmenye(const std::vector<float>& sor, const Szabaly& sz,
                                            std::size_t hiany)
{
    if (sor.size() < Legkevesebb(sz)) {
        return std::nullopt;
    }
    if (Potol(sz, hiany)) {
        const Potolt p = Potolva(sor, sz, hiany);
        return szamok::Hanyadosa(p.osszeg, p.oszto);
    }
    const std::vector<float> tartott = Tartottak(sor, sz);
    const std::uint64_t n = sz.osszeg ? 1 : tartott.size();
    // Marks in whole millionths, as most are, are summed in 64 bits.
    constexpr int milliomod = 6;
    std::int64_t osszeg = 0;
    return szamok::MilliomodOsszeg(tartott, osszeg)
               ? szamok::Hanyadosa(osszeg, milliomod, n)
               : szamok::Hanyadosa(szamok::Osszegezve(tartott), n);
}

bool EgySulyu(const Osszeadas& o, std::size_t r)
{
    return szamok::Hasonlit(o.sulyok[r], szamok::Tizedestort(1, 0)) == 0;
}

Reszpontok Pontjai(const std::vector<Resz>& reszek, const Indulo& i, const Szabaly& sz,
                   const Osszeadas& o)
{
    const szamok::Tort egy = szamok::Tizedestort(1, 0);
    const auto kerekitve = [&](szamok::Tort x) {
        return o.tizedesek ? szamok::Kerekitve(x, *o.tizedesek) : x;
    };
    Reszpontok p;
    for (std::size_t r = 0; r < reszek.size(); r++) {
        const std::size_t v = i[r];
        const std::optional<kozos::Munkalap>& m = reszek[r].munkalap;
        std::optional<szamok::Tort> pont =
            v == nincs_sor ? std::nullopt
                           : PontosEredmenye(reszek[r].tabla[v], sz, m ? m->Hianyzik(v) : 0);
        std::optional<szamok::Tort> suly;
        if (pont) {
            pont = kerekitve(*pont);
            const szamok::Tort& t = reszek[r].tenyezok.empty() ? egy : reszek[r].tenyezok[v];
            const bool egyes = EgySulyu(o, r) && szamok::Hasonlit(t, egy) == 0;
            suly =
                egyes ? *pont : kerekitve(szamok::Szorzat(*pont, szamok::Szorzat(o.sulyok[r], t)));
        }
        p.pontok.push_back(std::move(pont));
        p.sulyozottak.push_back(std::move(suly));
    }
    return p;
}

std::vector<Osszesitett> Osszesit(const std::vector<Resz>& reszek,
                                  const std::vector<Indulo>& indulok, const Szabaly& sz,
                                  const Osszeadas& o)
{
    std::vector<Osszesitett> sor;
    sor.reserve(indulok.size());
    for (std::size_t i = 0; i < indulok.size(); i++) {
        Osszesitett s;
        s.indulo = i;
        // The loop binds to a member of the returned object, which keeps that whole object alive
        // until the loop ends.
        for (const std::optional<szamok::Tort>& w :
             Pontjai(reszek, indulok[i], sz, o).sulyozottak) {
            // A score of 0 still counts as a part; only a missing one is passed over.
            if (w) {
                s.osszeg = szamok::Osszeg(s.osszeg, *w);
                s.reszei++;
            }
        }
        s.kozel = szamok::Kozelitve(s.osszeg);
        sor.push_back(std::move(s));
    }
    return sor;
}

std::vector<Osszesitett> VersenyRangsor(std::vector<Osszesitett> sor,
                                        const std::vector<std::vector<std::size_t>>& csoportositas,
                                        const Osszeadas& o, std::vector<std::size_t>& csoportok)
{
    // csoportok is left untouched here, and the sheet takes an empty one as a single ranking.
    if (csoportositas.empty()) {
        Rangsorol(sor, o);
        return sor;
    }
    std::vector<Osszesitett> rangsor;
    for (const std::vector<std::size_t>& tagok : csoportositas) {
        // The group starts at the number of rows already placed: groups of 3 and 2 rows start at 0
        // and 3.
        csoportok.push_back(rangsor.size());
        std::vector<Osszesitett> r;
        r.reserve(tagok.size());
        for (std::size_t k : tagok) {
            // The row is moved out, so an index may stand in one group only; a row in no group is
            // left out of the result.
            r.push_back(std::move(sor[k]));
        }
        Rangsorol(r, o);
        std::move(r.begin(), r.end(), std::back_inserter(rangsor));
    }
    return rangsor;
}

} // namespace eredmeny
