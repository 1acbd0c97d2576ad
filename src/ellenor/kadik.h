// The k-th smallest of the many values of a file, found without moving them.
#ifndef PONTOZAS_ELLENOR_KADIK_H
#define PONTOZAS_ELLENOR_KADIK_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace ellenor {

// From how many values on KadikKulcs is the quicker way to one of them than nth_element, and
// from how many on it takes digits of 16 bits, not 11: once fewer passes over the values
// outweigh counting each digit's 2^16 values.
constexpr std::size_t nehany_ertek = std::size_t{1} << 10;
constexpr std::size_t sok_ertek = std::size_t{1} << 18;

// The least and the greatest of some keys.
struct Kulcskoz {
    std::uint64_t legkisebb = UINT64_MAX;
    std::uint64_t legnagyobb = 0;

    void Hozzaad(std::uint64_t u)
    {
        legkisebb = std::min(legkisebb, u);
        legnagyobb = std::max(legnagyobb, u);
    }
};

// The least and the greatest of the keys kulcs(x) of the values x from eleje to vege.
template <typename Bejaro, typename Kulcs>
Kulcskoz KulcskozOf(Bejaro eleje, Bejaro vege, Kulcs kulcs)
{
    Kulcskoz koz;
    for (Bejaro x = eleje; x != vege; ++x) {
        koz.Hozzaad(kulcs(*x));
    }
    return koz;
}

// The k-th smallest (from 0) of the keys kulcs(x) of the values x from eleje to vege, unsigned
// numbers in the values' order, which lie in koz, found digit by digit above the least of them. The
// values stay where they are, and it takes a few passes over them where nth_element takes several
// times as long on the many values of a file. k must be below their count. Sets elotte, where
// given, to how many values of the same key come before the k-th in the values' order.
template <typename Bejaro, typename Kulcs>
std::uint64_t KadikKulcs(Bejaro eleje, Bejaro vege, std::size_t k, Kulcs kulcs, Kulcskoz koz,
                         std::size_t* elotte = nullptr)
{
    const int jegybitek = static_cast<std::size_t>(vege - eleje) >= sok_ertek ? 16 : 11;
    const std::uint64_t jegyek = std::uint64_t{1} << jegybitek;
    const std::uint64_t alap = koz.legkisebb;
    const std::uint64_t terjedelem = koz.legnagyobb - alap;
    int bitek = 0; // the digits that span the keys
    while (bitek < 64 && terjedelem >> bitek != 0) {
        bitek += jegybitek;
    }
    std::uint64_t talalt = 0; // the digits found, above the one sought
    std::vector<std::size_t> db(jegyek);
    for (int tolas = bitek - jegybitek; tolas >= 0; tolas -= jegybitek) {
        std::fill(db.begin(), db.end(), 0);
        const int felette = tolas + jegybitek;
        for (Bejaro x = eleje; x != vege; ++x) {
            const std::uint64_t u = kulcs(*x) - alap;
            if (felette >= 64 || u >> felette == talalt >> felette) {
                db[(u >> tolas) & (jegyek - 1)]++;
            }
        }
        std::uint64_t jegy = 0;
        for (; k >= db[jegy]; jegy++) {
            k -= db[jegy];
        }
        talalt |= jegy << tolas;
    }
    if (elotte != nullptr) {
        *elotte = k;
    }
    return alap + talalt;
}

// The keys kulcs(x), as KadikKulcs takes them, of the middle two of the values x from eleje to
// vege, the lower first, or of the middle one twice; there must be values.
template <typename Bejaro, typename Kulcs>
std::pair<std::uint64_t, std::uint64_t> KozepsoKulcsok(Bejaro eleje, Bejaro vege, Kulcs kulcs,
                                                       Kulcskoz koz)
{
    const auto n = static_cast<std::size_t>(vege - eleje);
    std::size_t elotte = 0;
    const std::uint64_t felso = KadikKulcs(eleje, vege, n / 2, kulcs, koz, &elotte);
    std::uint64_t also = felso;
    if (n % 2 == 0 && elotte == 0) {
        // The upper middle is the first of its key: the lower is the greatest key below it.
        also = 0;
        for (Bejaro x = eleje; x != vege; ++x) {
            const std::uint64_t u = kulcs(*x);
            also = u < felso && u > also ? u : also;
        }
    }
    return {also, felso};
}

} // namespace ellenor

#endif
