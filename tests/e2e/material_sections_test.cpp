// The Files and Materials sections of exported documents, byte for byte, for
// the scenes in tests/scenes/ (materials_*.json with their expected
// sections). Scene files and expected texts may hold "@DIR@": the Windows
// view of the temporary directory the export runs in, so that paths relative
// to the export directory can be given and checked.
#include "support/DocumentText.h"
#include "support/HostRunner.h"
#include "support/SceneExport.h"
#include "support/TempDir.h"
#include "support/XmlCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

enum class OutputPath {
    Relative,    // out/level.xml, from the working directory
    Backslashes  // the absolute path written with backslashes
};

struct MaterialRun {
    const char* name;      // test label
    const char* scene;     // scene file in tests/scenes/
    const char* flags;     // export flags before "-f"
    const char* expected;  // expected Files and Materials text in tests/scenes/
    OutputPath output = OutputPath::Relative;
};

void PrintTo(const MaterialRun& run, std::ostream* out)
{
    *out << run.name;
}

const MaterialRun materialRuns[] = {
    // Colours, cosine powers, specular and ambient colours, alpha blending,
    // planar reflection and refraction maps, reflection map settings given
    // as texts and numbers, saturated and NaN resolutions.
    {"ShaderKindsAndSettings", "materials_shaders.json", "", "materials_shaders.expected.xml"},
    // Texture children: colour, bump chain, direct normal map, cube
    // reflection map from a file and through an environment sphere, gloss
    // map, emissive map; nodes on inputs they do not serve give nothing.
    {"TextureChildren", "materials_textures.json", "", "materials_textures.expected.xml"},
    {"LayeredTexturesAndLoops", "materials_layered.json", "", "materials_layered.expected.xml"},
    // Layered textures 30 deep, layers in both orders, a loop back to a layer
    // on the way, a layer reached twice and a colour followed downstream.
    {"DeepLayeredTextures", "materials_deep.json", "", "materials_deep.expected.xml"},
    {"CustomShaders", "materials_custom.json", "", "materials_custom.absolute.expected.xml"},
    {"CustomShadersRelative", "materials_custom.json", "-rp",
     "materials_custom.relative.expected.xml"},
    {"FilePathsAbsolute", "materials_paths.json", "", "materials_paths.absolute.expected.xml"},
    {"FilePathsRelative", "materials_paths.json", "-rp", "materials_paths.relative.expected.xml"},
    // The export directory is found in an output path given with backslashes.
    {"FilePathsRelativeBackslashOutput", "materials_paths.json", "-rp",
     "materials_paths.relative.expected.xml", OutputPath::Backslashes},
    {"WithoutWorkspaceOrSceneName", "materials_noworkspace.json", "",
     "materials_noworkspace.expected.xml"},
    {"WithoutWorkspaceOrSceneNameRelative", "materials_noworkspace.json", "-rp",
     "materials_noworkspace.expected.xml"},
    // With shapes only the shaders the shapes use are written: here none.
    {"ShapesWithoutMeshes", "materials_shaders.json", "-shap", "materials_empty.expected.xml"},
    // With shapes, the material identifiers the meshes' shading groups were
    // given (a mesh without one uses lambert1) and nothing else; a spot
    // light's projection texture keeps the file identifier it got first.
    {"ShapesWithProjection", "materials_shapes.json", "-shap -l",
     "materials_shapes.projection.expected.xml"},
    {"ShapesWithoutLights", "materials_shapes.json", "-shap",
     "materials_shapes.shapes.expected.xml"},
    {"ProjectionWithoutShapes", "materials_shapes.json", "-l",
     "materials_shapes.all.expected.xml"},
};

