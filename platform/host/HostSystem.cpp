#include "HostSystem.h"

#ifdef _WIN32
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cwchar>
#include <vector>
#else
#include <dlfcn.h>
#include <unistd.h>

#include <vector>
#endif

namespace host_system {

std::string inWorkingDirectory(const std::string& path)
{
#ifdef _WIN32
    return path.find_first_of("/\\:") == std::string::npos ? ".\\" + path : path;
#else
    return path.find('/') == std::string::npos ? "./" + path : path;
#endif
}

#ifdef _WIN32

namespace {

std::wstring widen(const std::string& text)
{
    const int units = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
    if (units <= 0)
        return std::wstring();
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, &wide[0], units);
    wide.resize(static_cast<std::size_t>(units - 1));
    return wide;
}

std::string narrow(const wchar_t* text, int units)
{
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, units, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0)
        return std::string();
    std::string narrowed(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, units, &narrowed[0], bytes, nullptr, nullptr);
    return narrowed;
}

// The system's text for an error code, without its final line break.
std::string systemMessage(DWORD code)
{
    wchar_t* text = nullptr;
    const DWORD units = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string message = units > 0 ? narrow(text, static_cast<int>(units)) : std::string();
    LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r'))
        message.pop_back();
    return message.empty() ? "error " + std::to_string(code) : message;
}

} // namespace

std::vector<std::string> utf8Arguments(int argc, wchar_t** argv)
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(narrow(argv[i], static_cast<int>(std::wcslen(argv[i]))));
    return arguments;
}

void* loadModule(const std::string& path, std::string& error)
{
    HMODULE module = LoadLibraryW(widen(path).c_str());
    if (module == nullptr)
        error = path + ": " + systemMessage(GetLastError());
    return reinterpret_cast<void*>(module);
}

void* findSymbol(void* module, const char* name)
{
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), name));
}

void unloadModule(void* module)
{
    FreeLibrary(static_cast<HMODULE>(module));
}

std::string executablePath()
{
    // GetModuleFileNameW does not say that it cut the name short other than
    // by filling the buffer: grow until it fits.
    for (DWORD size = 256; size <= (1u << 16); size *= 2) {
        std::vector<wchar_t> buffer(size);
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), size);
        if (length == 0)
            break;
        if (length < size)
            return narrow(buffer.data(), static_cast<int>(length));
    }
    return std::string();
}

void useBinaryStandardStreams()
{
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

#else

void* loadModule(const std::string& path, std::string& error)
{
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        const char* reason = dlerror();
        error = reason != nullptr ? reason : path;
    }
    return module;
}

void* findSymbol(void* module, const char* name)
{
    return dlsym(module, name);
}

void unloadModule(void* module)
{
    dlclose(module);
}

std::string executablePath()
{
    // readlink does not say when it cut the name short: grow until it fits.
    for (std::size_t size = 256; size <= (1u << 20); size *= 2) {
        std::vector<char> buffer(size);
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0)
            break;
        if (static_cast<std::size_t>(length) < buffer.size())
            return std::string(buffer.data(), static_cast<std::size_t>(length));
    }
    return std::string();
}

void useBinaryStandardStreams()
{
}

#endif

} // namespace host_system
