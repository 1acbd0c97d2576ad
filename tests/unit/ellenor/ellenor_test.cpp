/*
 * Checks how misread lines in a file of judges' marks are found, worded and mended, and tests the
 * language choice and the file writing beside it. Byte strings go through FindingsOf or MendedAs,
 * which work on the bytes in memory and again on a temporary file and demand the same outcome.
 * PlacesOf then cuts findings down to line, column and kind, to be compared with a table, while
 * Uzenet gives their words. Other tests draw contests from Draws with fixed seeds, leave them
 * right or plant one mistake in each, and look at what is reported. The language test changes
 * environment variables of the whole process and clears them when it ends.
 */
#include "ellenor/ellenor.h"
#include "ellenor/ellenor_szovegek.h"
#include "ellenor/json.h"
#include "ellenor/sortabla.h"
#include "ellenor/szovegek.h"
#include "helpers.h"
#include "kozos/fajl.h"
#include "kozos/kepernyo.h"
#include "kozos/kiiras.h"
#include "pontozas/inputoutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#if !defined(__wasi__)
#include <filesystem>
#endif
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// The tests of a layer stand in its namespace.
namespace ellenor {

// Findings are shown by their messages when a test fails.
void PrintTo(const Eszrevetel& e, std::ostream* os)
{
    *os << e.sor << ":" << e.oszlop << ": " << Uzenet(e, kozos::Nyelv::angol);
}

namespace {

using Hely = std::tuple<std::size_t, std::size_t, Fajta>; // line, column, kind

// The file t2.txt of bytes in dir, open to be read.
kozos::Fajl Written(const TempDir& dir, const std::string& bytes)
{
    // Binary mode keeps carriage returns and line feeds as written; text mode on Windows would
    // turn CR LF into LF, and the file would no longer hold the bytes checked in memory. The
    // returned pointer closes the file when it goes.
    return kozos::Fajl(std::fopen(dir.Write("t2.txt", bytes).c_str(), "rb"), &std::fclose);
}

// The findings in bytes. A file of those bytes, read line by line and again where a finding
// quotes a line, must give the same.
std::vector<Eszrevetel> FindingsOf(const std::string& bytes, const Hatarok& h = {})
{
    // The count of competitors comes back through a reference, once for the bytes and once for the
    // file, so that the two readings can be compared on it too.
    std::size_t competitors = 0;
    std::vector<Eszrevetel> findings = Ellenoriz(bytes, h, competitors);
    // The directory must be declared before the open file: objects go in reverse order, so the
    // file is closed before its directory is removed, which Windows would otherwise refuse.
    const TempDir dir;
    const kozos::Fajl f = Written(dir, bytes);
    // Forras gets the bare pointer while f goes on owning the file, so f has to outlive it.
    Forras file(f.get());
    std::size_t read_from_file = 0;
    EXPECT_EQ(Ellenoriz(file, h, read_from_file), findings) << "read from a file";
    EXPECT_EQ(read_from_file, competitors);
    // Hibas turns true when a line read again is not what it was, as the Sortabla test shows with
    // a changed source. Here nothing touches the file in between, so it must stay false.
    EXPECT_FALSE(file.Hibas());
    return findings;
}

// Javitott on bytes. A file of those bytes, read line by line, must list the same mendings.
std::string MendedAs(const std::string& bytes, const Hatarok& h, std::vector<Javitas>& mendings)
{
    // The list of the in-memory run goes back to the caller through mendings; the list from the
    // file is only compared with it.
    const std::string mended = Javitott(bytes, h, mendings);
    const TempDir dir;
    const kozos::Fajl f = Written(dir, bytes);
    Forras file(f.get());
    // Two lists count as the same when line and kind agree, entry by entry and in the same order.
    // Other members of Javitas are not compared.
    const auto kinds = [](const std::vector<Javitas>& list) {
        std::vector<std::pair<std::size_t, Javitasfajta>> k;
        for (const Javitas& j : list) {
            k.emplace_back(j.sor, j.fajta);
        }
        return k;
    };
    EXPECT_EQ(kinds(Javitasok(file, h)), kinds(mendings)) << "read from a file";
    EXPECT_FALSE(file.Hibas());
    return mended;
}

// Keeps the order of the findings, so a test that compares with a list of places also fixes the
// order in which Ellenoriz reports them.
std::vector<Hely> PlacesOf(const std::vector<Eszrevetel>& findings)
{
    std::vector<Hely> places;
    for (const Eszrevetel& e : findings) {
        places.emplace_back(e.sor, e.oszlop, e.fajta);
    }
    return places;
}

// Right for ASCII only: each character becomes its own byte and a zero byte, low byte first, so
// "8" is 38 00 after the byte-order mark FF FE.
std::string Utf16le(const std::string& ascii)
{
    std::string bytes = "\xFF\xFE";
    for (char c : ascii) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

std::string Utf32le(const std::string& ascii)
{
    // The length 4 is needed because the mark holds two zero bytes. Without it the string would
    // end after FF FE, which is the mark of UTF-16.
    std::string bytes("\xFF\xFE\0\0", 4);
    for (char c : ascii) {
        bytes += c;
        // Three zero bytes complete each character to four, low byte first: "8" is 38 00 00 00.
        bytes.append(3, '\0');
    }
    return bytes;
}

// Columns count bytes from 1, and 0 stands for a finding that points at no single place in the
// line. In "\303\211va 8 9 10,5" the first letter takes two bytes, so the comma is at column 12,
// not 11.
struct CheckCase {
    const char* what;
    std::string bytes;
    std::vector<Hely> places;
    const char* words; // in the English message of the first finding
};

TEST(Ellenoriz, FindsEveryLineTheScorerMisreads)
{
    // A row's places are the full list expected, not a selection: a mistake that drew a second
    // finding would fail its row. For "9,1 9.5 9.6" reading ends at the comma, hence column 2, and
    // the two marks after it are lost with the rest of the line.
    const CheckCase cases[] = {
        {"decimal comma",
         "9,1 9.5 9.6\n8 9 10\n7 8 9\n",
         {{1, 2, Fajta::levagott}},
         "only 9 and leaves \",1 9.5 9.6\" unread: a decimal comma"},
        {"semicolon CSV", "7;8;9\n", {{1, 2, Fajta::levagott}}, "a semicolon"},
        {"semicolon CSV with a decimal comma in its first cell",
         "7,5;8;9;8,5\n8;8,5;7;9\n",
         {{1, 2, Fajta::levagott}, {2, 2, Fajta::levagott}},
         "only 7 and leaves \",5;8;9;8,5\" unread: a decimal comma"},
        {"comma CSV", "7.5,8,9\n", {{1, 4, Fajta::levagott}}, "a comma between marks"},
        {"letter O for a zero", "9.O 8 7\n", {{1, 3, Fajta::levagott}}, "a letter O"},
        {"non-breaking space",
         "8 9\302\24010\n",
         {{1, 4, Fajta::levagott}},
         "a non-breaking space"},
        {"a word after the marks", "8 9 10 absent\n", {{1, 8, Fajta::levagott}}, "a word or name"},
        // What a spreadsheet leaves in place of a mark: an error value, a date made of a mark.
        {"a spreadsheet's error value",
         "8.5 #HI\303\201NYZIK 9 9.5\n",
         {{1, 5, Fajta::levagott}},
         "a spreadsheet's error value, left where a judge's mark is missing"},
        {"LibreOffice's error value", "8 Err:502 9 9\n", {{1, 3, Fajta::levagott}}, "error value"},
        {"a Hungarian spreadsheet's date",
         "9.1 febr.09 9.3 9.0\n",
         {{1, 5, Fajta::levagott}},
         "a date that a spreadsheet made of the mark 9.2?"},
        {"an English spreadsheet's date, whose day the scorer reads",
         "9.1 9-Feb 9.3 9.0\n",
         {{1, 6, Fajta::levagott}},
         "reads only 9.1 9 and leaves \"-Feb 9.3 9.0\" unread: a date that a spreadsheet made "
         "of the mark 9.2?"},
        {"a date of two words, month first where the marks tell so",
         "3.1 m\303\241rc. 2. 3.4\n",
         {{1, 5, Fajta::levagott}},
         "of the mark 3.2?"},
        {"a lone dash for an absent judge",
         "8 9 - 7\n8 9 10\n",
         {{1, 5, Fajta::levagott}},
         "leaves \"- 7\" unread: a lone - for a judge without a mark?"},
        {"a number beyond the float range", "8 9 1e39\n", {{1, 5, Fajta::levagott}}, "cannot read"},
        {"two marks glued by a sign",
         "5-3 8 9\n",
         {{1, 1, Fajta::tapadt}},
         "\"5-3\" is read as 2 marks, 5 -3"},
        {"two points", "9..9 8 7\n", {{1, 1, Fajta::tapadt}}, "\"9..9\" is read as 2 marks"},
        {"an invisible character, named and shown escaped",
         "9.1\xE2\x80\x8B"
         "9.2 9.3\n",
         {{1, 4, Fajta::levagott}},
         "leaves \"\\u200B9.2 9.3\" unread: a special character, U+200B, that may not show"},
        {"a thin space",
         "9.1\xE2\x80\x89"
         "9.2 9.3\n",
         {{1, 4, Fajta::levagott}},
         "(U+2009, such"},
        {"a space inside a mark, which no count or far mark then names again",
         "9.1 9. 2 9.3 9.0 9.4\n9.0 9.5 9.4 9.2 9.1\n9.3 9.1 9.2 9.4 9.0\n9.2 9.2 9.1 9.3 9.4\n",
         {{1, 5, Fajta::szetvalt}},
         "\"9. 2\" is read as 2 marks, 9 and 2: a space inside the mark 9.2? Delete the space"},
        {"a point too many", "1.2.3 4 5\n", {{1, 1, Fajta::tapadt}}, "as 2 marks, 1.2 .3"},
        {"header line", "Judge1 Judge2 Judge3\n8 9 10\n", {{1, 1, Fajta::fejlec}}, "a header line"},
        {"a lone byte of a no-break space after digits, at the end",
         "8 9 10\n7 8 9\240\n",
         {{2, 6, Fajta::levagott}},
         "a non-breaking space"},
        {"a no-break space at the start",
         "\302\2408 9 10\n9 9 9\n",
         {{1, 1, Fajta::levagott}},
         "no mark and leaves \"\302\2408 9 10\" unread: a non-breaking space"},
        {"a name and a decimal comma after it",
         "8 9 10\n\303\211va 8 9 10,5\n",
         {{2, 1, Fajta::nev}, {2, 12, Fajta::nevutan}},
         "starts with a name (\"\303\211va\")"},
        {"names in the first column",
         "Anna 8 9 10\nKSI SE 2 9 9 9\nCili 7 8 9\n",
         {{1, 1, Fajta::nev}, {2, 1, Fajta::nev}, {3, 1, Fajta::nev}},
         "starts with a name (\"Anna\")"},
        {"names that start with a number, of which the scorer reads the number",
         "4You Dance Crew 8 9 7 8\n100 L\303\251p\303\251s SE 9 9 8 7\nCili 7 8 9 9\n",
         {{1, 1, Fajta::nev}, {2, 1, Fajta::nev}, {3, 1, Fajta::nev}},
         "starts with a number (\"4You Dance Crew\"), so the scorer reads only 4 from it, as a "
         "mark"},
        {"a lone letter among marks is no name",
         "8 x 9 9 8\n",
         {{1, 3, Fajta::levagott}},
         "a word"},
        {"a row wrapped onto two lines, one finding for both",
         "9 8 7 8 9\n8 8 7\n9 9\n7 8 9 8 7\n8 9 9 8 8\n9 9 8 8 7\n7 7 8 8 9\n8 8 8 9 9\n",
         {{2, 0, Fajta::tordelt}},
         "3 marks here and 2 on line 3, where most competitors have 5: one competitor's row "
         "wrapped onto two lines?"},
        {"fewer than three marks", "8 9\n8 9 10\n", {{1, 0, Fajta::kevespont}}, "only 2 mark"},
        {"a line of blanks", "8 9 10\n   \n9 9 9\n", {{2, 0, Fajta::szokozos}}, "only blanks"},
        {"another number of marks",
         "8 9 10\n8 9 10\n8 9 10 7\n8 9 10\n",
         {{3, 0, Fajta::masszamu}},
         "4 marks, where most competitors have 3"},
        {"a mark far from the others of its line",
         "9.1 9.2 9.3 9.4\n9.5 9.6 98 9.8\n9.2 9.4 9.6 9.8\n9.1 9.3 9.5 9.7\n8.8 9 9.2 9.4\n",
         {{2, 9, Fajta::sorbol_kilogo}},
         "line 2 (competitor 1): the mark 98 lies far from the other marks of its line (their "
         "median is 9.7): a typing error, 98 for 9.8?; --max 10 reports every mark above 10"},
        {"a negative sign, and a zero for a nine",
         "9.1 9.2 9.3 9.4\n9.5 -9.6 9.7 9.8\n9.2 9.4 9.6 9.8\n9.1 9.3 0 9.7\n8.8 9 9.2 9.4\n",
         {{2, 5, Fajta::sorbol_kilogo}, {4, 9, Fajta::sorbol_kilogo}},
         "the mark -9.6 lies far from the other marks of its line (their median is 9.6): a "
         "typing error, -9.6 for 9.6?"},
        {"a whole line without its decimal points",
         "9.1 9.2 9.3 9.4\n95 96 97 98\n9.2 9.4 9.6 9.8\n9.1 9.3 9.5 9.7\n8.8 9 9.2 9.4\n",
         {{2, 1, Fajta::tavoli}},
         "every mark of the line (95 96 97 98) lies far above the other marks of the file (the "
         "line's median is 96.5, the file's 9.4): marks typed without their decimal points, such "
         "as 95 for 9.5?; --max 10 reports every mark above 10"},
        {"start numbers",
         "101 9 8 7\n102 9 8 7\n103 8 8 8\n",
         {{1, 1, Fajta::rajtszam}},
         "(101, 102, ...): start numbers"},
        {"totals",
         "9 8 7 24\n8 8 8 24\n7 7 7 21\n",
         {{1, 7, Fajta::osszeg}},
         "of 3 of 3 competitors"},
        {"an empty line before the end",
         "8 9 10\n\n9 9 9\n7 7 7\n",
         {{2, 0, Fajta::uressor}},
         "never reads the 2 line(s)"},
        {"a word for no score",
         "8 9 10\n7 8 9 DNF\n9 9 9\n",
         {{2, 7, Fajta::levagott}},
         "a word for no score (DNS, DNF, DSQ)? For a competitor without a score, write -"},
        {"a byte-order mark where two files were joined",
         "8 9 10\n\357\273\2779.1 8 7\n9 9 9\n",
         {{2, 1, Fajta::levagott}},
         "leaves \"\\uFEFF9.1 8 7\" unread: an invisible byte-order mark starts the line"},
        {"a byte-order mark after marks",
         "8 9 10\357\273\2779.1 8 7\n9 9 9\n",
         {{1, 7, Fajta::levagott}},
         "two files joined without a line end between them?"},
        {"a carriage return alone between two competitors",
         "7 8 9\r6 7 8\r5 6 7\n9 9 9\n",
         {{1, 6, Fajta::magany_cr}},
         "line 1 (competitor 0): a carriage return alone stands inside the line"},
        {"no competitor with three marks",
         "8 9\n7 8\n9 9\n",
         {{1, 0, Fajta::ketpontos}},
         "no competitor has more than 2 mark(s): a score needs at least three"},
        {"lines after the empty line are checked too",
         "8 9 10\n\n9,5 8 7\n8 9\n",
         {{2, 0, Fajta::uressor}, {3, 2, Fajta::levagott}, {4, 0, Fajta::kevespont}},
         "line 2: an empty line ends the table here"},
        {"UTF-16", Utf16le("8 9 10\r\n"), {{1, 0, Fajta::utf16}}, "UTF-16"},
        {"UTF-32", Utf32le("8 9 10\r\n"), {{1, 0, Fajta::utf32}}, "UTF-32"},
        {"carriage returns alone", "8 9 10\r9 9 9\r", {{1, 0, Fajta::csakcr}}, "carriage"},
        {"no line at all", "", {{1, 0, Fajta::ures}}, "no competitor"},
        {"an empty first line", "\n", {{1, 0, Fajta::ures}}, "no competitor"},
    };
    for (const CheckCase& c : cases) {
        const std::vector<Eszrevetel> findings = FindingsOf(c.bytes);
        // On failure the findings are printed through PrintTo, which GoogleTest finds because it
        // stands in the namespace of Eszrevetel. Moved into the unnamed namespace or elsewhere, it
        // could be missed and raw bytes shown.
        EXPECT_EQ(PlacesOf(findings), c.places)
            << c.what << ": " << testing::PrintToString(findings);
        // EXPECT_EQ lets the test run on after a failure, so an empty list must be kept from
        // findings[0].
        if (!findings.empty()) {
            EXPECT_NE(Uzenet(findings[0], kozos::Nyelv::angol).find(c.words), std::string::npos)
                << c.what << ": " << Uzenet(findings[0], kozos::Nyelv::angol);
        }
    }
}

TEST(Ellenoriz, TellsWhyTheMarksAfterANameEndEarly)
{
    // The second line starts with a name and also has a decimal comma, so it gets two findings:
    // the name first, then what would still go unread if the name were deleted.
    const std::vector<Eszrevetel> findings = FindingsOf("8 9 10\n\303\211va 8 9 10,5\n");
    // Has to be an ASSERT, as findings[1] is read below.
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(Uzenet(findings[1], kozos::Nyelv::angol),
              "line 2 (competitor 1): even without the name, the scorer would read only 8 9 10 and "
              "leave \",5\" unread: a decimal comma? Write a decimal point (10.5, not 10,5); --fix "
              "mends it");
    // The same finding in Hungarian, to the letter: accents, the low opening quote and the article
    // before the number are part of what is checked.
    EXPECT_EQ(Uzenet(findings[1], kozos::Nyelv::magyar),
              "2. sor (az 1-es sorszámú versenyző): a program a név nélkül is csak ezt olvasná "
              "be: 8 9 10, a sor többi részét („,5”) nem: tizedesvessző? Tizedespontot írjon "
              "(10,5 helyett 10.5); a --fix kijavítja");
}

// A line of n copies of s.
std::string Repeated(const std::string& s, std::size_t n)
{
    std::string line;
    for (std::size_t k = 0; k < n; k++) {
        line += s;
    }
    return line;
}

TEST(Ellenoriz, FindsMarksThatTouchOrASpaceSplitOnALongLineAsOnAShortOne)
{
    // 3000 copies of " 8" add 6000 bytes, while the start of the line, where the mistake stands,
    // is the same as on the short one.
    std::string marks; // enough for the line to be read without its places first
    for (int k = 0; k < 3000; k++) {
        marks += " 8";
    }
    // The first start has a token with a point too many, "8.5.5", read as two marks; the second
    // has a space inside a mark, "9. 2".
    for (const std::string start : {"9 8.5.5 7", "9. 2 7"}) {
        const std::vector<Hely> short_line = PlacesOf(FindingsOf(start + "\n8 9 7\n"));
        const std::vector<Hely> long_line = PlacesOf(FindingsOf(start + marks + "\n8 9 7\n"));
        ASSERT_FALSE(short_line.empty()) << start;
        ASSERT_FALSE(long_line.empty()) << start;
        // Only the first findings are compared: with 3000 more marks on one line the files differ
        // in their counts, and later findings need not agree.
        EXPECT_EQ(long_line[0], short_line[0]) << start;
    }
}

TEST(Ellenoriz, QuotesLinesFromAcrossALongFileAsFromItsBytes)
{
    // Beyond one block of reading again: findings on the first lines and the last, and on a line
    // longer than a block.
    const char* const rows[] = {"8 8.5 9", "9 8 8.5", "8.5 9 8", "7 7.5 8", "8 7 7.5", "7.5 8 7"};
    std::string bytes = "8 9 70\nKiss Anna 8 9 7\n";
    // Six different rows by turns, so that no row equals the one before it and none is taken for a
    // row pasted twice. At 8 bytes a line they put 96000 bytes between the first findings and the
    // last.
    for (int k = 0; k < 12000; k++) {
        bytes += std::string(rows[k % 6]) + "\n";
    }
    std::string marks;
    for (int k = 0; k < 40000; k++) {
        marks += " 8";
    }
    // The long line is one 9, 40000 times " 8" and " 80", 80004 bytes in all, with the far mark at
    // its very end.
    bytes += "9" + marks + " 80\n80 9 8.5\n";
    std::vector<std::size_t> lines;
    for (const Hely& place : PlacesOf(FindingsOf(bytes))) {
        lines.push_back(std::get<0>(place));
    }
    // A line appears once for each finding on it, so 12003 stands twice.
    EXPECT_EQ(lines, (std::vector<std::size_t>{1, 2, 12003, 12003, 12004}));
}

// Each Sor describes a line as it was at the first reading, while the source now holds "9 x". The
// text given for it must still yield s.db places, because a caller that pairs places with marks
// would otherwise run past one of the two lists.
TEST(Sortabla, QuotesALineOfAsManyMarksWhereTheFileChangedSinceItWasRead)
{
    // Declared before the tables below, which keep only a pointer to it.
    Forras changed("9 x\n");
    Sor marks; // 8 9 10 when it was read
    marks.hossz = 6;
    marks.db = 3;
    Sor name; // a name
    name.hossz = 4;
    // The scorer reads just the 4 of "4You", so db is 1, and szamos_nev tells that this one mark
    // belongs to a name.
    Sor numbered; // 4You 8 9
    numbered.hossz = 8;
    numbered.db = 1;
    numbered.szamos_nev = true;
    for (const Sor& s : {marks, name, numbered}) {
        Sortabla t;
        t.forras = &changed;
        // The marks of the first reading, which are still known when the line's own text is gone.
        t.pontok = {8, 9, 10};
        EXPECT_EQ(Helyek(t.Szoveg(s)).size(), s.db) << t.Szoveg(s);
    }
    // Looked at last, since the source learns of the change only when a line is read from it
    // again.
    EXPECT_TRUE(changed.Hibas());
}

// Each file has a line of several hundred thousand bytes, with its length in a different part of
// the message: the marks read, the name's line, one token or the unread rest.
TEST(Uzenet, ShowsOnlyTheStartOfWhatALongLineHolds)
{
    const std::size_t n = 200000;
    const std::string files[] = {
        Repeated("8 9 ", n) + "10,5\n",                     // marks read before a decimal comma
        "Anna " + Repeated("8 ", n) + "9,5\n",              // a name, and marks after it
        "1.2" + Repeated(".3", n) + " 8 9\n",               // one token read as many marks
        "8 9 10 " + Repeated("x", n) + "\n",                // the unread rest
        "8 9 " + Repeated("\303\251", n) + "\n",            // the rest in letters of two bytes
        "\303\211va" + Repeated(" 8 9 10", n) + "\n",       // a name, and too many marks after it
        "8 9 10 " + Repeated("\033\342\200\250", n) + "\n", // escapes and separators
        Repeated("8\0339 ", n) + "\n",                      // escapes among the marks read
    };
    for (const std::string& bytes : files) {
        for (const Eszrevetel& e : FindingsOf(bytes)) {
            for (kozos::Nyelv nyelv : {kozos::Nyelv::angol, kozos::Nyelv::magyar}) {
                const std::string message = Uzenet(e, nyelv);
                // The limit counts bytes and holds for both languages, whatever the length of the
                // line. On failure only the first 400 bytes are shown, or the report itself would
                // be huge.
                EXPECT_LT(message.size(), 320u) << message.substr(0, 400);
                // An accented letter here is two bytes, \303 and \251. Shortening between them
                // would leave \303 right before the dots that mark the cut, which is not valid
                // UTF-8.
                EXPECT_EQ(message.find("\303."), std::string::npos) << "a letter cut in two";
                for (std::size_t k = message.find('\\'); k != std::string::npos;
                     k = message.find('\\', k + 1)) {
                    const std::size_t length = message[k + 1] == 'x' ? 4 : 6;
                    // Looks at the digits alone, two or four of them. A point among them is the
                    // first of the dots that mark a shortened text, so the escape was cut.
                    EXPECT_EQ(message.substr(k + 2, length - 2).find('.'), std::string::npos)
                        << "an escape cut in two: " << message;
                }
            }
        }
    }
}

// Checking a line of ten million bytes that starts with a name reads it a few times at most,
// not once for every word of its start: CTest bounds the time.
TEST(Ellenoriz, ChecksALongLineThatStartsWithANameInLinearTime)
{
    // 5,000,000 times two bytes gives the ten million. A method that started again for each of the
    // seven words of the name would show in the running time.
    const std::string marks = Repeated(" 1", 5000000);
    std::size_t competitors = 0;
    // Calls Ellenoriz directly, not through FindingsOf, so that the time measured is that of one
    // check in memory, without a file written and read.
    const std::vector<Eszrevetel> findings =
        Ellenoriz("Anna Bella Cili Dora Emma Flora Gizi" + marks + "\n", Hatarok{}, competitors);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].fajta, Fajta::nev);
    // The name is kept whole in the finding's data; shortening is left to the message.
    EXPECT_EQ(findings[0].adatok[0], "Anna Bella Cili Dora Emma Flora Gizi");
}

// Here even a note counts as a failure, unlike in the generated contests below, where notes are
// let through.
TEST(Ellenoriz, FindsNothingInFilesTheScorerReadsRight)
{
    const char* const files[] = {
        "8 9 10\n9 9.5 10\n",
        "\357\273\2778 9 10\r\n9 9.5 10\r\n", // a byte-order mark and CR LF read right
        "8 9 10\n-\n9 9 9\n",                 // a lone - is a competitor without marks
        "8 9 10\n9 9 9\n\n\n",                // empty lines at the end are never missed
        "7.5\t8\t9\t8.5\n8 8.5 7 9 8\n6 9.5 8.5 8",
        "10 10 10\n10 10 10\n10 10 9\n10 10 10\n", // equal marks have no spread to be far from
        // A fall among ski jumps: the judges agree that the jump was poor.
        "18.5 18.5 19.0 18.5 18.0\n19.0 18.5 18.5 18.5 17.5\n17.0 17.5 17.5 17.0 17.5\n"
        "13.0 14.0 10.5 10.0 13.0\n18.5 18.0 18.5 19.0 18.5\n17.5 18.0 17.5 17.5 18.0\n",
        // A poorly executed dive among good ones, seven judges.
        "8 8.5 8 7.5 8 8.5 9\n8.5 8 8 8 7.5 8.5 8.5\n5 5.5 5 4.5 5 5 5\n9 9 8.5 9 9.5 9 9\n",
        // A weak jump in a small contest, and a leader with all tens going last.
        "16.5 17.0 16.0 17.5 16.5\n18.0 18.5 17.5 18.0 18.5\n15.5 16.0 16.5 16.0 15.5\n"
        "17.0 17.5 17.0 16.5 17.0\n",
        "8 8.5 8 7.5 8\n7.5 8 8 8.5 7.5\n8.5 8 8 8 7.5\n7 7.5 8 7.5 7\n10 10 10 10 10\n",
        // Whole marks whose first ones rise by one on too few lines to be start numbers.
        "8 7 9\n9 8 9\n10 9 8\n",
        "7 8 9 8\n8 9 9 8\n9 8 7 9\n10 9 9 8\n",
    };
    for (const char* bytes : files) {
        // Comparing with an empty list, rather than asking for empty(), makes a failure print the
        // findings that should not be there.
        EXPECT_EQ(FindingsOf(bytes), std::vector<Eszrevetel>{}) << bytes;
    }
}

// Cut at their commas, the lines of the first file start with 8, 9, 10, 11 and 12, which rise by
// one like start numbers. In the second file most lines would seem to have one mark, and the only
// right line, with six, would look like the odd one.
TEST(Ellenoriz, CountsNoMarksThatADecimalCommaCutShort)
{
    // Neither as start numbers, nor as the number of marks most lines have: in a TAB export
    // with decimal commas, the one line of whole marks has the judges' number of marks.
    const std::string tab_export = "8,5\t9,0\t7,5\t8,0\t9,5\t8,5\n9,0\t8,5\t8,0\t8,5\t9,0\t9,5\n"
                                   "7,5\t8,0\t8,5\t8,0\t7,5\t8,0\n8\t9\t7\t8\t9\t10\n"
                                   "8,5\t8,5\t9,0\t8,0\t8,5\t9,0\n";
    for (const std::string& bytes :
         {std::string("8,5 9 7 8\n9,5 8 8 8\n10,5 9 9 9\n11,5 8 8 8\n12,5 9 9 9\n"), tab_export}) {
        const std::vector<Eszrevetel> found = FindingsOf(bytes);
        // Without this the loop below would pass on a file in which nothing was found.
        EXPECT_FALSE(found.empty());
        for (const Eszrevetel& e : found) {
            EXPECT_TRUE(e.fajta == Fajta::levagott) << Uzenet(e, kozos::Nyelv::angol);
        }
    }
}

// One flag serves for the whole row of the table, so a case cannot mix notes with findings.
struct RepeatCase {
    const char* what;
    std::string bytes;
    std::vector<Hely> places;
    bool note; // the findings are notes
};

TEST(Ellenoriz, FindsRowsThatRepeatOthersWhereChanceHardlyExplainsIt)
{
    const std::string tenths = "8.0 8.2 7.9 8.3 8.1\n8.4 8.6 8.2 8.5 8.8\n7.5 7.9 8.1 7.7 7.8\n"
                               "7.5 7.9 8.1 7.7 7.8\n7.1 7.3 7.6 7.0 7.4\n8.9 9.1 8.8 9.0 9.2\n"
                               "6.9 7.2 7.0 6.8 7.1\n9.3 9.4 9.1 9.5 9.2\n";
    // The columns add up to 24.9, 25.4 and 25.4, and their means are 8.30, 8.47 and 8.47 to two
    // decimals (25.4 / 3 = 8.466...). With one decimal, as the marks have, they are 8.3 8.5 8.5,
    // which a competitor may well have got, so that row is expected to pass. With a sum row above
    // the average row, the mean must leave the sums out: (24.9 + 24.9) / 4 would be 12.45.
    const std::string columns = "8.1 8.5 8.0\n9.2 9.0 9.1\n7.6 7.9 8.3\n";
    const RepeatCase cases[] = {
        {"a row of tenths pasted twice", tenths, {{4, 0, Fajta::ismetelt}}, false},
        {"the same in a small contest, where chance may explain it",
         "8.0 8.2 7.9 8.3 8.1\n7.5 7.9 8.1 7.7 7.8\n7.5 7.9 8.1 7.7 7.8\n8.9 9.1 8.8 9.0 9.2\n",
         {{3, 0, Fajta::ismetelt}},
         true},
        {"coarse marks that judges often repeat",
         "18.0 18.0 18.5 18.0 18.0\n18.0 18.0 18.5 18.0 18.0\n17.5 18.0 18.0 17.5 18.0\n"
         "18.0 18.5 18.0 18.0 18.0\n18.5 18.0 18.0 18.5 18.0\n18.0 18.0 18.0 18.0 17.5\n",
         {},
         false},
        {"an average row", columns + "8.30 8.47 8.47\n", {{4, 0, Fajta::osszegsor}}, false},
        {"a sum row and an average row",
         columns + "24.9 25.4 25.4\n8.30 8.47 8.47\n",
         {{4, 0, Fajta::osszegsor}, {5, 0, Fajta::osszegsor}},
         false},
        {"a competitor on the column means, to the decimals the marks have",
         columns + "8.3 8.5 8.5\n",
         {},
         false},
        {"the best mark of each column, which a competitor may have",
         columns + "9.2 9.0 9.1\n",
         {},
         false},
    };
    for (const RepeatCase& c : cases) {
        const std::vector<Eszrevetel> findings = FindingsOf(c.bytes);
        EXPECT_EQ(PlacesOf(findings), c.places)
            << c.what << ": " << testing::PrintToString(findings);
        // Checks nothing where no finding is expected; the comparison of places above covers those
        // cases.
        for (const Eszrevetel& e : findings) {
            EXPECT_EQ(e.megjegyzes, c.note) << c.what;
        }
    }
    const std::vector<Eszrevetel> average = FindingsOf(columns + "8.30 8.47 8.47\n");
    ASSERT_EQ(average.size(), 1u);
    EXPECT_EQ(Uzenet(average[0], kozos::Nyelv::angol),
              "line 4 (competitor 3): every mark is the mean of its column in the lines above: a "
              "spreadsheet's AVERAGE row? The scorer counts it as a competitor: delete it");
    // Taking the first finding without a check relies on the first case of the table, which
    // expects exactly one for these bytes.
    EXPECT_EQ(Uzenet(FindingsOf(tenths)[0], kozos::Nyelv::magyar),
              "4. sor (a 3-as sorszámú versenyző): ugyanazok a bírói pontok, mint az előző sorban "
              "(7.5 7.9 8.1 7.7 7.8): kétszer beillesztett sor? Akkor minden további sorszám "
              "eggyel nagyobb: törölje a másolatot");
}

// A small generator of its own, so that every platform draws the same contests.
class Draws {
  public:
    // The added 1 gives seed 0 a state other than zero. A zero state would stay zero under shifts
    // and exclusive ors, and each draw would then be 0.
    explicit Draws(std::uint64_t seed) : x_(seed * 2654435761u + 1) {}
    // A whole number from 0 to n - 1.
    std::uint64_t Below(std::uint64_t n)
    {
        // One step of a xorshift generator. Shifts on an unsigned 64-bit number mean the same on
        // every platform, while the distributions of the standard library may differ from one
        // library to the next. Changing a shift or the order changes the contests drawn from each
        // seed.
        x_ ^= x_ << 13;
        x_ ^= x_ >> 7;
        x_ ^= x_ << 17;
        // n must be at least 1. The remainder favours small numbers slightly, which does not
        // matter for an n this far below 2^64.
        return x_ % n;
    }

