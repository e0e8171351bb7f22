#include "files/UGCProtection.h"

#include "files/ProtectionKeyTable.h"
#include "files/Salsa20.h"

#include <algorithm>
#include <memory>

namespace k7r {

namespace {

// The longest piece a write enciphers at once: whole 64-byte keystream
// blocks, few enough to stay in the processor's second-level cache.
constexpr uint32_t writePiece = 128 * 1024;

}  // namespace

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

// Enciphered a piece at a time through a buffer that stays in the cache,
// rather than a copy of the whole call. Pieces are whole keystream blocks,
// so the bytes are those of one piece: every call still starts a new block.
// The keystream advances over the whole call now, whatever the wrapped
// writes do; after a failed or short one nothing more is written, and the
// result is what was written before it (-1 when nothing was).
int32_t UGCProtection::write(const void* buffer, uint32_t count)
{
    if (state == nullptr)
        return -1;
    const uint8_t* bytes = static_cast<const uint8_t*>(buffer);
    const std::unique_ptr<uint8_t[]> enciphered(new uint8_t[std::min(count, writePiece)]);
    int32_t result = 0;
    uint32_t done = 0;
    do {
        const uint32_t piece = std::min(count - done, writePiece);
        salsa20XorBytes(state, bytes + done, piece, enciphered.get());
        if (result >= 0 && static_cast<uint32_t>(result) == done) {
            const int32_t got = inner->write(enciphered.get(), piece);
            result = got < 0 ? (done == 0 ? got : result) : result + got;
        }
        done += piece;
    } while (done < count);
    return result;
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
