#include "geometry/SixDigitFloatText.h"

#include <charconv>
#include <cstdint>
#include <cstring>

namespace k7r {

// A float is m * 2^e with an integer m below 2^24. Its six significant digits
// are the integer nearest to m * 2^e / 10^(d - 5), where d is the decimal
// exponent (the value lies in [10^d, 10^(d + 1))). For d up to 4 that is
// m * 5^(5 - d) shifted right by the rest of the power of two; from d = 5 on
// it is a division by 5^(d - 5) times a power of two. Within the range taken
// here both sides fit in 64 bits, so the quotient and the remainder that
// decides the rounding are exact.

namespace {

constexpr uint32_t smallestSixDigits = 100000;
constexpr uint32_t smallestSevenDigits = 1000000;

// 5^0 to 5^27; 5^27 is the largest power below 2^63.
constexpr uint64_t powerOf5[28] = {1ull,
                                   5ull,
                                   25ull,
                                   125ull,
                                   625ull,
                                   3125ull,
                                   15625ull,
                                   78125ull,
                                   390625ull,
                                   1953125ull,
                                   9765625ull,
                                   48828125ull,
                                   244140625ull,
                                   1220703125ull,
                                   6103515625ull,
                                   30517578125ull,
                                   152587890625ull,
                                   762939453125ull,
                                   3814697265625ull,
                                   19073486328125ull,
                                   95367431640625ull,
                                   476837158203125ull,
                                   2384185791015625ull,
                                   11920928955078125ull,
                                   59604644775390625ull,
                                   298023223876953125ull,
                                   1490116119384765625ull,
                                   7450580596923828125ull};

// The decimal exponents done here: from 1e-12 to just below 1e15.
constexpr int smallestDecimal = -12;
constexpr int largestDecimal = 14;

// m * 2^e / 10^(decimal - 5), cut to an integer, and how the rest compares
// with one half: -1 below, 0 equal, +1 above.
struct Scaled {
    uint64_t quotient;
    int restAgainstHalf;
};

int compareWithHalf(uint64_t rest, uint64_t divisor)
{
    // rest < divisor < 2^63, so twice the rest fits.
    const uint64_t twice = 2 * rest;
    return twice < divisor ? -1 : (twice == divisor ? 0 : 1);
}

Scaled scale(uint32_t m, int e, int decimal)
{
    if (decimal < 5) {
        // m * 10^k * 2^e with k = 5 - decimal up to 17: m * 5^k < 2^64, and
        // the power of two left over, 2^(e + k), is a right shift below 64
        // for every float from 1e-12 up.
        const int k = 5 - decimal;
        const uint64_t numerator = m * powerOf5[k];
        const int shift = -(e + k);
        if (shift <= 0)
            return {numerator << -shift, -1};
        const uint64_t rest = numerator & ((uint64_t(1) << shift) - 1);
        return {numerator >> shift, compareWithHalf(rest, uint64_t(1) << shift)};
    }
    // m * 2^e / (5^j * 2^j) with j = decimal - 5 up to 9.
    const int j = decimal - 5;
    const int shift = e - j;
    const uint64_t numerator = shift >= 0 ? uint64_t(m) << shift : m;
    const uint64_t divisor = shift >= 0 ? powerOf5[j] : powerOf5[j] << -shift;
    return {numerator / divisor, compareWithHalf(numerator % divisor, divisor)};
}

// floor(log10(2^e2)) for the binary exponents of the range.
int decimalOfBinary(int e2)
{
    // 78913 / 2^18 is log10(2) to within 5e-7, enough for |e2| below 1000.
    return e2 >= 0 ? (e2 * 78913) >> 18 : -((-e2 * 78913 + 262143) >> 18);
}

const char digitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

void writeSixDigits(uint32_t q, char* out)
{
    const uint32_t high = q / 10000;
    const uint32_t low = q % 10000;
    std::memcpy(out, digitPairs + 2 * high, 2);
    std::memcpy(out + 2, digitPairs + 2 * (low / 100), 2);
    std::memcpy(out + 4, digitPairs + 2 * (low % 100), 2);
}

// The six digits of a value whose decimal exponent is `decimal`, in the
// layout of "%g": fixed notation for exponents -4 to 5, else d.ddddde+XX;
// trailing zeros of the fraction and a bare point are dropped.
char* layOut(uint32_t q, int decimal, char* out)
{
    char digits[6];
    writeSixDigits(q, digits);
    int used = 6;
    while (used > 1 && digits[used - 1] == '0')
        --used;
    if (decimal >= 6 || decimal < -4) {
        *out++ = digits[0];
        if (used > 1) {
            *out++ = '.';
            std::memcpy(out, digits + 1, used - 1);
            out += used - 1;
        }
        *out++ = 'e';
        *out++ = decimal < 0 ? '-' : '+';
        const int magnitude = decimal < 0 ? -decimal : decimal;
        std::memcpy(out, digitPairs + 2 * magnitude, 2);
        return out + 2;
    }
    if (decimal < 0) {
        *out++ = '0';
        *out++ = '.';
        for (int zeros = -decimal - 1; zeros > 0; --zeros)
            *out++ = '0';
        std::memcpy(out, digits, used);
        return out + used;
    }
    const int whole = decimal + 1;
    std::memcpy(out, digits, whole);
    out += whole;
    if (used > whole) {
        *out++ = '.';
        std::memcpy(out, digits + whole, used - whole);
        out += used - whole;
    }
    return out;
}

}  // namespace

char* writeSixDigitFloat(float value, char* out)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const uint32_t exponentField = (bits >> 23) & 0xFFu;
    const bool negative = (bits >> 31) != 0;
    if ((bits & 0x7FFFFFFFu) == 0) {
        if (negative)
            *out++ = '-';
        *out++ = '0';
        return out;
    }
    const int e2 = static_cast<int>(exponentField) - 127;
    int decimal = exponentField == 0 || exponentField == 0xFF ? smallestDecimal - 1
                                                             : decimalOfBinary(e2);
    if (decimal < smallestDecimal || decimal > largestDecimal - 1) {
        const std::to_chars_result result = std::to_chars(
            out, out + sixDigitFloatRoom, static_cast<double>(value), std::chars_format::general, 6);
        return result.ptr;
    }
    // The value lies in [2^e2, 2^(e2 + 1)), so its decimal exponent is
    // decimalOfBinary(e2) or one more.
    const uint32_t m = (bits & 0x7FFFFFu) | 0x800000u;
    const int e = e2 - 23;
    Scaled scaled = scale(m, e, decimal);
    if (scaled.quotient >= smallestSevenDigits)
        scaled = scale(m, e, ++decimal);
    uint32_t q = static_cast<uint32_t>(scaled.quotient);
    if (scaled.restAgainstHalf > 0 || (scaled.restAgainstHalf == 0 && (q & 1u) != 0))
        ++q;
    if (q == smallestSevenDigits) {
        q = smallestSixDigits;
        ++decimal;
    }
    if (negative)
        *out++ = '-';
    return layOut(q, decimal, out);
}

} // namespace k7r
