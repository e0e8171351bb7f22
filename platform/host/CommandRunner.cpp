#include "CommandRunner.h"

#include <maya/MArgList.h>
#include <maya/MGlobal.h>
#include <maya/MPxCommand.h>

#include <k7r_standin/StandIn.h>

#include <exception>
#include <memory>

bool runCommand(const std::vector<std::string>& words) {
    const std::string& name = words.front();
    // The name as the host's messages show it.
    const MString shownName(k7r_standin::utf8ToHostText(name).c_str());
    k7r_standin::CommandCreator creator = k7r_standin::findCommand(name);
    if (creator == nullptr) {
        MGlobal::displayError("Unknown command: " + shownName);
        return false;
    }
    const MArgList args =
        k7r_standin::makeArgList(std::vector<std::string>(words.begin() + 1, words.end()));
    try {
        std::unique_ptr<MPxCommand> command(static_cast<MPxCommand*>(creator()));
        if (!command) {
            MGlobal::displayError("The creator of " + shownName + " made no command");
            return false;
        }
        return command->doIt(args) == MS::kSuccess;
    } catch (const std::exception& e) {
        MGlobal::displayError(shownName + " stopped by an exception: " + e.what());
    } catch (...) {
        MGlobal::displayError(shownName + " stopped by an exception");
    }
    return false;
}
