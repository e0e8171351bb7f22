// Removing a file that an unfinished export wrote.
#pragma once

// Deletes the regular file at the UTF-8 path (Windows view). False when it
// cannot be removed; a directory or device is never removed.
bool removeFile(const char* path);
