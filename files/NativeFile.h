// A File over a Windows file handle. Made by NativeFileLoader, which opens
// it once right after construction.
#pragma once

#include "files/File.h"
#include "files/FileMode.h"

#include <windows.h>

#include <cstdint>
#include <string>

namespace k7r {

class NativeFile : public File {
public:
    NativeFile() = default;
    ~NativeFile() override;
    NativeFile(const NativeFile&) = delete;
    NativeFile& operator=(const NativeFile&) = delete;

    // path is UTF-8. A sharing violation is reported to the message sinks;
    // a path whose letter case differs from the names on disk opens with a
    // warning. When it returns false, GetLastError says why (a path too long
    // for the conversion buffer gives ERROR_FILENAME_EXCED_RANGE).
    bool open(const char* path, FileMode mode);

    bool isOpen() const override;
    int32_t read(void* buffer, uint32_t count) override;
    int32_t write(const void* buffer, uint32_t count) override;
    bool seek(uint32_t position) override;
    int32_t getSize() const override;
    bool isEof() const override;
    uint64_t getModificationTime() const override;
    int32_t tell() const override;
    bool beginAsyncRead(void* buffer, uint32_t count) override;
    bool finishAsyncRead(int32_t* count) override;
    void describeTarget(FileTarget& target) const override;

private:
    HANDLE handle = INVALID_HANDLE_VALUE;
    bool eof = false;
    std::string path;
    int32_t asyncResult = -1;
};

// Last-write time of a file or directory (FILETIME as one value), 0 on any
// failure.
uint64_t getFileModificationTime(const char* path);

} // namespace k7r
