#include "files/ProtectionKeyTable.h"

#include "files/ModuleDirectory.h"
#include "files/WidePath.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace k7r {

namespace {

struct KeyTable {
    std::array<uint32_t, protectionKeyRows * 16> words{};
    bool loaded = false;
};

KeyTable& table()
{
    static KeyTable instance;
    return instance;
}

uint32_t littleEndianWord(const uint8_t* bytes)
{
    return static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8)
         | (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

bool configuredPath(std::string& path, std::string& error)
{
    const char* configured = std::getenv(protectionKeyTableVariable);
    if (configured != nullptr && configured[0] != '\0') {
        path = configured;
        return true;
    }
    std::string directory;
    if (!getModuleDirectory(directory)) {
        error = std::string("Cannot find the folder of the plug-in to locate ") + protectionKeyTableFileName
              + "; set " + protectionKeyTableVariable + " to the key table file.";
        return false;
    }
    path = directory + protectionKeyTableFileName;
    return true;
}

} // namespace

bool loadProtectionKeyTable(std::string& error)
{
    std::string path;
    return configuredPath(path, error) && loadProtectionKeyTableFile(path.c_str(), error);
}

namespace {

// Closes the handle on every way out.
struct HandleCloser {
    HANDLE handle;
    ~HandleCloser() { CloseHandle(handle); }
};

// The file's size in 64 bits: a table of 4 GiB and more must not pass for a
// small one, nor a 2 GiB one show a negative size.
bool fileSize64(HANDLE file, uint64_t& size)
{
    DWORD high = 0;
    const DWORD low = GetFileSize(file, &high);
    if (low == INVALID_FILE_SIZE && GetLastError() != NO_ERROR)
        return false;
    size = (static_cast<uint64_t>(high) << 32) | low;
    return true;
}

// Reads exactly the table's bytes into `bytes`; false when fewer arrive.
bool readWholeTable(HANDLE file, uint8_t* bytes)
{
    DWORD got = 0;
    return ReadFile(file, bytes, protectionKeyTableBytes, &got, nullptr) && got == protectionKeyTableBytes;
}

} // namespace

bool loadProtectionKeyTableFile(const char* path, std::string& error)
{
    const std::string quoted = std::string("'") + path + "'";
    WCHAR widePath[widePathUnits];
    const HANDLE file = toWidePath(path, widePath)
        ? CreateFileW(widePath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)
        : INVALID_HANDLE_VALUE;
    if (file == INVALID_HANDLE_VALUE) {
        error = "Cannot open the key table " + quoted + ".";
        return false;
    }
    HandleCloser closer{file};
    // Only a file on disk: a pipe or a device could block the host or
    // answer with anything.
    if (GetFileType(file) != FILE_TYPE_DISK) {
        error = "The key table " + quoted + " is not a regular file.";
        return false;
    }
    uint64_t size = 0;
    if (!fileSize64(file, size)) {
        error = "Cannot read the key table " + quoted + ".";
        return false;
    }
    if (size != protectionKeyTableBytes) {
        error = "The key table " + quoted + " has " + std::to_string(size) + " bytes; it must have exactly "
              + std::to_string(protectionKeyTableBytes) + ".";
        return false;
    }
    std::array<uint8_t, protectionKeyTableBytes> bytes;
    const bool whole = readWholeTable(file, bytes.data());
    if (whole) {
        KeyTable& t = table();
        for (std::size_t w = 0; w < t.words.size(); ++w)
            t.words[w] = littleEndianWord(bytes.data() + 4 * w);
        t.loaded = true;
    } else {
        error = "Cannot read the key table " + quoted + ".";
    }
    std::fill(bytes.begin(), bytes.end(), uint8_t(0));
    return whole;
}

const uint32_t* getProtectionKeyRow(int32_t row)
{
    const KeyTable& t = table();
    if (!t.loaded || row < 0 || static_cast<uint32_t>(row) >= protectionKeyRows)
        return nullptr;
    return t.words.data() + 16 * static_cast<std::size_t>(row);
}

void clearProtectionKeyTable()
{
    KeyTable& t = table();
    std::fill(t.words.begin(), t.words.end(), 0u);
    t.loaded = false;
}

} // namespace k7r
