// Case-insensitive comparison of file names, as NTFS compares them.
#pragma once

#include <string>

namespace k7r_win32 {

// The name as code points with letters folded to upper case (ASCII and
// Latin-1); bytes that are not valid UTF-8 stay distinct. Comparing folded
// names gives NTFS's listing order.
std::u32string foldName(const std::string& name);

bool namesEqualIgnoringCase(const std::string& a, const std::string& b);

} // namespace k7r_win32
