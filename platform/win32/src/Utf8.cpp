/*
 * Decodes and encodes UTF-8 and UTF-16. decodeUtf8 checks one sequence at a time, using
 * secondByteAllowed for the lead-dependent second byte. The converters build on it and turn each
 * invalid sequence or unpaired surrogate into U+FFFD.
 */
#include "Utf8.h"

namespace k7r_win32 {

namespace {

bool inRange(unsigned char c, unsigned char low, unsigned char high)
{
    return c >= low && c <= high;
}

// Allowed range of the second byte for each lead byte; later bytes are
// always 0x80-0xBF. This excludes overlong forms, surrogates and values
// above U+10FFFF.
bool secondByteAllowed(unsigned char lead, unsigned char second)
{
    switch (lead) {
    // E0 needs A0 or more so that three bytes never encode below U+0800, ED stops at 9F to keep
    // out surrogates, F0 needs 90 or more, and F4 stops at 8F to stay at or below U+10FFFF.
    case 0xE0: return inRange(second, 0xA0, 0xBF);
    case 0xED: return inRange(second, 0x80, 0x9F);
    case 0xF0: return inRange(second, 0x90, 0xBF);
    case 0xF4: return inRange(second, 0x80, 0x8F);
    default: return inRange(second, 0x80, 0xBF);
    }
}

} // namespace

long decodeUtf8(const unsigned char* s, std::size_t n, std::size_t& consumed)
{
    consumed = 1;
    const unsigned char lead = s[0];
    if (lead < 0x80)
        return lead;
    std::size_t length;
    long value;
    // C0, C1 and F5 to FF are never valid leads, as C0 and C1 could only start overlong forms.
    if (inRange(lead, 0xC2, 0xDF)) {
        length = 2;
        value = lead & 0x1F;
    } else if (inRange(lead, 0xE0, 0xEF)) {
        length = 3;
        value = lead & 0x0F;
    } else if (inRange(lead, 0xF0, 0xF4)) {
        length = 4;
        value = lead & 0x07;
    } else {
        return -1;
    }
    for (std::size_t k = 1; k < length; ++k) {
        // A sequence cut off by the end of input fails, and consumed covers only the bytes already
        // accepted.
        if (k >= n)
            return -1;
        const unsigned char c = s[k];
        const bool ok = k == 1 ? secondByteAllowed(lead, c) : inRange(c, 0x80, 0xBF);
        if (!ok)
            return -1;
        // For example, E2 82 AC gives 2, then 0x82, then 0x20AC (the euro sign).
        value = (value << 6) | (c & 0x3F);
        // consumed grows only after a byte is accepted, so a bad byte starts the next decode: E2
        // 82 41 gives -1 with consumed 2, then 'A'.
        consumed = k + 1;
    }
    return value;
}

void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::size_t encodeUtf16(char32_t cp, char16_t (&units)[2])
{
    if (cp < 0x10000) {
        units[0] = static_cast<char16_t>(cp);
        return 1;
    }
    // For example, U+1F600 gives D83D DE00.
    units[0] = static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
    units[1] = static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    return 2;
}

std::u16string utf8ToUtf16(const std::string& text)
{
    std::u16string out;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t used = 0;
        long cp = decodeUtf8(s + pos, text.size() - pos, used);
        pos += used;
        if (cp < 0)
            cp = 0xFFFD;
        char16_t units[2];
        out.append(units, encodeUtf16(static_cast<char32_t>(cp), units));
    }
    return out;
}

std::string utf16ToUtf8(const char16_t* text, std::size_t length)
{
    std::string out;
    for (std::size_t k = 0; k < length; ++k) {
        char32_t cp = text[k];
        const bool high = cp >= 0xD800 && cp <= 0xDBFF;
        const bool low = cp >= 0xDC00 && cp <= 0xDFFF;
        // Only a high surrogate followed by a low one forms a pair; either one alone becomes
        // U+FFFD.
        if (high && k + 1 < length && text[k + 1] >= 0xDC00 && text[k + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[k + 1] - 0xDC00);
            ++k;
        } else if (high || low) {
            cp = 0xFFFD;
        }
        appendUtf8(out, cp);
    }
    return out;
}

std::string utf16ToUtf8(const char16_t* zeroTerminated)
{
    std::size_t length = 0;
    // The length excludes the terminating zero.
    while (zeroTerminated[length] != 0)
        ++length;
    return utf16ToUtf8(zeroTerminated, length);
}

} // namespace k7r_win32