  private:
    // Never zero, see the constructor.
    std::uint64_t x_;
};

// A contest as judges mark one: units of a grid (tenths or halves), up to top units, for a
// competitor's level, each judge within spread units of it; a fall or a poor performance now and
// then, on which the judges agree.
std::string Contest(Draws& d, std::size_t judges, std::size_t competitors, int step, int top)
{
    std::string file;
    // Judges differ by up to three units among tenths, 0.3, and by one among halves, 0.5.
    const int spread = step == 1 ? 3 : 1;
    for (std::size_t c = 0; c < competitors; c++) {
        // One competitor in twenty on average. The level is drawn once for all judges, so a poor
        // performance lowers the whole row and leaves no single mark far from the others.
        const bool fall = d.Below(20) == 0;
        // With top 100, levels are 70 to 99 (7.0 to 9.9) and 50 to 69 after a fall. With top 40,
        // they are 28 to 39 (14.0 to 19.5) and 20 to 27.
        const int level = static_cast<int>(fall ? top / 2 + d.Below(top / 5)
                                                : top * 7 / 10 + d.Below(top * 3 / 10));
        for (std::size_t j = 0; j < judges; j++) {
            // The draw from 0 to 2 * spread, less spread, is the judge's deviation: -3 to 3 for
            // tenths. The result is held between 0 and top, so level 99 with +3 gives 100, written
            // 10.0, and not 10.2.
            const int mark = std::min(
                top, std::max(0, level + static_cast<int>(d.Below(2 * spread + 1)) - spread));
            // In tenths both grids are whole numbers: 87 tenths is 8.7, and 39 halves times 5 is
            // 195, written 19.5. No rounding of a float can spoil the text.
            const int units = mark * step; // in tenths
            // Each mark gets exactly one digit after the point, even 10.0. The test that plants
            // mistakes relies on this, both to find a point in the line and to add up the columns.
            file +=
                (j > 0 ? " " : "") + std::to_string(units / 10) + "." + std::to_string(units % 10);
        }
        file += "\n";
    }
    return file;
}

// No mistake is planted, so each finding would be a false alarm. Notes are allowed, because rows
// can be equal by chance.
TEST(Ellenoriz, FindsNothingInGeneratedContestsOfRealShape)
{
    Draws d(29);
    std::size_t files = 0;
    for (int round = 0; round < 600; round++) {
        // 5 to 9 judges and, on the next line, 5 to 300 competitors.
        const std::size_t judges = 5 + d.Below(5);
        const std::size_t competitors = 5 + d.Below(296);
        const bool halves = d.Below(2) == 0;
        const int top = halves ? (d.Below(2) == 0 ? 40 : 20) : 100; // in grid units: 20, 10, 10
        // The step says how many tenths a unit is: 5 for halves, 1 for tenths. It has to fit top,
        // which is counted in the same units.
        const std::string file = Contest(d, judges, competitors, halves ? 5 : 1, top);
        for (const Eszrevetel& e : FindingsOf(file)) {
            EXPECT_TRUE(e.megjegyzes) << Uzenet(e, kozos::Nyelv::angol) << "\nin:\n" << file;
        }
        files++;
    }
    EXPECT_EQ(files, 600u);
}

// The lines of a file, without their line feeds.
std::vector<std::string> Lines(const std::string& file)
{
    std::vector<std::string> lines;
    std::istringstream in(file);
    // getline drops the line feed and keeps a carriage return, and a file that ends with a line
    // feed gives no empty line at its end.
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Undoes Lines for a file that ends with a line feed. An empty string in the list becomes an empty
// line, which is how one gets planted.
std::string Joined(const std::vector<std::string>& lines)
{
    std::string file;
    for (const std::string& line : lines) {
        file += line + "\n";
    }
    return file;
}

// Ski jumps as judges mark them: five judges in halves, most of them on the jump's own mark.
std::string SkiJumps(Draws& d, std::size_t jumps)
{
    std::string file;
    for (std::size_t c = 0; c < jumps; c++) {
        const int jump = 35 + static_cast<int>(d.Below(4)); // in halves: 17.5 to 19.0
        for (int j = 0; j < 5; j++) {
            // Of ten draws, 0 to 6 give the jump's own mark, 7 and 8 half a point less, and 9 half
            // a point more. So whole rows of five often come out alike, and honest repeats are
            // common.
            const int r = static_cast<int>(d.Below(10));
            const int mark = r < 7 ? jump : r < 9 ? jump - 1 : jump + 1;
            // Half points written out: 37 is 18.5, 38 is 19.0.
            file += (j > 0 ? " " : "") + std::to_string(mark / 2) + (mark % 2 ? ".5" : ".0");
        }
        file += "\n";
    }
    return file;
}

TEST(Ellenoriz, TakesRepeatsThatHonestRowsOfTheFileMakeForChance)
{
    // Ski jumping, where many jumps get the same marks: no finding, and a note on few files.
    Draws d(31);
    // Counts files, not findings: a file with several notes of repeated rows adds one.
    int noted = 0;
    constexpr int files = 300;
    for (int round = 0; round < files; round++) {
        const std::string file = SkiJumps(d, 30 + d.Below(50));
        bool note = false;
        for (const Eszrevetel& e : FindingsOf(file)) {
            // A repeat may be mentioned as a note but not reported as a mistake. The file is
            // printed on failure, as it exists nowhere else.
            EXPECT_TRUE(e.megjegyzes) << Uzenet(e, kozos::Nyelv::angol) << "\nin:\n" << file;
            note = note || e.fajta == Fajta::ismetelt;
        }
        noted += note ? 1 : 0;
    }
    // At most 15 of the 300 files. More would mean that the measure of chance does not take into
    // account how often rows of the file agree.
    EXPECT_LE(noted, files / 20) << "files with a note of a row pasted twice";
    // Two runs of one rider that all six judges marked 90, in a final whose judges agree closely.
    const std::string final_runs = "72 74 73 71 75 73\n78 77 79 80 78 76\n90 90 90 90 90 90\n"
                                   "90 90 90 90 90 90\n65 66 64 67 65 63\n84 85 83 86 84 85\n"
                                   "81 80 82 79 81 83\n88 87 89 88 86 90\n70 71 69 72 70 68\n"
                                   "86 88 87 85 89 86\n77 76 78 75 77 79\n92 91 93 90 92 94\n";
    for (const Eszrevetel& e : FindingsOf(final_runs)) {
        EXPECT_TRUE(e.megjegyzes) << Uzenet(e, kozos::Nyelv::angol);
    }
}

// Each round draws a right contest, plants one of ten mistakes and asks for a finding at the line
// where it then stands. Other findings beside it do not fail the test.
TEST(Ellenoriz, NamesEachMistakeAtItsLineInGeneratedContests)
{
    Draws d(2029);
    for (int round = 0; round < 400; round++) {
        const bool halves = d.Below(2) == 0;
        std::vector<std::string> lines =
            Lines(Contest(d, 5 + d.Below(5), 8 + d.Below(293), halves ? 5 : 1, halves ? 40 : 100));
        // From 1 to the last index: the first line is left alone, so that lines[k - 1], which the
        // joining of two lines needs, exists.
        const std::size_t k = d.Below(lines.size() - 1) + 1; // a line, not the first
        // A reference into the vector: an insert or erase may leave it pointing at another line or
        // at nothing, so each case below is done with it by then.
        std::string& line = lines[k];
        // Searches from a random place in the first half of the line. Each of the five or more
        // marks has a point, so one is always found in what remains.
        const std::size_t mark = line.find('.', d.Below(line.size() / 2)); // a mark's point
        // Index k is line k + 1. The cases that move lines set this again.
        std::size_t expected = k + 1;                                      // its line, from 1
        const int mistake = static_cast<int>(d.Below(10));
        switch (mistake) {
        case 0: // a decimal comma
            line[mark] = ',';
            break;
        case 1: // a mark left out
            // Deletes the first mark and the blank after it, so the line has one mark fewer than
            // all the others.
            line.erase(0, line.find(' ') + 1);
            break;
        case 2: // 98 for 9.8
            // Without its point 9.8 becomes 98, and among halves 18.5 becomes 185.
            line.erase(mark, 1);
            break;
        case 3: // a header line
            lines.insert(lines.begin(), "Judge1 Judge2 Judge3 Judge4 Judge5");
            expected = 1;
            break;
        case 4: // an empty line within the table
            // The empty line takes index k, so expected, k + 1, already names it, and the line
            // that stood there moves down.
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(k), "");
            break;
        case 5: // a row pasted twice
            // The copy and its original now stand on lines k + 1 and k + 2, and the second of two
            // equal rows is the one reported.
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(k), line);
            expected = k + 2;
            break;
        case 6: // a word for no score after the marks
            line += " DNF";
            break;
        case 7: // a carriage return alone joins the line to the one before
            // The text must be appended before the erase, which destroys the string that line
            // refers to. The joined line stands at index k - 1, that is line k.
            lines[k - 1] += "\r" + line;
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(k));
            expected = k;
            break;
        case 8: // a byte-order mark where two files were joined
            line.insert(0, "\357\273\277");
            break;
        // Stands last in the switch, so that no later label jumps over the variables it sets up,
        // which C++ forbids without braces.
        default: // a spreadsheet's sum row
            std::vector<int> sums;
            for (const std::string& l : lines) {
                std::istringstream in(l);
                std::string word;
                for (std::size_t j = 0; in >> word; j++) {
                    // Grows on the first line to the number of judges, with new sums starting at
                    // 0; on later lines the size stays as it is.
                    sums.resize(std::max(sums.size(), j + 1));
                    // Adds in tenths, so the sums are exact: "9.8" gives 9 * 10 + 8 = 98. This
                    // holds only for marks with one digit after the point, as Contest writes them.
                    sums[j] += std::stoi(word.substr(0, word.find('.'))) * 10 + (word.back() - '0');
                }
            }
            std::string sum;
            for (int x : sums) {
                // Back from tenths to text: 1234 becomes 123.4.
                sum += (sum.empty() ? "" : " ") + std::to_string(x / 10) + "." +
                       std::to_string(x % 10);
            }
            lines.push_back(sum);
            // The row went to the end, so its line number is the new number of lines.
            expected = lines.size();
        }
        const std::string file = Joined(lines);
        const std::vector<Eszrevetel> findings = FindingsOf(file);
        const bool named = std::any_of(findings.begin(), findings.end(), [&](const Eszrevetel& e) {
            // A note is enough for a pasted row alone, since in a small contest the check may put
            // it down to chance. Each other mistake needs a full finding.
            return e.sor == expected && (!e.megjegyzes || mistake == 5);
        });
        // Among halves, honest rows agree often enough that a repeat may be chance: a pasted
        // row is named where the file's rows rarely agree, among tenths.
        EXPECT_TRUE(named || (mistake == 5 && halves))
            << "mistake " << mistake << " at line " << expected << ": "
            << testing::PrintToString(findings);
    }
}

