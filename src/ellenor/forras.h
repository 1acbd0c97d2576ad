// The mark file that the checker reads: bytes in memory, or an open file that it reads again
// where a finding quotes a line, so that it holds the table of the marks and not the file.
#ifndef PONTOZAS_ELLENOR_FORRAS_H
#define PONTOZAS_ELLENOR_FORRAS_H

#include "pontozas/inputoutput.h"

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace ellenor {

class Forras {
  public:
    explicit Forras(std::string_view bajtok) : bajtok_(bajtok), tartva_(true) {}
    // f, opened in binary mode, must be able to seek: a pipe's bytes are held instead.
    explicit Forras(std::FILE* f) : f_(f) {}

    // A reader of the file's lines from its start.
    Sorolvaso Sorai();
    // The hossz bytes from hely on; fewer where the file ends there or cannot be read again,
    // which Hibas then tells.
    std::string Darab(std::size_t hely, std::size_t hossz);
    // The whole file, read once where it is first asked for: for the rare findings that
    // weigh it whole. A reader of its lines may go on.
    std::string_view Egesz();
    // Tells that the file could not be read, or not again as it was read first.
    void Hiba() { hiba_ = true; }
    bool Hibas() const { return hiba_; }

  private:
    bool Odaall(std::size_t hely);

    std::FILE* f_ = nullptr;
    std::string_view bajtok_; // the bytes, where they are held
    std::string beolvasott_;  // the file, once Egesz reads it
    bool tartva_ = false;
    std::string blokk_; // the bytes read again last, from blokk_eleje_
    std::size_t blokk_eleje_ = 0;
    std::size_t hely_ = 0; // where f_ stands
    bool hiba_ = false;
};

} // namespace ellenor

#endif
