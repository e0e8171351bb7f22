#include "AnsiCodePage.h"

#include "Utf8.h"

namespace k7r_win32 {

namespace {

// Bytes 0x80-0x9F of code page 1252; the rest of the code page is Latin-1.
const char16_t upperControlRange[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

char16_t ansiToUnit(unsigned char byte)
{
    return byte >= 0x80 && byte <= 0x9F ? upperControlRange[byte - 0x80] : char16_t(byte);
}

bool unitToAnsi(char16_t unit, char& byte)
{
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
        byte = static_cast<char>(unit);
        return true;
    }
    for (unsigned k = 0; k < 32; ++k) {
        if (upperControlRange[k] == unit) {
            byte = static_cast<char>(0x80 + k);
            return true;
        }
    }
    return false;
}

std::string utf16ToAnsi(const char16_t* text, std::size_t length, char missing, bool& usedMissing)
{
    std::string bytes(length, missing);
    usedMissing = false;
    for (std::size_t k = 0; k < length; ++k)
        usedMissing = !unitToAnsi(text[k], bytes[k]) || usedMissing;
    return bytes;
}

std::string utf8ToAnsi(const std::string& text)
{
    const std::u16string units = utf8ToUtf16(text);
    bool usedMissing = false;
    return utf16ToAnsi(units.data(), units.size(), '?', usedMissing);
}

} // namespace k7r_win32