TEST(Ellenoriz, TakesBoundsFromMinAndMax)
{
    Hatarok h;
    // A bound counts only when its flag is set. The numbers are for comparing with the marks, the
    // texts for the messages.
    h.van_also = h.van_felso = true;
    h.also = 0;
    h.felso = 10;
    h.also_szoveg = "0";
    h.felso_szoveg = "10";
    const std::vector<Eszrevetel> findings = FindingsOf("8 9 11\n-1 9 9\n8 9 10\n", h);
    EXPECT_EQ(PlacesOf(findings), (std::vector<Hely>{{1, 5, Fajta::tartomanyon_kivul},
                                                     {2, 1, Fajta::tartomanyon_kivul}}));
    EXPECT_EQ(Uzenet(findings[0], kozos::Nyelv::angol),
              "line 1 (competitor 0): the mark 11 lies outside 0 to 10: a typing error, such as "
              "98 for 9.8?");
    EXPECT_EQ(Uzenet(findings[0], kozos::Nyelv::magyar),
              "1. sor (a 0-s sorszámú versenyző): a 11 bírói pont kívül esik a 0–10 "
              "tartományon: elírás, például 9.8 helyett 98?");
    // One bound alone is named as the option that gives it.
    h.van_also = false;
    EXPECT_EQ(Uzenet(FindingsOf("8 9 11\n", h)[0], kozos::Nyelv::angol),
              "line 1 (competitor 0): the mark 11 lies above 10, the bound that --max gives: a "
              "typing error, such as 98 for 9.8?");
    EXPECT_EQ(Uzenet(FindingsOf("8 9 11\n", h)[0], kozos::Nyelv::magyar),
              "1. sor (a 0-s sorszámú versenyző): a 11 bírói pont nagyobb a --max kapcsolóval "
              "megadott 10 határnál: elírás, például 9.8 helyett 98?");
}

