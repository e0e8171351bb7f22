/*
 * Finds the directory of the module that holds this code. It asks Windows which module contains
 * the address of a static object, converts that module's file name to UTF-8, and cuts the name
 * after its last separator.
 */
#include "files/ModuleDirectory.h"

#include "files/WidePath.h"

#include <windows.h>

namespace k7r {

namespace {
// Any object of this module: its address names the module.
const char moduleAnchor = 0;
}

bool getModuleDirectory(std::string& directory)
{
    HMODULE module = nullptr;
    // UNCHANGED_REFCOUNT takes no reference on the module, so nothing has to be released
    // afterwards.
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCWSTR>(&moduleAnchor), &module))
        return false;
    WCHAR wideName[widePathUnits];
    const DWORD length = GetModuleFileNameW(module, wideName, widePathUnits);
    // A name that fills the buffer was cut.
    if (length == 0 || length >= static_cast<DWORD>(widePathUnits))
        return false;
    // Three bytes per UTF-16 unit cover any UTF-8 result, since a surrogate pair takes four bytes
    // for two units.
    char name[widePathUnits * 3];
    if (WideCharToMultiByte(CP_UTF8, 0, wideName, -1, name, sizeof name, nullptr, nullptr) == 0)
        return false;
    const std::string path = name;
    const std::size_t separator = path.find_last_of("\\/");
    if (separator == std::string::npos)
        return false;
    directory = path.substr(0, separator + 1);
    return true;
}

} // namespace k7r
