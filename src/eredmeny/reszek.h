// A contest of several parts (rounds, dives, dances, programme components): the competitors
// matched across the parts' files, each part's exact score rounded and weighted as the sport
// does, added into a total, and ranked.
#ifndef PONTOZAS_EREDMENY_RESZEK_H
#define PONTOZAS_EREDMENY_RESZEK_H

#include "eredmeny/helyezes.h"
#include "kozos/munkalap.h"
#include "szamok/tort.h"

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace eredmeny {

// One part as read from its file, a row a competitor.
struct Resz {
    std::string fajl; // the file's name, as shown
    std::string nev;  // the part's heading on the sheet
    Ponttabla tabla;
    std::vector<std::string> nevek;          // each row's name, none where the file has none
    std::vector<std::string> kategoriak;     // each row's category, likewise
    std::optional<kozos::Munkalap> munkalap; // the export, for a part read from one
    std::vector<szamok::Tort> tenyezok;      // each row's factor, as a dive's difficulty; or none

    // Row v's line in the file, from 1.
    std::size_t Sora(std::size_t v) const;
    // Each row's start number; null where the file has none.
    const std::vector<std::string>* Rajtszamai() const;
};

// The row of a part that does not hold a competitor.
constexpr std::size_t nincs_sor = std::numeric_limits<std::size_t>::max();

// A competitor of the contest: its row in each part, nincs_sor where the part does not hold it.
using Indulo = std::vector<std::size_t>;

// The first part that holds competitor i.
std::size_t Elso(const Indulo& i);

// How the competitors of the parts are told apart: by their line, their start number or their
// name (and category, where every part has categories).
enum class Kulcs { sor, rajtszam, nev };

// What the matching found: what stops it, and where.
struct Parositas {
    enum class Hiba {
        nincs,
        szamok,   // by line, parts resz and masik have other numbers of competitors
        nevtelen, // part resz has names and part masik none
        ures,     // by name or start number, line sor of part resz has none
        ketszer,  // the key kulcsszo stands on lines elso and sor of part resz
        mas_nev,  // the start number kulcsszo names another competitor on line sor of part resz
                  // than on line elso of part masik: mas the other name, or category
    };
    Hiba hiba = Hiba::nincs;
    Kulcs kulcs = Kulcs::sor;
    std::size_t resz = 0;
    std::size_t masik = 0;
    std::size_t elso = 0;
    std::size_t sor = 0;
    std::string kulcsszo;
    std::string mas;
    std::string elso_mas;
    // The competitors that a later part brings and the first part does not hold, by the part
    // and the row there: by name, more often than not a name typed in two ways.
    std::vector<std::pair<std::size_t, std::size_t>> ujak;
};

// The competitors of reszek (one or more parts), in the order the parts first hold them, each
// matched by the key that every part has: start numbers, else names, else lines; by lines
// where sorrol. Empty, with p saying why, where they cannot be matched.
std::vector<Indulo> Parosit(const std::vector<Resz>& reszek, bool sorrol, Parositas& p);

// How the parts add up: each part's factor, exact; the decimals that each figure is rounded to,
// halves up (none: exact); and whether a part without a score counts as 0 rather than ranking
// its competitor after those with more parts.
struct Osszeadas {
    std::vector<szamok::Tort> sulyok;
    std::optional<int> tizedesek;
    bool nullaval = false;
};

// Whether part r's weight in o is 1, which leaves its scores as they are.
bool EgySulyu(const Osszeadas& o, std::size_t r);

// A competitor's line on the contest's sheet. Its parts' scores are worked out again where the
// sheet writes them (Pontjai), rather than kept for every competitor.
struct Osszesitett {
    std::size_t indulo = 0;   // its place in the competitors
    std::size_t reszei = 0;   // the parts with a score
    szamok::Tort osszeg;      // the sum of the weighted scores
    double kozel = 0;         // osszeg roughly, to compare quickly
    std::size_t helyezes = 0; // from 1; 0 without a score at all
};

// A competitor's figures in each part: the score, rounded where the contest rounds, and the
// weighted score, times the part's factor and the competitor's where either is not 1 and
// rounded again; none without a score.
struct Reszpontok {
    std::vector<std::optional<szamok::Tort>> pontok;
    std::vector<std::optional<szamok::Tort>> sulyozottak;
};

// The score of sor under sz, exact: the mean or the sum of the kept marks, each counting as its
// shortest decimal; none with fewer than Legkevesebb(sz) marks.
std::optional<szamok::Tort> PontosEredmenye(const std::vector<float>& sor, const Szabaly& sz,
                                            std::size_t hiany = 0);

// The figures of competitor i in each of reszek under sz and o.
Reszpontok Pontjai(const std::vector<Resz>& reszek, const Indulo& i, const Szabaly& sz,
                   const Osszeadas& o);

// Each competitor's total under sz and o, in the competitors' order; no place yet.
std::vector<Osszesitett> Osszesit(const std::vector<Resz>& reszek,
                                  const std::vector<Indulo>& indulok, const Szabaly& sz,
                                  const Osszeadas& o);

// The rows of sor ranked within each group of csoportositas (one ranking for all where it is
// empty), the groups one after the other: by the parts with a score, the most first, unless a
// missing part counts as 0; then by the total, the best first; then in order. Rows that neither
// tells apart share a place (1, 1, 3); rows without a score at all come last, without a place.
std::vector<Osszesitett> VersenyRangsor(std::vector<Osszesitett> sor,
                                        const std::vector<std::vector<std::size_t>>& csoportositas,
                                        const Osszeadas& o, std::vector<std::size_t>& csoportok);

} // namespace eredmeny

#endif
