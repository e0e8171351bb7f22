/*
 * Asks the system for the text of an error code, drops trailing line breaks and spaces, and
 * converts it to UTF-8, with a numbered text as fallback.
 */
#include "files/SystemErrorText.h"

#include "files/WidePath.h"

namespace k7r {

namespace {

bool isLineEndOrBlank(WCHAR unit)
{
    return unit == u'\r' || unit == u'\n' || unit == u' ';
}

} // namespace

std::string systemErrorText(DWORD code)
{
    // The system's messages are short: one sentence, or two.
    WCHAR message[1024];
    DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                  code, 0, message, sizeof message / sizeof message[0], nullptr);
    // FormatMessageW returns 0 on failure, so this loop is skipped and the empty result selects
    // the fallback.
    while (length > 0 && isLineEndOrBlank(message[length - 1]))
        --length;
    const std::string text = fromWideText(message, static_cast<int>(length));
    return text.empty() ? "system error " + std::to_string(code) : text;
}

} // namespace k7r
