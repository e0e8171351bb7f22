#include "HostOptions.h"

namespace {

// Takes the value of an option given as "--name VALUE" or "--name=VALUE".
// Returns false (and sets `error`) when the value is missing or repeated.
bool takeValue(const std::vector<std::string>& arguments, size_t& index,
               const std::string& name, std::string& value, std::string& error) {
    const std::string& argument = arguments[index];
    if (!value.empty()) {
        error = name + " given twice";
        return false;
    }
    if (argument.size() > name.size()) {
        value = argument.substr(name.size() + 1);  // after "="
    } else if (index + 1 < arguments.size()) {
        value = arguments[++index];
    }
    if (value.empty()) {
        error = name + " needs a file name";
        return false;
    }
    return true;
}

bool isOption(const std::string& argument, const std::string& name) {
    return argument == name || argument.rfind(name + "=", 0) == 0;
}

} // namespace

bool parseHostOptions(const std::vector<std::string>& arguments, HostOptions& options,
                      std::string& error) {
    bool optionsEnded = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || argument.empty() || argument[0] != '-') {
            options.commandLines.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--check-faults") {
            options.checkFaults = true;
        } else if (isOption(argument, "--scene")) {
            if (!takeValue(arguments, i, "--scene", options.scenePath, error)) {
                return false;
            }
        } else if (isOption(argument, "--plugin")) {
            if (!takeValue(arguments, i, "--plugin", options.pluginPath, error)) {
                return false;
            }
        } else {
            error = "unknown option " + argument;
            return false;
        }
    }
    if (!options.help && options.commandLines.empty()) {
        error = "no command to run";
        return false;
    }
    return true;
}
