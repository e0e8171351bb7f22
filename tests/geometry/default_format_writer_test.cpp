// The writer's numbers are the text a standard stream's default formatting
// gives, over the whole range of floats, and a stream with other settings
// keeps its own formatting.
#include "geometry/DefaultFormatWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iomanip>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace k7r;

namespace {

float floatFromBits(uint32_t bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Special values, the edges of the notations' ranges and of the rounding to
// six digits, and random bit patterns over every exponent.
std::vector<float> sampleFloats()
{
    std::vector<float> values = {
        0.0f, -0.0f, 1.0f, -1.0f, 0.1f, 0.5f, 1e-4f, 9.99999e-5f, 1e-5f, 123456.0f, 999999.0f,
        999999.5f, 1e6f, 1234567.0f, 0.000123456f, 3.14159265f, 100.0f, 1e38f,
        std::numeric_limits<float>::max(), std::numeric_limits<float>::min(),
        std::numeric_limits<float>::denorm_min(), -std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
        std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::quiet_NaN(),
        floatFromBits(0x7FA00000u),  // a signalling NaN pattern
    };
    std::mt19937 random(7);
    for (int i = 0; i < 400000; ++i)
        values.push_back(floatFromBits(static_cast<uint32_t>(random())));
    for (int e = -45; e <= 38; ++e) {
        const float power = static_cast<float>(std::pow(10.0, e));
        values.push_back(power);
        values.push_back(std::nextafter(power, 0.0f));
        values.push_back(std::nextafter(power, std::numeric_limits<float>::infinity()));
    }
    return values;
}

TEST(DefaultFormatWriter, FloatsAndIntegersReadAsTheStreamWritesThem)
{
    const std::vector<float> floats = sampleFloats();
    const uint32_t integers[] = {0u, 1u, 9u, 10u, 65535u, 65536u, 4294967295u};
    std::ostringstream expected;
    std::ostringstream written;
    DefaultFormatWriter writer(written);
    for (float value : floats) {
        expected << value << ' ';
        writer.number(value);
        writer.text(" ");
    }
    for (uint32_t value : integers) {
        expected << value << ' ';
        writer.number(value);
        writer.text(" ");
    }
    writer.flush();
    // Compared piece by piece, so that a mismatch names its value.
    std::istringstream want(expected.str());
    std::istringstream got(written.str());
    std::string a;
    std::string b;
    size_t index = 0;
    while (want >> a) {
        ASSERT_TRUE(static_cast<bool>(got >> b)) << index;
        ASSERT_EQ(b, a) << "value " << index;
        ++index;
    }
    EXPECT_FALSE(static_cast<bool>(got >> b));
    EXPECT_EQ(written.str(), expected.str());
}

TEST(DefaultFormatWriter, StreamWithOtherSettingsKeepsItsFormatting)
{
    std::ostringstream expected;
    expected << std::setprecision(3) << std::fixed;
    std::ostringstream written;
    written << std::setprecision(3) << std::fixed;
    DefaultFormatWriter writer(written);
    const float values[] = {1.0f, 0.123456f, 1e7f};
    for (float value : values) {
        expected << value << ',' << 42u << ';';
        writer.number(value);
        writer.text(",");
        writer.number(42u);
        writer.text(";");
    }
    writer.flush();
    EXPECT_EQ(written.str(), expected.str());
    EXPECT_EQ(written.str(), "1.000,42;0.123,42;10000000.000,42;");
}

// Text longer than the buffer and many small pieces arrive whole and in order.
TEST(DefaultFormatWriter, LongTextArrivesInOrder)
{
    std::ostringstream written;
    DefaultFormatWriter writer(written);
    const std::string longText(40000, 'x');
    std::string expected;
    for (int i = 0; i < 3000; ++i) {
        writer.text("ab");
        expected += "ab";
    }
    writer.text(longText.data(), longText.size());
    expected += longText;
    writer.number(7u);
    expected += "7";
    writer.flush();
    EXPECT_EQ(written.str(), expected);
}

} // namespace
