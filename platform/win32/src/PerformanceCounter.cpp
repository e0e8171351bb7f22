// QueryPerformanceCounter over the monotonic clock (nanoseconds), with a
// value that tests can pin and a switch that makes the call fail.
#include <windows.h>

#include <k7r_standin/Win32StandIn.h>

#include <atomic>
#include <chrono>

namespace {

std::atomic<bool> pinned{false};
std::atomic<long long> pinnedValue{0};
std::atomic<bool> failing{false};

} // namespace

extern "C" BOOL WINAPI QueryPerformanceCounter(LARGE_INTEGER* performanceCount)
{
    if (failing.load())
        return FALSE;
    if (pinned.load()) {
        performanceCount->QuadPart = pinnedValue.load();
        return TRUE;
    }
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    performanceCount->QuadPart = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    return TRUE;
}

namespace k7r_standin {

void pinPerformanceCounter(long long value)
{
    pinnedValue.store(value);
    pinned.store(true);
}

void unpinPerformanceCounter()
{
    pinned.store(false);
}

void setPerformanceCounterFails(bool fails)
{
    failing.store(fails);
}

} // namespace k7r_standin
