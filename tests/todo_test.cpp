/*
 * Checks the score of a single row and the choice of the best rows of a table against answers
 * worked out by hand. ScoreOf and WinnersOf wrap the two calls under test, so that each case is
 * only data: a row with its score, or a table with the indexes of its winners, counted from 0 in
 * ascending order. Scores are compared for exact equality, with no tolerance, as a difference in
 * the last bit decides a tie.
 */
#include "todo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Table = std::vector<std::vector<float>>;

float ScoreOf(std::vector<float> row)
{
    Table t{row};
    return Pontszam(0, t);
}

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

TEST(Pontszam, SumsInSinglePrecisionAndRoundsTheNumeratorOnce)
{
    // Single-precision sum: 1 + 33554430 rounds to 33554432, + 3 to 33554436. Taking 1 and
    // 33554430 out in double gives 5; rounding after each subtraction would give 6.
    EXPECT_EQ(ScoreOf({1, 33554430, 3}), 5);
    // 2^24 + 1 is not a float, so the three ones vanish from the sum.
    EXPECT_EQ(ScoreOf({16777216, 1, 1, 1, 0}), 0);
}

TEST(Pontszam, SumBeyondTheFloatRangeIsInfinite)
{
    // Each mark fits in a float, but two of them already add up to 6e38, beyond the largest float
    // of about 3.4e38, so the score is infinite although the middle mark is 3e38.
    EXPECT_EQ(ScoreOf({3e38f, 3e38f, 3e38f}), INFINITY);
    EXPECT_EQ(ScoreOf({-3e38f, -3e38f, -3e38f}), -INFINITY);
}

TEST(Pontszam, RowsOfFewerThanThreeMarksHaveNoScore)
{
    for (const std::vector<float>& row : Table{{}, {7}, {7, 8}}) {
        const float score = ScoreOf(row);
        EXPECT_TRUE(std::isnan(score)) << row.size() << " marks";
        EXPECT_FALSE(std::signbit(score)) << "a negative NaN would be written as -nan";
    }
}

struct WinnerCase {
    const char* what;
    Table t;
    std::vector<int> winners;
};

TEST(Feladat, CollectsEveryRowSharingTheBestScore)
{
    // The next float after 8.25: a comparison with a tolerance would take the rows for a tie and
    // fail the case that expects row 1 alone.
    const float above = std::nextafter(8.25f, 9.0f);
    const WinnerCase cases[] = {
        {"worked example", {{7.5f, 8, 9, 8.5f}, {8, 8.5f, 7, 9, 8}, {6, 9.5f, 8.5f, 8}}, {0, 2}},
        {"one row", {{1, 2, 3}}, {0}},
        {"all equal", {{5, 5, 5}, {4, 5, 6}, {5, 5, 5, 5}}, {0, 1, 2}},
        {"best last drops earlier ties", {{5, 5, 5}, {5, 5, 5}, {7, 7, 7}}, {2}},
        {"new best then its tie", {{1, 1, 1}, {2, 2, 2}, {0, 0, 0}, {2, 2, 2}}, {1, 3}},
        {"one step above wins alone",
         {{8.25f, 8.25f, 8.25f, 8.25f}, {above, above, above, above}, {8.25f, 8.25f, 8.25f}},
         {1}},
        {"infinite score wins", {{9, 9, 9}, {3e38f, 3e38f, 3e38f}}, {1}},
    };
    for (const WinnerCase& c : cases) {
        EXPECT_EQ(WinnersOf(c.t), c.winners) << c.what;
    }
}

TEST(Feladat, RowsWithoutAScoreNeverWin)
{
    // Guards against taking row 0 as the first best without a look at its score: no number is
    // greater than a NaN, so such a best would never be beaten.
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
