// Message display and the host commands a plug-in can run. The active
// selection lives with the scene (MGlobalSelection.cpp).
#include <maya/MGlobal.h>

#include "MessageLog.h"
#include "SceneInfo.h"

#include "Faults.h"

#include <k7r_standin/StandIn.h>

#include <string>

using k7r_standin::MessageKind;

void MGlobal::displayInfo(const MString& text) {
    k7r_standin::logMessage(MessageKind::Info, text.asChar());
}

void MGlobal::displayWarning(const MString& text) {
    k7r_standin::logMessage(MessageKind::Warning, text.asChar());
}

void MGlobal::displayError(const MString& text) {
    k7r_standin::logMessage(MessageKind::Error, text.asChar());
}

namespace {

// The answer of one of the commands the stand-in knows, from the scene's
// settings. False when the command is unknown or the scene has no answer.
bool answerCommand(const MString& command, std::string& answer) {
    const k7r_standin::SceneInfo& scene = k7r_standin::sceneInfo();
    if (command == "file -q -sceneName") {
        answer = scene.sceneName;
        return scene.hasSceneName;
    }
    if (command == "workspace -expandName \"\"") {
        answer = scene.workspaceRoot;
        return scene.hasWorkspaceRoot;
    }
    if (command == "workspace -rte \"sourceImages\"") {
        answer = scene.sourceImages;
        return scene.hasSourceImages;
    }
    return false;
}

} // namespace

MStatus MGlobal::executeCommand(const MString& command, MString& result, bool displayEnabled,
                                bool undoEnabled) {
    // The echo (displayEnabled) and the undo record change nothing that a
    // plug-in or a test can observe, so both are accepted and not modelled.
    (void)displayEnabled;
    (void)undoEnabled;
    // A fault switch fails every command, or with "@<command>" just that one.
    if (k7r_standin::callFails("MGlobal::executeCommand", command.asChar())) {
        return MStatus(MS::kFailure, "command failed (fault switch)");
    }
    std::string answer;
    if (!answerCommand(command, answer)) {
        return MStatus(MS::kFailure, "command has no answer in this scene");
    }
    result = MString(answer.data(), static_cast<int>(answer.size()));
    return MS::kSuccess;
}

MStatus MGlobal::executeCommand(const MString& command, bool displayEnabled, bool undoEnabled) {
    MString ignored;
    return executeCommand(command, ignored, displayEnabled, undoEnabled);
}
