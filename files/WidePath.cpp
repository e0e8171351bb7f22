#include "files/WidePath.h"

bool toWidePath(const char* path, WCHAR (&buffer)[widePathUnits])
{
    return MultiByteToWideChar(CP_UTF8, 0, path, -1, buffer, widePathUnits) != 0;
}