TEST(Uzenet, SaysEveryFindingInBothLanguages)
{
    const std::string files[] = {
        "Judge1 Judge2\nAnna 8 9 10\n9,1 5-3 8\n8 9 x\n   \n8\n8 9 10 10\n8 9 10\n8 9 10\n"
        "8 9 10\n8 9 100\n\n7 7 7\n",
        "101 9 8 7\n102 9 8 7\n103 8 8 8\n",
        "9 8 7 24\n8 8 8 24\n7 7 7 21\n",
        Utf16le("8 9 10\r\n"),
        "8 9 10\r9 9 9\r",
        "9 8 7\n8 7 6 x\r\x1B[2K\x1B[8m\n7 7 7\n\357\273\2779 9 9\n7 8 9\r6 7 8\n", // escapes
        "8 9\n7 8\n\n7 7 DNF\n",
        Utf32le("8 9 10\r\n"),
        ""};
    for (const std::string& bytes : files) {
        for (const Eszrevetel& e : FindingsOf(bytes)) {
            const std::string english = Uzenet(e, kozos::Nyelv::angol);
            const std::string hungarian = Uzenet(e, kozos::Nyelv::magyar);
            // A brace would be a placeholder that no value has filled. None of the files above
            // holds one, so it cannot come from a quoted line.
            EXPECT_EQ(english.find('{'), std::string::npos) << english;
            EXPECT_EQ(hungarian.find('{'), std::string::npos) << hungarian;
            for (char c : english) {
                // Holds because these files have no accented names, which a message would quote as
                // they are; the byte-order marks in them must come out as escapes. The cast is
                // needed where char is signed and bytes from 0x80 up are negative.
                ASSERT_LT(static_cast<unsigned char>(c), 0x80) << "plain ASCII: " << english;
            }
            for (const std::string& message : {english, hungarian}) {
                // The test c >= 0 lets the bytes of Hungarian letters pass where char is signed,
                // as they are negative there. The escape sequences planted in one of the files
                // would otherwise reach the terminal and could hide text.
                EXPECT_TRUE(std::none_of(message.begin(), message.end(),
                                         [](char c) { return c >= 0 && c < 0x20 && c != '\t'; }))
                    << "a control character reaches the terminal: " << kozos::Lathato(message);
            }
            // A finding without a competitor, such as one about the whole file, has a negative
            // number here and no such opening.
            if (e.versenyzo >= 0) {
                const std::string line = std::to_string(e.sor);
                const std::string number = std::to_string(e.versenyzo);
                // rfind with position 0 can match only at the start, so this asks whether the
                // message begins with the text.
                EXPECT_EQ(hungarian.rfind(line + ". sor (", 0), 0u) << hungarian;
                EXPECT_NE(hungarian.find(number + "-"), std::string::npos) << hungarian;
                EXPECT_EQ(english.rfind("line " + line + " (competitor " + number + "): ", 0), 0u)
                    << english;
            }
        }
    }
    // The article before a number follows how it is read aloud.
    Hatarok h;
    // With 4 as the upper bound, 5, 1000 and 10 get findings and 1 does not, in the order of the
    // line.
    h.van_felso = true;
    h.felso = 4;
    h.felso_szoveg = "4";
    const std::vector<Eszrevetel> findings = FindingsOf("5 1 1000 10\n", h);
    ASSERT_EQ(findings.size(), 3u);
    // "az" stands before a vowel sound: öt (5) and ezer (1000) begin with one, tíz (10) does not.
    EXPECT_NE(Uzenet(findings[0], kozos::Nyelv::magyar).find(" az 5 bírói pont"),
              std::string::npos);
    EXPECT_NE(Uzenet(findings[1], kozos::Nyelv::magyar).find(" az 1000 bírói pont"),
              std::string::npos);
    EXPECT_NE(Uzenet(findings[2], kozos::Nyelv::magyar).find(" a 10 bírói pont"),
              std::string::npos);
}

