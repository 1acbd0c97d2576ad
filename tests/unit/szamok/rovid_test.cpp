#include "szamok/rovid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#if !defined(__wasi__)
#include <thread>
#endif
#include <vector>

// The tests of a layer stand in its namespace.
namespace szamok {

namespace {

float FromBits(std::uint32_t b)
{
    float x;
    std::memcpy(&x, &b, sizeof x);
    return x;
}

// The shortest decimal that std::to_chars writes, as digits without trailing zeros and an
// exponent, in the text "jegyek e kitevo".
std::string Written(float x)
{
    char text[32];
    const char* end =
        std::to_chars(text, text + sizeof text, std::fabs(x), std::chars_format::scientific).ptr;
    const std::string s(text, static_cast<std::size_t>(end - text));
    const std::size_t e = s.find('e');
    std::string digits;
    for (char c : s.substr(0, e)) {
        if (c != '.') {
            digits += c;
        }
    }
    int exponent = std::stoi(s.substr(e + 1)) - static_cast<int>(digits.size()) + 1;
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        exponent++;
    }
    return digits == "0" ? "0e0" : digits + "e" + std::to_string(exponent);
}

std::string Computed(float x)
{
    const Rovid r = Legrovidebb(x);
    return std::to_string(r.jegyek) + "e" + std::to_string(r.kitevo);
}

// Checks Legrovidebb, RovidTizedes and GyorsTizedes on the float of bits b; false, after a
// failure, when they are wrong.
bool CheckFloat(std::uint32_t b)
{
    const float x = FromBits(b);
    if (!std::isfinite(x)) {
        return true;
    }
    const Rovid r = Legrovidebb(x);
    if (Computed(x) != Written(x) || r.negativ != std::signbit(x)) {
        ADD_FAILURE() << "bits " << b << ": " << Computed(x) << ", written " << Written(x);
        return false;
    }
    // Millionths where the shortest decimal is a whole number of them and |x| < 2^20.
    const bool whole = r.kitevo >= -6 && std::fabs(x) < 0x1p20f;
    std::int64_t d = 0;
    std::int64_t quick = 0;
    const bool taken = RovidTizedes(x, d);
    const bool quickly = GyorsTizedes(x, quick);
    std::int64_t expected = 0;
    if (whole) {
        expected = r.jegyek;
        for (int k = r.kitevo; k > -6; k--) {
            expected *= 10;
        }
        expected = r.negativ ? -expected : expected;
    }
    if (taken != whole || (whole && d != expected) || (quickly && (!whole || quick != expected))) {
        ADD_FAILURE() << "bits " << b << ": millionths " << taken << " " << d << ", quickly "
                      << quickly << " " << quick << ", shortest " << Computed(x);
        return false;
    }
    return true;
}

TEST(Legrovidebb, IsTheDecimalThatToCharsWrites)
{
    std::vector<std::uint32_t> bits;
    std::mt19937 gen(20261220);
    for (int k = 0; k < 300000; k++) {
        bits.push_back(static_cast<std::uint32_t>(gen()));
    }
    for (float x : {0.0f, 1e-45f, 1.17549435e-38f, 3.40282347e38f, 1.0f, 8.5f, 16.013826f, 0.1f,
                    1000000.5f, 9.99999944e-7f, 1e-6f, 0x1p20f, 0x1p-20f, 16777216.0f}) {
        std::uint32_t b;
        std::memcpy(&b, &x, sizeof b);
        for (std::uint32_t d = 0; d < 64; d++) {
            bits.push_back(b + d - 32); // neighbours, across powers of two
            bits.push_back((b + d - 32) | 0x80000000u);
        }
    }
    for (std::uint32_t b : bits) {
        if (!CheckFloat(b)) {
            break;
        }
    }
}

TEST(RovidTizedes, TakesEveryShortestDecimalOfWholeMillionths)
{
    std::int64_t d = 0;
    EXPECT_TRUE(RovidTizedes(16.013826f, d));
    EXPECT_EQ(d, 16013826);
    EXPECT_FALSE(RovidTizedes(0.1234567f, d));
    EXPECT_FALSE(RovidTizedes(1048576.0f, d)); // 2^20
    EXPECT_TRUE(RovidTizedes(-0.5f, d));
    EXPECT_EQ(d, -500000);
}

#if !defined(__wasi__) // which has no threads
// Every float, on all cores: 40 minutes on 15, so only when PONTOZAS_EVERY_FLOAT is set.
TEST(Legrovidebb, IsTheDecimalThatToCharsWritesForEveryFloat)
{
    if (std::getenv("PONTOZAS_EVERY_FLOAT") == nullptr) {
        GTEST_SKIP() << "set PONTOZAS_EVERY_FLOAT to check all 2^32 floats";
    }
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> workers;
    std::vector<int> ok(threads, 1);
    for (unsigned t = 0; t < threads; t++) {
        workers.emplace_back([t, threads, &ok] {
            for (std::uint64_t b = t; b < (std::uint64_t{1} << 32) && ok[t]; b += threads) {
                ok[t] = CheckFloat(static_cast<std::uint32_t>(b));
            }
        });
    }
    for (std::thread& w : workers) {
        w.join();
    }
}
#endif

} // namespace

} // namespace szamok
