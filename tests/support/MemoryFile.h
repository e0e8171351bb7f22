// The one fake of the File interface, for the tests and benches of what
// writes or reads through a File (the enciphering filter, the shapes file):
// a File held in memory, which can be made to fail or to run out of room, or
// to count what is written without keeping it.
#pragma once

#include "files/File.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

namespace k7r {

class MemoryFile : public File {
public:
    explicit MemoryFile(std::string contents = "", bool* deleted = nullptr)
        : data(std::move(contents)), deletedFlag(deleted) {}
    ~MemoryFile() override
    {
        if (deletedFlag != nullptr)
            *deletedFlag = true;
    }

    bool isOpen() const override { return open; }
    int32_t read(void* buffer, uint32_t count) override
    {
        if (failNext)
            return -1;
        const std::size_t n = std::min<std::size_t>({count, readLimit, data.size() - std::min(position, data.size())});
        std::memcpy(buffer, data.data() + position, n);
        position += n;
        return static_cast<int32_t>(n);
    }
    int32_t write(const void* buffer, uint32_t count) override
    {
        if (failNext || count > writeBudget)
            return -1;
        writeBudget -= count;
        if (discardWrites) {
            position += count;
            return static_cast<int32_t>(count);
        }
        data.replace(position, std::min<std::size_t>(count, data.size() - position),
                     static_cast<const char*>(buffer), count);
        position += count;
        return static_cast<int32_t>(count);
    }
    bool seek(uint32_t to) override
    {
        position = to;
        return true;
    }
    int32_t getSize() const override { return static_cast<int32_t>(data.size()); }
    bool isEof() const override { return position >= data.size(); }
    uint64_t getModificationTime() const override { return 1234; }
    int32_t tell() const override { return static_cast<int32_t>(position); }
    bool beginAsyncRead(void*, uint32_t) override { return false; }
    bool finishAsyncRead(int32_t*) override { return false; }

    std::string data;
    std::size_t position = 0;
    std::size_t readLimit = static_cast<std::size_t>(-1);
    // Every read and write fails while set.
    bool failNext = false;
    bool open = true;
    // The bytes writes may still take: a write that does not fit fails
    // whole, as on a full disk.
    std::size_t writeBudget = static_cast<std::size_t>(-1);
    // Writes succeed and advance the position, but nothing is kept: a sink
    // that costs nothing, for measuring what writes into it.
    bool discardWrites = false;

private:
    bool* deletedFlag;
};

} // namespace k7r
