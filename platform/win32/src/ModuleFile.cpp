// GetModuleHandleExW (by address) and GetModuleFileNameW over dladdr, so a
// module can find the directory it was loaded from. A module handle is the
// module's base address.
#include "LastError.h"
#include "PathResolver.h"
#include "Utf8.h"

#include <k7r_standin/Win32StandIn.h>

#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

using namespace k7r_win32;

namespace {

std::string realPath(const char* path)
{
    char* resolved = realpath(path, nullptr);
    if (resolved == nullptr)
        return std::string();
    std::string result = resolved;
    free(resolved);
    return result;
}

std::string executablePath()
{
    std::vector<char> buffer(PATH_MAX);
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    return length > 0 ? std::string(buffer.data(), static_cast<std::size_t>(length)) : std::string();
}

// The host file of a module; null stands for the program itself.
std::string moduleHostPath(HMODULE module)
{
    Dl_info info;
    if (module == nullptr || dladdr(module, &info) == 0 || info.dli_fname == nullptr
        || info.dli_fname[0] == '\0')
        return executablePath();
    const std::string path = realPath(info.dli_fname);
    return path.empty() ? executablePath() : path;
}

} // namespace

extern "C" BOOL WINAPI GetModuleHandleExW(DWORD flags, LPCWSTR moduleName, HMODULE* module)
{
    if (module == nullptr)
        return fail(ERROR_INVALID_PARAMETER);
    *module = nullptr;
    if (moduleName == nullptr)
        return TRUE;  // the program itself
    // Only the by-address form is served: it is how a module finds itself.
    if (!(flags & GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS))
        return fail(ERROR_INVALID_PARAMETER);
    Dl_info info;
    if (dladdr(reinterpret_cast<const void*>(moduleName), &info) == 0 || info.dli_fbase == nullptr)
        return fail(126);  // module not found
    *module = info.dli_fbase;
    return TRUE;
}

extern "C" DWORD WINAPI GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size)
{
    const std::string host = moduleHostPath(module);
    if (host.empty()) {
        SetLastError(126);
        return 0;
    }
    const std::u16string name = utf8ToUtf16(k7r_standin::toWindowsPath(host));
    if (size == 0 || fileName == nullptr) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    // Like the real call: a name that does not fit is cut and terminated,
    // and the call returns size with ERROR_INSUFFICIENT_BUFFER.
    const std::size_t units = std::min<std::size_t>(name.size(), size - 1);
    std::copy(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(units), fileName);
    fileName[units] = 0;
    if (units < name.size()) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return size;
    }
    SetLastError(NO_ERROR);
    return static_cast<DWORD>(units);
}
