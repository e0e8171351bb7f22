#include "support/SceneExport.h"

#include "support/XmlCheck.h"

#include <vector>

namespace k7r_test {

std::string testScenesDirectory()
{
    return std::string(K7R_SOURCE_DIR) + "/tests/scenes/";
}

SceneExport exportTestScene(const std::string& scene, const std::string& flags)
{
    return exportSceneFile(scene.empty() ? scene : testScenesDirectory() + scene, flags);
}

SceneExport exportSceneFile(const std::string& scenePath, const std::string& flags)
{
    TempDir dir;
    return exportSceneIn(dir, {scenePath, flags});
}

SceneExport exportSceneIn(const TempDir& dir, const ExportRequest& request)
{
    HostRun host;
    if (!request.scenePath.empty())
        host.arguments = {"--scene", request.scenePath};
    std::string command = "K7RExporter ";
    if (!request.flags.empty())
        command += request.flags + " ";
    command += "-f ";
    command += request.outputArgument.empty() ? request.documentFile : request.outputArgument;
    host.arguments.push_back(command);
    host.workingDirectory = dir.path();
    host.stackLimit = request.stackLimit;
    SceneExport run;
    run.result = runHost(host);
    run.document = readFileText(dir.file(request.documentFile));
    return run;
}

void PrintTo(const SectionRun& run, std::ostream* out)
{
    *out << run.name;
}

void expectSectionMatches(const SectionRun& run, const std::string& name)
{
    const SceneExport exported = exportTestScene(run.scene, run.flags);
    ASSERT_EQ(exported.result.exitCode, 0) << exported.result.err;
    EXPECT_TRUE(isWellFormedXml(exported.document));
    EXPECT_EQ(sectionText(exported.document, name),
              readFileText(testScenesDirectory() + run.expected));
}

} // namespace k7r_test
