#include "ellenor/forras.h"

#include "kozos/fajl.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace ellenor {

namespace {

// How much is read again at once: the lines that findings quote are read in file order, and
// most lie close together.
constexpr std::size_t ujraolvasas = std::size_t{1} << 16;

// The longest step of one seek: a long, which holds 32 bits on Windows.
constexpr std::size_t leghosszabb_lepes = LONG_MAX;

// Where f_ stands once a reader of its lines has moved it: beyond every place, so that the next
// read seeks from the start.
constexpr std::size_t ismeretlen = SIZE_MAX;

} // namespace

Sorolvaso Forras::Sorai()
{
    if (tartva_) {
        return Sorolvaso(bajtok_);
    }
    hiba_ = hiba_ || std::fseek(f_, 0, SEEK_SET) != 0;
    hely_ = ismeretlen; // the reader moves f_ on
    return Sorolvaso(f_);
}

std::string Forras::Darab(std::size_t hely, std::size_t hossz)
{
    if (tartva_) {
        return std::string(bajtok_.substr(std::min(hely, bajtok_.size()), hossz));
    }
    const bool bent = hely >= blokk_eleje_ && hely - blokk_eleje_ + hossz <= blokk_.size();
    if (!bent) {
        blokk_.assign(std::max(hossz, ujraolvasas), '\0');
        const std::size_t n = Odaall(hely) ? std::fread(&blokk_[0], 1, blokk_.size(), f_) : 0;
        blokk_.resize(n);
        blokk_eleje_ = hely;
        hely_ = hely + n;
        hiba_ = hiba_ || std::ferror(f_) != 0 || n < hossz;
    }
    const std::size_t eleje = std::min(hely - blokk_eleje_, blokk_.size());
    return blokk_.substr(eleje, hossz);
}

std::string_view Forras::Egesz()
{
    if (!tartva_) {
        // A reader of the lines may be midway: it reads on from where it stood.
        std::fpos_t hol{};
        const bool megvan = std::fgetpos(f_, &hol) == 0;
        std::string().swap(blokk_);
        hiba_ = hiba_ || !megvan || std::fseek(f_, 0, SEEK_SET) != 0 ||
                !kozos::Bajtok(f_, beolvasott_) || std::fsetpos(f_, &hol) != 0;
        hely_ = ismeretlen;
        bajtok_ = beolvasott_;
        tartva_ = true;
    }
    return bajtok_;
}

// Moves f_ to hely from its start, in steps that a long holds.
bool Forras::Odaall(std::size_t hely)
{
    if (hely < hely_) {
        if (std::fseek(f_, 0, SEEK_SET) != 0) {
            return false;
        }
        hely_ = 0;
    }
    while (hely_ < hely) {
        const std::size_t lepes = std::min(hely - hely_, leghosszabb_lepes);
        if (std::fseek(f_, static_cast<long>(lepes), SEEK_CUR) != 0) {
            return false;
        }
        hely_ += lepes;
    }
    return true;
}

} // namespace ellenor
