// The Windows stand-in's switches, for the tests that also run on Windows
// (under Wine) against the real calls, where no switch exists. There
// `available` is false and the calls do nothing: a test that relies on a
// switch checks `available` first (skipStandInOnly skips the whole test).
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#ifndef _WIN32
#include <k7r_standin/Win32StandIn.h>
#endif

namespace standin {

#ifdef _WIN32
constexpr bool available = false;
inline void setReadFailure(unsigned int) {}
inline void setPathAttributes(const std::string&, unsigned int) {}
inline void clearPathAttributes() {}
inline void setGetcwdFails(bool) {}
inline void pinPerformanceCounter(long long) {}
inline void unpinPerformanceCounter() {}
inline void setPerformanceCounterFails(bool) {}
inline std::size_t openHandleCount() { return 0; }
// A path of this machine is already a Windows path.
inline std::string windowsView(const std::string& path) { return path; }
#else
constexpr bool available = true;
using k7r_standin::clearPathAttributes;
using k7r_standin::openHandleCount;
using k7r_standin::pinPerformanceCounter;
using k7r_standin::setPerformanceCounterFails;
using k7r_standin::setGetcwdFails;
using k7r_standin::setPathAttributes;
using k7r_standin::setReadFailure;
using k7r_standin::unpinPerformanceCounter;
inline std::string windowsView(const std::string& path) { return k7r_standin::toWindowsPath(path); }
#endif

// False where the calls are known to depart from what Windows documents:
// Wine, which runs the Windows build's tests, does in a few cases that
// platform/win32/README.md lists. A check of such a case holds on the
// stand-in only.
constexpr bool followsDocumentation = available;

} // namespace standin

// Skips the rest of a test that only a stand-in switch makes possible.
#define SKIP_WITHOUT_STANDIN()                                                  \
    do {                                                                        \
        if (!standin::available)                                                \
            GTEST_SKIP() << "needs a switch of the Windows stand-in";          \
    } while (false)
