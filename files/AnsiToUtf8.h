// Text in the system's ANSI code page, which is how the host application
// hands its text (and so every path it names) to the plug-in, turned into the
// UTF-8 in which the file layer reads paths.
#pragma once

#include <string>

namespace k7r {

// Converts through UTF-16 with the system's own tables (MultiByteToWideChar
// with CP_ACP). Every byte of a single-byte code page is a character, so
// nothing is lost; ASCII text comes back unchanged. Text the system refuses
// to convert is returned as it is.
std::string ansiToUtf8(const std::string& text);

} // namespace k7r
