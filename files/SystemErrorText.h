// The system's own words for an error code, for the messages that say why a
// file could not be opened or written.
#pragma once

#include <windows.h>

#include <string>

namespace k7r {

// The system's message for `code` (FormatMessageW, in the user's language),
// as UTF-8 and without the line break it ends with; "system error <code>"
// when the system has no text for it.
std::string systemErrorText(DWORD code);

} // namespace k7r
