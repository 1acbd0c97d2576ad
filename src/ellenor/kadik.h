// The k-th smallest of the many values of a file, found without moving them.
#ifndef PONTOZAS_ELLENOR_KADIK_H
#define PONTOZAS_ELLENOR_KADIK_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ellenor {

// The k-th smallest (from 0) of the keys kulcs(x) of the values x of v, unsigned numbers in the
// values' order, found digit by digit in base 2^16 above the least of them. The values stay
// where they are, and it takes a few passes over them where nth_element takes several times as
// long on the many values of a file. k must be below v.size().
template <typename T, typename Kulcs>
std::uint64_t KadikKulcs(const std::vector<T>& v, std::size_t k, Kulcs kulcs)
{
    constexpr int jegybitek = 16;
    constexpr std::uint64_t jegyek = std::uint64_t{1} << jegybitek;
    std::uint64_t alap = UINT64_MAX;
    std::uint64_t legnagyobb = 0;
    for (const T& x : v) {
        alap = std::min(alap, kulcs(x));
        legnagyobb = std::max(legnagyobb, kulcs(x));
    }
    const std::uint64_t terjedelem = legnagyobb - alap;
    int bitek = 0; // the digits that span the keys
    while (bitek < 64 && terjedelem >> bitek != 0) {
        bitek += jegybitek;
    }
    std::uint64_t talalt = 0; // the digits found, above the one sought
    std::vector<std::size_t> db(jegyek);
    for (int tolas = bitek - jegybitek; tolas >= 0; tolas -= jegybitek) {
        std::fill(db.begin(), db.end(), 0);
        const int felette = tolas + jegybitek;
        for (const T& x : v) {
            const std::uint64_t u = kulcs(x) - alap;
            if (felette == 64 || u >> felette == talalt >> felette) {
                db[(u >> tolas) & (jegyek - 1)]++;
            }
        }
        std::uint64_t jegy = 0;
        for (; k >= db[jegy]; jegy++) {
            k -= db[jegy];
        }
        talalt |= jegy << tolas;
    }
    return alap + talalt;
}

} // namespace ellenor

#endif
