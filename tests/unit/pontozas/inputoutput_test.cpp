#include "pontozas/inputoutput.h"

#include "exact.h"
#include "helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using Table = std::vector<std::vector<float>>;

struct ReadCase {
    const char* what;
    std::string bytes;
    Table rows;
};

TEST(AdatokFajlbol, ReadsLeadingNumbersOfEachLineUpToTheFirstEmptyLine)
{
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

// Rows as bit patterns, so that -0 differs from 0 and a NaN from everything.
std::vector<std::vector<std::uint32_t>> Bits(const Table& t)
{
    std::vector<std::vector<std::uint32_t>> bits;
    for (const std::vector<float>& row : t) {
        bits.emplace_back();
        for (float x : row) {
            std::uint32_t b;
            std::memcpy(&b, &x, sizeof b);
            bits.back().push_back(b);
        }
    }
    return bits;
}

// Reads bytes as a mark file and returns its rows.
Table RowsOf(const std::string& bytes)
{
    TempDir dir;
    Table t;
    EXPECT_TRUE(AdatokFajlbol(dir.Write("t2.txt", bytes), t));
    return t;
}

TEST(AdatokFajlbol, TakesEachMarkAsTheLongestPrefixOfTheMarkShape)
{
    const ReadCase cases[] = {
        {"whitespace between marks", "1\t2\v3\f4\r5 \t6\n", {{1, 2, 3, 4, 5, 6}}},
        {"NUL is not whitespace", "1\0 2\n"s, {{1}}},
        {"high bytes are not whitespace", "1\xA0 2 \xC2\xA0 3\n", {{1}}},
        {"point forms", ".5 5. -.5 +5 5.e3 .5E-1 5e+0\n", {{0.5f, 5, -0.5f, 5, 5000, 0.05f, 5}}},
        {"a sign starts the next mark", "5-3+2\n", {{5, -3, 2}}},
        {"a second point starts the next mark", "1.2.3\n", {{1.2f, 0.3f}}},
        {"a second exponent ends the row", "1e5e3 1\n", {{100000}}},
        {"a point after the exponent starts a mark", "1e5.5\n", {{100000, 0.5f}}},
        {"hexadecimal is a zero and text", "0x10 3\n0x1p3\n", {{0}, {0}}},
        {"text after an exponent ends the row", "1e0x 1\n", {{1}}},
        {"leading zeros", "00012 -007.50 000\n", {{12, -7.5f, 0}}},
        {"no mark starts here",
         "5 . 6\n5 - 6\n5 + 6\n5 e5\n5 .e5\n5 -.e5\n",
         {{5}, {5}, {5}, {5}, {5}, {5}}},
        {"words are not marks", "5 inf 6\n5 nan\n5 infinity\n5 x\n", {{5}, {5}, {5}, {5}}},
        {"an exponent without digits ends the row and its mark",
         "3 1e 2\n3 1e+ 2\n3 8.5e\n3 1E-\n",
         {{3}, {3}, {3}, {3}}},
        {"a sign after an exponent sign", "3 1e+-5\n", {{3}}},
        {"beyond the float range", "5 1e39 6\n5 -1e39\n5 3.4028236e38\n", {{5}, {5}, {5}}},
        {"largest float", "3.4028235e38 -3.4028235e38\n", {{3.4028235e38f, -3.4028235e38f}}},
        {"below the smallest float", "1e-50 -1e-50 0e999999 -0\n", {{0.0f, -0.0f, 0.0f, -0.0f}}},
    };
    for (const ReadCase& c : cases) {
        EXPECT_EQ(Bits(RowsOf(c.bytes)), Bits(c.rows)) << c.what;
    }
}

TEST(AdatokFajlbol, ConvertsEachMarkToTheNearestFloat)
{
    struct ValueCase {
        const char* text;
        float value;
    };
    // The compiler converts each literal correctly rounded, so it is the reference.
    const ValueCase cases[] = {
        {"0.1", 0.1f},
        {"8.123456", 8.123456f},
        {"9.1234567", 9.1234567f},
        {"16777217", 16777217.0f}, // halfway: to the even 16777216
        {"16777219", 16777219.0f}, // halfway: to the even 16777220
        {"1e10", 1e10f},
        {"1e-10", 1e-10f},
        {"12345678e-17", 12345678e-17f},
        {"123456789012345678901234567890", 123456789012345678901234567890.0f},
        {"0.000000000000000000000000000000000000000000000000000000000000000001e66", 1.0f},
        {"340282346638528859811704183484516925440", 3.40282347e38f},
        {"340282356779733661637539395458142568447", 3.40282347e38f}, // just below halfway to 2^128
        {"1.17549435e-38", 1.17549435e-38f},
        {"1.4e-45", 1.4e-45f},
        {"7.0064923216240862e-46", 1.4e-45f}, // just above half the smallest subnormal
        {"7.00649232162408535461864791644958065640130970938257885878534141944895541342930300743319"
         "094181060791015625E-46",
         0.0f}, // exactly half the smallest subnormal: to the even 0
        {"-2.5e-45", -2.5e-45f},
    };
    for (const ValueCase& c : cases) {
        EXPECT_EQ(Bits(RowsOf(std::string(c.text) + "\n")), Bits({{c.value}})) << c.text;
    }
    // Exactly halfway between the largest float and 2^128, ties to even round to infinity.
    EXPECT_EQ(RowsOf("1 340282356779733661637539395458142568448\n"), (Table{{1}}));
}

TEST(AdatokFajlbol, ReadsMarksOfAnyLengthAndExponentInLinearTime)
{
    const std::string zeros(20000, '0');
    const std::string digits(150, '0');
    struct LongCase {
        std::string text;
        Table rows;
    };
    const LongCase cases[] = {
        {"1" + zeros + "e-20000", {{1}}},
        {"0." + zeros + "1e20001", {{1}}},
        {"123" + zeros + ".5e-20002", {{1.23f}}},
        {"0." + zeros, {{0}}},
        {"1e-99999999999999999999", {{0}}},
        {"-1e-99999999999999999999", {{-0.0f}}},
        {"0e99999999999999999999", {{0}}},
        {"1e99999999999999999999 2", {{}}}, // beyond the float range: the row ends
        {"1e2147483648 2", {{}}},
        {"1e-2147483649", {{0}}},
        {"16777217." + digits + "1", {{16777218}}}, // a digit past 150 decides the halfway case
        {"16777217." + digits + "0", {{16777216}}},
        {"340282356779733661637539395458142568447" + std::string(150, '9') + "e-150 2",
         {{3.40282347e38f, 2}}}, // just below halfway from the largest float to 2^128
        {"340282356779733661637539395458142568448" + std::string(149, '0') + "1e-150 2", {{}}},
    };
    for (const LongCase& c : cases) {
        EXPECT_EQ(Bits(RowsOf(c.text + "\n")), Bits(c.rows)) << c.text.substr(0, 40);
    }
    // A mark of ten million digits takes no longer than reading them.
    EXPECT_EQ(RowsOf(std::string(10000000, '3') + "e-9999999\n"), (Table{{3.33333333f}}));
}

// A decimal of up to 300 digits with a point anywhere and an exponent up to 400 in size, or
// one at a halfway point between two floats, or a digit past its 130th away from it.
std::string DecimalToken(std::mt19937_64& gen)
{
    std::string text = gen() % 2 ? "-" : "";
    if (gen() % 3 == 0) {
        const std::uint32_t b = static_cast<std::uint32_t>(gen()) & 0x7F7FFFFFu;
        float x;
        std::memcpy(&x, &b, sizeof x);
        const std::string tail =
            gen() % 3 == 0 ? "" : std::string(130, '0') + (gen() % 2 ? "1" : "");
        const std::string half = HalfwayAbove(x);
        const std::size_t e = half.find('e');
        return text + half.substr(0, e) + tail + half.substr(e);
    }
    const std::size_t n = 1 + gen() % 300;
    for (std::size_t k = 0; k < n; k++) {
        text += static_cast<char>('0' + gen() % 10);
    }
    text.insert(text.size() - gen() % (n + 1), ".");
    return text + "e" + std::to_string(static_cast<int>(gen() % 801) - 400);
}

TEST(AdatokFajlbol, ReadsEachMarkAsExactArithmeticRoundsIt)
{
    std::mt19937_64 gen(15);
    std::vector<std::string> tokens;
    std::string bytes;
    for (int k = 0; k < 5000; k++) {
        tokens.push_back(DecimalToken(gen));
        bytes += tokens.back() + "\n";
    }
    const Table t = RowsOf(bytes);
    ASSERT_EQ(t.size(), tokens.size());
    for (std::size_t k = 0; k < tokens.size(); k++) {
        const float x = t[k].empty() ? INFINITY : t[k][0]; // beyond the range, the row ends
        std::string why;
        ASSERT_TRUE(IsNearestFloat(tokens[k], t[k].empty() && tokens[k][0] == '-' ? -x : x, why))
            << tokens[k] << " read as " << x << ", " << why;
    }
}

#ifdef __GLIBCXX__
// Marks read as libstdc++'s stream extraction into a float reads them, which is the reference.
std::vector<float> ExtractedRow(const std::string& line)
{
    std::istringstream ss(line);
    std::vector<float> row;
    for (float tmp; ss >> tmp;) {
        row.push_back(tmp);
    }
    return row;
}

// A line of number-like tokens: digits, signs, points, exponents, blanks and a few other bytes,
// with now and then a decimal of many digits or one at a halfway point between two floats.
std::string NumberLikeLine(std::mt19937& gen)
{
    static const std::string bytes = "0123456789012345678900..++--eeEE  \t\v\f\rx,";
    std::string line;
    const int n = std::uniform_int_distribution<int>(1, 24)(gen);
    for (int k = 0; k < n; k++) {
        line += bytes[std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(gen)];
    }
    const int kind = std::uniform_int_distribution<int>(0, 9)(gen);
    if (kind == 0) {
        // A halfway point between two floats, written exactly, or a digit away from it.
        std::uint32_t b = static_cast<std::uint32_t>(gen()) & 0x7F7FFFFFu;
        float x;
        std::memcpy(&x, &b, sizeof x);
        const double mid = (static_cast<double>(x) + std::nextafter(x, INFINITY)) / 2;
        char text[200];
        std::snprintf(text, sizeof text, "%.120e", mid);
        line += std::string(" ") + text;
        if (gen() % 2) {
            line.back() = '1';
        }
    } else if (kind == 1) {
        line += " " + std::to_string(gen()) + std::to_string(gen()) + "e" +
                std::to_string(static_cast<int>(gen() % 120) - 80);
    }
    return line;
}

TEST(AdatokFajlbol, ReadsMarksAsStreamExtractionDoesOnLibstdcxx)
{
    std::mt19937 gen(20261220);
    std::string bytes;
    Table expected;
    for (int k = 0; k < 200000; k++) {
        std::string line = NumberLikeLine(gen);
        if (line == "\r") {
            continue; // a line that is only a carriage return is empty, and would end the table
        }
        bytes += line + "\n";
        if (line.back() == '\r') {
            line.pop_back();
        }
        expected.push_back(ExtractedRow(line));
    }
    const Table t = RowsOf(bytes);
    ASSERT_EQ(t.size(), expected.size());
    for (std::size_t i = 0; i < t.size(); i++) {
        ASSERT_EQ(Bits({t[i]}), Bits({expected[i]})) << "line " << i;
    }
}
#endif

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
    const std::string missing = dir.path() + "/nincs.txt";
    const std::string directory = dir.path();
    for (const std::string& fname : {missing, directory}) {
        Table t{{1, 2, 3}};
        CapturedStreams streams;
        EXPECT_FALSE(AdatokFajlbol(fname, t)) << fname;
        EXPECT_EQ(t, (Table{{1, 2, 3}})) << fname;
        EXPECT_EQ(streams.err(), "Hibas fajlnev!\n") << fname;
        EXPECT_EQ(streams.out(), "") << fname;
    }
}

