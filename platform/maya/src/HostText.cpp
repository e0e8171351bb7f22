// The host's text and the outside world's. The host hands a plug-in its text
// (MString::asChar) in the system's ANSI code page; scene files, command
// lines and what k7rhost prints are UTF-8. The conversions go through the
// system's own calls, as the host's do, so that a character the code page
// lacks becomes '?' on both builds (best-fit look-alikes are turned off).
#include <k7r_standin/StandIn.h>

#include <windows.h>

#include <algorithm>

namespace k7r_standin {
namespace {

using WideText = std::basic_string<WCHAR>;

bool isAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

WideText toWide(UINT codePage, const std::string& text)
{
    const int bytes = static_cast<int>(text.size());
    const int units = MultiByteToWideChar(codePage, 0, text.data(), bytes, nullptr, 0);
    if (units <= 0)
        return WideText();
    WideText wide(static_cast<std::size_t>(units), WCHAR(0));
    MultiByteToWideChar(codePage, 0, text.data(), bytes, &wide[0], units);
    return wide;
}

std::string fromWide(UINT codePage, DWORD flags, const WideText& wide)
{
    const int units = static_cast<int>(wide.size());
    const int bytes =
        WideCharToMultiByte(codePage, flags, wide.data(), units, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0)
        return std::string();
    std::string text(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(codePage, flags, wide.data(), units, &text[0], bytes, nullptr, nullptr);
    return text;
}

} // namespace

std::string utf8ToHostText(std::string text)
{
    if (isAscii(text))
        return text;
    return fromWide(CP_ACP, WC_NO_BEST_FIT_CHARS, toWide(CP_UTF8, text));
}

std::string hostTextToUtf8(std::string text)
{
    if (isAscii(text))
        return text;
    return fromWide(CP_UTF8, 0, toWide(CP_ACP, text));
}

} // namespace k7r_standin
