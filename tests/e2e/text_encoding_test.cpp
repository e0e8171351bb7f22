// Names outside ASCII: the host hands the plug-in its text in the system's
// code page (1252 here, Latin-1 for the printable characters), which is what
// the document, declared iso-8859-1, holds; the files themselves must appear
// under their real (UTF-8) names. The scene encoding_names.json has such
// characters in its scene file's name and texture paths; each run writes the
// document into a folder whose name has them too, from a working directory
// with or without them.
#include "support/HostRunner.h"
#include "support/SceneExport.h"
#include "support/ShapesFileReader.h"
#include "support/TempDir.h"
#include "support/XmlCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::string scenePath = k7r_test::testScenesDirectory() + "encoding_names.json";
const std::string keyTable = std::string(K7R_SOURCE_DIR) + "/files/K7RExporter.keys";

// UTF-8, as file names are on this machine and as libxml2 reads text back.
const std::string cafe = "caf\xC3\xA9";
const std::string gruesse = "Gr\xC3\xBC\xC3\x9F" "e";

enum class Output {
    Relative,        // "<folder>/café.xml" from the working directory
    Absolute,        // the folder's Windows view, "Z:/tmp/.../<folder>/café.xml"
    InWorkingFolder  // "café.xml", the working directory itself named with them
};

struct EncodingRun {
    const char* name;
    Output output;
    const char* flags;
};

void PrintTo(const EncodingRun& run, std::ostream* out)
{
    *out << run.name;
}

const EncodingRun encodingRuns[] = {
    {"RelativeOutputPath", Output::Relative, "-shap"},
    {"RelativeOutputPathBinary", Output::Relative, "-shap -bin"},
    {"AbsoluteOutputPath", Output::Absolute, "-shap"},
    {"AbsoluteOutputPathBinary", Output::Absolute, "-shap -bin"},
    {"WorkingDirectory", Output::InWorkingFolder, "-shap"},
    {"WorkingDirectoryBinary", Output::InWorkingFolder, "-shap -bin"},
};

class TextEncoding : public ::testing::TestWithParam<EncodingRun> {};

TEST_P(TextEncoding, DocumentHoldsTheCodePageAndFilesKeepTheirNames)
{
    const EncodingRun& run = GetParam();
    const bool binary = std::string(run.flags).find("-bin") != std::string::npos;
    k7r_test::TempDir dir;
    const std::string folder = dir.file(gruesse);
    std::filesystem::create_directory(folder);
    std::string workingDirectory = dir.path();
    std::string output = gruesse + "/" + cafe + ".xml";
    if (run.output == Output::Absolute)
        output = dir.windowsPath() + "/" + output;
    if (run.output == Output::InWorkingFolder) {
        workingDirectory = folder;
        output = cafe + ".xml";
    }

    const k7r_test::HostResult result = k7r_test::runHost(
        {"--scene", scenePath, "K7RExporter " + std::string(run.flags) + " -f " + output},
        workingDirectory);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // k7rhost shows the host's messages in UTF-8 again.
    EXPECT_NE(result.out.find(gruesse + "/" + cafe + ".xml\n"), std::string::npos) << result.out;

    // Nothing under another name: the document, and its shapes file with -bin.
    std::vector<std::string> expectedFiles = {cafe + ".xml"};
    if (binary)
        expectedFiles.push_back(cafe + ".xml.shapes");
    EXPECT_EQ(k7r_test::listDirectory(folder), expectedFiles);

    const std::string document = k7r_test::readFileText(folder + "/" + cafe + ".xml");
    ASSERT_TRUE(k7r_test::isWellFormedXml(document));
    // One byte per character, as the declaration says; a character the
    // code page lacks is "?", as the system's conversion gives it.
    EXPECT_NE(document.find("<k7R name=\"caf\xE9\""), std::string::npos);
    EXPECT_EQ(k7r_test::xmlAttributeValues(document, "/k7R/@name"), std::vector<std::string>{cafe});
    EXPECT_EQ(k7r_test::xmlAttributeValues(document, "//File/@filename"),
              (std::vector<std::string>{"C:/Projekt/" + gruesse + "/sourceimages/tex/b\xC3\xA4ume.png",
                                        "D:/Bilder/?.png"}));

    const std::vector<std::string> named =
        k7r_test::xmlAttributeValues(document, "//Shapes/@externalShapesFile");
    if (!binary) {
        EXPECT_TRUE(named.empty());
        return;
    }
    ASSERT_EQ(named, std::vector<std::string>{cafe + ".xml.shapes"});
    k7r_test::ReadShapesFile file;
    std::string error;
    ASSERT_TRUE(k7r_test::readShapesFile(folder + "/" + named[0], keyTable, file, error)) << error;
    EXPECT_EQ(file.records.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Runs, TextEncoding, ::testing::ValuesIn(encodingRuns),
                         k7r_test::RunName());

} // namespace
