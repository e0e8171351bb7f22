// Critical sections over a recursive mutex: like the Windows object, the
// owning thread may enter again and must leave as often as it entered.
#include <windows.h>

#include <mutex>

namespace {

std::recursive_mutex& lockOf(LPCRITICAL_SECTION section)
{
    return *static_cast<std::recursive_mutex*>(section->lock);
}

} // namespace

extern "C" void WINAPI InitializeCriticalSection(LPCRITICAL_SECTION section)
{
    section->lock = new std::recursive_mutex;
}

extern "C" void WINAPI EnterCriticalSection(LPCRITICAL_SECTION section)
{
    lockOf(section).lock();
}

extern "C" void WINAPI LeaveCriticalSection(LPCRITICAL_SECTION section)
{
    lockOf(section).unlock();
}

extern "C" void WINAPI DeleteCriticalSection(LPCRITICAL_SECTION section)
{
    delete static_cast<std::recursive_mutex*>(section->lock);
    section->lock = nullptr;
}
