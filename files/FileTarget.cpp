#include "files/FileTarget.h"

namespace k7r {

namespace {
// The longest path the system gives, with its terminating zero.
constexpr DWORD pathUnits = 32768;
}

FileTarget::FileTarget() : path_(pathUnits, 0)
{
}

void FileTarget::describe(HANDLE handle, const char* openedPath)
{
    kind_ = FileTargetKind::Unknown;
    path_[0] = 0;
    switch (GetFileType(handle)) {
    case FILE_TYPE_DISK: {
        kind_ = FileTargetKind::DiskFile;
        // A link in the path that was opened, even one whose target did not
        // exist yet, leads to the file it names.
        const DWORD length = GetFinalPathNameByHandleW(handle, path_.data(), pathUnits,
                                                       FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if ((length == 0 || length >= pathUnits)
            && MultiByteToWideChar(CP_UTF8, 0, openedPath, -1, path_.data(), pathUnits) == 0)
            path_[0] = 0;
        break;
    }
    case FILE_TYPE_CHAR:
        kind_ = FileTargetKind::Device;
        break;
    case FILE_TYPE_PIPE:
        kind_ = FileTargetKind::Pipe;
        break;
    default:
        break;
    }
}

} // namespace k7r
