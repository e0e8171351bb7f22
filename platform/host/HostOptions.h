// k7rhost's command line: options and the command lines to run.
#pragma once

#include <string>
#include <vector>

struct HostOptions {
    bool help = false;
    // The scene file; empty for a new scene.
    std::string scenePath;
    // The plug-in module; empty for the default next to the program.
    std::string pluginPath;
    // Fail the run when a fault switch of the scene file never made its call
    // fail (a misspelt switch would otherwise pass silently).
    bool checkFaults = false;
    // One entry per command line, in order.
    std::vector<std::string> commandLines;
};

// Reads the program's arguments (without the program name). Options may
// stand anywhere before "--"; every other argument is a command line. On a
// usage error returns false and sets `error`.
bool parseHostOptions(const std::vector<std::string>& arguments, HostOptions& options,
                      std::string& error);