std::string ScoreTableOf(Table t)
{
    CapturedStreams streams;
    MatrixLista(t);
    return streams.out();
}

TEST(MatrixLista, WritesScoreColonTabThenTheMarks)
{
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
    std::vector<std::string> flushed;

  protected:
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
        v.push_back(std::isnan(x) ? std::numeric_limits<float>::quiet_NaN() : x);
    }
    for (int k = 1234560; k < 1234570; k++) {
        v.push_back(static_cast<float>(k)); // exact halfway cases at the sixth digit
    }
    for (int k = -35200; k <= 35200; k++) {
        v.push_back(static_cast<float>(k) / 32); // short decimals like marks: 7.5, 9.25, 0.03125
    }
    for (int k = 0; k <= 1000100; k += k < 999900 ? 37 : 1) {
        v.push_back(static_cast<float>(k)); // whole numbers on both sides of six digits
    }
    for (int k = 1; k < 100000; k += 7) {
        v.push_back(static_cast<float>(k) / 100); // decimals a float holds only approximately
        v.push_back(static_cast<float>(k) + 0.5f);
    }
    for (float x : {0.0f, -0.0f, 0.5f, 1e-45f, 1.17549435e-38f, 3.40282347e38f, 999999.5f,
                    9999995.0f, 0.000123456789f, 1e-5f, 1e-4f, 100000.0f, 999999.0f, 1e6f}) {
        v.push_back(x);
        v.push_back(-x);
    }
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
