#include "files/TextHelpers.h"

#include <climits>
#include <cmath>

namespace k7r {

void replaceAll(std::string& subject, const std::string& search, const std::string& replacement)
{
    if (search.empty())
        return;
    std::size_t resume = 0;
    for (;;) {
        const std::size_t found = subject.find(search, resume);
        if (found == std::string::npos)
            return;
        subject.replace(found, search.size(), replacement);
        resume = found + replacement.size();
    }
}

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Exponent digits saturate instead of overflowing; any exponent this large
// already drives the factor to infinity.
int readExponent(const char*& p)
{
    int n = 0;
    for (; isDigit(*p); ++p) {
        const int d = *p - '0';
        n = n > (INT_MAX - d) / 10 ? INT_MAX : n * 10 + d;
    }
    return n;
}

// 10^n built by repeated single-precision multiplication. Once the factor is
// infinite further products change nothing, so the loop stops there.
float powerOfTen(int n)
{
    float f = 1.0f;
    for (int k = 0; k < n && !std::isinf(f); ++k)
        f = f * 10.0f;
    return f;
}

} // namespace

const char* parseFloat(const char* text, float& out)
{
    const char* p = text;
    while (*p == ' ')
        ++p;
    const bool negative = *p == '-';
    if (negative)
        ++p;

    float v = 0.0f;
    for (; isDigit(*p); ++p)
        v = static_cast<float>(static_cast<double>(v) * 10.0 + (*p - '0'));

    if (*p == '.') {
        ++p;
        double w = 0.1;
        for (; isDigit(*p); ++p) {
            v = static_cast<float>(static_cast<double>(v) + (*p - '0') * w);
            w = w * 0.1;
        }
    }

    if (*p == 'e') {
        ++p;
        const bool negativeExponent = *p == '-';
        if (*p == '-' || *p == '+')
            ++p;
        const float f = powerOfTen(readExponent(p));
        v = negativeExponent ? v / f : v * f;
    }

    if (negative)
        v = -v;
    out = v;
    return p;
}

} // namespace k7r