TEST(Uzenet, LeadsWithTheLineAndTheCompetitorAsEachLanguageReadsThem)
{
    // Suffix and article follow the spoken number, not its digits: 1000 is ezer and takes "az",
    // while 11000 is tizenegyezer and takes "a", though both are written with a 1 first.
    const std::pair<long, const char*> cases[] = {
        {0, "a 0-s"},          {1, "az 1-es"},
        {3, "a 3-as"},         {5, "az 5-ös"},
        {6, "a 6-os"},         {7, "a 7-es"},
        {10, "a 10-es"},       {20, "a 20-as"},
        {45, "a 45-ös"},       {100, "a 100-as"},
        {1000, "az 1000-es"},  {2000, "a 2000-es"},
        {11000, "a 11000-es"}, {1000000, "az 1000000-s"},
    };
    for (const auto& [number, words] : cases) {
        // Built by hand with Uj, so that competitor 1000000 needs no file of a million lines. The
        // line is the number plus one, as in a file without a header, and "2" is the count of
        // marks that the message names.
        const Eszrevetel e =
            Uj(static_cast<std::size_t>(number) + 1, 0, Fajta::kevespont, number, {"2"});
        const std::string line = std::to_string(number + 1);
        EXPECT_EQ(Uzenet(e, kozos::Nyelv::magyar)
                      .rfind(line + ". sor (" + words +
                                 " sorszámú versenyző): "
                                 "csak 2 bírói",
                             0),
                  0u)
            << Uzenet(e, kozos::Nyelv::magyar);
        EXPECT_EQ(
            Uzenet(e, kozos::Nyelv::angol)
                .rfind("line " + line + " (competitor " + std::to_string(number) + "): only 2 mark",
                       0),
            0u);
    }
}

