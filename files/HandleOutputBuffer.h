// A stream buffer that writes through an open Windows file handle.
#pragma once

#include <windows.h>

#include <streambuf>
#include <vector>

namespace k7r {

// Collects the text in a buffer of its own and hands it to WriteFile when
// the buffer is full, on a flush and on close(). After the first failed
// write every further output fails, so the stream that uses it goes bad.
class HandleOutputBuffer : public std::streambuf {
public:
    // Takes over `handle`, open for writing.
    explicit HandleOutputBuffer(HANDLE handle);
    // Closes the handle if close() did not; what is still buffered is
    // dropped (only a failure ends here).
    ~HandleOutputBuffer() override;
    HandleOutputBuffer(const HandleOutputBuffer&) = delete;
    HandleOutputBuffer& operator=(const HandleOutputBuffer&) = delete;

    // Writes what is buffered and closes the handle. False when any write
    // failed.
    bool close();
    // The system's error code of the write that failed; NO_ERROR when a
    // write came up short without one.
    DWORD failureCode() const { return errorCode; }

protected:
    int_type overflow(int_type ch) override;
    int sync() override;

private:
    bool writeBuffered();

    HANDLE handle;
    std::vector<char> buffer;
    bool writeFailed = false;
    DWORD errorCode = NO_ERROR;
};

} // namespace k7r
