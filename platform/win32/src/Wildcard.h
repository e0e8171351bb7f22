// Matching of a file name against a pattern with "*" (any run of
// characters) and "?" (one character), ignoring letter case.
#pragma once

#include <string>

namespace k7r_win32 {

bool hasWildcard(const std::string& name);
bool matchesWildcard(const std::string& name, const std::string& pattern);

} // namespace k7r_win32
