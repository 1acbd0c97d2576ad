/*
 * Checks how the mark table is read from a file and how the listings write it, comparing exact
 * text and exact floats. Reading tests write bytes into a temporary directory, load them and
 * compare the rows and whatever reached the streams. Listing tests capture std::cout, and one
 * replaces its buffer to see when flushes happen. The last test takes the standard stream's own
 * formatting as its reference, over a large set of floats.
 */
#include "inputoutput.h"

#include "helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Table = std::vector<std::vector<float>>;

// One input file as raw bytes with the rows it must yield; what names the case in a failure
// message.
struct ReadCase {
    const char* what;
    std::string bytes;
    Table rows;
};

TEST(AdatokFajlbol, ReadsLeadingNumbersOfEachLineUpToTheFirstEmptyLine)
{
    // In "1.2.3" the first number stops at the second point and .3 follows without a blank, while
    // in "7,5 8" the comma drops the rest of the line, leaving 7 alone. The byte-order mark is a
    // separate literal because a hex escape takes in every hex digit after it, so a 7 straight
    // behind \xBF would join the escape.
    const ReadCase cases[] = {
        {"one row", "7.5 8 9 8.5\n", {{7.5f, 8, 9, 8.5f}}},
        {"rows of different lengths", "1 2 3\n4\n5 6\n", {{1, 2, 3}, {4}, {5, 6}}},
        {"leading and trailing blanks", " \t 7  8\t9 \n", {{7, 8, 9}}},
        {"sign and exponent", "+4 -2.5 1e3 .5 5.\n", {{4, -2.5f, 1000, 0.5f, 5}}},
        {"comma ends the row", "8, 9, 10\n7,5 8\n", {{8}, {7}}},
        {"word ends the row", "5 6 x 7\n", {{5, 6}}},
        {"second point starts a number", "1.2.3\n", {{1.2f, 0.3f}}},
        {"out of float range ends the row", "5 1e39 6\n", {{5}}},
        {"blank line is a row without marks", "   \n7\n", {{}, {7}}},
        {"text line is a row without marks", "abc 1\n7\n", {{}, {7}}},
        {"empty line ends the table", "1\n\n2\n", {{1}}},
        {"last line without line feed", "1\n2 3", {{1}, {2, 3}}},
        {"empty file", "", {}},
        {"empty first line", "\n1\n", {}},
        {"CR LF line ends", "1 2\r\n3\r\n", {{1, 2}, {3}}},
        {"CR LF empty line ends the table", "1\r\n\r\n2\r\n", {{1}}},
        {"only one CR is a line end", "1\r\r\n2\n", {{1}, {2}}},
        {"byte-order mark at the start",
         "\xEF\xBB\xBF"
         "7 8\n9\n",
         {{7, 8}, {9}}},
        {"byte-order mark then empty line", "\xEF\xBB\xBF\n1\n", {}},
        {"byte-order mark later is text",
         "1\n\xEF\xBB\xBF"
         "2\n",
         {{1}, {}}},
    };
    for (const ReadCase& c : cases) {
        TempDir dir;
        Table t;
        CapturedStreams streams;
        EXPECT_TRUE(AdatokFajlbol(dir.Write("t2.txt", c.bytes), t)) << c.what;
        EXPECT_EQ(t, c.rows) << c.what;
        EXPECT_EQ(streams.out() + streams.err(), "") << c.what;
    }
}

TEST(AdatokFajlbol, AppendsAfterRowsAlreadyInTheTable)
{
    TempDir dir;
    Table t{{1, 2, 3}};
    EXPECT_TRUE(AdatokFajlbol(dir.Write("t2.txt", "4 5\n"), t));
    EXPECT_EQ(t, (Table{{1, 2, 3}, {4, 5}}));
}

TEST(AdatokFajlbol, ReportsAFileThatCannotBeOpenedOrRead)
{
    TempDir dir;
    // On Linux a directory can be opened for reading but not read, so it reaches a later failure
    // than the missing name does. Both must leave the table's existing row untouched.
    const std::string missing = (dir.path() / "nincs.txt").string();
    const std::string directory = dir.path().string();
    for (const std::string& fname : {missing, directory}) {
        Table t{{1, 2, 3}};
        CapturedStreams streams;
        EXPECT_FALSE(AdatokFajlbol(fname, t)) << fname;
        EXPECT_EQ(t, (Table{{1, 2, 3}})) << fname;
        EXPECT_EQ(streams.err(), "Hibas fajlnev!\n") << fname;
        EXPECT_EQ(streams.out(), "") << fname;
    }
}

// Takes the table by value, so that a braced list can be passed and MatrixLista still gets a named
// object.
std::string ScoreTableOf(Table t)
{
    CapturedStreams streams;
    MatrixLista(t);
    return streams.out();
}

TEST(MatrixLista, WritesScoreColonTabThenTheMarks)
{
    // The first row loses 7.5 and 9, leaving (8 + 8.5) / 2 = 8.25; the second loses 7 and 9,
    // leaving 24.5 / 3, cut to six digits.
    EXPECT_EQ(ScoreTableOf({{7.5f, 8, 9, 8.5f}, {8, 8.5f, 7, 9, 8}, {6, 9.5f, 8.5f, 8}}),
              "8.25:\t7.5\t8\t9\t8.5\n"
              "8.16667:\t8\t8.5\t7\t9\t8\n"
              "8.25:\t6\t9.5\t8.5\t8\n");
    EXPECT_EQ(ScoreTableOf({}), "");
}

