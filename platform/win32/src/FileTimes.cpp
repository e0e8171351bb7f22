#include "FileTimes.h"

#include <cstdint>

namespace k7r_win32 {

FILETIME toFileTime(const timespec& time)
{
    // Seconds from 1601-01-01 to 1970-01-01.
    constexpr int64_t epochOffset = 11644473600LL;
    const int64_t seconds = static_cast<int64_t>(time.tv_sec) + epochOffset;
    const uint64_t ticks = seconds < 0 ? 0
        : static_cast<uint64_t>(seconds) * 10000000ULL + static_cast<uint64_t>(time.tv_nsec / 100);
    FILETIME result;
    result.dwLowDateTime = static_cast<DWORD>(ticks & 0xFFFFFFFFu);
    result.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
    return result;
}

} // namespace k7r_win32
