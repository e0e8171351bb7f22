#include "exporter/common/HexText.h"

namespace k7r {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Two's complement without relying on the implementation's conversion.
std::int32_t toSigned(std::uint32_t bits)
{
    if (bits <= 0x7FFFFFFFu)
        return static_cast<std::int32_t>(bits);
    return -static_cast<std::int32_t>(~bits) - 1;
}

} // namespace

bool parseHexText(const char* text, std::int32_t& value)
{
    if (text == nullptr)
        return false;
    const char* p = text;
    while (isBlank(*p))
        ++p;
    // "0x" counts as a prefix only when a digit follows; otherwise the "0"
    // alone is the number, as the standard conversions read it.
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && hexDigitValue(p[2]) >= 0)
        p += 2;
    if (hexDigitValue(*p) < 0)
        return false;
    std::uint32_t bits = 0;  // unsigned arithmetic wraps: the value modulo 2^32
    for (; hexDigitValue(*p) >= 0; ++p)
        bits = bits * 16u + static_cast<std::uint32_t>(hexDigitValue(*p));
    value = toSigned(bits);
    return true;
}

} // namespace k7r
