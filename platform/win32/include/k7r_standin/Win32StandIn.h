// Control interface of the Windows stand-in: the Windows view of the host's
// file system and the switches that tests and the host program use to make
// Windows calls fail. Product code never includes this header, with one
// exception: the single function that opens the XML document maps the
// document's Windows path to the host path with toHostPath.
#pragma once

#include <string>

namespace k7r_standin {

// Windows path -> host path. "Z:/work/out.xml" and "Z:\\work\\out.xml" give
// "/work/out.xml" (drive Z: is the host root; other letters as mapped by
// mapDrive). Components resolve case-insensitively, an exact match first; a
// component that does not exist yet keeps its letter case. A relative path
// stays relative (resolved against the process's working directory), with
// "\\" turned into "/". An unmapped drive gives an empty string.
std::string toHostPath(const std::string& windowsPath);

// Host path -> Windows view: "/work/scenes" gives "Z:\\work\\scenes".
std::string toWindowsPath(const std::string& hostPath);

// Maps a drive letter (case-insensitive) to a host directory, for tests.
void mapDrive(char letter, const std::string& hostDirectory);
void unmapDrive(char letter);

// Makes _getcwd fail (returns NULL) while set.
void setGetcwdFails(bool fails);

} // namespace k7r_standin
