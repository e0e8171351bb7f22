#include "files/UGCProtection.h"

#include "files/ProtectionKeyTable.h"
#include "files/Salsa20.h"

#include <algorithm>
#include <memory>

namespace k7r {

UGCProtection::UGCProtection(int32_t, int32_t keyRow, File* innerFile, bool owns)
    : inner(innerFile), ownsInner(owns), state(nullptr)
{
    const uint32_t* row = getProtectionKeyRow(keyRow);
    if (row == nullptr)
        return;
    state = new uint32_t[16];
    std::copy(row, row + 16, state);
    state[8] = 0;
    state[9] = 0;
}

UGCProtection::~UGCProtection()
{
    if (ownsInner && inner != nullptr)
        delete inner;
    inner = nullptr;
    if (state != nullptr)
        std::fill(state, state + 16, 0u);
    delete[] state;
}

bool UGCProtection::isOpen() const
{
    return state != nullptr && inner->isOpen();
}

int32_t UGCProtection::read(void* buffer, uint32_t count)
{
    if (state == nullptr)
        return -1;
    const std::unique_ptr<uint8_t[]> enciphered(new uint8_t[count]);
    const int32_t got = inner->read(enciphered.get(), count);
    if (got > 0)
        salsa20XorBytes(state, enciphered.get(), static_cast<uint32_t>(got), static_cast<uint8_t*>(buffer));
    return got;
}

int32_t UGCProtection::write(const void* buffer, uint32_t count)
{
    if (state == nullptr)
        return -1;
    // The keystream advances now, whatever the wrapped write does.
    const std::unique_ptr<uint8_t[]> enciphered(new uint8_t[count]);
    salsa20XorBytes(state, static_cast<const uint8_t*>(buffer), count, enciphered.get());
    return inner->write(enciphered.get(), count);
}

bool UGCProtection::seek(uint32_t)
{
    return false;
}

int32_t UGCProtection::getSize() const
{
    return inner->getSize();
}

bool UGCProtection::isEof() const
{
    return inner->isEof();
}

uint64_t UGCProtection::getModificationTime() const
{
    return inner->getModificationTime();
}

int32_t UGCProtection::tell() const
{
    return inner->tell();
}

bool UGCProtection::beginAsyncRead(void* buffer, uint32_t count)
{
    if (!isOpen())
        return false;
    asyncResult = read(buffer, count);
    return true;
}

bool UGCProtection::finishAsyncRead(int32_t* count)
{
    *count = asyncResult;
    return true;
}

} // namespace k7r
