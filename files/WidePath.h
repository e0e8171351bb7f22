// UTF-8 paths become UTF-16 only for the operating-system calls, in a
// buffer of 521 units with the terminating zero.
#pragma once

#include <windows.h>

#include <string>

namespace k7r {

constexpr int widePathUnits = 521;

// Converts path with its terminator. False when it does not fit (or is not
// convertible); the buffer must then not be passed to any call.
bool toWidePath(const char* path, WCHAR (&buffer)[widePathUnits]);

// The first `length` units of a text the system gave (a path, a message) as
// UTF-8; empty when they cannot be converted.
std::string fromWideText(const WCHAR* text, int length);

} // namespace k7r
