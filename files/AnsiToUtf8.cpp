/*
 * Converts ANSI code-page text to UTF-8 by widening it to UTF-16 and handing that to fromWideText,
 * and returns the input unchanged whenever a step fails.
 */
#include "files/AnsiToUtf8.h"

#include "files/WidePath.h"

#include <windows.h>

#include <algorithm>

namespace k7r {

namespace {

bool isAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

std::string ansiToUtf8(const std::string& text)
{
    if (isAscii(text))
        return text;
    const int bytes = static_cast<int>(text.size());
    // The first call, with no buffer, returns the number of UTF-16 units needed. The second fills
    // exactly that many, with no terminator, because the length is passed explicitly.
    const int units = MultiByteToWideChar(CP_ACP, 0, text.data(), bytes, nullptr, 0);
    if (units <= 0)
        return text;
    std::basic_string<WCHAR> wide(static_cast<std::size_t>(units), WCHAR(0));
    MultiByteToWideChar(CP_ACP, 0, text.data(), bytes, &wide[0], units);
    // Empty only when the conversion failed: there is at least one unit.
    const std::string utf8 = fromWideText(wide.data(), units);
    return utf8.empty() ? text : utf8;
}

} // namespace k7r
