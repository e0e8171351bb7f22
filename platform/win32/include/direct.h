// Windows stand-in: the CRT's directory call. The working directory is
// reported in the Windows view (drive Z: is the host root).
#pragma once

#include <stdlib.h>

#ifdef __cplusplus
extern "C" {
#endif

// Copies the working directory into buffer (size bytes with the terminator)
// and returns buffer. With a null buffer it allocates max(size, needed)
// bytes with malloc, which the caller frees. Returns null, with errno set,
// when the buffer is too small (ERANGE) or the directory cannot be read.
char* _getcwd(char* buffer, int size);

#ifdef __cplusplus
}
#endif
