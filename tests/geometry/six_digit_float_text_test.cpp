// The six-digit text of a float is printf's "%.6g" of the same value, bit for
// bit as std::to_chars gives it, on both sides of every edge of the integer
// arithmetic: ties, the change of notation, the range it covers.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "geometry/SixDigitFloatText.h"

using namespace k7r;

namespace {

std::string sixDigits(float value)
{
    char text[sixDigitFloatRoom];
    return std::string(text, writeSixDigitFloat(value, text));
}

std::string toChars(float value)
{
    char text[64];
    const auto result =
        std::to_chars(text, text + sizeof text, static_cast<double>(value), std::chars_format::general, 6);
    return std::string(text, result.ptr);
}

TEST(SixDigitFloatText, RoundsTiesToEvenAndSwitchesNotationLikePrintf)
{
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {12.34375f, "12.3438"},          // exactly halfway: up to the even digit
        {1234565.0f, "1.23456e+06"},     // exactly halfway: stays on the even digit
        {1234575.0f, "1.23458e+06"},     // exactly halfway: up to the even digit
        {999999.5f, "1e+06"},            // rounds up into the next decade
        {999999.0f, "999999"},
        {100000.0f, "100000"},
        {0.0001f, "0.0001"},             // the smallest exponent in fixed notation
        {0.00001f, "1e-05"},
        {-0.5f, "-0.5"},
        {0.0f, "0"},
        {-0.0f, "-0"},
        {1e15f, "1e+15"},                // beyond the integer range: to_chars
        {1e-13f, "1e-13"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sixDigits(c.value), c.text) << c.text;
        EXPECT_EQ(toChars(c.value), c.text) << c.text;
    }
}

TEST(SixDigitFloatText, MatchesToCharsAroundEveryPowerOfTen)
{
    // A thousand neighbours on each side of every power of ten over and
    // beyond the range done in integers, in both signs.
    for (int e = -40; e <= 38; ++e) {
        float value = static_cast<float>(std::pow(10.0, e));
        for (int i = 0; i < 1000; ++i)
            value = std::nextafter(value, 0.0f);
        for (int i = 0; i < 2000; ++i) {
            ASSERT_EQ(sixDigits(value), toChars(value)) << value;
            ASSERT_EQ(sixDigits(-value), toChars(-value)) << -value;
            value = std::nextafter(value, std::numeric_limits<float>::infinity());
        }
    }
}

}  // namespace