// Holds three things together: the words --fix in the message, the flag javithato and what mending
// really does.
TEST(Javitott, MendsWhatTheFindingsSayItMends)
{
    const std::string files[] = {
        "Judge1 Judge2\n9,1 9.5 9.6\n7;8;9\n   \n8 9 10\n\n7 7 7\n",
        "8 9 10\n9 9 9\n\n   \n", // blank lines after the last marks stay as they are
        "8 9 10\n\303\211va 8 9 10,5\n",
        // A thin space between marks is mended; one between digit groups may be a thousands
        // separator, and stays.
        "9.1\xE2\x80\x89"
        "9.2 9.3\n1\xE2\x80\xAF"
        "180 1\xE2\x80\xAF"
        "200 1\xE2\x80\xAF"
        "150\n",
        Utf16le("8 9 10\r\n"),
        "8 9 10\r9 9 9\r",
    };
    for (const std::string& bytes : files) {
        std::vector<Javitas> mendings;
        // Findings of the mended bytes, to be held against those of the original below.
        const std::vector<Eszrevetel> left = FindingsOf(MendedAs(bytes, Hatarok{}, mendings));
        for (const Eszrevetel& e : FindingsOf(bytes)) {
            const bool promised = Uzenet(e, kozos::Nyelv::angol).find("--fix") != std::string::npos;
            EXPECT_EQ(promised, e.javithato) << Uzenet(e, kozos::Nyelv::angol);
            // A finding counts as left when its line and kind are still there. The column is not
            // compared, since mending earlier in the line can move it.
            const bool stays = std::any_of(left.begin(), left.end(), [&](const Eszrevetel& l) {
                return l.sor == e.sor && l.fajta == e.fajta;
            });
            // Both directions at once: what is said to be mendable must be gone, and what is not
            // must still be reported, so mending may not hide a mistake either.
            EXPECT_NE(stays, e.javithato) << Uzenet(e, kozos::Nyelv::angol);
        }
    }
}

