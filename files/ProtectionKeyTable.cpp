#include "files/ProtectionKeyTable.h"

#include "files/FileMode.h"
#include "files/ModuleDirectory.h"
#include "files/NativeFile.h"

#include <algorithm>
#include <array>
#include <cstdlib>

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

bool loadProtectionKeyTableFile(const char* path, std::string& error)
{
    NativeFile file;
    if (!file.open(path, Read)) {
        error = std::string("Cannot open the key table '") + path + "'.";
        return false;
    }
    const int32_t size = file.getSize();
    if (size != static_cast<int32_t>(protectionKeyTableBytes)) {
        error = std::string("The key table '") + path + "' has " + std::to_string(size)
              + " bytes; it must have exactly " + std::to_string(protectionKeyTableBytes) + ".";
        return false;
    }
    // One byte more than a table is asked for: sizes are 32-bit here, so a
    // file 4 GiB longer than a table shows the table's size.
    std::array<uint8_t, protectionKeyTableBytes + 1> bytes;
    const int32_t got = file.read(bytes.data(), protectionKeyTableBytes + 1);
    const bool whole = got == static_cast<int32_t>(protectionKeyTableBytes);
    if (whole) {
        KeyTable& t = table();
        for (std::size_t w = 0; w < t.words.size(); ++w)
            t.words[w] = littleEndianWord(bytes.data() + 4 * w);
        t.loaded = true;
    } else if (got > static_cast<int32_t>(protectionKeyTableBytes)) {
        error = std::string("The key table '") + path + "' has more than " + std::to_string(protectionKeyTableBytes)
              + " bytes; it must have exactly " + std::to_string(protectionKeyTableBytes) + ".";
    } else {
        error = std::string("Cannot read the key table '") + path + "'.";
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
