// Letter case of paths, compared as the Windows file system compares them
// for the ASCII letters.
#pragma once

#include <string>

namespace k7r {

// `text` with A to Z replaced by a to z; every other byte stays, so the
// result has the same length and byte positions as `text`.
std::string toLowerAscii(const std::string& text);

} // namespace k7r
