#include "kozos/cellak.h"
#include "kozos/json.h"
#include "kozos/kodlap.h"
#include "kozos/munkalap.h"
#include "kozos/munkalap_szovegek.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

// The tests of a layer stand in its namespace.
namespace kozos {

namespace {

Munkalap Olvasott(const std::string& bajtok, const Olvasasmod& mod = {})
{
    Munkalap m;
    const Olvasas o = MunkalapOlvas(bajtok, mod, m);
    // EXPECT rather than ASSERT, because gtest's fatal form can only return from a void function;
    // after a failure the caller still gets m.
    EXPECT_EQ(o.hiba, Olvashiba::nincs) << bajtok;
    return m;
}

TEST(Munkalape, MarkFilesStayMarkFilesAndExportsAreTold)
{
    const struct {
        const char* bajtok;
        bool munkalap;
    } esetek[] = {
        {"7.5 8 9 8.5\n8 8.5 7 9 8\n", false},
        {"8\t9\t7\n8\t8\t8\n", false},                // tabs between marks alone: blanks
        {"7,5 8 9\n8,5 9 9,5\n", false},              // decimal commas between blanks
        {"8,5\n9,5\n7,5\n", false},                   // one comma a line: a decimal comma, maybe
        {"Anna\t8\t8\t8\n9\t9\t9\n8\t7\t8\n", false}, // a name on only some lines
        {"8 9 7;\n8 8 8;\n", false},
        {"Kovács Éva;8,5;8,7\nNagy Béla;8;9\n", true},
        {"Anna Kiss,8.5,8.7,8.6\nBela Nagy,8.6,8.6,8.7\n", true},
        {"8.5,8.7,8.6\n8.6,8.6,8.7\n", true},
        {"Név\t1. bíró\t2. bíró\n8\t9\t9\n7\t8\t8\n", true},
        {"Anna\t8\t8\t8\nBéla\t9\t9\t9\n", true},
    };
    for (const auto& e : esetek) {
        EXPECT_EQ(Munkalape(e.bajtok, {}), e.munkalap) << e.bajtok;
    }
    // Text in UTF-16 or UTF-32 is told by what it says: Excel's "Unicode text" of a heading and
    // names, or Notepad's of marks between blanks.
    const auto utf = [](const std::string& s, std::size_t szeles) {
        std::string b = szeles == 2 ? "\xFF\xFE" : std::string("\xFF\xFE\0\0", 4);
        for (char c : s) {
            b += c;
            b.append(szeles - 1, '\0');
        }
        return b;
    };
    for (std::size_t szeles : {2, 4}) {
        EXPECT_TRUE(Munkalape(utf("Name\tJ1\tJ2\tJ3\nAnna\t8\t9\t7\n", szeles), {}));
        EXPECT_FALSE(Munkalape(utf("8.5 9 7\n7 7 7\n", szeles), {}));
    }
    Olvasasmod jegyfajl;
    jegyfajl.jegyfajl = true;
    EXPECT_FALSE(Munkalape("Kovács Éva;8,5;8,7\nNagy Béla;8;9\n", jegyfajl));
}

TEST(Kodlap, WindowsCodePagesAreToldByTheirHungarianLetters)
{
    // Each of ő, Ő, ű and Ű, which Windows-1252 has not, tells Windows-1250.
    for (const char* szo : {"Papp Gerg\xF5;8\n", "\xD5rs;8\n", "F\xFBzfa;8\n", "\xDBrsula;8\n"}) {
        EXPECT_EQ(KodlapotSejt(szo), Kodlap::windows1250) << szo;
    }
    EXPECT_EQ(Utf8ba("Papp Gerg\xF5 \xDB\n", Kodlap::windows1250), "Papp Gergő Ű\n");
    EXPECT_EQ(KodlapotSejt("Kov\xE1"
                           "cs \xC9va;8\n"),
              Kodlap::windows1252);
    EXPECT_EQ(Utf8ba("Kov\xE1"
                     "cs \xC9va \x80",
                     Kodlap::windows1252),
              "Kovács Éva €");
    EXPECT_EQ(KodlapotSejt("Kovács\n"), Kodlap::utf8);
    EXPECT_EQ(Utf8ba("\xEF\xBB\xBFKovács", Kodlap::utf8), "Kovács");
    const std::string utf16("\xFF\xFE\x51\x01\x0A\x00\x3D\xD8\x00\xDE", 10);
    EXPECT_EQ(KodlapotSejt(utf16), Kodlap::utf16);
    EXPECT_EQ(Utf8ba(utf16, Kodlap::utf16), "ő\n\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf8ba(std::string("\xFE\xFF\x01\x51\xD8\x00", 6), Kodlap::utf16), "ő\xEF\xBF\xBD");
}

TEST(Sorokra, QuotedCellsHoldSeparatorsQuotesAndLineEnds)
{
    Sorokra s(
        "\"Kiss, Anna\",\"8,5\",\"a \"\"b\"\"\"\r\n\"two\nlines\",9,\n\"CR\rLF\r\n\",7\nlast,8\n",
        ',');
    ASSERT_TRUE(s.Kovetkezo());
    EXPECT_EQ(s.Sor(), 1u);
    EXPECT_EQ(s.Cellak(), (std::vector<std::string>{"Kiss, Anna", "8,5", "a \"b\""}));
    EXPECT_TRUE(s.Idezett(1));
    ASSERT_TRUE(s.Kovetkezo());
    EXPECT_EQ(s.Sor(), 2u);
    EXPECT_EQ(s.Cellak(), (std::vector<std::string>{"two\nlines", "9", ""}));
    EXPECT_EQ(s.Hossz(), 2u);
    // A line end inside a quoted cell counts as one, as an editor counts it.
    ASSERT_TRUE(s.Kovetkezo());
    EXPECT_EQ(s.Sor(), 4u);
    EXPECT_EQ(s.Cellak(), (std::vector<std::string>{"CR\rLF\r\n", "7"}));
    ASSERT_TRUE(s.Kovetkezo());
    EXPECT_EQ(s.Sor(), 7u);
    EXPECT_FALSE(s.Kovetkezo());
}

TEST(MunkalapOlvas, HeadingNamesCategoriesAndJudgesAreTakenFromWhereTheyStand)
{
    const Munkalap m = Olvasott("Vezetéknév;Keresztnév;Kategória;1. bíró;2. bíró;3. bíró\r\n"
                                "Kovács;Éva;U12;8,5;;9\r\n"
                                "Nagy;Béla;U14;DNS;;\r\n"
                                "Tóth;Anna;U12;#N/A;8;7\r\n;;;;;\r\n");
    EXPECT_EQ(m.fejlec, 1u);
    EXPECT_EQ(m.elvalaszto, ';');
    EXPECT_TRUE(m.tizedesvesszo);
    EXPECT_EQ(m.nevoszlopok, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(m.kategoria, 2u);
    EXPECT_EQ(m.birooszlopok, (std::vector<std::size_t>{3, 4, 5}));
    EXPECT_EQ(m.birok, (std::vector<std::string>{"1. bíró", "2. bíró", "3. bíró"}));
    EXPECT_EQ(m.nevek, (std::vector<std::string>{"Kovács Éva", "Nagy Béla", "Tóth Anna"}));
    EXPECT_EQ(m.versenyzok[2].sor, 4u);
    EXPECT_EQ(m.versenyzok[1].nincs, "DNS");
    EXPECT_EQ(m.Sora(0), (std::vector<float>{8.5f, 9}));
    EXPECT_TRUE(m.Sora(1).empty());
    EXPECT_EQ(m.Sora(2), (std::vector<float>{8, 7}));
    ASSERT_EQ(m.gondok.size(), 1u);
    EXPECT_EQ(m.gondok[0].mi, Gond::hibaertek);
    // A judge who gave no mark is a dash after the marks, where the scorer stops reading.
    EXPECT_EQ(Jegyfajl(m), "8.5 9 -\n-\n8 7 -\n");
    EXPECT_EQ(Nevfajl(m), "Kovács Éva\tU12\nNagy Béla\tU14\nTóth Anna\tU12\n");
}

TEST(MunkalapOlvas, GuessesThatMustNotBeMade)
{
    // Whole numbers in the first column are marks, not start numbers.
    Munkalap m = Olvasott("8;9;10\n9;9;8\n7;8;8\n");
    EXPECT_EQ(m.birooszlopok, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(m.rajtszam, nincs_oszlop);
    // A text column beside the name, without a heading, is the second part of the name.
    m = Olvasott("Kovács;U12;8;9;9\nNagy;U14;7;8;8\n");
    EXPECT_EQ(m.kategoria, nincs_oszlop);
    EXPECT_EQ(m.nevek, (std::vector<std::string>{"Kovács U12", "Nagy U14"}));
    // A last column of sums is left out, and so is a last row of means.
    m = Olvasott("A;8;9;7;24\nB;9;9;9;27\nC;6;7;8;21\nÁtlag;7,67;8,33;8;24\n");
    EXPECT_EQ(m.birooszlopok, (std::vector<std::size_t>{1, 2, 3}));
    EXPECT_EQ(m.versenyzok.size(), 3u);
    // The column holds 8 + 9 + 7 = 24, 27 and 21; the row holds 23 / 3 = 7.67, 25 / 3 = 8.33, 8
    // and 24. The column is reported before the row.
    ASSERT_EQ(m.gondok.size(), 2u);
    EXPECT_EQ(m.gondok[0].mi, Gond::osszegoszlop);
    EXPECT_EQ(m.gondok[1].mi, Gond::osszegsor);
    // A judge whose marks only once match the others' mean stays a judge; so do a judge and a
    // competitor whose marks are the others' mean because every mark is the same.
    m = Olvasott("A;8;9;7;8\nB;9;9;9;8\nC;6;7;8;9\n");
    // Only A's last mark, 8, is the mean of the three before it; B would need 9 and C 7.
    EXPECT_EQ(m.Birok(), 4u);
    m = Olvasott("A;8;8;8\nB;8;8;8\nC;8;8;8\nD;8;8;8\n");
    EXPECT_EQ(m.Birok(), 3u);
    EXPECT_EQ(m.versenyzok.size(), 4u);
    EXPECT_TRUE(m.gondok.empty());
    // A date made of a mark gives no score, and says the mark it was typed as.
    m = Olvasott("A;8;9;febr.09\nB;9;9;9\n");
    // Day 9 of month 2 goes back to 9.2. Unlike an error value, it costs the row all its marks,
    // the good 8 and 9 too.
    EXPECT_TRUE(m.versenyzok[0].hibas);
    EXPECT_TRUE(m.Sora(0).empty());
    ASSERT_EQ(m.gondok.size(), 1u);
    EXPECT_EQ(m.gondok[0].pont, "9.2");
}

TEST(MunkalapOlvas, WhatCannotBeToldIsAnErrorThatNamesTheCells)
{
    const struct {
        const char* bajtok;
        Olvashiba hiba;
        std::size_t sor;
    } esetek[] = {
        {"Név,1. bíró,2. bíró,3. bíró\nKiss Anna,8,5,9,7\nNagy Béla,8,9,7\n", Olvashiba::vesszok,
         2},
        {"12;Kovács;8;9;9\n13;Nagy;7;8;8\n", Olvashiba::szam_elol, 1},
        {"Név;Egyesület\nKiss;SE\nNagy;TC\n", Olvashiba::nincs_pont, 1},
        {"Név;1. bíró;2. bíró;3. bíró;DD\nA;8;9;7;2,1\nB;7;7;7;1,9\n", Olvashiba::ertekoszlop, 1},
    };
    for (const auto& e : esetek) {
        Munkalap m;
        const Olvasas o = MunkalapOlvas(e.bajtok, {}, m);
        EXPECT_EQ(o.hiba, e.hiba) << e.bajtok;
        EXPECT_EQ(o.sor, e.sor) << e.bajtok;
    }
    Olvasasmod mod;
    mod.rajtszam = 0;
    const Munkalap m = Olvasott("12;Kovács;8;9;9\n13;Nagy;7;8;8\n", mod);
    EXPECT_EQ(m.rajtszamok[1], "13");
    EXPECT_EQ(m.birooszlopok, (std::vector<std::size_t>{2, 3, 4}));
}

TEST(MunkalapOlvas, EveryJudgesColumnIsKeptWhateverTheSpreadsheetLeftInIt)
{
    const struct {
        const char* bajtok;
        std::vector<std::size_t> birok;
    } esetek[] = {
        // A column formatted as dates, and one of error values, hold no mark at all.
        {"Név;1. bíró;2. bíró;3. bíró;4. bíró\nA;9;febr.09;8;7\nB;7;jan.08;7,5;9\n", {1, 2, 3, 4}},
        {"A;9;#N/A;8;7\nB;7;#N/A;7,5;9\nC;8;#N/A;8;8\n", {1, 2, 3, 4}},
        // A judge headed as one who gave no mark at all.
        {"Név;B1;B2;B3;B4\nA;9;8;7;\nB;7;7,5;9;\n", {1, 2, 3, 4}},
        // A mean to fixed decimals, whole on one row.
        {"Név;1. bíró;2. bíró;3. bíró;Átl.\nA;8;9;7;8,00\nB;7;7;7,5;7,17\nC;9;9,5;9;9,17\n",
         {1, 2, 3}},
    };
    for (const auto& e : esetek) {
        EXPECT_EQ(Olvasott(e.bajtok).birooszlopok, e.birok) << e.bajtok;
    }
}

TEST(MunkalapOlvas, TitlesSubHeadingsAndOtherWaysOfWritingAreReadAsMeant)
{
    // A title above the heading, and the organiser's numbering as start numbers.
    Munkalap m = Olvasott("Tavaszi Kupa 2027;;;;\n;;;;\nSorszám;Versenyző;1. bíró;2. bíró;3. bíró\n"
                          "1;Kiss Anna;8;9;7\n2;Nagy Béla;7;7;8\n");
    EXPECT_EQ(m.cimsorok, (std::vector<std::size_t>{1}));
    EXPECT_EQ(m.fejlec, 3u);
    EXPECT_EQ(m.rajtszam, 0u);
    EXPECT_EQ(m.versenyzok.size(), 2u);
    // Numbering that repeats is no start numbers: left out, and said.
    m = Olvasott("Sorszám;Név;B1;B2;B3\n1;Kiss Anna;8;9;7\n1;Nagy Béla;7;7;8\n");
    EXPECT_EQ(m.rajtszam, nincs_oszlop);
    EXPECT_EQ(m.kihagyottak, (std::vector<std::size_t>{0}));
    // Categories as sub-heading rows, one typed in small letters and with an accent of its own.
    m = Olvasott("Név;B1;B2;B3\nIfjúsági lány;;;\nKiss Anna;8;9;7\nFelnőtt lány;;;\n"
                 "Papp Éva;7;7;8\nSzabó Lili;8;8;8\nfelno\u030btt lány;;;\nVarga Zita;9;8;9\n");
    EXPECT_TRUE(m.alcimek);
    EXPECT_EQ(m.kategoriak, (std::vector<std::string>{"Ifjúsági lány", "Felnőtt lány",
                                                      "Felnőtt lány", "Felnőtt lány"}));
    ASSERT_EQ(m.gondok.size(), 1u);
    EXPECT_EQ(m.gondok[0].mi, Gond::kategoria);
    EXPECT_EQ(m.gondok[0].sor, 8u);
    // A lone text row is a sub-heading only where the first row below the heading is one.
    m = Olvasott("Név;B1;B2;B3\nKiss Anna;8;9;7\nNagy Béla;;;\nPapp Éva;7;7;8\n");
    EXPECT_FALSE(m.alcimek);
    EXPECT_EQ(m.versenyzok.size(), 3u);
}

TEST(MunkalapOlvas, CommaCsvReadsDecimalCommasOnlyInQuotes)
{
    const Munkalap m = Olvasott("Kovács Éva,\"8,5\",\"8,7\",8\nNagy Béla,8,\"9,5\",7\n");
    EXPECT_EQ(m.elvalaszto, ',');
    EXPECT_EQ(m.Sora(0), (std::vector<float>{8.5f, 8.7f, 8}));
    EXPECT_EQ(m.Sora(1), (std::vector<float>{8, 9.5f, 7}));
}

TEST(Oszlopbetu, ColumnsAreNamedAsSpreadsheetsNameThem)
{
    EXPECT_EQ(Oszlopbetu(0), "A");
    EXPECT_EQ(Oszlopbetu(25), "Z");
    // Letters count without a zero digit, so after Z (25) comes AA (26).
    EXPECT_EQ(Oszlopbetu(26), "AA");
    std::size_t j = 0;
    EXPECT_TRUE(Oszlopbol("AA", j));
    EXPECT_EQ(j, 26u);
    // A number counts columns from 1, so "3" is index 2 and "0" names none.
    EXPECT_TRUE(Oszlopbol("3", j));
    EXPECT_EQ(j, 2u);
    EXPECT_FALSE(Oszlopbol("0", j));
    EXPECT_FALSE(Oszlopbol("C3", j));
}

TEST(JsonSzoveg, EscapesWhatJsonCannotHoldAsItIs)
{
    EXPECT_EQ(JsonSzoveg("a \"b\" \\ c\td\x01\x1F \303\251"),
              "\"a \\\"b\\\" \\\\ c\\td\\u0001\\u001f \303\251\"");
}

} // namespace

} // namespace kozos
