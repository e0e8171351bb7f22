/*
 * Tests two text helpers. replaceAll substitutes every occurrence of a search string in one
 * left-to-right pass. parseFloat reads a number from the start of a string into a float and
 * returns where it stopped. Its tables pin both the value and the stop position: inputs it
 * refuses, exponent forms it stops at, how each digit's share is rounded, and how it saturates on
 * overflow.
 */
#include "files/TextHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace k7r;

namespace {

TEST(ReplaceAll, OnePassThatNeverRescansReplacements)
{
    // Replacements are not rescanned: removing "&cr;" from "&cr&cr;;" joins "&cr" and ";" into a
    // new "&cr;" that stays, and replacing "a" with "aa" stops after three replacements.
    const struct { const char* subject; const char* search; const char* replacement; const char* expected; } cases[] = {
        {"a&cr;b&lf;c", "&cr;", "", "ab&lf;c"},
        {"&cr&cr;;", "&cr;", "", "&cr;"},
        {"aaa", "a", "aa", "aaaaaa"},
        {"&lf;&lf;", "&lf;", "\n", "\n\n"},
        {"nothing here", "&cr;", "", "nothing here"},
        {"", "&cr;", "x", ""},
    };
    for (const auto& c : cases) {
        std::string subject = c.subject;
        replaceAll(subject, c.search, c.replacement);
        EXPECT_EQ(subject, c.expected) << c.subject;
    }
}

TEST(ReplaceAll, EmptySearchChangesNothing)
{
    std::string subject = "abc";
    // An empty search string matches nowhere, rather than between every pair of characters.
    replaceAll(subject, "", "x");
    EXPECT_EQ(subject, "abc");
}

// consumed is how many characters past the start of text the returned pointer lies.
struct ParseCase {
    const char* text;
    float value;
    int consumed;
};

TEST(ParseFloat, ValuesAndStopPositions)
{
    const float inf = std::numeric_limits<float>::infinity();
    // A refused input sets out to 0 where it started at 123, as "+5", a leading tab and "abc"
    // show; spaces are skipped but a tab is not. An uppercase E ends the number. A lowercase "e"
    // or a "." is consumed even with no digits after it. 1e39 is beyond float's range and gives
    // infinity.
    const ParseCase cases[] = {
        {"  12.5", 12.5f, 6},
        {"-0.25e1", -2.5f, 7},
        {"1e-3", 1.0f / 1000.0f, 4},
        {"+5", 0.0f, 0},
        {"1E5", 1.0f, 1},
        {"7.", 7.0f, 2},
        {"5e", 5.0f, 2},
        {"2e+2x", 200.0f, 4},
        {"\t3", 0.0f, 0},
        {"1e39", inf, 4},
        {"-1e39", -inf, 5},
        {"abc", 0.0f, 0},
    };
    for (const auto& c : cases) {
        float out = 123.0f;
        const char* end = parseFloat(c.text, out);
        EXPECT_EQ(out, c.value) << c.text;
        EXPECT_EQ(end - c.text, c.consumed) << c.text;
    }
}

TEST(ParseFloat, RoundsEachStepToSinglePrecision)
{
    // 0.1 + 0.02 + 0.003 in steps of double, each rounded to float.
    float out = 0.0f;
    parseFloat("0.123", out);
    float expected = 0.0f;
    expected = static_cast<float>(expected + 1 * 0.1);
    expected = static_cast<float>(expected + 2 * (0.1 * 0.1));
    expected = static_cast<float>(expected + 3 * (0.1 * 0.1 * 0.1));
    EXPECT_EQ(out, expected);

    // 1e-3 divides by the float product 10*10*10, not by the double 1000.
    parseFloat("3e-3", out);
    EXPECT_EQ(out, 3.0f / 1000.0f);
}

TEST(ParseFloat, MinusSignAloneOrBeforeZeroGivesNegativeZero)
{
    // A minus sign with nothing or only zeros after it still gives a zero carrying the sign bit,
    // which EXPECT_EQ alone cannot tell from +0.
    for (const char* text : {"-", "-0", "-0.0"}) {
        float out = 1.0f;
        parseFloat(text, out);
        EXPECT_EQ(out, 0.0f) << text;
        EXPECT_TRUE(std::signbit(out)) << text;
    }
}

TEST(ParseFloat, HugeExponentsSaturateAtOnce)
{
    float out = 0.0f;
    const char* text = "1e99999999999";
    // All 13 characters of "1e99999999999" are consumed and the value goes straight to infinity; a
    // negative mantissa with a huge negative exponent gives negative zero.
    EXPECT_EQ(parseFloat(text, out), text + 13);
    EXPECT_EQ(out, std::numeric_limits<float>::infinity());

    text = "-1e-99999999999";
    EXPECT_EQ(parseFloat(text, out), text + 15);
    EXPECT_EQ(out, 0.0f);
    EXPECT_TRUE(std::signbit(out));

    // A long exponent still consumes all its digits.
    const std::string longExponent = "2e" + std::string(5000, '9') + "z";
    // With 5000 exponent digits, the returned pointer still lands on the 'z' after them.
    EXPECT_EQ(*parseFloat(longExponent.c_str(), out), 'z');
    EXPECT_EQ(out, std::numeric_limits<float>::infinity());
}

} // namespace
