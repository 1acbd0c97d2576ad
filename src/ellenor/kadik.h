// The k-th smallest of the many values of a file, found without moving them.
#ifndef PONTOZAS_ELLENOR_KADIK_H
#define PONTOZAS_ELLENOR_KADIK_H

#include <algorithm>
#include <array>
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

// The k-th smallest of some keys, and where it stands among the keys equal to it in rising order.
struct Kadik {
    std::uint64_t kulcs;
    std::size_t elotte; // how many of them come before it
    std::size_t utana;  // and after it
};

// The k-th smallest (from 0) of the keys kulcs(x) of the values x from eleje to vege, unsigned
// numbers in the values' order, which lie in koz, found digit by digit above the least of them. The
// values stay where they are, and it takes a few passes over them where nth_element takes several
// times as long on the many values of a file. k must be below their count.
template <typename Bejaro, typename Kulcs>
Kadik KadikKulcs(Bejaro eleje, Bejaro vege, std::size_t k, Kulcs kulcs, Kulcskoz koz)
{
    const auto n = static_cast<std::size_t>(vege - eleje);
    const int jegybitek = n >= sok_ertek ? 16 : 11;
    const std::uint64_t alap = koz.legkisebb;
    const std::uint64_t terjedelem = koz.legnagyobb - alap;
    int bitek = 0; // the bits that span the keys
    while (bitek < 64 && terjedelem >> bitek != 0) {
        bitek++;
    }
    std::uint64_t talalt = 0; // the digits found, above the one sought
    std::size_t egyenlo = n;  // the values whose digits are all those found
    std::vector<std::size_t> db(std::size_t{1} << jegybitek);
    // Digits from the top of the span down, so that the first pass, over all values, parts them
    // the most finely.
    for (int felette = bitek; felette > 0; felette -= jegybitek) {
        const int tolas = std::max(felette - jegybitek, 0);
        const std::uint64_t jegyek = std::uint64_t{1} << (felette - tolas);
        std::fill(db.begin(), db.begin() + static_cast<std::ptrdiff_t>(jegyek), 0);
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
        egyenlo = db[jegy];
    }
    return {alap + talalt, k, egyenlo - k - 1};
}

// Where a key u stands among the keys of some values: the greatest below it and the least above
// it, each u itself where there is none.
struct Szomszedok {
    std::uint64_t alatta;
    std::uint64_t felette;
};

// Where u stands among the keys kulcs(x) of the values x from eleje to vege.
template <typename Bejaro, typename Kulcs>
Szomszedok SzomszedaiOf(Bejaro eleje, Bejaro vege, Kulcs kulcs, std::uint64_t u)
{
    Szomszedok sz{0, UINT64_MAX};
    std::size_t alatta = 0;
    std::size_t felette = 0;
    for (Bejaro x = eleje; x != vege; ++x) {
        const std::uint64_t v = kulcs(*x);
        sz.alatta = v < u && v > sz.alatta ? v : sz.alatta;
        sz.felette = v > u && v < sz.felette ? v : sz.felette;
        alatta += v < u ? 1 : 0;
        felette += v > u ? 1 : 0;
    }
    sz.alatta = alatta > 0 ? sz.alatta : u;
    sz.felette = felette > 0 ? sz.felette : u;
    return sz;
}

// The keys kulcs(x), as KadikKulcs takes them, of the values x from eleje to vege at places
// k - 1, k and k + 1 in their rising order, the k-th's for a place before the first or after the
// last; k must be below their count.
template <typename Bejaro, typename Kulcs>
std::array<std::uint64_t, 3> SzomszedosKulcsok(Bejaro eleje, Bejaro vege, std::size_t k,
                                               Kulcs kulcs, Kulcskoz koz)
{
    const Kadik kadik = KadikKulcs(eleje, vege, k, kulcs, koz);
    const std::uint64_t u = kadik.kulcs;
    // With a value of the same key on either side, no other key is sought.
    if (kadik.elotte > 0 && kadik.utana > 0) {
        return {u, u, u};
    }
    const Szomszedok sz = SzomszedaiOf(eleje, vege, kulcs, u);
    return {kadik.elotte > 0 ? u : sz.alatta, u, kadik.utana > 0 ? u : sz.felette};
}

// The keys kulcs(x), as KadikKulcs takes them, of the middle two of the values x from eleje to
// vege, the lower first, or of the middle one twice; there must be values.
template <typename Bejaro, typename Kulcs>
std::pair<std::uint64_t, std::uint64_t> KozepsoKulcsok(Bejaro eleje, Bejaro vege, Kulcs kulcs,
                                                       Kulcskoz koz)
{
    const auto n = static_cast<std::size_t>(vege - eleje);
    const Kadik felso = KadikKulcs(eleje, vege, n / 2, kulcs, koz);
    // Where the upper middle is the first of its key, the lower is the greatest key below it.
    const bool lent = n % 2 == 0 && felso.elotte == 0;
    return {lent ? SzomszedaiOf(eleje, vege, kulcs, felso.kulcs).alatta : felso.kulcs, felso.kulcs};
}

} // namespace ellenor

#endif
