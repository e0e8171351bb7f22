#include "exporter/command/DocumentPath.h"

#include "files/AnsiToUtf8.h"

#ifndef _WIN32
#include <k7r_standin/Win32StandIn.h>
#endif

std::filesystem::path documentPath(const std::string& windowsPath)
{
    // Built from UTF-8: a narrow std::string is not read in the code page by
    // every standard library on Windows.
    const std::string name = ansiToUtf8(windowsPath);
#ifdef _WIN32
    return std::filesystem::u8path(name);
#else
    return std::filesystem::u8path(k7r_standin::toHostPath(name));
#endif
}
