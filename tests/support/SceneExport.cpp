#include "support/SceneExport.h"

#include "support/TempDir.h"

#include <vector>

namespace k7r_test {

std::string scenesDirectory()
{
    return std::string(K7R_SOURCE_DIR) + "/tests/scenes/";
}

SceneExport exportScene(const std::string& scene, const std::string& flags)
{
    TempDir dir;
    std::vector<std::string> arguments;
    if (!scene.empty()) {
        arguments.push_back("--scene");
        arguments.push_back(scenesDirectory() + scene);
    }
    std::string command = "K7RExporter ";
    if (!flags.empty())
        command += flags + " ";
    arguments.push_back(command + "-f out.xml");
    SceneExport run;
    run.result = runHost(arguments, dir.path());
    run.document = readFileText(dir.file("out.xml"));
    return run;
}

} // namespace k7r_test
