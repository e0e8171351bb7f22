/*
 * Gives the writer a fixed row count of 255 and the raw performance counter.
 */
#include "files/KeyRowChoice.h"

#include <windows.h>

namespace k7r {

uint32_t getKeyRowCount()
{
    return 255;
}

int64_t readPerformanceCounter()
{
    LARGE_INTEGER counter;
    counter.QuadPart = 0;
    QueryPerformanceCounter(&counter);
    return counter.QuadPart;
}

} // namespace k7r
