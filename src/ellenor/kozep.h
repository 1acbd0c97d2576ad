// The middle of a line's marks: their median, and the median of the others than any one of them,
// known without sorting again.
#ifndef PONTOZAS_ELLENOR_KOZEP_H
#define PONTOZAS_ELLENOR_KOZEP_H

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace ellenor {

// The marks at places c - 1, c and c + 1 of a line's n marks in rising order, c being n / 2, in
// millionths; the mark at c for a place before the first or after the last.
struct Kozep {
    std::size_t n = 0; // 0 where the middle is not worked out
    std::int64_t alatta = 0;
    std::int64_t kozep = 0;
    std::int64_t felette = 0;

    // Twice the median of the marks.
    std::int64_t Ketszer() const { return n % 2 == 1 ? 2 * kozep : alatta + kozep; }

    // Twice the median of the other marks than one of x: taking x out moves each place at or
    // above it one mark up.
    std::int64_t KetszerTobbieke(std::int64_t x) const
    {
        const std::int64_t also = Valaszt(alatta < x, alatta, kozep); // the others' place c - 1
        if (n % 2 == 0) {
            return 2 * also; // an odd count of others, whose median is at c - 1
        }
        return also + Valaszt(kozep < x, kozep, felette);
    }

  private:
    // a where ha, else b: chosen by arithmetic, not by a branch, as whether a mark lies above a
    // line's middle is a coin's toss.
    static std::int64_t Valaszt(bool ha, std::int64_t a, std::int64_t b)
    {
        const std::uint64_t maszk = std::uint64_t{0} - static_cast<std::uint64_t>(ha);
        const auto ua = static_cast<std::uint64_t>(a);
        const auto ub = static_cast<std::uint64_t>(b);
        return static_cast<std::int64_t>(ub ^ ((ua ^ ub) & maszk));
    }
};

// How many marks a line may have for sorting them to be the quicker way to their middle.
constexpr std::size_t kis_sor = 16;

// The middle of the values from eleje to vege, one or more, each milliomod(v) in millionths in
// the values' order; reorders them.
template <typename Bejaro, typename Milliomod>
Kozep KozepOf(Bejaro eleje, Bejaro vege, Milliomod milliomod)
{
    const auto n = static_cast<std::size_t>(vege - eleje);
    const Bejaro k = eleje + static_cast<std::ptrdiff_t>(n / 2);
    if (n <= kis_sor) {
        std::sort(eleje, vege);
    } else {
        std::nth_element(eleje, k, vege);
    }
    const bool rendezett = n <= kis_sor;
    Kozep m{n, 0, milliomod(*k), 0};
    m.alatta = k == eleje ? m.kozep : milliomod(rendezett ? *(k - 1) : *std::max_element(eleje, k));
    m.felette =
        k + 1 == vege ? m.kozep : milliomod(rendezett ? *(k + 1) : *std::min_element(k + 1, vege));
    return m;
}

} // namespace ellenor

#endif
