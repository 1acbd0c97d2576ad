#include "exact.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// sign * digits * 10^exponent, the digits least significant first, without leading zeros.
struct Decimal {
    bool negative = false;
    std::vector<int> digits;
    int exponent = 0;
};

void Trim(Decimal& a)
{
    while (!a.digits.empty() && a.digits.back() == 0) {
        a.digits.pop_back();
    }
    if (a.digits.empty()) {
        a.negative = false;
        a.exponent = 0;
    }
}

void MultiplyBy(Decimal& a, std::uint64_t m)
{
    std::uint64_t carry = 0;
    for (int& d : a.digits) {
        const std::uint64_t x = static_cast<std::uint64_t>(d) * m + carry;
        d = static_cast<int>(x % 10);
        carry = x / 10;
    }
    for (; carry != 0; carry /= 10) {
        a.digits.push_back(static_cast<int>(carry % 10));
    }
    Trim(a);
}

// Writes a at the exponent e <= a.exponent, with zeros appended.
void Rescale(Decimal& a, int e)
{
    if (!a.digits.empty()) {
        a.digits.insert(a.digits.begin(), static_cast<std::size_t>(a.exponent - e), 0);
    }
    a.exponent = e;
}

// Compares the sizes of a and b, which have the same exponent.
int CompareDigits(const Decimal& a, const Decimal& b)
{
    if (a.digits.size() != b.digits.size()) {
        return a.digits.size() < b.digits.size() ? -1 : 1;
    }
    for (std::size_t k = a.digits.size(); k-- > 0;) {
        if (a.digits[k] != b.digits[k]) {
            return a.digits[k] < b.digits[k] ? -1 : 1;
        }
    }
    return 0;
}

int Compare(Decimal a, Decimal b)
{
    const int e = std::min(a.exponent, b.exponent);
    Rescale(a, e);
    Rescale(b, e);
    if (a.negative != b.negative) {
        return a.negative ? -1 : 1;
    }
    const int c = CompareDigits(a, b);
    return a.negative ? -c : c;
}

Decimal Add(Decimal a, Decimal b)
{
    const int e = std::min(a.exponent, b.exponent);
    Rescale(a, e);
    Rescale(b, e);
    if (a.negative != b.negative && CompareDigits(a, b) < 0) {
        std::swap(a, b);
    }
    // a is the larger in size when the signs differ; the result takes its sign.
    const int step = a.negative == b.negative ? 1 : -1;
    a.digits.resize(std::max(a.digits.size(), b.digits.size()) + 1, 0);
    int carry = 0;
    for (std::size_t k = 0; k < a.digits.size(); k++) {
        int x = a.digits[k] + carry + step * (k < b.digits.size() ? b.digits[k] : 0);
        carry = 0;
        if (x >= 10) {
            x -= 10;
            carry = 1;
        } else if (x < 0) {
            x += 10;
            carry = -1;
        }
        a.digits[k] = x;
    }
    Trim(a);
    return a;
}

Decimal Negated(Decimal a)
{
    a.negative = !a.negative && !a.digits.empty();
    return a;
}

// The value of a decimal number as text: a sign, digits with at most one point, an exponent.
Decimal Parse(const std::string& text)
{
    Decimal a;
    std::size_t k = 0;
    if (k < text.size() && (text[k] == '+' || text[k] == '-')) {
        a.negative = text[k++] == '-';
    }
    std::string digits;
    for (bool point = false; k < text.size() && text[k] != 'e' && text[k] != 'E'; k++) {
        if (text[k] == '.') {
            point = true;
        } else {
            digits += text[k];
            a.exponent -= point ? 1 : 0;
        }
    }
    if (k < text.size()) {
        a.exponent += std::stoi(text.substr(k + 1));
    }
    for (std::size_t j = digits.size(); j-- > 0;) {
        a.digits.push_back(digits[j] - '0');
    }
    Trim(a);
    return a;
}

// m * 2^e exactly: 2^-k is 5^k * 10^-k.
Decimal Binary(std::uint64_t m, int e)
{
    Decimal a;
    for (; m != 0; m /= 10) {
        a.digits.push_back(static_cast<int>(m % 10));
    }
    for (; e > 0; e--) {
        MultiplyBy(a, 2);
    }
    for (; e < 0; e++) {
        MultiplyBy(a, 5);
        a.exponent--;
    }
    Trim(a);
    return a;
}

// A finite float x as m * 2^e, with its exponent field and its fraction field.
struct Parts {
    int field;
    std::uint64_t fraction;
    std::uint64_t m;
    int e;
};

Parts Split(float x)
{
    std::uint32_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    const int field = static_cast<int>((bits >> 23) & 0xFF);
    const std::uint64_t fraction = bits & 0x7FFFFF;
    return {field, fraction, field == 0 ? fraction : fraction | 0x800000,
            field == 0 ? -149 : field - 150};
}

std::string Text(const Decimal& a)
{
    std::string s = a.negative ? "-" : "";
    for (std::size_t k = a.digits.size(); k-- > 0;) {
        s += static_cast<char>('0' + a.digits[k]);
    }
    return (s.empty() || s == "-" ? "0" : s) + "e" + std::to_string(a.exponent);
}

