// What is said of a spreadsheet's export, in English and in Hungarian: what was taken from
// where, what stops reading it, and what is wrong with a cell or a column.
#ifndef PONTOZAS_KOZOS_MUNKALAP_SZOVEGEK_H
#define PONTOZAS_KOZOS_MUNKALAP_SZOVEGEK_H

#include "kozos/munkalap.h"
#include "kozos/nyelv.h"

#include <cstddef>
#include <string>

namespace kozos {

// The Hungarian article before a number as it is read aloud: "az" before egy, ezer, egymillió
// and öt..., "a" before any other.
std::string Nevelo(const std::string& szam);

// Judge n (from 1) with its heading nev, if any, as messages name it: "judge 4 (Kovács)",
// "4. bíró (Kovács)"; in Hungarian without the article, which Nevelo gives.
std::string BiroNeve(std::size_t n, const std::string& nev, Nyelv nyelv);

// The column j (from 0) by its spreadsheet letters: A, B, ... Z, AA.
std::string Oszlopbetu(std::size_t j);

// The column j as a spreadsheet letter, or as the number from 1 that an option gives; false for
// neither.
bool Oszlopbol(std::string_view szoveg, std::size_t& j);

// What was taken from where, in one sentence without a line feed: the code page where it is
// not UTF-8, the separator, decimal commas, the heading, and the columns of the names, the
// categories, the start numbers, the judges and those left out.
std::string Leiras(const Munkalap& m, Nyelv nyelv);

// Why the export cannot be read, and how to say what it is, without a line feed.
std::string Olvashibaja(const Olvasas& o, Nyelv nyelv);

// What is wrong with a cell or a column, without a line feed.
std::string Gondja(const Cellagond& g, Nyelv nyelv);

} // namespace kozos

#endif
