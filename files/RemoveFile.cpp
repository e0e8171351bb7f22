#include "files/RemoveFile.h"

#include "files/WidePath.h"

#include <windows.h>

bool removeFile(const char* path)
{
    WCHAR widePath[widePathUnits];
    return toWidePath(path, widePath) && DeleteFileW(widePath);
}
