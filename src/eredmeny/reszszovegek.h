// The texts of a contest of several parts, in English and in Hungarian.
#ifndef PONTOZAS_EREDMENY_RESZSZOVEGEK_H
#define PONTOZAS_EREDMENY_RESZSZOVEGEK_H

#include "eredmeny/reszek.h"
#include "kozos/nyelv.h"

#include <cstddef>
#include <string>
#include <vector>

namespace eredmeny {

// The factor written as the sheet heads its column: 0.5, 2.
std::string Sulyszoveg(const szamok::Tort& suly);

// The head line of how the parts add up: each part with its factor, the rounding, and where a
// competitor without a score in a part ranks.
std::string OsszeadasLeirasa(const std::vector<Resz>& reszek, const Osszeadas& o,
                             kozos::Nyelv nyelv);

// The total's column, and the head of a part's marks: "Marks of R1 (r1.txt)".
std::string Osszesen(kozos::Nyelv nyelv);
std::string ReszPontjai(const Resz& r, kozos::Nyelv nyelv);

// Why a competitor has no score in a part that does not hold it.
std::string NincsAReszben(kozos::Nyelv nyelv);

// The messages of a matching that p stops, and the note of a competitor that part r's row v
// brings and the first part does not hold, each with its line feed.
std::string Parositashiba(const std::vector<Resz>& reszek, const Parositas& p, kozos::Nyelv nyelv);
std::string UjVersenyzo(const std::vector<Resz>& reszek, std::size_t r, std::size_t v, Kulcs k,
                        kozos::Nyelv nyelv);

// The messages of a command line that gives a list of another length than the parts, of an
// option that takes one file, and of a contest without a score; each with its line feed.
std::string Listahossz(const std::string& kapcsolo, std::size_t db, std::size_t reszek,
                       kozos::Nyelv nyelv); // --weights, --parts, --factors
std::string EgyFajlos(const std::string& kapcsolo, kozos::Nyelv nyelv);
std::string NincsOsszeg(kozos::Nyelv nyelv);

// The messages of a factors file fajl of db lines for the part r, and of its line sor, szoveg,
// that is no factor; each with its line feed.
std::string Tenyezoszam(const std::string& fajl, std::size_t db, const Resz& r, kozos::Nyelv nyelv);
std::string RosszTenyezo(const std::string& fajl, std::size_t sor, const std::string& szoveg,
                         kozos::Nyelv nyelv);

// Why the part masodik is refused: it is the part elso given again, which would count twice;
// with its line feed.
std::string KetszerAdott(const std::string& elso, const std::string& masodik, kozos::Nyelv nyelv);

// The heading of a part's factors, and its word in the heading of its weighted scores.
std::string Tenyezofejlec(const Resz& r, kozos::Nyelv nyelv);
std::string Tenyezoszo(kozos::Nyelv nyelv);

} // namespace eredmeny

#endif