std::string replaceAll(std::string text, const std::string& from, const std::string& to)
{
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

struct Export {
    k7r_test::HostResult result;
    std::string document;
    // The Windows view of the temporary directory, what "@DIR@" stands for.
    std::string directory;
};

// Exports the scene (with "@DIR@" filled in) from a fresh temporary
// directory into out/level.xml.
Export exportScene(const std::string& scene, const std::string& flags,
                   OutputPath output = OutputPath::Relative)
{
    k7r_test::TempDir dir;
    std::filesystem::create_directory(dir.file("out"));
    Export run;
    run.directory = dir.windowsPath();
    const std::string sceneText = k7r_test::readFileText(k7r_test::testScenesDirectory() + scene);
    k7r_test::writeFileText(dir.file("scene.json"), replaceAll(sceneText, "@DIR@", run.directory));

    std::string outputArgument;
    if (output == OutputPath::Backslashes) {
        outputArgument = run.directory + "/out/level.xml";
        std::replace(outputArgument.begin(), outputArgument.end(), '/', '\\');
    }
    const k7r_test::SceneExport exported =
        k7r_test::exportSceneIn(dir, {"scene.json", flags, "out/level.xml", outputArgument});
    run.result = exported.result;
    run.document = exported.document;
    return run;
}

// From "  <Files>\n" through "  </Materials>\n", or empty when absent.
std::string filesAndMaterials(const std::string& document)
{
    const std::string open = "  <Files>\n";
    const std::string close = "  </Materials>\n";
    const auto begin = document.find(open);
    const auto end = document.find(close);
    if (begin == std::string::npos || end == std::string::npos || end < begin)
        return std::string();
    return document.substr(begin, end + close.size() - begin);
}

// Every number in `text` that follows one of the attribute names.
std::vector<std::string> identifiers(const std::string& text, const std::string& attributes)
{
    const std::regex pattern(" (?:" + attributes + ")=\"([0-9]+)\"");
    std::vector<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
        found.push_back((*it)[1]);
    return found;
}

// Every file identifier the Materials section uses has exactly one File
// element.
::testing::AssertionResult everyFileIdListed(const std::string& document)
{
    const std::vector<std::string> listed = identifiers(k7r_test::sectionText(document, "Files"), "fileId");
    const std::set<std::string> files(listed.begin(), listed.end());
    if (files.size() != listed.size())
        return ::testing::AssertionFailure() << "a file identifier is listed twice";
    for (const std::string& id :
         identifiers(k7r_test::sectionText(document, "Materials"), "fileId|customShaderId")) {
        if (files.count(id) == 0)
            return ::testing::AssertionFailure() << "file identifier " << id << " has no File";
    }
    return ::testing::AssertionSuccess();
}

class MaterialSections : public ::testing::TestWithParam<MaterialRun> {};

TEST_P(MaterialSections, MatchesExpectedText)
{
    const MaterialRun& run = GetParam();
    const Export exported = exportScene(run.scene, run.flags, run.output);
    ASSERT_EQ(exported.result.exitCode, 0) << exported.result.err;
    EXPECT_TRUE(k7r_test::isWellFormedXml(exported.document));
    EXPECT_TRUE(everyFileIdListed(exported.document)) << exported.document;
    const std::string expected = k7r_test::readFileText(k7r_test::testScenesDirectory() + run.expected);
    EXPECT_EQ(filesAndMaterials(exported.document),
              replaceAll(expected, "@DIR@", exported.directory));
}

INSTANTIATE_TEST_SUITE_P(Scenes, MaterialSections, ::testing::ValuesIn(materialRuns),
                         k7r_test::RunName());

// The sections stand first in the document, Files before Materials, each
// followed by an empty line.
TEST(MaterialDocument, FilesThenMaterialsAheadOfTheScene)
{
    const Export exported = exportScene("materials_textures.json", "");
    ASSERT_EQ(exported.result.exitCode, 0) << exported.result.err;
    const std::string sections = filesAndMaterials(exported.document);
    ASSERT_FALSE(sections.empty());
    const std::string rootEnd = "k7r-1.6.xsd\">\n";
    EXPECT_NE(exported.document.find(rootEnd + "\n" + sections + "\n\n  <Scene>\n"),
              std::string::npos)
        << exported.document;
}

// One warning per blinn shader, and one per shader of an unsupported type,
// in the host's node order; nothing else.
TEST(MaterialWarnings, BlinnApproximationAndUnsupportedTypes)
{
    const std::string blinn = "Warning: Blinn shader type is not directly supported, "
                              "approximating to phong shader (only lambert and phong "
                              "supported): ";
    const std::string unsupported =
        "Warning: Unsupported shader type (only lambert and phong supported): ";
    const std::string all = blinn + "referenceBlinn\n" + blinn + "flatBlinn\n" + unsupported +
                            "explorer is of type kPhongExplorer\n" + unsupported +
                            "brushed is of type kAnisotropy\n";
    const Export exported = exportScene("materials_shaders.json", "");
    ASSERT_EQ(exported.result.exitCode, 0) << exported.result.err;
    EXPECT_EQ(exported.result.err, all);

    // With shapes no shader is written here, but every unsupported one is
    // still reported.
    const Export withShapes = exportScene("materials_shaders.json", "-shap");
    ASSERT_EQ(withShapes.result.exitCode, 0) << withShapes.result.err;
    EXPECT_EQ(withShapes.result.err, unsupported + "explorer is of type kPhongExplorer\n" +
                                         unsupported + "brushed is of type kAnisotropy\n");
}

// With -v every written shader is named as it is written, then every listed
// texture node as its File element is written.
TEST(MaterialMessages, VerboseNamesShadersThenTextures)
{
    const Export exported = exportScene("materials_textures.json", "-v");
    ASSERT_EQ(exported.result.exitCode, 0) << exported.result.err;
    std::vector<std::string> named;
    for (const std::string& line : k7r_test::splitLines(exported.result.out)) {
        if (line.rfind("Shader: ", 0) == 0 || line.rfind("Texture: ", 0) == 0)
            named.push_back(line);
    }
    const std::vector<std::string> expected = {
        "Shader: woodLambert",      "Shader: rockPhong",        "Shader: skyBlinn",
        "Shader: lavaLambert",      "Shader: checkerLambert",   "Shader: movieLambert",
        "Shader: wrongInputs",      "Shader: sharedWood",       "Texture: woodFile",
        "Texture: woodNormalFile",  "Texture: rockNormalFile",  "Texture: skyFile",
        "Texture: glossFile",       "Texture: lavaFile",
    };
    EXPECT_EQ(named, expected);

    // Without -v neither is shown.
    const Export quiet = exportScene("materials_textures.json", "");
    EXPECT_EQ(quiet.result.out.find("Shader: "), std::string::npos);
    EXPECT_EQ(quiet.result.out.find("Texture: "), std::string::npos);
}

} // namespace
