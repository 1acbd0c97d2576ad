/*
 * Checks how rows of marks are scored by Pontszam and how the best rows are collected by Feladat.
 * ScoreOf and WinnersOf wrap those calls so that a test can pass plain rows or tables. Expected
 * results come either from tables worked by hand or, for generated rows, from IsExactScore. Where
 * the sign of zero or the last bit matters, scores are compared as bit patterns. The generators
 * have fixed seeds, so they yield the same numbers on each run.
 */
#include "pontozas/todo.h"

#include "exact.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using Table = std::vector<std::vector<float>>;

// Pontszam takes a row index and a table, so the row goes in as row 0 of a table of one.
float ScoreOf(std::vector<float> row)
{
    Table t{row};
    return Pontszam(0, t);
}

// Feladat reports through its second argument; a fresh vector for each call keeps one case from
// leaking into the next.
std::vector<int> WinnersOf(Table t)
{
    std::vector<int> v;
    Feladat(t, v);
    return v;
}

struct ScoreCase {
    std::vector<float> row;
    float score;
};

TEST(Pontszam, DropsOneLowestAndOneHighest)
{
    // In the second case 7 and 9 go, and 8 + 8.5 + 8 = 24.5 is shared by the three marks left.
    const ScoreCase cases[] = {
        {{7.5f, 8, 9, 8.5f}, 8.25f},
        {{8, 8.5f, 7, 9, 8}, 24.5f / 3},
        {{6, 9.5f, 8.5f, 8}, 8.25f},
        {{5, 5, 5, 5}, 5}, // only one of the equal extremes goes at each end
        {{10, 0, 5}, 5},   // three marks leave the middle one
        {{3, 2, 1}, 2},    // extremes are found wherever they stand
        {{-4, -1, -2, -3}, -2.5f},
    };
    for (const ScoreCase& c : cases) {
        EXPECT_EQ(ScoreOf(c.row), c.score) << "row of " << c.row.size() << " marks";
    }
}

