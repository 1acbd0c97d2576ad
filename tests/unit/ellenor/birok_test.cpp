#include "ellenor/ellenor.h"
#include "ellenor/elojelproba.h"
#include "ellenor/kadik.h"
#include "ellenor/kozep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

// The tests of a layer stand in its namespace.
namespace ellenor {

namespace {

// The sign test's tails against their exact values: P(X >= 9 of 10) is 11/1024, just above 1 %;
// P(X >= 10 of 11) is 12/2048, below; beyond 60 tosses the normal approximation answers.
TEST(Elojelproba, CallsATailRareBelowOnePercent)
{
    const std::vector<std::tuple<std::size_t, std::size_t, bool>> egyoldali = {
        {8, 8, true},    {7, 8, false},   {9, 10, false},   {10, 11, true}, {45, 60, true},
        {38, 60, false}, {70, 100, true}, {60, 100, false}, {0, 10, false}, {11, 10, false}};
    for (const auto& [k, n, ritka] : egyoldali) {
        EXPECT_EQ(EgyoldalRitka(k, n), ritka) << k << " of " << n;
    }
    // Two-sided: twice the tail, so 8 of 8 (2/256) is rare and 7 of 7 (2/128) is not.
    const std::vector<std::tuple<std::size_t, std::size_t, bool>> ketoldali = {
        {8, 0, true}, {0, 8, true}, {7, 0, false}, {9, 1, false}, {5, 5, false}, {70, 30, true}};
    for (const auto& [felett, alatt, ritka] : ketoldali) {
        EXPECT_EQ(KetoldalRitka(felett, alatt), ritka) << felett << " against " << alatt;
    }
}

// Ten lines of five judges who agree within half a point, with judge oszlop's marks made by
// mark(line, the others' mark).
template <typename F> std::string Panel(std::size_t oszlop, F mark)
{
    const double alap[] = {8, 7, 9, 6.5, 8, 7.5, 8.5, 7, 9, 6.5};
    const double eltolas[] = {0, 0.5, 0, 0, -0.5};
    std::string s;
    for (std::size_t i = 0; i < 10; i++) {
        for (std::size_t b = 0; b < 5; b++) {
            const double x = b == oszlop ? mark(i, alap[i]) : alap[i] + eltolas[(i + b) % 5];
            s += (b > 0 ? " " : "") + std::to_string(x).substr(0, std::to_string(x).find('.') + 3);
        }
        s += "\n";
    }
    return s;
}

// The kinds, and the judges, of the findings and notes about judges.
std::vector<std::pair<Fajta, std::size_t>> BiroiOf(const std::string& bytes, bool jelentessel)
{
    std::size_t versenyzok = 0;
    Jelentes j;
    std::vector<std::pair<Fajta, std::size_t>> ki;
    for (const Eszrevetel& e :
         Ellenoriz(bytes, Hatarok{}, versenyzok, nullptr, jelentessel ? &j : nullptr)) {
        if (e.biro != 0 || e.fajta == Fajta::sorbol_kilogo) {
            ki.emplace_back(e.fajta, e.biro);
        }
    }
    return ki;
}

using Biroi = std::vector<std::pair<Fajta, std::size_t>>;

TEST(KadikKulcs, FindsTheValueThatSortingPutsInPlaceAndItsNeighboursWithDigitsOfEitherSize)
{
    // Values over 61 bits and many alike, on both sides of the count where digits grow.
    for (const std::size_t n : {nehany_ertek + 1, sok_ertek + 1}) {
        std::vector<std::int64_t> v(n);
        std::uint64_t state = n;
        for (std::int64_t& x : v) {
            state = state * 6364136223846793005u + 1442695040888963407u;
            const auto wide = static_cast<std::int64_t>(state >> 3) - (std::int64_t{1} << 60);
            x = (state >> 62) == 0 ? 7 : wide;
        }
        const auto kulcs = [](std::int64_t x) {
            return static_cast<std::uint64_t>(x) ^ (std::uint64_t{1} << 63);
        };
        const Kulcskoz koz = KulcskozOf(v.begin(), v.end(), kulcs);
        std::vector<std::int64_t> sorted = v;
        std::sort(sorted.begin(), sorted.end());
        const auto sorban = [&](std::size_t k) { return kulcs(sorted[k]); };
        for (const std::size_t k : {std::size_t{0}, n / 2, n / 2 + 1, n - 1}) {
            EXPECT_EQ(KadikKulcs(v.begin(), v.end(), k, kulcs, koz).kulcs, sorban(k))
                << n << " values, the " << k << "th";
            const std::array<std::uint64_t, 3> szomszedok{sorban(k == 0 ? k : k - 1), sorban(k),
                                                          sorban(k + 1 == n ? k : k + 1)};
            EXPECT_EQ(SzomszedosKulcsok(v.begin(), v.end(), k, kulcs, koz), szomszedok)
                << n << " values, around the " << k << "th";
        }
    }
}

// The median of the others, from a row's middle, against taking the mark out and selecting again,
// on rows of both parities with marks alike, from the few that are sorted to the many that are
// not.
TEST(Kozep, GivesTheMedianOfTheOtherMarksAsTakingOneOutDoes)
{
    std::uint64_t state = 1;
    for (const std::size_t n :
         {std::size_t{3}, std::size_t{4}, std::size_t{9}, kis_sor + 1, kis_sor + 2}) {
        for (int sor = 0; sor < 20; sor++) {
            std::vector<std::int64_t> v(n);
            for (std::int64_t& x : v) {
                state = state * 6364136223846793005u + 1442695040888963407u;
                x = static_cast<std::int64_t>(state >> 61) * 500000; // 0 to 3.5, alike
            }
            std::vector<std::int64_t> eredeti = v;
            const Kozep m = KozepOf(v.begin(), v.end(), [](std::int64_t x) { return x; });
            for (std::size_t i = 0; i < n; i++) {
                std::vector<std::int64_t> tobbi = eredeti;
                tobbi.erase(tobbi.begin() + static_cast<std::ptrdiff_t>(i));
                std::sort(tobbi.begin(), tobbi.end());
                const std::size_t c = tobbi.size() / 2;
                const std::int64_t ketszer =
                    tobbi.size() % 2 == 1 ? 2 * tobbi[c] : tobbi[c - 1] + tobbi[c];
                EXPECT_EQ(m.KetszerTobbieke(eredeti[i]), ketszer) << n << " marks, row " << sor;
            }
        }
    }
}

// A column of zeros, of marks out of 100 or of tenths is one finding naming its judge, and its
// marks are not found again one a line; a judge who gives the same mark throughout, or stands
// apart on all lines but one, is no such finding.
TEST(KulonalloOszlopok, FindsAColumnThatStandsApartOnEveryLineOnce)
{
    const auto nulla = [](std::size_t, double) { return 0.0; };
    std::string nullas_sorral = Panel(3, nulla); // a competitor given 0 by every judge too
    nullas_sorral.replace(nullas_sorral.find('\n') + 1, 0, "0 0 0 0 0\n");
    const auto szazas = [](std::size_t i, double x) { return 10 * x + (i % 2 == 0 ? 5 : 0); };
    const auto tizedes = [](std::size_t i, double x) { return x / 10 + (i % 3 == 0 ? 0.05 : 0); };
    const auto allando = [](std::size_t, double) { return 5.0; };
    const auto egy_kivetellel = [](std::size_t i, double x) { return i == 4 ? x : 0.0; };
    EXPECT_EQ(BiroiOf(Panel(3, nulla), false), (Biroi{{Fajta::biro_oszlop, 4}}));
    EXPECT_EQ(BiroiOf(nullas_sorral, false), (Biroi{{Fajta::biro_oszlop, 4}}));
    EXPECT_EQ(BiroiOf(Panel(0, szazas), false), (Biroi{{Fajta::biro_oszlop, 1}}));
    EXPECT_EQ(BiroiOf(Panel(4, tizedes), false), (Biroi{{Fajta::biro_oszlop, 5}}));
    EXPECT_TRUE(BiroiOf(Panel(2, allando), false).empty());
    const Biroi egy = BiroiOf(Panel(1, egy_kivetellel), false);
    EXPECT_TRUE(std::none_of(egy.begin(), egy.end(), [](const std::pair<Fajta, std::size_t>& f) {
        return f.first == Fajta::biro_oszlop;
    }));
}

// Under --judges, a judge above the others on every line, or by turns far above and far below
// them, gets a note; a panel that agrees gets none.
TEST(Jegyzetek, NoteAJudgeApartFromThePanelBeyondChance)
{
    const auto felette = [](std::size_t, double x) { return x + 1.25; };
    const auto szeszelyes = [](std::size_t i, double x) { return x + (i % 2 == 0 ? 1.5 : -1.5); };
    const auto egyetert = [](std::size_t, double x) { return x; };
    EXPECT_EQ(BiroiOf(Panel(3, felette), true), (Biroi{{Fajta::biro_szint, 4}}));
    EXPECT_EQ(BiroiOf(Panel(1, szeszelyes), true), (Biroi{{Fajta::biro_szoras, 2}}));
    EXPECT_TRUE(BiroiOf(Panel(2, egyetert), true).empty());
    EXPECT_TRUE(BiroiOf(Panel(3, felette), false).empty()); // notes only when asked
}

} // namespace

} // namespace ellenor
