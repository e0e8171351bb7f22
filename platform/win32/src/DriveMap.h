// Drive letters of the Windows view and the host directories they stand for.
#pragma once

#include <string>

namespace k7r_win32 {

// The host directory of a drive letter; false for an unmapped letter.
bool driveDirectory(char letter, std::string& hostDirectory);

// The drive that the working directory lies on (paths such as "\x").
constexpr char currentDrive = 'Z';

} // namespace k7r_win32
