#include "eredmeny/eredmenylap.h"
#include "eredmeny/helyezes.h"
#include "eredmeny/nevek.h"
#include "exact.h"
#include "kozos/kepernyo.h"
#include "pontozas/todo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// The tests of a layer stand in its namespace.
namespace eredmeny {

namespace {

// The rows in the sheet's order, each with its place.
std::vector<std::pair<std::size_t, std::size_t>> Places(const Ponttabla& t, const Szabaly& sz)
{
    std::vector<std::pair<std::size_t, std::size_t>> v;
    for (const Helyezett& h : Rangsor(t, sz)) {
        v.emplace_back(h.sor, h.helyezes);
    }
    return v;
}

// NaN never equals itself, so any two NaNs count as the same here; otherwise the bits must match,
// which also keeps 0 and -0 apart.
bool SameFloat(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

// Reinterprets 32 random bits as a float, so tiny, huge and negative values turn up that a uniform
// range would hardly give. Bit patterns for infinity or NaN are drawn again.
float AnyFiniteFloat(std::mt19937_64& g)
{
    float x;
    do {
        const std::uint32_t b = static_cast<std::uint32_t>(g());
        std::memcpy(&x, &b, sizeof x);
    } while (!std::isfinite(x));
    return x;
}

TEST(Rangsor, FirstPlaceHoldsTheScorersWinnersWithItsScores)
{
    // The fixed seed repeats the same tables on each run, so the table number in a failure message
    // is enough to find the case again.
    std::mt19937_64 g(28);
    for (int r = 0; r < 3000; r++) {
        Ponttabla t(1 + g() % 12);
        for (auto& row : t) {
            // Rows get 0 to 6 marks. Under the default rule those with fewer than 3 have no score,
            // and a table may have no winner at all, in which case both lists must be empty.
            row.resize(g() % 7);
            for (float& x : row) {
                // Four tables in five use half steps from 0 to 4, which makes shared first places
                // common; the fifth uses arbitrary finite floats to strain the arithmetic.
                x = r % 5 == 4 ? AnyFiniteFloat(g) : float(g() % 9) / 2;
            }
        }
        std::vector<int> winners;
        Feladat(t, winners);
        std::vector<int> first;
        for (const Helyezett& h : Rangsor(t, Szabaly{})) {
            ASSERT_TRUE(SameFloat(h.pont, Pontszam(static_cast<int>(h.sor), t))) << "row " << h.sor;
            if (h.helyezes == 1) {
                first.push_back(static_cast<int>(h.sor));
            }
        }
        // Sorting by row index makes the check independent of the order in which the ranking lists
        // tied winners.
        std::sort(first.begin(), first.end());
        ASSERT_EQ(first, winners) << "table " << r;
    }
}

TEST(Eredmenye, IsTheExactMeanOrSumOfTheKeptMarks)
{
    std::mt19937_64 g(5);
    for (int r = 0; r < 4000; r++) {
        Szabaly sz;
        sz.elhagyott = g() % 4;
        sz.osszeg = g() % 2 == 0;
        std::vector<float> row(1 + g() % 9);
        for (float& x : row) {
            // Two rounds in three draw hundredths from -10 to 10, like real marks; the others draw
            // any finite float.
            x = r % 3 == 0 ? AnyFiniteFloat(g) : (float(g() % 2001) - 1000) / 100;
        }
        const float score = Eredmenye(row, sz);
        // Dropping n marks at each end must leave at least one, so a drop of 3 needs 7 marks. This
        // check must come before the erasures below, which would otherwise run past the ends of
        // the row.
        if (row.size() < 2 * sz.elhagyott + 1) {
            ASSERT_TRUE(std::isnan(score));
            continue;
        }
        // The expected marks are found independently by sorting and cutting both ends: 1 2 3 4
        // with a drop of 1 leaves 2 and 3, a mean of 2.5 or a sum of 5.
        std::vector<float> kept = row;
        std::sort(kept.begin(), kept.end());
        kept.erase(kept.end() - static_cast<std::ptrdiff_t>(sz.elhagyott), kept.end());
        kept.erase(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(sz.elhagyott));
        std::string why;
        ASSERT_TRUE(IsExactQuotient(kept, sz.osszeg ? 1 : kept.size(), score, why))
            << "drop " << sz.elhagyott << (sz.osszeg ? ", sum " : ", mean ") << score << ": "
            << why;
    }
}

// An absent judge's place holds the mean of the marks there are, before the lowest and highest
// are set aside. The reference sorts in whole hundredths times the count of marks, where the mean
// is a whole number too, and weighs each kept mean as every mark once over that count.
TEST(Eredmenye, AnAbsentJudgesPlaceHoldsTheMeanOfTheOthers)
{
    std::mt19937_64 g(7);
    for (int r = 0; r < 3000; r++) {
        Szabaly sz;
        sz.elhagyott = g() % 3;
        sz.osszeg = g() % 2 == 0;
        sz.hianyzo = Hianyzo::atlag;
        std::vector<float> row(1 + g() % 7);
        std::vector<std::int64_t> hundredths;
        for (float& x : row) {
            hundredths.push_back(static_cast<std::int64_t>(g() % 1001) - 500);
            // Equal marks and a mean equal to a mark come often.
            hundredths.back() = r % 4 == 0 ? hundredths.back() / 100 * 100 : hundredths.back();
            x = static_cast<float>(hundredths.back()) / 100;
        }
        const std::size_t absent = 1 + g() % 3;
        const float score = Eredmenye(row, sz, absent);
        if (row.size() < 2 * sz.elhagyott + 1) {
            ASSERT_TRUE(std::isnan(score));
            continue;
        }
        const std::int64_t n = static_cast<std::int64_t>(row.size());
        std::int64_t sum = 0;
        std::vector<std::pair<std::int64_t, std::size_t>>
            full; // value times n, and the mark's place
        for (std::size_t j = 0; j < row.size(); j++) {
            sum += hundredths[j];
            full.push_back({hundredths[j] * n, j});
        }
        full.insert(full.end(), absent, {sum, row.size()});
        std::sort(full.begin(), full.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<float> terms;
        const std::size_t k = static_cast<std::size_t>(sz.elhagyott);
        for (std::size_t i = k; i < full.size() - k; i++) {
            if (full[i].second < row.size()) {
                terms.insert(terms.end(), row.size(), row[full[i].second]);
            } else {
                terms.insert(terms.end(), row.begin(), row.end());
            }
        }
        const std::uint64_t divisor = row.size() * (sz.osszeg ? 1 : full.size() - 2 * k);
        std::string why;
        ASSERT_TRUE(IsExactQuotient(terms, divisor, score, why))
            << "drop " << sz.elhagyott << ", absent " << absent << ": " << score << ": " << why;
        // The marks set aside are those that the mean's places did not take.
        const std::size_t aside = Kihagyottak(row, sz, absent).size();
        ASSERT_LE(aside, 2 * k);
        ASSERT_GE(aside + absent, 2 * k);
    }
    // Skipped, they leave the marks there are; none absent, the rule is the usual one.
    Szabaly sz;
    sz.osszeg = true;
    EXPECT_EQ(Eredmenye({18, 18.5f, 18, 18}, sz, 1), 36);
    sz.hianyzo = Hianyzo::atlag;
    EXPECT_EQ(Eredmenye({18, 18.5f, 18, 18}, sz, 1), 54.125f);
    EXPECT_EQ(Eredmenye({18, 18.5f, 18, 17.5f, 18}, sz, 0), 54);
    EXPECT_EQ(Kihagyottak({18, 18.5f, 18, 18}, sz, 1), (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(Kihagyottak({8, 8, 8}, sz, 2), (std::vector<std::size_t>{0}));
}

TEST(Eredmenye, SumsBeyondTheFloatRangeAreInfinite)
{
    Szabaly sz;
    sz.osszeg = true;
    // Two of the four marks are kept, and their sum of 6e38 exceeds the largest float, about
    // 3.4e38.
    const float big = 3e38f;
    EXPECT_EQ(Eredmenye({big, big, big, big}, sz), INFINITY);
    EXPECT_EQ(Eredmenye({1, 2, 3, 4}, sz), 5);
}

// With equal marks the position decides, and the indexes come back in ascending order. In 9 1 9 1
// 5 a drop of 1 takes the 1 at index 1 and the 9 at index 2. A row too short for the drop has
// nothing set aside.
TEST(Kihagyottak, SetsAsideTheFirstLowestAndTheLastHighest)
{
    struct Case {
        std::vector<float> row;
        std::uint64_t drop;
        std::vector<std::size_t> aside;
    } cases[] = {
        {{7.5, 8, 9, 8.5}, 1, {0, 2}},      {{5, 5, 5, 5}, 1, {0, 3}}, {{9, 1, 9, 1, 5}, 1, {1, 2}},
        {{9, 1, 9, 1, 5}, 2, {0, 1, 2, 3}}, {{3, 2, 1}, 0, {}},        {{3, 2}, 1, {}},
    };
    for (const Case& c : cases) {
        Szabaly sz;
        sz.elhagyott = c.drop;
        EXPECT_EQ(Kihagyottak(c.row, sz), c.aside) << "drop " << c.drop;
    }
}

TEST(Rangsor, SharesOrBreaksTiesAndPutsRowsWithoutAScoreLast)
{
    using P = std::vector<std::pair<std::size_t, std::size_t>>;
    // Rows 0 and 1 both score 8.5; over all marks row 1's mean is higher (8.25 to 8), and row 0
    // has the highest mark.
    const Ponttabla broken = {{5, 8, 9, 10}, {7, 8, 9, 9}, {1, 2, 3}};
    // The same marks in other orders, a row of equal marks and a row of two marks.
    const Ponttabla level = {{8, 9, 7}, {7, 8}, {9, 7, 8}, {8, 8, 8}};
    // Equal means over all marks from other numbers of marks.
    const Ponttabla counts = {{6, 8, 10}, {7, 8, 9, 8}};
    // Row 0's marks run out before a difference from row 1; rows 1 and 2 differ at the fourth.
    const Ponttabla runout = {{9, 8, 8}, {9, 8, 8, 8, 7}, {9, 8, 8, 8, 8}};
    // Each expected pair is a row index and its place. Tied rows stay in table order, the next
    // place skips by the size of the tie, and a row without a score comes last with place 0.
    struct Case {
        const char* what;
        const Ponttabla& t;
        Dontes d;
        P places;
    } cases[] = {
        {"a tie shares its place and skips the next",
         broken,
         Dontes::nincs,
         {{0, 1}, {1, 1}, {2, 3}}},
        {"all marks break it", broken, Dontes::mind, {{1, 1}, {0, 2}, {2, 3}}},
        {"the highest marks break it", broken, Dontes::legjobb, {{0, 1}, {1, 2}, {2, 3}}},
        {"all marks cannot break equal marks",
         level,
         Dontes::mind,
         {{0, 1}, {2, 1}, {3, 1}, {1, 0}}},
        {"the highest marks put 9 8 7 above 8 8 8",
         level,
         Dontes::legjobb,
         {{0, 1}, {2, 1}, {3, 3}, {1, 0}}},
        {"means of other numbers of marks", counts, Dontes::mind, {{0, 1}, {1, 1}}},
        {"marks compared as far as all have them",
         runout,
         Dontes::legjobb,
         {{0, 1}, {1, 1}, {2, 1}}},
    };
    for (const Case& c : cases) {
        Szabaly sz;
        sz.dontes = c.d;
        EXPECT_EQ(Places(c.t, sz), c.places) << c.what;
    }
    // Without the three-mark row, the final marks 7 and 8 can decide. How deep the comparison goes
    // depends on the shortest row in the tied group, so the same two rows tie in one table and
    // part in another.
    Szabaly sz;
    sz.dontes = Dontes::legjobb;
    EXPECT_EQ(Places({{9, 8, 8, 8, 7}, {9, 8, 8, 8, 8}}, sz), (P{{1, 1}, {0, 2}}))
        << "two of runout's rows alone";
}

TEST(Nevek, NamesOneCompetitorPerLine)
{
    // A newline ends a line and does not open another, so a lone newline gives one empty name and
    // empty input gives none. Blank lines are kept, as dropping one would shift later names onto
    // other rows. The byte order mark is a separate literal because the A of Anna would otherwise
    // be read as part of the hex escape.
    struct Case {
        std::string bytes;
        std::vector<std::string> names;
    } cases[] = {
        {"Anna\nÉva\n", {"Anna", "Éva"}},
        {"\xEF\xBB\xBF"
         "Anna\r\nÉva",
         {"Anna", "Éva"}},
        {"  Kiss Anna \t\n", {"Kiss Anna"}},
        {"Anna\n\nÉva\n", {"Anna", "", "Éva"}},
        {"\n", {""}},
        {"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Nevek(c.bytes), c.names) << c.bytes;
    }
}

TEST(Lathato, EscapesWhatWouldActOnATerminal)
{
    struct Case {
        std::string text;
        std::string shown;
    } cases[] = {
        {"Kovács Éva 漢字", "Kovács Éva 漢字"},
        {"a\x1B[2Kb", "a\\x1B[2Kb"},
        {"tab\there\r\n", "tab\\x09here\\x0D\\x0A"},
        {"\x7F", "\\x7F"},
        {"\xC2\x85", "\\u0085"},                                 // NEL, a C1 control
        {"abc\xE2\x80\xAEgfe", "abc\\u202Egfe"},                 // right-to-left override
        {"\xE2\x81\xA6x\xE2\x80\xA8y", "\\u2066x\\u2028y"},      // isolate, line separator
        {"\xFF\xC3(\xE0\x80\x80", "\\xFF\\xC3(\\xE0\\x80\\x80"}, // not UTF-8, overlong
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},                     // a surrogate
        // Invisible characters: a zero-width space, a soft hyphen, a word joiner, a tag, a
        // Hangul filler, the combining grapheme joiner, a Mongolian variation selector, an
        // invisible of U+2065; in a message, a joiner inside an emoji too.
        {"9\xE2\x80\x8B"
         "1\xC2\xAD"
         "2\xE2\x81\xA0",
         "9\\u200B1\\u00AD2\\u2060"},
        {"x\xF3\xA0\x81\x81", "x\\U000E0041"},
        {"9\xE3\x85\xA4"
         "8\xCD\x8F"
         "7\xE1\xA0\x8B"
         "6\xE2\x81\xA5",
         "9\\u31648\\u034F7\\u180B6\\u2065"},
        {"\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9", "\xF0\x9F\x91\xA8\\u200D\xF0\x9F\x91\xA9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kozos::Lathato(c.text), c.shown);
    }
    // On the sheet a name keeps what joins its letters (a Persian name's non-joiner, an emoji's
    // joiner), and nothing else that shows as nothing.
    EXPECT_EQ(kozos::Betukkel(
                  "\xD9\x85\xE2\x80\x8C\xD8\xB1 \xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9"),
              "\xD9\x85\xE2\x80\x8C\xD8\xB1 \xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9");
    EXPECT_EQ(kozos::Betukkel("a\xE3\x85\xA4\xE2\x80\x8B"), "a\\u3164\\u200B");
    EXPECT_EQ(kozos::Lathato("8\t9\x1B", true), "8\t9\\x1B") << "tabs kept between marks";
}

TEST(Szelesseg, CountsTheColumnsATerminalGives)
{
    // Columns differ from both bytes and characters: Han and Hangul characters take two each,
    // combining marks and zero-width spaces none, and halfwidth katakana one.
    struct Case {
        std::string text;
        std::size_t columns;
    } cases[] = {
        {"Anna", 4},
        {"Éva", 3},
        {"E\xCC\x81va", 3}, // É as E and a combining mark
        {"漢字", 4},
        {"김민수", 6},
        {"ｱｲ", 2}, // halfwidth katakana
        {"\xF0\x9F\x8F\x85", 2},
        {"Ольга", 5},
        {"שרה", 3},
        {"a\xE2\x80\x8B"
         "b",
         2}, // zero-width space
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kozos::Szelesseg(c.text), c.columns) << c.text;
    }
}

// Ranks the table and renders it in one step, using the same rule for both so that the places and
// the rule line agree. The default rule drops one mark at each end, takes the mean and shares
// ties.
std::string Sheet(const Ponttabla& t, const std::vector<std::string>& names, bool csv,
                  kozos::Nyelv nyelv, const Szabaly& sz = {})
{
    const std::vector<Helyezett> r = Rangsor(t, sz);
    const Lap lap{t, r, sz, names, nyelv};
    std::ostringstream out;
    if (csv) {
        CsvKent(lap, out);
    } else {
        Szovegkent(lap, out);
    }
    return out.str();
}

TEST(Szovegkent, ShowsTheDigitsThatTellScoresApartAndWhyARowHasNone)
{
    // The middle marks 2 and 2.0000002 are neighbouring floats, so the scores need eight digits to
    // look different, while 5 stays short. Line counts from 1 and No. from 0.
    const Ponttabla t = {{1, 2, 3}, {1, 2.0000002f, 3}, {4, 5, 6}, {9}};
    EXPECT_EQ(Sheet(t, {}, false, kozos::Nyelv::angol),
              "Rule: the mean of the marks without the lowest and the highest; a tie shares its "
              "place\n"
              "Place  Line  No.      Score  Marks\n"
              "    1     3    2          5  [4] 5 [6]\n"
              "    2     2    1  2.0000002  [1] 2 [3]\n"
              "    3     1    0          2  [1] 2 [3]\n"
              "          4    3          –  9  (no score: 1 mark, fewer than 3)\n");
}

TEST(Szovegkent, AlignsNamesByTheirWidthAndEscapesThem)
{
    // The escaped third name is 8 columns wide and sets the column's width. The two Han characters
    // fill 4 of those, so padding by bytes or characters would misalign the scores.
    const Ponttabla t = {{7, 8, 9}, {6, 7, 8}, {5, 6, 7}};
    EXPECT_EQ(Sheet(t, {"漢字", "Éva", "x\x1B[8m"}, false, kozos::Nyelv::magyar),
              "Szabály: a bírói pontok átlaga, a legalacsonyabb és a legmagasabb pont "
              "elhagyásával; holtverseny esetén a helyezés megosztott\n"
              "Helyezés  Sor  Sorszám  Név       Pontszám  Bírói pontok\n"
              "      1.    1        0  漢字             8  [7] 8 [9]\n"
              "      2.    2        1  Éva              7  [6] 7 [8]\n"
              "      3.    3        2  x\\x1B[8m         6  [5] 6 [7]\n");
}

TEST(CsvKent, QuotesAndGuardsTextCellsInEachLocale)
{
    // Hungarian output separates cells with semicolons because the comma is its decimal sign.
    // Cells starting with = or - get an apostrophe so that a spreadsheet takes them as text, not a
    // formula; this covers the lone mark -1 as well. A name holding the separator or quotes is
    // quoted, with inner quotes doubled.
    const Ponttabla t = {{7.5f, 8, 9}, {6, 7, 8}, {-1}};
    const std::vector<std::string> names = {"=SUM(A1)", "Kiss; \"Anna\"", "-x"};
    EXPECT_EQ(Sheet(t, names, true, kozos::Nyelv::magyar),
              "\xEF\xBB\xBF"
              "Helyezés;Sor;Sorszám;Név;Pontszám;Bírói pontok;Megjegyzés\n"
              "1;1;0;'=SUM(A1);8;[7,5] 8 [9];\n"
              "2;2;1;\"Kiss; \"\"Anna\"\"\";7;[6] 7 [8];\n"
              ";3;2;'-x;;'-1;nincs pontszám: 1 bírói pont, kevesebb, mint 3\n");
    // In English the comma separates cells, so this name needs quotes. The score is the mean of
    // 8.2 and 8.4, printed as 8.3 without float noise.
    EXPECT_EQ(Sheet({{8.1f, 8.2f, 8.4f, 9}}, {"Éva, Anna"}, true, kozos::Nyelv::angol),
              "\xEF\xBB\xBF"
              "Place,Line,No.,Name,Score,Marks,Note\n"
              "1,1,0,\"Éva, Anna\",8.3,[8.1] 8.2 8.4 [9],\n");
}

} // namespace

} // namespace eredmeny
