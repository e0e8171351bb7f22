#include "geometry/ReciprocalSqrt.h"

#include <cmath>
#include <cstring>

namespace k7r {

uint32_t reciprocalSqrtTable[512];

namespace {

float floatFromBits(uint32_t bits)
{
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

uint32_t bitsFromFloat(float f)
{
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

// Fills the table while the library loads, before any caller can run.
const bool tableFilled = (initReciprocalSqrtTable(), true);

}  // namespace

void initReciprocalSqrtTable()
{
    for (uint32_t i = 0; i < 512; ++i) {
        const float x = floatFromBits((i | 0x7E00u) << 15);
        const float y = static_cast<float>(1.0 / std::sqrt(static_cast<double>(x)));
        reciprocalSqrtTable[i] = (bitsFromFloat(y) + 0x2000u) & 0x7F8000u;
    }
    // For x = 1.0 the formula yields the mantissa of 1.0 (0), but the seed
    // exponent of this entry selects [0.5, 1): the largest mantissa fits.
    reciprocalSqrtTable[256] = 0x7F8000u;
}

float fastReciprocalSqrt(float s)
{
    const uint32_t bits = bitsFromFloat(s);
    const uint32_t exponent = (bits >> 23) & 0xFFu;
    const uint32_t key = (bits >> 15) & 0x1FFu;
    const double y0 = floatFromBits((((0x17Cu - exponent) << 22) & 0xFF800000u) |
                                    reciprocalSqrtTable[key]);
    const double h = 0.5 * static_cast<double>(s);
    const double y1 = y0 * (1.5 - y0 * y0 * h);
    const double y2 = (1.5 - y1 * y1 * h) * y1;
    return static_cast<float>(y2);
}

} // namespace k7r
