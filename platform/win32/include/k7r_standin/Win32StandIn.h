// Control interface of the Windows stand-in: the Windows view of the host's
// file system and the switches that tests and the host program use to make
// Windows calls fail. Product code never includes this header.
#pragma once

#include <cstddef>
#include <string>

namespace k7r_standin {

// Windows path -> host path. "Z:/work/out.xml" and "Z:\\work\\out.xml" give
// "/work/out.xml" (drive Z: is the host root; other letters as mapped by
// mapDrive). Components resolve case-insensitively, an exact match first; a
// component that does not exist yet keeps its letter case. A relative path
// stays relative (resolved against the process's working directory), with
// "\\" turned into "/". An unmapped drive, or a character that Windows
// refuses in a name (< > " | ? * or a control character), gives an empty
// string.
std::string toHostPath(const std::string& windowsPath);

// Host path -> Windows view: "/work/scenes" gives "Z:\\work\\scenes".
std::string toWindowsPath(const std::string& hostPath);

// Maps a drive letter (case-insensitive) to a host directory, for tests.
void mapDrive(char letter, const std::string& hostDirectory);
void unmapDrive(char letter);

// Makes _getcwd fail (returns NULL) while set.
void setGetcwdFails(bool fails);

// While errorCode is not 0, every ReadFile on a file fails with it
// (ERROR_FILE_CORRUPT 1392 or ERROR_DISK_CORRUPT 1393 simulate a bad disk).
// 0 ends the failure.
void setReadFailure(unsigned int errorCode);

// Extra attribute bits that FindFirstFileW reports for the entry a Windows
// path names: FILE_ATTRIBUTE_SYSTEM, _TEMPORARY or _OFFLINE. 0 removes the
// mark; clearPathAttributes removes every mark.
void setPathAttributes(const std::string& windowsPath, unsigned int attributes);
void clearPathAttributes();

// Pins the value QueryPerformanceCounter reports; unpin returns to the
// monotonic clock. While setPerformanceCounterFails is set the call fails
// and stores nothing.
void pinPerformanceCounter(long long value);
void unpinPerformanceCounter();
void setPerformanceCounterFails(bool fails);

// File and search handles currently open in this process (for leak checks).
std::size_t openHandleCount();

} // namespace k7r_standin
