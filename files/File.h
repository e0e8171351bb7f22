// Byte-stream interface of the file layer. Sizes and positions are 32-bit;
// a File is used by one thread at a time and released by deleting it
// through this interface.
#pragma once

#include "files/FileTarget.h"

#include <cstdint>

namespace k7r {

class File {
public:
    virtual ~File() = default;
    virtual bool isOpen() const = 0;
    // Bytes read, or -1.
    virtual int32_t read(void* buffer, uint32_t count) = 0;
    // Bytes written, or -1.
    virtual int32_t write(const void* buffer, uint32_t count) = 0;
    virtual bool seek(uint32_t position) = 0;
    // Size in bytes, or -1.
    virtual int32_t getSize() const = 0;
    virtual bool isEof() const = 0;
    // Last-write time in 100-ns intervals since 1601 (FILETIME), or 0.
    virtual uint64_t getModificationTime() const = 0;
    // Current position, or -1.
    virtual int32_t tell() const = 0;
    // Two-step read; the read happens in beginAsyncRead, finishAsyncRead
    // reports its result.
    virtual bool beginAsyncRead(void* buffer, uint32_t count) = 0;
    virtual bool finishAsyncRead(int32_t* count) = 0;
    // Fills `target` with what the open file writes to, allocating nothing:
    // a writer that leaves its work unfinished removes exactly the file it
    // opened (never a device), and refuses a pipe. Left Unknown unless the
    // implementation can ask the system.
    virtual void describeTarget(FileTarget& target) const { (void)target; }
};

} // namespace k7r
