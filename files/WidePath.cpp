/*
 * Converts between UTF-8 and UTF-16 with the system's code-page calls; fromWideText measures the
 * output first, then converts into a string of exactly that size.
 */
#include "files/WidePath.h"

namespace k7r {

bool toWidePath(const char* path, WCHAR (&buffer)[widePathUnits])
{
    // Length -1 makes the terminator part of the conversion.
    return MultiByteToWideChar(CP_UTF8, 0, path, -1, buffer, widePathUnits) != 0;
}

std::string fromWideText(const WCHAR* text, int length)
{
    if (length <= 0)
        return std::string();
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0)
        return std::string();
    std::string converted(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, &converted[0], bytes, nullptr, nullptr);
    return converted;
}

} // namespace k7r
