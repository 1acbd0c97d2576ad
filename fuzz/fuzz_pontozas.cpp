// libFuzzer target: every input is a mark file. It is read, listed and judged as the program
// does, and the captured output is checked against the rows that a separate reading of the same
// bytes gives, and the scores against exact arithmetic. The results sheet ranks it, and the
// checker runs on it and on its mended copy. Any failed check aborts, so libFuzzer keeps the input.
#include "ellenor/birok_szovegek.h"
#include "ellenor/ellenor.h"
#include "ellenor/json.h"
#include "ellenor/munkalapbol.h"
#include "ellenor/szovegek.h"
#include "eredmeny/eredmenylap.h"
#include "eredmeny/helyezes.h"
#include "eredmeny/nevek.h"
#include "exact.h"
#include "helpers.h"
#include "kozos/munkalap.h"
#include "pontozas/inputoutput.h"
#include "pontozas/todo.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Table = std::vector<std::vector<float>>;

void Check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

// The rows the bytes should give: lines end at line feeds, one carriage return before a line
// feed and a byte-order mark at the start are dropped, the first empty line ends the table, and
// a row holds the numbers that a string stream extracts from the start of its line. The marks
// are defined as libstdc++'s extraction reads them, so that is the library to fuzz with.
Table ExpectedRows(std::string bytes)
{
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) {
        bytes.erase(0, 3);
    }
    Table rows;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) {
            end = bytes.size();
        }
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty()) {
            break;
        }
        std::istringstream in(line);
        std::vector<float> row;
        for (float mark; in >> mark;) {
            row.push_back(mark);
        }
        rows.push_back(row);
        start = end + 1;
    }
    return rows;
}

