// The error lines of the files an export writes: the path, and the reason as
// the system words it.
#pragma once

#include <windows.h>

#include <string>

namespace k7r {

// "Cannot open <path>: <the system's text for code>".
std::string openFailure(const std::string& path, DWORD code);
// "Cannot open <path>: it is a pipe, not a file".
std::string pipeFailure(const std::string& path);
// "Cannot write <path>: <the system's text for code>"; without a code (a
// write that came up short) "the file could not be written completely".
std::string writeFailure(const std::string& path, DWORD code);

} // namespace k7r
