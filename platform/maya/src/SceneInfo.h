// Scene-wide settings that several parts of the host stand-in read: what the
// host's "file" and "workspace" commands answer, and the user's length unit.
// Internal to the stand-in (not part of the host API).
#pragma once

#include <string>

namespace k7r_standin {

struct SceneInfo {
    // "file -q -sceneName": the scene's file name, or a failure when unset.
    bool hasSceneName = false;
    std::string sceneName;
    // "workspace -expandName \"\"": the workspace root, or a failure.
    bool hasWorkspaceRoot = false;
    std::string workspaceRoot;
    // "workspace -rte \"sourceImages\"": the source-images rule, or a failure.
    bool hasSourceImages = false;
    std::string sourceImages;
    // The user's length unit: mm, cm, m, km, in, ft, yd or mi. The internal
    // unit is always the centimetre.
    std::string linearUnit = "cm";
};

// The settings of the current scene (replaced by newScene and loadSceneFile).
const SceneInfo& sceneInfo();

} // namespace k7r_standin
