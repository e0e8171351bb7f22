/*
 * Buffers stream output in a 64 KiB vector and writes it through WriteFile. overflow and sync
 * drain the buffer through writeBuffered, and close drains it once more before closing the handle.
 * One failure flag, set by the first failed or short write, makes every later drain fail at once,
 * so the owning stream goes bad and close reports false.
 */
#include "files/HandleOutputBuffer.h"

#include <algorithm>
#include <cstddef>

namespace k7r {

namespace {
// Large enough that a document is written in few calls.
constexpr std::size_t bufferSize = 64 * 1024;
}

HandleOutputBuffer::HandleOutputBuffer(HANDLE file) : handle(file)
{
    // The handle is already owned, so it is closed here when the buffer cannot be allocated,
    // because the destructor of an object whose constructor throws does not run.
    try {
        buffer.resize(bufferSize);
    } catch (...) {
        CloseHandle(handle);
        throw;
    }
    setp(buffer.data(), buffer.data() + buffer.size());
}

HandleOutputBuffer::~HandleOutputBuffer()
{
    if (handle != INVALID_HANDLE_VALUE)
        CloseHandle(handle);
}

bool HandleOutputBuffer::close()
{
    writeBuffered();
    if (handle != INVALID_HANDLE_VALUE) {
        CloseHandle(handle);
        handle = INVALID_HANDLE_VALUE;
    }
    return !writeFailed;
}

HandleOutputBuffer::int_type HandleOutputBuffer::overflow(int_type ch)
{
    if (!writeBuffered())
        return traits_type::eof();
    // An eof argument is only a request to drain and has no character to store; not_eof reports
    // that the request succeeded.
    if (traits_type::eq_int_type(ch, traits_type::eof()))
        return traits_type::not_eof(ch);
    *pptr() = traits_type::to_char_type(ch);
    pbump(1);
    return ch;
}

int HandleOutputBuffer::sync()
{
    return writeBuffered() ? 0 : -1;
}

bool HandleOutputBuffer::writeBuffered()
{
    if (writeFailed || handle == INVALID_HANDLE_VALUE)
        return false;
    const char* next = pbase();
    while (next < pptr()) {
        // Each WriteFile call takes at most 2^30 bytes, so the count always fits a DWORD.
        const DWORD count = static_cast<DWORD>(std::min<std::ptrdiff_t>(pptr() - next, 1 << 30));
        DWORD written = 0;
        // Cleared first, so that a short write that sets no error leaves errorCode at NO_ERROR.
        SetLastError(NO_ERROR);
        if (!WriteFile(handle, next, count, &written, nullptr) || written != count) {
            writeFailed = true;
            errorCode = GetLastError();
            return false;
        }
        next += written;
    }
    // The put area is reset to an empty buffer only once every byte has been written.
    setp(buffer.data(), buffer.data() + buffer.size());
    return true;
}

} // namespace k7r