struct MendCase {
    const char* what;
    std::string bytes;
    std::string mended;
    bool clean; // no finding is left, as every mistake was one that --fix mends
};

TEST(Javitott, MendsOnlyWhatCannotChangeARightFile)
{
    const MendCase cases[] = {
        {"a right file", "8 9 10\n9 9.5 10\n", "8 9 10\n9 9.5 10\n", true},
        {"CR LF and a byte-order mark", "\357\273\2778 9 10\r\n9 9 9\r\n",
         "\357\273\2778 9 10\r\n9 9 9\r\n", true},
        {"a blank line keeps every number", "8 9 10\n   \n9 9.5 10\n", "8 9 10\n-\n9 9.5 10\n",
         true},
        {"an empty line keeps every number", "8 9 10\n\n9 9.5 10\n", "8 9 10\n-\n9 9.5 10\n", true},
        {"an empty line of CR LF", "8 9 10\r\n\r\n9 9 9\r\n", "8 9 10\r\n-\r\n9 9 9\r\n", true},
        {"empty lines at the end stay", "8 9 10\n\n\n", "8 9 10\n\n\n", true},
        {"carriage returns alone", "8 9 10\r9 9.5 10\r", "8 9 10\n9 9.5 10\n", true},
        {"decimal commas", "9,1 9,5 9\n", "9.1 9.5 9\n", true},
        {"a thin and a narrow no-break space between marks",
         "9.1\xE2\x80\x89"
         "9.2\xE2\x80\xAF"
         "9\n",
         "9.1 9.2 9\n", true},
        {"a narrow no-break space between digit groups stays",
         "1\xE2\x80\xAF"
         "180 1200 1150\n",
         "1\xE2\x80\xAF"
         "180 1200 1150\n",
         false},
        {"a semicolon CSV with decimal commas", "7,5;8;9\n8;8,5;9\n", "7.5 8 9\n8 8.5 9\n", true},
        {"a line of semicolons before more lines", "7;8;9\n;;\n8;8;9", "7 8 9\n-\n8 8 9", true},
        {"a comma CSV with decimal points", "7.5,8,9\n8,9,10\n", "7.5 8 9\n8 9 10\n", true},
        {"a comma CSV of whole marks tells no decimal comma", "8,5,9\n9,9,9\n", "8,5,9\n9,9,9\n",
         false},
        {"quoted cells with decimal commas", "\"8,2\";\"8,5\";\"9\"\n\"9\";\"9,5\";8\n",
         "8.2 8.5 9\n9 9.5 8\n", true},
        {"quoted cells with decimal points", "\"8.2\",\"8.5\",\"8\"\n", "8.2 8.5 8\n", true},
        {"quoted cells among blanks keep their decimal commas", "9,1 9.5 \"9\"\n8 9 10\n",
         "9.1 9.5 9\n8 9 10\n", true},
        {"a quoted name stays", "\"Kiss, Anna\" 8 9 7\n", "\"Kiss, Anna\" 8 9 7\n", false},
        {"a byte-order mark at the start of a later line", "8 9 10\n\357\273\2779 9 9\n",
         "8 9 10\n9 9 9\n", true},
        {"a carriage return alone between marks", "7 8 9\r6 7 8\r5 6 7\n9 9 9\n",
         "7 8 9\n6 7 8\n5 6 7\n9 9 9\n", true},
        {"the same in a file of CR LF", "7 8 9\r6 7 8\r\n9 9 9\r\n", "7 8 9\r\n6 7 8\r\n9 9 9\r\n",
         true},
        {"a carriage return that no mark follows stays", "7 8 9\r\r\n9 9 9 x\r\x1B[2K\n",
         "7 8 9\r\r\n9 9 9 x\r\x1B[2K\n", false},
        {"UTF-32", Utf32le("8,5 9 7\r\n9 9 8\r\n"), "8.5 9 7\r\n9 9 8\r\n", true},
        {"Excel's Unicode text", Utf16le("8,5\t9\t7,5\r\n9\t9,5\t8\r\n\r\n7\t8\t9\r\n"),
         "8.5\t9\t7.5\r\n9\t9.5\t8\r\n-\r\n7\t8\t9\r\n", true},
    };
    for (const MendCase& c : cases) {
        std::vector<Javitas> mendings;
        const std::string mended = MendedAs(c.bytes, Hatarok{}, mendings);
        EXPECT_EQ(mended, c.mended) << c.what;
        // The list of mendings is empty exactly when no byte has changed, so nothing is altered
        // without being listed.
        EXPECT_EQ(mendings.empty(), mended == c.bytes) << c.what;
        EXPECT_EQ(FindingsOf(mended).empty(), c.clean) << c.what;
    }
}

struct CommaCase {
    const char* what;
    std::string bytes;
    const char* min; // --min, or empty
    Megallas reason; // why the first finding says the marks end
    std::string mended;
};

TEST(Javitott, TellsThousandsSeparatorsFromDecimalCommasByTheFilesMarks)
{
    // Read with decimal commas, 1,020 would be about 1 beside marks such as 990 and 995, so the
    // file itself points to thousands. Without a lower bound the commas are still left as they
    // are; with --min 100 the reading 1.020 is ruled out and 1020 is written.
    const std::string points = "990 1,020 1,000\n1,180 1,215 995\n980 1,000 1,005\n";
    const CommaCase cases[] = {
        {"points out of 2000", points, "", Megallas::ezres, points},
        {"the same, with --min 100", points, "100", Megallas::ezres,
         "990 1020 1000\n1180 1215 995\n980 1000 1005\n"},
        {"three-decimal marks", "8,733 8,600 8,800\n9,100 8,950 9\n", "", Megallas::tizedesvesszo,
         "8.733 8.600 8.800\n9.100 8.950 9\n"},
        {"a decimal comma among others", "8,5 9 9,250\n9 9 9\n", "", Megallas::tizedesvesszo,
         "8.5 9 9.250\n9 9 9\n"},
        {"marks that tell neither reading", "8,5 9 1,180\n9 9 9\n", "", Megallas::tizedesvesszo,
         "8.5 9 1,180\n9 9 9\n"},
        {"two groups are never a decimal", "1,234,567 8 9\n8 9 10\n", "", Megallas::ezres,
         "1234567 8 9\n8 9 10\n"},
        {"a zero before the comma is a decimal", "0,950 0,925 0,975\n", "", Megallas::tizedesvesszo,
         "0.950 0.925 0.975\n"},
        {"a no-break space between digit groups", "1\302\240180 990 1000\n990 1000 1010\n", "",
         Megallas::ezres_szokoz, "1\302\240180 990 1000\n990 1000 1010\n"},
    };
    for (const CommaCase& c : cases) {
        Hatarok h;
        // The flag alone says whether there is a lower bound, as the number beside it has some
        // value either way.
        h.van_also = *c.min != '\0';
        h.also = static_cast<float>(std::atoi(c.min)); // whole numbers only
        h.also_szoveg = c.min;
        const std::vector<Eszrevetel> findings = FindingsOf(c.bytes, h);
        ASSERT_FALSE(findings.empty()) << c.what;
        // Only the first finding is checked, so the reason is the one given where the first
        // affected line ends.
        EXPECT_EQ(findings[0].megallas, c.reason)
            << c.what << ": " << Uzenet(findings[0], kozos::Nyelv::angol);
        std::vector<Javitas> mendings;
        const std::string mended = MendedAs(c.bytes, h, mendings);
        // A text that keeps a doubtful comma or no-break space must come out with exactly its old
        // bytes at that place. The next check looks for these two by "," and \302, the first byte
        // of a no-break space.
        EXPECT_EQ(mended, c.mended) << c.what;
        // What --fix leaves, a finding still says.
        EXPECT_EQ(FindingsOf(mended, h).empty(), mended.find_first_of(",\302") == std::string::npos)
            << c.what;
    }
    // The ambiguous comma of a line is named after the decimal comma before it is mended.
    std::vector<Javitas> mendings;
    const std::vector<Eszrevetel> left =
        FindingsOf(MendedAs("8,5 9 1,180\n9 9 9\n", Hatarok{}, mendings));
    ASSERT_EQ(left.size(), 1u);
    // Mending turns 8,5 into 8.5 and leaves 1,180, so reading now gets as far as that comma, and
    // the reason given changes from a decimal comma to a doubtful one.
    EXPECT_EQ(left[0].megallas, Megallas::ketes_vesszo);
    EXPECT_NE(Uzenet(left[0], kozos::Nyelv::angol)
                  .find("a decimal comma (1.180) or a thousands "
                        "separator (1180)? The file does not tell"),
              std::string::npos);
}

