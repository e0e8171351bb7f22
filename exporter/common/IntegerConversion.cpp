#include "exporter/common/IntegerConversion.h"

#include <cctype>
#include <climits>
#include <cmath>

namespace k7r {

int textToInt(const char* text)
{
    while (std::isspace(static_cast<unsigned char>(*text)))
        ++text;
    bool negative = false;
    if (*text == '-' || *text == '+') {
        negative = *text == '-';
        ++text;
    }
    // Accumulated as a magnitude in a wider type and stopped at the first
    // step past the int range, so no digit count can overflow it.
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    long long magnitude = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        magnitude = magnitude * 10 + (*text - '0');
        if (magnitude > limit) {
            magnitude = limit;
            break;
        }
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

bool truncateToInt(float value, int& out)
{
    if (std::isnan(value))
        return false;
    // INT_MAX is not a float; 2^31 is, and every float below it truncates
    // into range.
    constexpr float twoTo31 = 2147483648.0f;
    if (value >= twoTo31)
        out = INT_MAX;
    else if (value < -twoTo31)
        out = INT_MIN;
    else
        out = static_cast<int>(value);
    return true;
}

} // namespace k7r
