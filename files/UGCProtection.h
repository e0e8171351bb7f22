// A File filter that enciphers everything written through it and deciphers
// everything read, with Salsa20/20 starting from one row of the key-state
// table (block counter reset to 0). Reader and writer must cut the data into
// the same sequence of call lengths. Without a loaded key table (or with a
// row outside it) the filter has no keystream: it reports itself not open
// and refuses every read and write rather than write unprotected data.
#pragma once

#include "files/File.h"

#include <cstdint>

namespace k7r {

class UGCProtection : public File {
public:
    // The first argument is accepted and not used.
    UGCProtection(int32_t unused, int32_t keyRow, File* inner, bool ownsInner);
    ~UGCProtection() override;
    UGCProtection(const UGCProtection&) = delete;
    UGCProtection& operator=(const UGCProtection&) = delete;

    bool isOpen() const override;
    int32_t read(void* buffer, uint32_t count) override;
    int32_t write(const void* buffer, uint32_t count) override;
    // Always false: a stream cipher position cannot be moved here.
    bool seek(uint32_t position) override;
    int32_t getSize() const override;
    bool isEof() const override;
    uint64_t getModificationTime() const override;
    int32_t tell() const override;
    bool beginAsyncRead(void* buffer, uint32_t count) override;
    bool finishAsyncRead(int32_t* count) override;

private:
    File* inner;
    bool ownsInner;
    uint32_t* state;
    int32_t asyncResult = -1;
};

} // namespace k7r
