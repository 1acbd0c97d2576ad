/*
 * Checks exact fractions: made from decimals or from means of marks, then added, multiplied,
 * compared, rounded and written as text. Tizedestort(82, 1) stands for 82 / 10, that is 8.2.
 * Results are judged by Hasonlit, where 0 means equal, or by their text. Jegyekkel takes a number
 * of significant digits, while Tizedesekkel takes a number of decimals.
 */
#include "szamok/atlag.h"
#include "szamok/tort.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// The tests of a layer stand in its namespace.
namespace szamok {

namespace {

// The exact mean of marks, as a part's score is.
Tort Atlaga(const std::vector<float>& pontok)
{
    // No extremes are dropped here. The size is the divisor, so a row needs at least one mark.
    return Hanyadosa(Osszegezve(pontok), pontok.size());
}

TEST(Tort, MeansOfMarksAreExactWhereFloatsAreNot)
{
    // 8.1 + 8.2 + 8.3 is not 24.6 in floats, and a third of 8 + 8 + 8.5 is no decimal at all.
    EXPECT_EQ(Hasonlit(Atlaga({8.1f, 8.2f, 8.3f}), Tizedestort(82, 1)), 0);
    EXPECT_EQ(Jegyekkel(Atlaga({8.0f, 8.0f, 8.5f}), 6), "8.16667");
    // Twelve digits are more than a float holds, so they show that the fraction was not rounded to
    // one on the way.
    EXPECT_EQ(Jegyekkel(Atlaga({8.0f, 8.0f, 8.5f}), 12), "8.16666666667");
    EXPECT_EQ(Jegyekkel(Atlaga({-1.0f, -2.0f}), 6), "-1.5");
    EXPECT_EQ(Jegyekkel(Atlaga({1.5f, -1.5f}), 6), "0");
    // The ends of the float range, held whole: no width limits a total.
    EXPECT_EQ(Jegyekkel(Atlaga({3.4e38f, 3.4e38f, 3.4e38f}), 6), "3.4e+38");
    // The product is far above the largest float, about 3.4e38.
    EXPECT_EQ(Jegyekkel(Szorzat(Atlaga({3.4e38f}), Atlaga({3.4e38f})), 6), "1.156e+77");
    EXPECT_EQ(Jegyekkel(Atlaga({1e-45f}), 6), "1e-45");
    // Ten digits fit within the twelve asked for, so no exponent appears.
    EXPECT_EQ(Jegyekkel(Tizedestort(1000000001, 0), 12), "1000000001");
}

TEST(Tort, SumsAndProductsCompareExactly)
{
    // A third and two thirds are one, to the last digit; 0.1 + 0.2 is 0.3.
    const Tort harmad = Atlaga({0.0f, 0.0f, 1.0f});
    const Tort ket_harmad = Osszeg(harmad, harmad);
    EXPECT_EQ(Hasonlit(Osszeg(harmad, ket_harmad), Tizedestort(1, 0)), 0);
    EXPECT_EQ(Hasonlit(Osszeg(Tizedestort(1, 1), Tizedestort(2, 1)), Tizedestort(3, 1)), 0);
    // Two thirds is less than 0.6666667 by about 3e-8; as floats the two would be equal.
    EXPECT_EQ(Hasonlit(ket_harmad, Tizedestort(6666667, 7)), -1);
    EXPECT_EQ(Hasonlit(Tizedestort(-3, 0), Tizedestort(-2, 0)), -1);
    EXPECT_EQ(Hasonlit(Osszeg(Tizedestort(-5, 1), Tizedestort(2, 1)), Tizedestort(-3, 1)), 0);
    // A figure-skating factor: 8.25 * 1.6 is 13.2.
    EXPECT_EQ(Jegyekkel(Szorzat(Tizedestort(825, 2), Tizedestort(16, 1)), 6), "13.2");
    EXPECT_EQ(Jegyekkel(Szorzat(Tizedestort(-2, 0), Tizedestort(3, 0)), 6), "-6");
}

TEST(Tort, RoundsHalvesAwayFromZero)
{
    struct Eset {
        std::int64_t egesz;
        int tizedesek;
        int kerekites;
        const char* vart;
    };
    // The first number is divided by ten to the power of the second: 8125 and 3 give 8.125, which
    // becomes 8.13 at two decimals. The last case carries through every digit, from 0.999995 to 1.
    const std::vector<Eset> esetek = {
        {8125, 3, 2, "8.13"}, {8124, 3, 2, "8.12"},     {-8125, 3, 2, "-8.13"},
        {7005, 3, 2, "7.01"}, {123455, 5, 4, "1.2346"}, {5, 1, 0, "1"},
        {-5, 1, 0, "-1"},     {4, 1, 0, "0"},           {999995, 6, 5, "1"},
    };
    for (const Eset& e : esetek) {
        // Twelve digits exceed what these results need, so the writing does not round a second
        // time.
        EXPECT_EQ(Jegyekkel(Kerekitve(Tizedestort(e.egesz, e.tizedesek), e.kerekites), 12), e.vart)
            << e.egesz << "e-" << e.tizedesek;
    }
    // The exact mean 7.005 rounds up; the float nearest to it, 7.00499..., would round down.
    EXPECT_EQ(Jegyekkel(Kerekitve(Atlaga({7.0f, 7.01f}), 2), 6), "7.01");
}

TEST(Tort, WritesSixDigitsAsTheScorerDoes)
{
    struct Eset {
        std::int64_t egesz;
        int tizedesek;
        const char* vart;
    };
    // The form is chosen after rounding: 999999.5 becomes 1000000, which has seven digits, and so
    // is written 1e+06. Small values change to an exponent between 0.0001 and 0.00001.
    const std::vector<Eset> esetek = {
        {825, 2, "8.25"},      {1234565, 5, "12.3457"},        {999999, 0, "999999"},
        {9999995, 1, "1e+06"}, {1234567, 0, "1.23457e+06"},    {1, 4, "0.0001"},
        {1, 5, "1e-05"},       {123456789, 13, "1.23457e-05"}, {100, 0, "100"},
        {-25, 1, "-2.5"},
    };
    for (const Eset& e : esetek) {
        EXPECT_EQ(Jegyekkel(Tizedestort(e.egesz, e.tizedesek), 6), e.vart)
            << e.egesz << "e-" << e.tizedesek;
    }
}

TEST(Tort, MillionthsGiveTheMeanThatTheWideSumGives)
{
    const std::vector<std::vector<float>> rows = {{8.25f, 7.5f}, {-1.5f, 0.0f, 9.999999f}, {0.0f}};
    for (const std::vector<float>& row : rows) {
        std::int64_t millionths = 0;
        ASSERT_TRUE(MilliomodOsszeg(row, millionths));
        // For the first row the sum is 15750000 millionths, so the mean is 15.75 / 2 = 7.875.
        const Tort quick = Hanyadosa(millionths, 6, row.size());
        EXPECT_EQ(Hasonlit(quick, Atlaga(row)), 0) << Jegyekkel(quick, 12);
        EXPECT_EQ(quick.negativ, Atlaga(row).negativ);
    }
    std::int64_t unused = 0;
    // The mark is not a whole number of millionths, so the sum must be refused.
    EXPECT_FALSE(MilliomodOsszeg({7.1234567f}, unused));
}

TEST(Tort, WritesEveryDecimalAsASportsResultsDo)
{
    EXPECT_EQ(Tizedesekkel(Tizedestort(125, 1), 2), "12.50");
    EXPECT_EQ(Tizedesekkel(Tizedestort(-25, 2), 2), "-0.25");
    // -0.004 rounds to zero, which must lose its minus sign.
    EXPECT_EQ(Tizedesekkel(Tizedestort(-4, 3), 2), "0.00");
    EXPECT_EQ(Tizedesekkel(Tizedestort(5, 3), 2), "0.01");
    EXPECT_EQ(Tizedesekkel(Tizedestort(15, 1), 0), "2");
    EXPECT_EQ(Tizedesekkel(Atlaga({8.0f, 8.0f, 8.5f}), 3), "8.167");
    // A default Tort is zero, and the decimals asked for are still written.
    EXPECT_EQ(Tizedesekkel(Tort{}, 1), "0.0");
}

} // namespace

} // namespace szamok