// A float as printf writes it with six significant digits; a score that is not a number is nan.
std::string Printed(float x)
{
    if (std::isnan(x)) {
        return "nan";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(x));
    return text;
}

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos;
         start = end + 1) {
        parts.push_back(text.substr(start, end - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

// Reads the mark file as the program does; it always exists and is readable.
Table Read(const std::string& fname)
{
    Table t;
    CapturedStreams streams;
    Check(AdatokFajlbol(fname, t) && streams.err().empty(),
          "a readable file was reported as unreadable");
    return t;
}

// Lists and judges t as the program does, and returns standard output.
std::string Run(Table& t, std::vector<int>& v)
{
    CapturedStreams streams;
    MatrixLista(t);
    Feladat(t, v);
    std::cout << "A nyertesek:\n";
    EgeszvektorLista(v);
    return streams.out();
}

void CheckTableLine(const std::string& line, float score, const std::vector<float>& row)
{
    const std::size_t colon = line.find(":\t");
    Check(colon != std::string::npos, "a table line has no colon and tab");
    Check(line.substr(0, colon) == Printed(score), "a score is written wrongly");
    const std::string marks = line.substr(colon + 2);
    const std::vector<std::string> fields = Split(marks, '\t');
    Check(row.empty() ? marks.empty() : fields.size() == row.size(),
          "a table line lists a wrong number of marks");
    for (std::size_t j = 0; j < row.size(); j++) {
        Check(fields[j] == Printed(row[j]), "a mark is written wrongly");
    }
}

// A scored row's score is the exact mean rounded once, by a reference that shares no code with
// the program's arithmetic; a row of fewer than three marks has none.
void CheckScore(const std::vector<float>& row, float score)
{
    std::string why;
    Check(row.size() < 3 ? std::isnan(score) : IsExactScore(row, score, why),
          "a score is not the exact mean of its row rounded once");
}

void CheckWinners(Table& t, const std::vector<int>& v, const std::string& line)
{
    float best = NAN;
    for (std::size_t i = 0; i < t.size(); i++) {
        const float h = Pontszam(static_cast<int>(i), t);
        if (!std::isnan(h) && (std::isnan(best) || h > best)) {
            best = h;
        }
    }
    std::vector<int> expected;
    for (std::size_t i = 0; i < t.size(); i++) {
        if (Pontszam(static_cast<int>(i), t) == best) {
            expected.push_back(static_cast<int>(i));
        }
    }
    // Every row with the best score, none other, ascending: this also rules out indices out of
    // range, a winner without a score, and a row that scores higher than a winner.
    Check(v == expected, "the winners are not exactly the rows with the best score");
    std::string listed;
    for (std::size_t k = 0; k < v.size(); k++) {
        listed += (k ? "\t" : "") + std::to_string(v[k]);
    }
    Check(line == listed, "the winners line does not list the winners");
}

// The checker on the given bytes, with its report on the judges: its findings name lines that
// exist, and where it finds nothing the scorer reads every line of the table in full and no line
// after it.
void CheckChecker(const std::string& bytes)
{
    std::size_t competitors = 0;
    ellenor::Jelentes judges;
    const std::vector<ellenor::Eszrevetel> findings =
        ellenor::Ellenoriz(bytes, ellenor::Hatarok{}, competitors, nullptr, &judges);
    ellenor::JelentesSzoveg("t2.txt", judges,
                            kozos::Nyelv::magyar); // made, as the sanitizers watch
    const std::vector<std::string> lines = Split(bytes, '\n');
    const std::size_t count =
        std::max<std::size_t>(1, lines.size() - (lines.back().empty() ? 1 : 0));
    bool found = false; // a finding, not a note
    for (const ellenor::Eszrevetel& e : findings) {
        Check(e.sor >= 1 && e.sor <= count, "a finding names a line that does not exist");
        ellenor::Uzenet(e, kozos::Nyelv::angol); // every message is made, as the sanitizers watch
        const std::string record = ellenor::JsonEszrevetel("t2.txt", e, kozos::Nyelv::magyar);
        Check(std::none_of(record.begin(), record.end() - 1,
                           [](char c) { return c >= 0 && c < 0x20; }),
              "a JSON record holds a control character");
        found = found || !e.megjegyzes;
    }
    if (found) {
        return;
    }
    bool table = true;
    for (std::size_t k = 0; k < lines.size(); k++) {
        std::string line = lines[k];
        if (k == 0 && line.rfind("\xEF\xBB\xBF", 0) == 0) {
            line.erase(0, 3);
        }
        if (!line.empty() && line.back() == '\r' && k + 1 < lines.size()) {
            line.pop_back();
        }
        if (line.empty()) {
            table = false;
            continue;
        }
        // A lone - is a competitor without marks on purpose.
        const std::size_t first = line.find_first_not_of(" \t\v\f\r");
        const bool dash = first != std::string::npos && line[first] == '-' &&
                          line.find_first_not_of(" \t\v\f\r", first + 1) == std::string::npos;
        std::vector<float> row;
        Check(!table || dash || Sorbontas(line, row) == line.size(),
              "the checker found nothing in a line the scorer does not read in full");
        Check(table || k + 1 == lines.size(), "the checker found nothing after an empty line");
    }
}

} // namespace

// The results sheet on the table: under the scorer's rule its scores are the scorer's and its
// first place the winners; under another rule, drawn from the table's size, it ranks every row
// once. Both sheets are written, with the file's lines as names.
void CheckSheet(Table& t, const std::vector<int>& winners, const std::string& bytes)
{
    std::vector<int> first;
    for (const eredmeny::Helyezett& h : eredmeny::Rangsor(t, eredmeny::Szabaly{})) {
        const float score = Pontszam(static_cast<int>(h.sor), t);
        Check(std::memcmp(&score, &h.pont, sizeof score) == 0 ||
                  (std::isnan(score) && std::isnan(h.pont)),
              "a score of the sheet is not the scorer's");
        if (h.helyezes == 1) {
            first.push_back(static_cast<int>(h.sor));
        }
    }
    std::sort(first.begin(), first.end());
    Check(first == winners, "the sheet's first place is not the scorer's winners");

    eredmeny::Szabaly sz;
    sz.elhagyott = t.size() % 4;
    sz.osszeg = t.size() % 2 == 1;
    sz.dontes = static_cast<eredmeny::Dontes>(t.size() % 3);
    const std::vector<eredmeny::Helyezett> r = eredmeny::Rangsor(t, sz);
    Check(r.size() == t.size(), "the sheet lost or doubled a row");
    std::vector<std::string> names = eredmeny::Nevek(bytes);
    names.resize(t.size());
    std::ostringstream out;
    eredmeny::Szovegkent(eredmeny::Lap{t, r, sz, names, kozos::Nyelv::magyar}, out);
    eredmeny::CsvKent(eredmeny::Lap{t, r, sz, names, kozos::Nyelv::angol}, out);
}

// Read as a spreadsheet's export, with its separator guessed and with each one given: the
// marks-only file, read as the scorer reads it, holds each competitor's marks as the export
// means them, and the checker's findings of the export come.
void CheckExport(const std::string& bytes)
{
    for (char separator : {'\0', '\t', ';', ','}) {
        kozos::Olvasasmod mod;
        mod.elvalaszto = separator;
        kozos::Munkalap m;
        if (kozos::MunkalapOlvas(bytes, mod, m).hiba != kozos::Olvashiba::nincs) {
            continue;
        }
        Table rows;
        TablaBajtokbol(kozos::Jegyfajl(m), rows);
        Check(rows.size() == m.versenyzok.size(), "the marks-only file has another count of lines");
        for (std::size_t v = 0; v < rows.size(); v++) {
            Check(rows[v] == m.Sora(v), "the marks-only file reads otherwise than the export");
        }
        std::size_t competitors = 0;
        ellenor::MunkalapEszrevetelei(m, ellenor::Hatarok{}, competitors);
        Check(competitors == m.versenyzok.size(), "the checker counts other competitors");
    }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const TempDir dir;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string fname = dir.Write("t2.txt", bytes);

    Table t = Read(fname);
    Check(t == ExpectedRows(bytes), "the rows read differ from the rows in the file");
    Check(Read(fname) == t, "reading the same bytes twice gave different rows");

    std::vector<int> v;
    const std::vector<std::string> lines = Split(Run(t, v), '\n');
    // Table lines, the heading, the winners line (when there are winners), and the empty rest
    // after the last line feed.
    Check(lines.size() == t.size() + (v.empty() ? 2 : 3), "wrong number of output lines");
    for (std::size_t i = 0; i < t.size(); i++) {
        const float score = Pontszam(static_cast<int>(i), t);
        CheckScore(t[i], score);
        CheckTableLine(lines[i], score, t[i]);
    }
    Check(lines[t.size()] == "A nyertesek:", "the heading is missing");
    CheckWinners(t, v, v.empty() ? "" : lines[t.size() + 1]);
    Check(lines.back().empty(), "the output does not end with a line feed");

    CheckSheet(t, v, bytes);
    CheckChecker(bytes);
    std::vector<ellenor::Javitas> mendings;
    CheckChecker(ellenor::Javitott(bytes, ellenor::Hatarok{}, mendings));
    CheckExport(bytes);
    return 0;
}