// Comparing bits tells +0 from -0, which == calls equal.
std::uint32_t Bits(float x)
{
    std::uint32_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

TEST(Pontszam, IsTheExactMeanOfTheMarksAsWrittenRoundedOnce)
{
    // A mark counts as its decimal, not as the float's binary value. {8.1, 8.3, 9, 0, 10} and
    // {8.2, 8.2, 9, 0, 10} both keep a sum of 25.4, so they must give the same bits. The float
    // nearest 67108900 is 67108896; summing the floats themselves would give 96 / 2 = 48 instead
    // of 50.
    const ScoreCase cases[] = {
        {{9.1f, 9.3f, 9.4f, 9.6f, 9.7f}, 9.43333333f},
        {{9.1f, 9.3f, 9.7f, 9.6f, 9.4f}, 9.43333333f},
        {{9.7f, 9.6f, 9.4f, 9.3f, 9.1f}, 9.43333333f},
        {{8.1f, 8.2f, 8.3f}, 8.2f},
        {{8.1f, 8.3f, 9, 0, 10}, 8.46666667f},
        {{8.2f, 8.2f, 9, 0, 10}, 8.46666667f},
        {{100000000, 1, 3}, 3},      // single precision lost the 3 in the sum
        {{16777216, 1, 1, 1, 1}, 1}, // and these ones
        {{0.0001f, 0.00001f, 123456}, 0.0001f},
        {{3.4028235e38f, 3.4028235e38f, 3.4028235e38f}, 3.4028235e38f}, // never infinite
        {{-3.4028235e38f, -3.4028235e38f, -3.4028235e38f}, -3.4028235e38f},
        {{1e-45f, 1e-45f, 1e-45f}, 1e-45f}, // the decimal 1e-45 rounds to the smallest float
        {{-0.0f, -0.0f, -0.0f}, 0},         // an exact zero is +0
        {{1, 2, 3}, 2},
        {{1, 2.0000003f, 3}, 2.0000002f}, // written with more digits than six: the float's own
        {{8.123456789f, 0, 10}, 8.123457f},
        {{1e-6f, 0, 1}, 1e-6f},
        {{1.1e-45f, 0, 0, 0, 1e-44f}, 0}, // the mean is below half the smallest float
        {{-1e-45f, 0, -1, 1}, 0},         // and so is this one: +0 all the same
        // Six digits count as written also where the float is an integer that differs.
        {{-1e9f, 67108900.0f, -67108800.0f, 1e9f}, 50},
        {{98765400000.0f, -98765300000.0f, -1e12f, 1e12f}, 50000},
    };
    for (const ScoreCase& c : cases) {
        EXPECT_EQ(Bits(ScoreOf(c.row)), Bits(c.score))
            << "row of " << c.row.size() << " marks starting " << c.row[0] << ": "
            << ScoreOf(c.row);
    }
}

TEST(Pontszam, SumsRowsTooLongForSixtyFourBitsExactly)
{
    // Billionths of these marks would overflow 64 bits in the sum.
    std::vector<float> row(10000, 1000000.5f);
    // This is the lowest mark, so it is dropped with one of the equal ones; 9999 marks of
    // 1000000.5 remain and their mean is that mark.
    row.push_back(0.0000001f);
    EXPECT_EQ(ScoreOf(row), 1000000.5f);
}

// A row of n marks drawn by mark(generator), and its score checked against exact arithmetic.
template <typename Mark> void CheckGeneratedRows(const char* what, Mark mark)
{
    // Seeding inside the call makes the rows of one kind independent of which kinds ran before it.
    std::mt19937_64 generator(20261220);
    for (int r = 0; r < 4000; r++) {
        // 3 to 12 marks: shorter rows have no score to check.
        std::vector<float> row(3 + generator() % 10);
        for (float& x : row) {
            x = mark(generator);
        }
        std::string why;
        const float score = ScoreOf(row);
        if (!IsExactScore(row, score, why)) {
            std::string marks;
            for (float x : row) {
                marks += " " + std::to_string(x);
            }
            ADD_FAILURE() << what << ": row" << marks << ", score " << score << ", " << why;
            // One bad row is enough; going on could report thousands of failures with the same
            // cause.
            return;
        }
    }
}

// The inverse of Bits. Some patterns are infinities or NaNs, so a caller that needs a number must
// filter them.
float FromBits(std::uint32_t b)
{
    float x;
    std::memcpy(&x, &b, sizeof x);
    return x;
}

TEST(Pontszam, AgreesWithExactArithmeticOnGeneratedRows)
{
    // Marks from 0 to 10. The division rounds once, so each is the same float as the literal, such
    // as 8.1f.
    CheckGeneratedRows("tenths", [](std::mt19937_64& g) { return float(g() % 101) / 10; });
    CheckGeneratedRows("halves", [](std::mt19937_64& g) { return float(g() % 21) / 2; });
    CheckGeneratedRows("hundredths with signs",
                       [](std::mt19937_64& g) { return (float(g() % 200001) - 100000) / 100; });
    CheckGeneratedRows("six digits at any scale", [](std::mt19937_64& g) {
        const float digits = float(g() % 1000000);
        // The text looks like "123456.000000e-12". Exponents run from -12 to 12, which keeps
        // values inside the float range, where std::stof does not throw.
        return std::stof(std::to_string(digits) + "e" + std::to_string(int(g() % 25) - 12));
    });
    CheckGeneratedRows("any finite float", [](std::mt19937_64& g) {
        float x;
        // Draws again for infinities and NaNs, which are no marks.
        do {
            x = FromBits(static_cast<std::uint32_t>(g()));
        } while (!std::isfinite(x));
        return x;
    });
    CheckGeneratedRows("powers of two", [](std::mt19937_64& g) {
        // Exponents run from -149, the smallest subnormal, to 127, the largest power of two a
        // float holds.
        return std::ldexp(g() % 2 ? 1.0f : -1.0f, int(g() % 277) - 149);
    });
    // Past 16777216, which is 2^24, floats skip odd integers. Between 999999 and 1e6 six-digit
    // output changes to exponent form.
    const float edges[] = {std::numeric_limits<float>::max(),
                           std::numeric_limits<float>::min(),
                           std::numeric_limits<float>::denorm_min(),
                           0.0f,
                           -0.0f,
                           1,
                           16777216,
                           16777218,
                           1e8f,
                           0.1f,
                           999999,
                           1e6f,
                           9.5367432e-7f};
    CheckGeneratedRows("edges of the float range", [&](std::mt19937_64& g) {
        const float x = edges[g() % std::size(edges)];
        return g() % 2 ? x : -x;
    });
}

TEST(Pontszam, SameMarksInAnyOrderScoreTheSame)
{
    std::mt19937_64 generator(7);
    for (int r = 0; r < 1000; r++) {
        std::vector<float> row(3 + generator() % 8);
        for (float& x : row) {
            // Tenths from 8.0 to 10.0: most are not exact in binary, so a plain float sum could
            // change with the order of adding.
            x = float(80 + generator() % 21) / 10;
        }
        const float score = ScoreOf(row);
        std::shuffle(row.begin(), row.end(), generator);
        ASSERT_EQ(Bits(ScoreOf(row)), Bits(score));
    }
}

TEST(Pontszam, RowsOfFewerThanThreeMarksHaveNoScore)
{
    for (const std::vector<float>& row : Table{{}, {7}, {7, 8}}) {
        const float score = ScoreOf(row);
        // NaN is unequal even to itself, so EXPECT_EQ could not check this.
        EXPECT_TRUE(std::isnan(score)) << row.size() << " marks";
        EXPECT_FALSE(std::signbit(score)) << "a negative NaN would be written as -nan";
    }
}

// The winners are row indices from 0, compared as whole vectors, so their ascending order counts
// too.
struct WinnerCase {
    const char* what;
    Table t;
    std::vector<int> winners;
};

TEST(Feladat, CollectsEveryRowSharingTheBestScore)
{
    // The next float after 8.25, about 0.000001 higher. Six digits would show both as 8.25, yet
    // the rows must not tie.
    const float above = std::nextafter(8.25f, 9.0f);
    // In the worked example the rows score 8.25, about 8.17 and 8.25, so rows 0 and 2 win. In "new
    // best then its tie" the scores are 1, 2, 0, 2: row 0 must be forgotten once row 1 beats it.
    const WinnerCase cases[] = {
        {"worked example", {{7.5f, 8, 9, 8.5f}, {8, 8.5f, 7, 9, 8}, {6, 9.5f, 8.5f, 8}}, {0, 2}},
        {"one row", {{1, 2, 3}}, {0}},
        {"all equal", {{5, 5, 5}, {4, 5, 6}, {5, 5, 5, 5}}, {0, 1, 2}},
        {"best last drops earlier ties", {{5, 5, 5}, {5, 5, 5}, {7, 7, 7}}, {2}},
        {"new best then its tie", {{1, 1, 1}, {2, 2, 2}, {0, 0, 0}, {2, 2, 2}}, {1, 3}},
        {"one step above wins alone",
         {{8.25f, 8.25f, 8.25f, 8.25f}, {above, above, above, above}, {8.25f, 8.25f, 8.25f}},
         {1}},
        {"largest float wins", {{9, 9, 9}, {3e38f, 3e38f, 3e38f}}, {1}},
        {"same marks in another order tie",
         {{9.1f, 9.3f, 9.4f, 9.6f, 9.7f},
          {9.1f, 9.3f, 9.7f, 9.6f, 9.4f},
          {9.7f, 9.6f, 9.4f, 9.3f, 9.1f}},
         {0, 1, 2}},
        {"equal decimal means tie", {{8.1f, 8.2f, 8.3f}, {8.2f, 8.2f, 8.2f}}, {0, 1}},
        {"equal means of five tie", {{8.1f, 8.3f, 9, 0, 10}, {8.2f, 8.2f, 9, 0, 10}}, {0, 1}},
        {"lost in single precision ties", {{100000000, 1, 3}, {2, 3, 4}}, {0, 1}},
        {"beyond the sixth digit wins alone", {{1, 2, 3}, {1, 2.0000003f, 3}}, {1}},
    };
    for (const WinnerCase& c : cases) {
        EXPECT_EQ(WinnersOf(c.t), c.winners) << c.what;
    }
}

TEST(Feladat, RowsWithoutAScoreNeverWin)
{
    // Each comparison of order with NaN is false. If an unscored first row became the best so far,
    // no later score could beat it, so the first case puts such rows ahead of the winner.
    const WinnerCase cases[] = {
        {"unscored first row", {{}, {7}, {5, 5, 5}}, {2}},
        {"unscored rows between ties", {{}, {6, 6, 6}, {1}, {6, 6, 6}, {2, 3}}, {1, 3}},
        {"no row scored", {{}, {7}, {7, 8}}, {}},
        {"empty table", {}, {}},
    };
    for (const WinnerCase& c : cases) {
        EXPECT_EQ(WinnersOf(c.t), c.winners) << c.what;
    }
}

} // namespace
