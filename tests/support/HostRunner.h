// Runs k7rhost, the stand-in host program, as a child process.
#pragma once

#include <string>
#include <vector>

namespace k7r_test {

struct HostRun {
    // Arguments after the program name, e.g. {"--scene", file, "K7RExporter -f x.xml"}.
    std::vector<std::string> arguments;
    // The child's working directory; empty keeps the test's own.
    std::string workingDirectory;
    // When >= 0, the largest file the child may write (RLIMIT_FSIZE, with
    // SIGXFSZ ignored so that writes past it fail with EFBIG).
    long long fileSizeLimit = -1;
    // When >= 0, the stack of the child's main thread in bytes
    // (RLIMIT_STACK). The Windows twin runs with its program's own stack,
    // which k7rhost.exe sets to the 1 MiB that Windows programs have.
    long long stackLimit = -1;
    // When >= 0, the address space the child may use in bytes (RLIMIT_AS):
    // allocations beyond it fail. A run with it has no Windows twin.
    long long memoryLimit = -1;
    // The program; the k7rhost of this build by default.
    std::string program;
    // Run k7rhost with --check-faults, so that a fault switch of the scene
    // that never fires fails the run (exit code 3) instead of passing as a
    // plain export.
    bool checkFaults = true;
    // With the comparison on, repeat the run with the Windows build. False
    // only where the copy of the working directory cannot stand for it (an
    // attribute a copy does not carry) or where Wine answers otherwise than
    // Windows and the stand-in (platform/win32/README.md).
    bool windowsTwin = true;
};

struct HostResult {
    // The exit code, or -1 when the child did not exit normally (then
    // `signal` names the signal that ended it).
    int exitCode = -1;
    int signal = 0;
    std::string out;
    std::string err;
};

// With K7R_TWIN_HOST set, the run is made a second time by the Windows
// build's host and the two are compared (support/WindowsTwin.h).
HostResult runHost(const HostRun& run);

// Shorthand: k7rhost with `arguments`, in `workingDirectory`.
HostResult runHost(const std::vector<std::string>& arguments,
                   const std::string& workingDirectory = std::string());

// The lines of a program's output, without their line feeds.
std::vector<std::string> splitLines(const std::string& text);

} // namespace k7r_test
