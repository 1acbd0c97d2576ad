#include "eredmeny/reszek.h"
#include "eredmeny/reszlap.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

// The tests of a layer stand in its namespace.
namespace eredmeny {

namespace {

// A part of a mark file's rows, with the names given (none where empty).
Resz Part(const char* fajl, Ponttabla tabla, std::vector<std::string> nevek = {})
{
    Resz r;
    r.fajl = fajl;
    r.nev = fajl;
    r.tabla = std::move(tabla);
    r.nevek = std::move(nevek);
    return r;
}

// The parts matched by line, added under the default rule, or under sz.
std::vector<Osszesitett> Added(const std::vector<Resz>& reszek, const Osszeadas& o,
                               const Szabaly& sz = {})
{
    Parositas p;
    return Osszesit(reszek, Parosit(reszek, true, p), sz, o);
}

// Factors of decimals written as the command line takes them: 0.8 is {8, 1}.
Osszeadas Weighted(const std::vector<std::pair<std::int64_t, int>>& sulyok,
                   std::optional<int> tizedesek)
{
    Osszeadas o;
    for (const auto& [egesz, t] : sulyok) {
        o.sulyok.push_back(szamok::Tizedestort(egesz, t));
    }
    o.tizedesek = tizedesek;
    return o;
}

std::string Total(const Osszesitett& s, const Osszeadas& o)
{
    return o.tizedesek ? szamok::Tizedesekkel(s.osszeg, *o.tizedesek)
                       : szamok::Jegyekkel(s.osszeg, 12);
}

TEST(Osszesit, AddsExactPartScoresWithFactorsAndTheSportsRounding)
{
    // Two programme components of nine judges: 52.75 / 7 = 7.5357… rounds to 7.54, times 1.6
    // is 12.064, rounded 12.06; 47.75 / 7 = 6.8214… is 6.82, times 0.8 is 5.456, rounded 5.46.
    // Rounding the exact total instead would give 17.51.
    const std::vector<Resz> skating = {
        Part("c1", {{7.25f, 7.5f, 7.75f, 7.75f, 7.5f, 8.0f, 7.25f, 7.0f, 7.75f}}),
        Part("c2", {{6.5f, 6.75f, 7.0f, 7.0f, 6.75f, 7.25f, 6.5f, 7.0f, 6.75f}})};
    const Osszeadas cents = Weighted({{16, 1}, {8, 1}}, 2);
    EXPECT_EQ(Total(Added(skating, cents)[0], cents), "17.52");
    const Osszeadas exact = Weighted({{16, 1}, {8, 1}}, std::nullopt);
    EXPECT_EQ(Total(Added(skating, exact)[0], exact), "17.5142857143");

    // 7.12345 rounds up at its fifth digit, though the float nearest it lies below.
    const std::vector<Resz> half = {Part("a", {{7.12345f, 7.12345f, 7.12345f}})};
    const Osszeadas four = Weighted({{1, 0}}, 4);
    EXPECT_EQ(Total(Added(half, four)[0], four), "7.1235");

    // A dive's kept marks, 19.5, times its difficulty from its factors file, 2.8.
    Resz dive = Part("d", {{6, 6.5f, 6.5f, 6.5f, 7}});
    dive.tenyezok = {szamok::Tizedestort(28, 1)};
    const Szabaly sum{1, true, Dontes::nincs, {}};
    const Osszeadas two = Weighted({{1, 0}}, 2);
    EXPECT_EQ(Total(Added({dive}, two, sum)[0], two), "54.60");

    // A third and two thirds make exactly 1, as no float sum of them does.
    const Szabaly all{0, false, Dontes::nincs, {}};
    const std::vector<Resz> thirds = {Part("a", {{1.0f, 0.0f, 0.0f}}),
                                      Part("b", {{1.0f, 1.0f, 0.0f}})};
    const Osszeadas plain = Weighted({{1, 0}, {1, 0}}, std::nullopt);
    EXPECT_EQ(Total(Added(thirds, plain, all)[0], plain), "1");
}

// The rows of the ranking: each competitor's place, in the sheet's order.
std::vector<std::pair<std::size_t, std::size_t>> Places(const std::vector<Resz>& reszek,
                                                        bool nullaval)
{
    Osszeadas o = Weighted({{1, 0}, {1, 0}}, std::nullopt);
    o.nullaval = nullaval;
    std::vector<std::size_t> csoportok;
    std::vector<std::pair<std::size_t, std::size_t>> v;
    for (const Osszesitett& s : VersenyRangsor(Added(reszek, o), {}, o, csoportok)) {
        v.emplace_back(s.indulo, s.helyezes);
    }
    return v;
}

TEST(VersenyRangsor, RanksAMissingPartLastUnlessItCountsAsZero)
{
    // 0: 8 + 8; 1: 9 and no second round; 2: 4 + 4; 3: 7.5 + 8.5, level with 0; 4: no score.
    const std::vector<Resz> rounds = {
        Part("r1", {{8, 8, 8}, {9, 9, 9}, {4, 4, 4}, {7, 7.5, 8}, {}}),
        Part("r2", {{8, 8, 8}, {9}, {4, 4, 4}, {8, 8.5, 9}, {}})};
    const std::vector<std::pair<std::size_t, std::size_t>> last = {
        {0, 1}, {3, 1}, {2, 3}, {1, 4}, {4, 0}};
    EXPECT_EQ(Places(rounds, false), last);
    const std::vector<std::pair<std::size_t, std::size_t>> zero = {
        {0, 1}, {3, 1}, {1, 3}, {2, 4}, {4, 0}};
    EXPECT_EQ(Places(rounds, true), zero);
}

TEST(Parosit, MatchesByNameInAnyOrderAndSaysWhatStopsIt)
{
    const Ponttabla three = {{1}, {2}, {3}};
    Parositas p;
    const std::vector<Indulo> names =
        Parosit({Part("a", three, {"Anna", "Béla", "Cili"}),
                 Part("b", {{1}, {2}, {3}}, {"Cili", "Dóra", "Anna"})},
                false, p);
    ASSERT_EQ(p.hiba, Parositas::Hiba::nincs);
    EXPECT_EQ(p.kulcs, Kulcs::nev);
    const std::vector<Indulo> expected = {{0, 2}, {1, nincs_sor}, {2, 0}, {nincs_sor, 1}};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(p.ujak, (std::vector<std::pair<std::size_t, std::size_t>>{{1, 1}}));

    struct Case {
        std::vector<Resz> reszek;
        Parositas::Hiba hiba;
        std::size_t resz, masik, elso, sor;
    };
    const std::vector<Case> cases = {
        {{Part("a", three), Part("b", {{1}, {2}})}, Parositas::Hiba::szamok, 0, 1, 0, 0},
        {{Part("a", three), Part("b", three, {"A", "B", "C"})},
         Parositas::Hiba::nevtelen,
         1,
         0,
         0,
         0},
        {{Part("a", three, {"A", "B", "A"}), Part("b", three, {"A", "B", "C"})},
         Parositas::Hiba::ketszer,
         0,
         0,
         1,
         3},
        {{Part("a", three, {"A", "", "C"}), Part("b", three, {"A", "B", "C"})},
         Parositas::Hiba::ures,
         0,
         0,
         0,
         2},
    };
    for (const Case& c : cases) {
        Parositas q;
        EXPECT_TRUE(Parosit(c.reszek, false, q).empty());
        EXPECT_EQ(q.hiba, c.hiba);
        EXPECT_EQ(std::vector<std::size_t>({q.resz, q.masik, q.elso, q.sor}),
                  std::vector<std::size_t>({c.resz, c.masik, c.elso, c.sor}));
    }
}

// A part of one mark a row with categories, and start numbers where any are given, each row on
// line 2 on.
Resz Entered(const char* fajl, std::vector<std::string> nevek, std::vector<std::string> kategoriak,
             std::vector<std::string> rajtszamok = {})
{
    const std::size_t n = nevek.size();
    Resz r = Part(fajl, Ponttabla(n, {8}), std::move(nevek));
    r.kategoriak = std::move(kategoriak);
    kozos::Munkalap& m = r.munkalap.emplace();
    for (std::size_t v = 0; v < r.tabla.size(); v++) {
        m.versenyzok.push_back({v + 2, "", false});
    }
    m.rajtszam = rajtszamok.empty() ? kozos::nincs_oszlop : 0;
    m.rajtszamok = std::move(rajtszamok);
    return r;
}

TEST(Parosit, KeepsTheCategoryInTheKeyAndComparesNamesAsTheyLook)
{
    // Two Kiss Annas, of U12 and of U14, in another order in the second part; one Béla typed
    // with a combining accent.
    Parositas p;
    const std::vector<Indulo> by_name =
        Parosit({Entered("a", {"Kiss Anna", "Kiss Anna", "Béla"}, {"U12", "U14", "U12"}),
                 Entered("b", {"Kiss Anna", "Be\u0301la", "Kiss Anna"}, {"U14", "U12", "U12"})},
                false, p);
    ASSERT_EQ(p.hiba, Parositas::Hiba::nincs);
    EXPECT_EQ(by_name, (std::vector<Indulo>{{0, 2}, {1, 0}, {2, 1}}));

    // A start number that names another competitor, or another category, in a later part.
    for (const auto& [nevek, kategoriak] :
         {std::pair<std::vector<std::string>, std::vector<std::string>>{{"Anna", "Cili"},
                                                                        {"U12", "U12"}},
          {{"Anna", "Béla"}, {"U12", "U14"}}}) {
        Parositas q;
        const std::vector<Resz> parts = {
            Entered("a", {"Anna", "Béla"}, {"U12", "U12"}, {"7", "12"}),
            Entered("b", nevek, kategoriak, {"7", "12"})};
        EXPECT_TRUE(Parosit(parts, false, q).empty());
        EXPECT_EQ(q.hiba, Parositas::Hiba::mas_nev);
        EXPECT_EQ(std::vector<std::size_t>({q.resz, q.masik, q.elso, q.sor}),
                  std::vector<std::size_t>({1, 0, 3, 3}));
    }
}

TEST(VersenySzovegkent, WritesTotalsThatSixDigitsWouldWriteAlikeWithMore)
{
    // 49 / 6 = 8.1666… and 8.16667 are both 8.16667 to six digits.
    const std::vector<Resz> reszek = {Part("a", {{8, 8.5f, 8}, {8.16667f, 8.16667f, 8.16667f}}),
                                      Part("b", {{}, {}})};
    const Osszeadas o = Weighted({{1, 0}, {1, 0}}, std::nullopt);
    const Szabaly all{0, false, Dontes::nincs, {}};
    Parositas p;
    const std::vector<Indulo> indulok = Parosit(reszek, true, p);
    std::vector<std::size_t> csoportok;
    const std::vector<Osszesitett> rangsor =
        VersenyRangsor(Osszesit(reszek, indulok, all, o), {}, o, csoportok);
    std::ostringstream ki;
    VersenySzovegkent({reszek, indulok, rangsor, all, o, kozos::Nyelv::angol}, ki);
    EXPECT_NE(ki.str().find("  8.16667  –   8.16667\n"), std::string::npos) << ki.str();
    EXPECT_NE(ki.str().find("  8.16667  –  8.166667\n"), std::string::npos) << ki.str();
}

} // namespace

} // namespace eredmeny
