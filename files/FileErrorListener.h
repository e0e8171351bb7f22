// Receivers of read and write errors of native files.
#pragma once

namespace k7r {

enum class FileErrorKind {
    Corrupt = 0,   // a read failed because the file or the disk is corrupt
    DiskFull = 1,  // a write failed because the disk is full
};

class FileErrorListener {
public:
    virtual ~FileErrorListener() = default;
    virtual void onFileError(const char* path, FileErrorKind kind) = 0;
};

} // namespace k7r
