// The command run in-process, for what the host program cannot switch on.
#include "exporter/command/K7RExporter.h"

#include "support/DocumentText.h"
#include "support/HostMessages.h"
#include "support/SceneExport.h"
#include "support/TempDir.h"
#include "support/XmlCheck.h"

#include <k7r_standin/StandIn.h>
#include <k7r_standin/Win32StandIn.h>
#include <maya/MArgList.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace k7r;

namespace {

// Runs the command with `arguments` on the test scene `scene` (a new scene
// when empty), with `dir` as the working directory and the query of the
// current directory failing.
MStatus exportWithoutCurrentDirectory(const k7r_test::TempDir& dir, const std::string& scene,
                                      const std::vector<std::string>& arguments)
{
    k7r_standin::newScene();
    std::string error;
    if (!scene.empty()
        && !k7r_standin::loadSceneText(
            k7r_test::readFileText(k7r_test::testScenesDirectory() + scene), scene, error)) {
        ADD_FAILURE() << error;
        return MS::kFailure;
    }
    k7r_standin::clearMessages();
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    k7r_standin::setGetcwdFails(true);

    K7RExporter command;
    const MStatus status = command.doIt(k7r_standin::makeArgList(arguments));

    k7r_standin::setGetcwdFails(false);
    std::filesystem::current_path(previous);
    return status;
}

// Without the current directory the path stays relative and the document
// is opened relative to the process's working directory.
TEST(K7RExporterTest, FailedDirectoryQueryExportsToTheRelativePath)
{
    k7r_test::TempDir dir;
    std::filesystem::create_directory(dir.file("out"));
    EXPECT_EQ(exportWithoutCurrentDirectory(dir, "", {"-f", "out$x.xml"}), MS::kSuccess);
    EXPECT_EQ(k7r_test::messageTexts(),
              (std::vector<std::string>{"Export scene to: out/x.xml", "done."}));
    EXPECT_TRUE(k7r_test::isWellFormedXmlFile(dir.file("out/x.xml")));
}

// Without the current directory a binary export's shapes path is relative
// too, and the shapes file lands beside the document that names it, whichever
// separator the path uses.
TEST(K7RExporterTest, FailedDirectoryQueryPutsTheShapesFileBesideTheDocument)
{
    const std::string table = std::string(K7R_SOURCE_DIR) + "/files/K7RExporter.keys";
    setenv("K7R_KEY_TABLE", k7r_standin::toWindowsPath(table).c_str(), 1);
    for (const char* path : {"out$x.xml", "out\\x.xml"}) {
        SCOPED_TRACE(path);
        k7r_test::TempDir dir;
        std::filesystem::create_directory(dir.file("out"));
        const MStatus status =
            exportWithoutCurrentDirectory(dir, "shapes_cube.json", {"-shap", "-bin", "-f", path});
        EXPECT_EQ(status, MS::kSuccess);
        EXPECT_TRUE(k7r_test::fileExists(dir.file("out/x.xml.shapes")));
        const std::string document = k7r_test::readFileText(dir.file("out/x.xml"));
        EXPECT_NE(document.find("<Shapes externalShapesFile=\"x.xml.shapes\">"), std::string::npos)
            << document;
    }
    unsetenv("K7R_KEY_TABLE");
    k7r_standin::newScene();
}

// A bare document name without the current directory has no directory that
// texture paths could be made relative to: only the file below the scene's
// directory becomes relative.
TEST(K7RExporterTest, FailedDirectoryQueryLeavesNoExportDirectoryForRelativePaths)
{
    k7r_test::TempDir dir;
    const MStatus status =
        exportWithoutCurrentDirectory(dir, "materials_paths.json", {"-rp", "-f", "level.xml"});
    EXPECT_EQ(status, MS::kSuccess);
    k7r_standin::newScene();
    const std::string document = k7r_test::readFileText(dir.file("level.xml"));
    EXPECT_EQ(k7r_test::countOccurrences(document, "relativePath=\"true\""), 1u) << document;
    EXPECT_NE(document.find("filename=\"Tex/A.dds\" relativePath=\"true\""), std::string::npos)
        << document;
}

} // namespace
