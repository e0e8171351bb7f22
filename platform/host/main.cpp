// k7rhost: the stand-in host program. Loads a scene and a plug-in module,
// runs command lines and prints the messages they show.
#include "CommandRunner.h"
#include "HelpText.h"
#include "HostOptions.h"
#include "HostSystem.h"
#include "PluginModule.h"

#include <maya/MGlobal.h>

#include <k7r_standin/StandIn.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

const int kExitFailed = 1;
const int kExitUsage = 2;
const int kExitFaultNeverFired = 3;

int usageError(const std::string& error) {
    std::cerr << "k7rhost: " << error << "\nTry 'k7rhost --help' for more information.\n";
    return kExitUsage;
}

// Prints a message while the command that shows it runs, in UTF-8 (the
// log holds host text). Both streams are flushed at once so that the two
// keep the log's order where they meet.
void printMessage(const k7r_standin::Message& message) {
    const std::string text = k7r_standin::hostTextToUtf8(message.text);
    switch (message.kind) {
    case k7r_standin::MessageKind::Info:
        std::cout << text << '\n' << std::flush;
        break;
    case k7r_standin::MessageKind::Warning:
        std::cout << std::flush;
        std::cerr << "Warning: " << text << '\n' << std::flush;
        break;
    case k7r_standin::MessageKind::Error:
        std::cout << std::flush;
        std::cerr << "Error: " << text << '\n' << std::flush;
        break;
    }
}

// The module next to the program: K7R_DEFAULT_PLUGIN relative to the
// directory of the running executable.
std::string defaultPluginPath() {
    std::string exe = host_system::executablePath();
    if (exe.empty()) {
        exe = "./k7rhost";
    }
    return exe.substr(0, exe.find_last_of("/\\") + 1) + K7R_DEFAULT_PLUGIN;
}

// Splits every command line up front, so that a malformed one stops the run
// before anything is loaded.
bool splitAll(const std::vector<std::string>& lines,
              std::vector<std::vector<std::string>>& commands, std::string& error) {
    for (const std::string& line : lines) {
        std::vector<std::string> words;
        if (!k7r_standin::splitCommandLine(line, words, error)) {
            return false;
        }
        if (words.empty()) {
            error = "empty command line";
            return false;
        }
        commands.push_back(words);
    }
    return true;
}

bool loadScene(const std::string& path, std::string& error) {
    if (path.empty()) {
        k7r_standin::newScene();
        return true;
    }
    return k7r_standin::loadSceneFile(path, error);
}

// Names each fault switch that never made its call fail. True when there is none.
bool reportUnfiredFaults() {
    const std::vector<std::string> unfired = k7r_standin::unfiredFaults();
    for (const std::string& call : unfired) {
        std::cerr << "k7rhost: fault switch never fired: " << k7r_standin::hostTextToUtf8(call) << '\n';
    }
    return unfired.empty();
}

// Initialises the plug-in, runs the commands and uninitialises it. True
// when every step succeeded.
bool runWithPlugin(PluginModule& module, const std::string& path,
                   const std::vector<std::vector<std::string>>& commands) {
    const MString shownPath(k7r_standin::utf8ToHostText(path).c_str());
    if (module.initialize() != MS::kSuccess) {
        MGlobal::displayError("initializePlugin failed for " + shownPath);
        return false;
    }
    bool allSucceeded = true;
    for (const std::vector<std::string>& words : commands) {
        allSucceeded = runCommand(words) && allSucceeded;
    }
    if (module.uninitialize() != MS::kSuccess) {
        MGlobal::displayError("uninitializePlugin failed for " + shownPath);
        allSucceeded = false;
    }
    return allSucceeded;
}

// The host program proper; its arguments are UTF-8 on both systems.
int runHost(const std::vector<std::string>& arguments) {
    host_system::useBinaryStandardStreams();
    HostOptions options;
    std::string error;
    if (!parseHostOptions(arguments, options, error)) {
        return usageError(error);
    }
    if (options.help) {
        std::cout << kHostHelpText;
        return 0;
    }
    std::vector<std::vector<std::string>> commands;
    if (!splitAll(options.commandLines, commands, error)) {
        return usageError(error);
    }
    if (!loadScene(options.scenePath, error)) {
        std::cerr << "k7rhost: " << error << '\n';
        return kExitUsage;
    }
    const std::string pluginPath =
        options.pluginPath.empty() ? defaultPluginPath() : options.pluginPath;
    k7r_standin::setMessageListener(printMessage);
    PluginModule module;
    if (!module.load(pluginPath, error)) {
        k7r_standin::setMessageListener(nullptr);
        std::cerr << "k7rhost: " << error << '\n';
        return kExitUsage;
    }
    const bool succeeded = runWithPlugin(module, pluginPath, commands);
    module.unload();
    k7r_standin::setMessageListener(nullptr);
    if (options.checkFaults && !reportUnfiredFaults()) {
        return kExitFaultNeverFired;
    }
    return succeeded ? 0 : kExitFailed;
}

} // namespace

#ifdef _WIN32
// The wide entry point: the narrow arguments of a Windows program are in the
// code page, which cannot hold every name a scene's paths may use.
int wmain(int argc, wchar_t** argv) {
    return runHost(host_system::utf8Arguments(argc, argv));
}
#else
int main(int argc, char** argv) {
    return runHost(std::vector<std::string>(argv + 1, argv + argc));
}
#endif
