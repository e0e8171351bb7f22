// The end-to-end comparison with the Windows build. When K7R_TWIN_HOST names
// the Windows build's k7rhost.exe (and K7R_TWIN_RUNNER the program that runs
// it: tools/wine-run.sh), each k7rhost run of the end-to-end tests is made a
// second time by the Windows host, in a copy of the working directory as it
// was before the first run. Both runs must end alike: the same exit status
// and messages, the same files with the same bytes, and every XML document
// of the Windows run well-formed. Each difference is a test failure.
//
// Paths of the working directory in the arguments name the copy instead;
// in what the Windows run printed and wrote, the copy's path is read as the
// working directory's again. The one other difference allowed is the number
// of digits of a float's exponent, which the C runtime chooses ("1e-005"
// is read as "1e-05").
#pragma once

#include "support/HostRunner.h"

#include <functional>
#include <string>

namespace k7r_test {

class WindowsTwin {
public:
    // Copies the working directory of `run` when the comparison is on and
    // the run can be repeated on Windows: the default host, in a working
    // directory of its own, without a file size or memory limit, and not
    // kept from it (HostRun::windowsTwin).
    explicit WindowsTwin(const HostRun& run);
    ~WindowsTwin();
    WindowsTwin(const WindowsTwin&) = delete;
    WindowsTwin& operator=(const WindowsTwin&) = delete;

    // Runs the Windows host with `runProgram` and reports every difference
    // from the first run's `result` (nothing when the comparison is off).
    void compare(const HostResult& result,
                 const std::function<HostResult(const HostRun&)>& runProgram) const;

private:
    HostRun run_;
    std::string copy_;
};

// "1e-005" -> "1e-05": a float's exponent with a third digit that is a
// leading zero loses it. Nothing else changes.
std::string withTwoDigitExponents(const std::string& text);

} // namespace k7r_test
