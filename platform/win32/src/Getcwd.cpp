// _getcwd of the CRT, reporting the working directory in the Windows view.
// Like every narrow call of the CRT it speaks the ANSI code page: a
// character of the host's UTF-8 name that the code page lacks becomes '?'.
#include <direct.h>

#include "AnsiCodePage.h"
#include "PathResolver.h"

#include <k7r_standin/Win32StandIn.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {
std::atomic<bool> getcwdFails{false};
}

extern "C" char* _getcwd(char* buffer, int size)
{
    if (getcwdFails.load()) {
        errno = ENOENT;
        return nullptr;
    }
    const std::string path =
        k7r_win32::utf8ToAnsi(k7r_standin::toWindowsPath(k7r_win32::currentHostDirectory()));
    const std::size_t needed = path.size() + 1;
    if (buffer == nullptr) {
        const std::size_t bytes = size > 0 && static_cast<std::size_t>(size) > needed
            ? static_cast<std::size_t>(size) : needed;
        buffer = static_cast<char*>(std::malloc(bytes));
        if (buffer == nullptr) {
            errno = ENOMEM;
            return nullptr;
        }
    } else if (size <= 0 || static_cast<std::size_t>(size) < needed) {
        errno = ERANGE;
        return nullptr;
    }
    std::memcpy(buffer, path.c_str(), needed);
    return buffer;
}

namespace k7r_standin {

void setGetcwdFails(bool fails)
{
    getcwdFails.store(fails);
}

} // namespace k7r_standin
