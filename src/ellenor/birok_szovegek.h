// The texts of the panel of judges, in English and in Hungarian: a column that stands apart,
// the notes on a judge, and the report of --judges as text and as JSON Lines.
#ifndef PONTOZAS_ELLENOR_BIROK_SZOVEGEK_H
#define PONTOZAS_ELLENOR_BIROK_SZOVEGEK_H

#include "ellenor/birok.h"
#include "kozos/nyelv.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace ellenor {

// How a judge's column stands apart: 0 among marks far from 0, about ten times the others'
// marks, or about a tenth of them.
enum class Kulonallas { nulla, tizszeres, tized };

// A column that stands apart: judge biro (from 1) and its heading, on so many lines, the first
// and the last, and on the first its mark and the other judges' median, in millionths.
struct Oszlopadatok {
    Kulonallas hogyan = Kulonallas::nulla;
    std::size_t biro = 0;
    std::string nev;
    std::size_t sorok = 0;
    std::size_t elso = 0;
    std::size_t utolso = 0;
    std::int64_t pont = 0;
    std::int64_t tobbiek = 0;
};

// The finding of a column that stands apart, with the advice to leave the judge out.
std::string OszlopSzoveg(const Oszlopadatok& o, kozos::Nyelv nyelv);

// The note on judge b of j: its level (szint) or its spread beyond chance.
std::string JegyzetSzoveg(const Jelentes& j, std::size_t b, bool szint, kozos::Nyelv nyelv);

// The report of --judges on the file fajl, a line for the panel and one for each judge, each
// with its line feed.
std::string JelentesSzoveg(const std::string& fajl, const Jelentes& j, kozos::Nyelv nyelv);

// The same as JSON Lines: a "panel" record, then a "judge" record for each judge.
std::string JsonJelentes(const std::string& fajl, const Jelentes& j, kozos::Nyelv nyelv);

} // namespace ellenor

#endif