TEST(MatrixLista, ShortRowsShowNanAndStillEndTheirLine)
{
    EXPECT_EQ(ScoreTableOf({{}, {7}, {7, 8}, {1, 2, 3}}),
              "nan:\t\nnan:\t7\nnan:\t7\t8\n2:\t1\t2\t3\n");
}

TEST(ValosvektorLista, WritesSixSignificantDigitsWithoutTrailingZeros)
{
    // 1e-40f is subnormal and holds too few bits for six exact digits, hence 9.99995e-41. An
    // exponent appears from 1e+06 up and below 0.0001.
    std::vector<float> v{6.0f,    9.25f, 8.123456f, 100000, 1e6f,  123456789.0f,
                         0.0001f, 1e-5f, -0.0f,     -2.5f,  3e38f, 1e-40f};
    CapturedStreams streams;
    ValosvektorLista(v);
    EXPECT_EQ(streams.out(), "6\t9.25\t8.12346\t100000\t1e+06\t1.23457e+08\t"
                             "0.0001\t1e-05\t-0\t-2.5\t3e+38\t9.99995e-41\n");
}

TEST(EgeszvektorLista, WritesTabSeparatedIntegersOnOneLine)
{
    std::vector<int> v{0, 2, 10, 123456};
    CapturedStreams streams;
    EgeszvektorLista(v);
    EXPECT_EQ(streams.out(), "0\t2\t10\t123456\n");
}

TEST(Listings, EmptyListsWriteNothingAtAll)
{
    std::vector<float> marks;
    std::vector<int> winners;
    CapturedStreams streams;
    ValosvektorLista(marks);
    EgeszvektorLista(winners);
    EXPECT_EQ(streams.out(), "");
}

// Records what had been written each time the stream was flushed.
class FlushLog : public std::stringbuf {
  public:
    // Each entry holds the whole text since the start, not just the newest line, because str()
    // returns the full buffer.
    std::vector<std::string> flushed;

  protected:
    // Runs when the stream is flushed; returning 0 reports success, whereas -1 would set the
    // stream's badbit.
    int sync() override
    {
        flushed.push_back(str());
        return 0;
    }
};

TEST(Listings, FlushEveryLineTheyEnd)
{
    FlushLog log;
    std::streambuf* old = std::cout.rdbuf(&log);
    Table t{{1, 2, 3}, {}};
    std::vector<int> v{0};
    MatrixLista(t);
    EgeszvektorLista(v);
    // Restored before the check and before log goes out of scope, so std::cout never keeps a
    // pointer to a destroyed buffer.
    std::cout.rdbuf(old);
    EXPECT_EQ(log.flushed, (std::vector<std::string>{"2:\t1\t2\t3\n", "2:\t1\t2\t3\nnan:\t\n",
                                                     "2:\t1\t2\t3\nnan:\t\n0\n"}));
}

// The text of every listed number must stay what the stream defaults write, however the
// listings format it: general notation, six significant digits.
TEST(ValosvektorLista, WritesEveryFloatAsTheStreamDefaultsDo)
{
    std::vector<float> v;
    std::uint32_t bits = 12345;
    for (int k = 0; k < 200000; k++) {
        bits = bits * 1664525u + 1013904223u; // any bit pattern, NaN and infinity included
        float x;
        std::memcpy(&x, &bits, sizeof x);
        // NaNs are replaced by a single quiet NaN, since a C library may write a NaN's sign, as in
        // "-nan".
        v.push_back(std::isnan(x) ? std::numeric_limits<float>::quiet_NaN() : x);
    }
    // For instance, 1234565 lies midway between 1.23456e+06 and 1.23457e+06.
    for (int k = 1234560; k < 1234570; k++) {
        v.push_back(static_cast<float>(k)); // exact halfway cases at the sixth digit
    }
    // Dividing by 32 is exact in binary, so these values, from -1100 to 1100, carry no rounding
    // error.
    for (int k = -35200; k <= 35200; k++) {
        v.push_back(static_cast<float>(k) / 32); // short decimals like marks: 7.5, 9.25, 0.03125
    }
    // Steps of 37 reach 999925, then steps of 1 cross the change from 999999 to 1e+06.
    for (int k = 0; k <= 1000100; k += k < 999900 ? 37 : 1) {
        v.push_back(static_cast<float>(k)); // whole numbers on both sides of six digits
    }
    for (int k = 1; k < 100000; k += 7) {
        v.push_back(static_cast<float>(k) / 100); // decimals a float holds only approximately
        v.push_back(static_cast<float>(k) + 0.5f);
    }
    // Includes the smallest subnormal, the smallest normal and the largest float, and 999999.5,
    // where rounding to six digits carries into a new power of ten.
    for (float x : {0.0f, -0.0f, 0.5f, 1e-45f, 1.17549435e-38f, 3.40282347e38f, 999999.5f,
                    9999995.0f, 0.000123456789f, 1e-5f, 1e-4f, 100000.0f, 999999.0f, 1e6f}) {
        v.push_back(x);
        v.push_back(-x);
    }
    // A fresh stream has the default precision and notation, whatever state std::cout is in.
    std::ostringstream expected;
    for (std::size_t j = 0; j < v.size(); j++) {
        expected << (j ? "\t" : "") << v[j];
    }
    expected << '\n';
    CapturedStreams streams;
    ValosvektorLista(v);
    EXPECT_EQ(streams.out(), expected.str());
}

} // namespace
