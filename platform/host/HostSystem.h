// What k7rhost needs of the operating system: loading a module and finding
// its entry points, the running program's own path, and standard streams
// that write bytes as given. The one place in k7rhost that knows whether it
// runs on Windows (LoadLibrary, GetModuleFileName) or on Linux (dlopen,
// /proc/self/exe).
#pragma once

#include <string>
#include <vector>

namespace host_system {

#ifdef _WIN32
// The program's arguments after its name, from the wide entry point, in
// UTF-8.
std::vector<std::string> utf8Arguments(int argc, wchar_t** argv);
#endif

// A module name without a directory names the file in the working
// directory ("./name", ".\\name"), not one found along the system's library
// search path; other paths are returned as they are.
std::string inWorkingDirectory(const std::string& path);

// Loads a module; null with `error` set to the system's reason when it
// cannot be loaded.
void* loadModule(const std::string& path, std::string& error);
// The address of an exported symbol, or null.
void* findSymbol(void* module, const char* name);
void unloadModule(void* module);

// The full path of the running program; empty when it cannot be found.
std::string executablePath();

// Standard output and error write "\n" as it is (no carriage return is
// added on Windows), so that the messages read the same on both systems.
void useBinaryStandardStreams();

} // namespace host_system