void SetVariable(const char* name, const char* value)
{
#ifdef _WIN32
    // On Windows an empty value removes the variable; the other branch calls unsetenv for the same
    // effect. So an empty string means "not set" in the tests on each platform.
    _putenv_s(name, value);
#else
    if (*value == '\0') {
        unsetenv(name);
    } else {
        // The last argument, 1, replaces a value that is already there.
        setenv(name, value, 1);
    }
#endif
}

TEST(Javitasok, ListsFromALongFileTheMendingsAfterACommaThatTheWholeFileTells)
{
    // The comma of line 1 sends for the whole file while its lines are read, beyond one block.
    std::string bytes = "8,5 9 1,180\n";
    for (int k = 0; k < 20000; k++) {
        bytes += "9 9 9\n";
    }
    bytes += "8,5 9 9\n";
    std::vector<Javitas> mendings;
    // The returned text is not needed: MendedAs itself compares the list made from the file with
    // the one made from the bytes.
    MendedAs(bytes, Hatarok{}, mendings);
    ASSERT_FALSE(mendings.empty());
    EXPECT_EQ(mendings.back().sor, 20002u);
}

TEST(NyelvKornyezetbol, TakesLanguageThenTheFirstOfLcAllLcMessagesAndLangThatIsSet)
{
    struct LanguageCase {
        const char* lc_all;
        const char* lc_messages;
        const char* lang;
        const char* language;
        kozos::Nyelv nyelv;
    };
    const LanguageCase cases[] = {
        {"hu_HU.UTF-8", "", "", "", kozos::Nyelv::magyar},
        {"", "hu_HU.UTF-8", "en_US.UTF-8", "", kozos::Nyelv::magyar},
        {"", "", "hu", "", kozos::Nyelv::magyar},
        {"C", "", "hu_HU.UTF-8", "", kozos::Nyelv::angol}, // the C locale asks for plain English
        {"", "en_GB.UTF-8", "hu_HU.UTF-8", "", kozos::Nyelv::angol},
        {"de_DE.UTF-8", "", "", "", kozos::Nyelv::angol},
        // LANGUAGE's list goes first, its first language the programs speak, as in gettext,
        // whether or not its locale is installed; not in the C or POSIX locale.
        {"", "", "en_US.UTF-8", "hu", kozos::Nyelv::magyar},
        {"", "", "C.UTF-8", "de:hu_HU:en", kozos::Nyelv::magyar},
        {"", "", "hu_HU.UTF-8", "en", kozos::Nyelv::angol},
        {"", "", "de_DE.UTF-8", "fr:de", kozos::Nyelv::angol},
        {"", "", "hu_HU.UTF-8", "fr", kozos::Nyelv::magyar},
        {"POSIX", "", "", "hu", kozos::Nyelv::angol},
        {"C", "", "", "hu", kozos::Nyelv::angol},
    };
    for (const LanguageCase& c : cases) {
        // All four variables are set for each case, so neither the user's own settings nor the
        // case before can reach the result.
        SetVariable("LC_ALL", c.lc_all);
        SetVariable("LC_MESSAGES", c.lc_messages);
        SetVariable("LANG", c.lang);
        SetVariable("LANGUAGE", c.language);
        EXPECT_EQ(kozos::NyelvKornyezetbol(), c.nyelv)
            << c.lc_all << "|" << c.lc_messages << "|" << c.lang << "|" << c.language;
    }
#if !defined(_WIN32)
    // LC_MESSAGES and LANG are still unset from the last case, so clearing LC_ALL leaves no locale
    // at all.
    SetVariable("LC_ALL", "");
    SetVariable("LANGUAGE", "hu"); // no locale at all is the C locale
    EXPECT_EQ(kozos::NyelvKornyezetbol(), kozos::Nyelv::angol);
#endif
    // The variables belong to the whole process, so they are removed for the tests that run after
    // this one.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
        SetVariable(name, "");
    }
}

// Reads the whole file path, or returns "missing" when it cannot be opened.
std::string Contents(const std::string& path)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"),
                                                            &std::fclose);
    // Tells a file that cannot be opened from an empty one, which gives an empty string.
    std::string bytes = "missing";
    if (f) {
        bytes.clear();
        kozos::Bajtok(f.get(), bytes);
    }
    return bytes;
}

TEST(EgeszbenIr, WritesTheWholeFileOrLeavesItAsItWas)
{
    const TempDir dir;
    const std::string out = dir.Write("fixed.txt", "old\n");
    EXPECT_EQ(kozos::EgeszbenIr(out, "7 8 9\n"), kozos::Kiiras::rendben);
    EXPECT_EQ(Contents(out), "7 8 9\n");
    // The new text goes first to a file beside the target, with this ending added to its name;
    // after success it must be gone.
    EXPECT_EQ(Contents(out + ".pontozas-tmp"), "missing") << "the temporary file is left";
    // A folder is no file to write (nem_fajl where std::filesystem tells it, as a device; WASI
    // has none); a file in a missing folder cannot be written.
    EXPECT_NE(kozos::EgeszbenIr(dir.path(), "7 8 9\n"), kozos::Kiiras::rendben);
    const std::string nowhere = dir.path() + "/missing/fixed.txt";
    // A failed write must not make the missing folder or leave a file there, which the next check
    // confirms.
    EXPECT_EQ(kozos::EgeszbenIr(nowhere, "7 8 9\n"), kozos::Kiiras::hiba);
    EXPECT_EQ(Contents(nowhere), "missing");
}

#if !defined(_WIN32) && !defined(__wasi__)
TEST(EgeszbenIr, KeepsTheModeOfTheFileItReplacesAndWritesThroughASymbolicLink)
{
    namespace fs = std::filesystem;
    const TempDir dir;
    const std::string out = dir.Write("fixed.txt", "old\n");
    // Readable and writable by the owner alone, a mode a newly made file would hardly have by
    // default, so that a lost mode shows.
    fs::permissions(out, fs::perms::owner_read | fs::perms::owner_write);
    const std::string link = dir.path() + "/link.txt";
    // The target is relative and is looked up from the folder of the link, not from the working
    // directory.
    fs::create_symlink("fixed.txt", link);
    EXPECT_EQ(kozos::EgeszbenIr(link, "7 8 9\n"), kozos::Kiiras::rendben);
    // symlink_status looks at the link itself; status would follow it and describe the file behind
    // it.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link))) << "the link is replaced by a file";
    // Read through the real name, to show that the text went to the file the link points to.
    EXPECT_EQ(Contents(out), "7 8 9\n");
    // The mask keeps the read, write and execute bits of owner, group and others, and leaves out
    // the special bits.
    EXPECT_EQ(fs::status(out).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // A link is judged by what it points to, so it counts as a file; a device is neither file nor
    // folder, and a name that does not exist has an answer of its own.
    EXPECT_EQ(kozos::Celja(link), kozos::Cel::fajl);
    EXPECT_EQ(kozos::Celja(dir.path()), kozos::Cel::mappa);
    EXPECT_EQ(kozos::Celja("/dev/null"), kozos::Cel::mas);
    EXPECT_EQ(kozos::Celja(dir.path() + "/none.txt"), kozos::Cel::nincs);
}
#endif

} // namespace

} // namespace ellenor
