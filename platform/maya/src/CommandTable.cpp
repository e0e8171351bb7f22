// The command table: command name -> creator, ordered by name.
#include "CommandTable.h"

#include <map>

namespace k7r_standin {
namespace {

std::map<std::string, CommandCreator>& theCommands() {
    static std::map<std::string, CommandCreator> commands;
    return commands;
}

} // namespace

bool addCommand(const std::string& name, CommandCreator creator) {
    return theCommands().emplace(name, creator).second;
}

bool removeCommand(const std::string& name) { return theCommands().erase(name) != 0; }

CommandCreator findCommand(const std::string& name) {
    auto found = theCommands().find(name);
    return found == theCommands().end() ? nullptr : found->second;
}

std::vector<std::string> registeredCommands() {
    std::vector<std::string> names;
    for (const auto& entry : theCommands()) {
        names.push_back(entry.first);
    }
    return names;
}

} // namespace k7r_standin
