// The one allowance of the comparison with the Windows build: a float's
// exponent printed with a third digit that is a leading zero. Nothing else
// may change, or the comparison would hide a real difference.
#include "support/WindowsTwin.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowsTwin, OnlyALeadingZeroOfAThreeDigitExponentGoes)
{
    const struct { const char* windows; const char* seen; } cases[] = {
        {"1e-005", "1e-05"},
        {"translation=\"1.5e+020 -2e-007 3\"", "translation=\"1.5e+20 -2e-07 3\""},
        {"1.e+005", "1.e+05"},
        {"1e-05 1e+301 1e-308", "1e-05 1e+301 1e-308"},
        {"1e-0050", "1e-0050"},
        {"name=\"lode-005\"", "name=\"lode-005\""},
        {"inf -inf nan", "inf -inf nan"},
        {"1e-005\r\n", "1e-05\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(k7r_test::withTwoDigitExponents(c.windows), c.seen) << c.windows;
}

} // namespace