// The exact values halfway from the finite float x, not negative, to its neighbours: upper
// above, lower below (0 for x = 0).
void HalfwayPoints(float x, Decimal& lower, Decimal& upper)
{
    const auto [field, fraction, m, e] = Split(x);
    upper = Binary(2 * m + 1, e - 1);
    lower = m == 0                       ? Decimal{}
            : field > 1 && fraction == 0 ? Binary(4 * m - 1, e - 2)
                                         : Binary(2 * m - 1, e - 1);
}

// Whether size lies between the halfway points, on them too when x's significand is even, as
// ties go to the even float.
bool Between(const Decimal& size, const Decimal& lower, const Decimal& upper, float x)
{
    const int below = Compare(size, upper);
    const int above = Compare(lower, size);
    return Split(x).m % 2 == 0 ? below <= 0 && above <= 0 : below < 0 && above < 0;
}

// Whether value, not zero, times k is nearest to x among the floats, ties to even: the exact
// values halfway to x's neighbours, times k, enclose it. Above the largest float, halfway to the
// next power of two is the limit.
bool RoundsTo(const Decimal& value, std::uint64_t k, float x)
{
    if (std::isnan(x) || std::signbit(x) != value.negative) {
        return false;
    }
    Decimal size = value;
    size.negative = false;
    if (std::isinf(x)) {
        // Infinity: at or above halfway from the largest float to 2^128.
        Decimal limit = Binary((std::uint64_t{1} << 25) - 1, 103);
        MultiplyBy(limit, k);
        return Compare(limit, size) <= 0;
    }
    Decimal lower;
    Decimal upper;
    HalfwayPoints(x, lower, upper);
    MultiplyBy(upper, k);
    MultiplyBy(lower, k);
    return Between(size, lower, upper, x);
}

// The shortest decimal that reads back as the finite float x: of the fewest significant digits
// that any such decimal has, the one nearest to x, the even one of two as near.
Decimal Shortest(float x)
{
    const float size = std::fabs(x);
    const Parts parts = Split(size);
    Decimal exact = Binary(parts.m, parts.e);
    Decimal lower;
    Decimal upper;
    HalfwayPoints(size, lower, upper);
    Decimal best = exact;
    for (std::size_t n = 1; n < exact.digits.size(); n++) {
        // The decimals of n digits just below and just above x.
        Decimal down = exact;
        const std::size_t cut = exact.digits.size() - n;
        down.digits.erase(down.digits.begin(), down.digits.begin() + static_cast<long>(cut));
        down.exponent += static_cast<int>(cut);
        Decimal unit;
        unit.digits = {1};
        unit.exponent = down.exponent;
        const Decimal up = Add(down, unit);
        const bool downReads = Between(down, lower, upper, size);
        const bool upReads = Between(up, lower, upper, size);
        if (downReads && upReads) {
            const int nearer = Compare(Add(exact, Negated(down)), Add(up, Negated(exact)));
            best = nearer < 0 || (nearer == 0 && down.digits[0] % 2 == 0) ? down : up;
        } else if (downReads || upReads) {
            best = downReads ? down : up;
        } else {
            continue;
        }
        break;
    }
    Trim(best);
    best.negative = std::signbit(x) && !best.digits.empty();
    return best;
}

} // namespace

bool IsNearestFloat(const std::string& decimal, float x, std::string& why)
{
    const Decimal value = Parse(decimal);
    why = "exact value " + Text(value);
    if (value.digits.empty()) {
        return x == 0 && std::signbit(x) == (!decimal.empty() && decimal[0] == '-');
    }
    return RoundsTo(value, 1, x);
}

bool IsExactScore(const std::vector<float>& row, float score, std::string& why)
{
    std::vector<float> kept = row;
    kept.erase(std::min_element(kept.begin(), kept.end()));
    kept.erase(std::max_element(kept.begin(), kept.end()));
    return IsExactQuotient(kept, kept.size(), score, why);
}

bool IsExactQuotient(const std::vector<float>& terms, std::uint64_t divisor, float result,
                     std::string& why)
{
    Decimal sum;
    for (float x : terms) {
        sum = Add(sum, Shortest(x));
    }
    why = "exact sum " + Text(sum) + " over " + std::to_string(divisor);
    if (result == 0) {
        // Any quotient that rounds to zero is +0.
        Decimal size = sum;
        size.negative = false;
        return !std::signbit(result) && (sum.digits.empty() || RoundsTo(size, divisor, 0));
    }
    return !std::isnan(result) && RoundsTo(sum, divisor, result);
}

std::string HalfwayAbove(float x)
{
    const Parts parts = Split(x);
    const Decimal half = Binary(2 * parts.m + 1, parts.e - 1);
    std::string text;
    for (std::size_t k = half.digits.size(); k-- > 0;) {
        text += static_cast<char>('0' + half.digits[k]);
        if (k + 1 == half.digits.size()) {
            text += '.';
        }
    }
    return text + "e" + std::to_string(half.exponent + static_cast<int>(half.digits.size()) - 1);
}
