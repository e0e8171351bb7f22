#include "files/AnsiToUtf8.h"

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
    const int units = MultiByteToWideChar(CP_ACP, 0, text.data(), bytes, nullptr, 0);
    if (units <= 0)
        return text;
    std::basic_string<WCHAR> wide(static_cast<std::size_t>(units), WCHAR(0));
    MultiByteToWideChar(CP_ACP, 0, text.data(), bytes, &wide[0], units);
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), units, nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        return text;
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), units, &utf8[0], length, nullptr, nullptr);
    return utf8;
}

} // namespace k7r
