// Scenes thousands of levels deep export on the stack a host gives its main
// thread: 1 MiB, the Windows default, which the Windows twin's k7rhost.exe
// reserves. k7rhost runs here with a quarter of that, so that any walk that
// takes stack for every level (even 50 bytes) runs out: the recursive walks
// this replaced took about 210 bytes a level and crashed under 1 MiB from
// about 5,000 levels. Each document is compared with the text its
// structure implies; the order of elements at depth is compared with
// recorded documents by the Scene and Materials section tests.
#include "support/DocumentText.h"
#include "support/HostRunner.h"
#include "support/SceneExport.h"
#include "support/TempDir.h"
#include "support/XmlCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const int kDepth = 5000;
const long long kStack = 256 << 10;

std::string indent(int depth)
{
    return std::string(2 * static_cast<std::size_t>(depth + 2), ' ');
}

// node0 at the top, each further node the child of the one before; the
// deepest one is selected.
std::string chainScene()
{
    std::string nodes = R"({"type": "transform", "name": "node0"})";
    for (int i = 1; i < kDepth; ++i) {
        nodes += R"(, {"type": "transform", "name": "node)" + std::to_string(i) +
                 R"(", "parent": "node)" + std::to_string(i - 1) + R"("})";
    }
    return R"({"format": 1, "newScene": false, "nodes": [)" + nodes +
           R"(], "selection": ["node)" + std::to_string(kDepth - 1) + R"("]})";
}

// One element per node, each nested in the one before, the deepest closed
// at once.
std::string chainSceneSection()
{
    std::string text = "  <Scene>\n";
    for (int i = 0; i < kDepth; ++i) {
        text += indent(i) + "<TransformGroup name=\"node" + std::to_string(i) + "\" nodeId=\"" +
                std::to_string(i + 1) + (i + 1 < kDepth ? "\">\n" : "\"/>\n");
    }
    for (int i = kDepth - 2; i >= 0; --i)
        text += indent(i) + "</TransformGroup>\n";
    return text + "  </Scene>\n";
}

// A mesh whose shader's colour comes through layered textures layer0 ...
// layer4999, each the first layer of the one before, down to one file
// texture. The same chain feeds the mesh's input, so the host's search for
// a skin cluster upstream of the mesh (it has deformed points) goes as deep.
std::string layeredScene()
{
    std::string nodes = R"({"type": "file", "name": "image",
          "attributes": {"fileTextureName": "a.dds"}},
        {"type": "lambert", "name": "deep"}, {"type": "shadingEngine", "name": "deepSG"},
        {"type": "transform", "name": "body"},
        {"type": "mesh", "name": "bodyShape", "parent": "body", "data": {
          "points": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "faces": [[0, 1, 2]],
          "deformedPoints": [[0, 0, 7], [1, 0, 7], [0, 1, 7]], "shadingGroups": ["deepSG"],
          "faceShadingGroups": [0]}})";
    std::string links = R"(["deep.outColor", "deepSG.surfaceShader"],
        ["layer0.outColor", "deep.color"], ["layer0.outColor", "bodyShape.inMesh"])";
    for (int i = 0; i < kDepth; ++i) {
        const std::string layer = "layer" + std::to_string(i);
        const std::string source =
            i + 1 < kDepth ? "layer" + std::to_string(i + 1) + ".outColor" : "image.outColor";
        nodes += R"(, {"type": "layeredTexture", "name": ")" + layer + R"("})";
        links += R"(, [")" + source + R"(", ")" + layer + R"(.inputs[0].color"])";
    }
    return R"({"format": 1, "newScene": false, "sceneName": "C:/deep.mb",
      "workspace": {"root": "C:/proj/", "sourceImages": "sourceimages"},
      "nodes": [)" + nodes + R"(], "connections": [)" + links + "]}";
}

struct DeepRun {
    const char* name;
    std::string (*scene)();
    const char* flags;
    const char* section;
    // The section as the document must hold it.
    std::string (*expected)();
    // Text the rest of the document must hold, if any.
    const char* alsoHolds;
};

void PrintTo(const DeepRun& run, std::ostream* out)
{
    *out << run.name;
}

const DeepRun deepRuns[] = {
    {"Hierarchy", chainScene, "", "Scene", chainSceneSection, ""},
    // The selection admits the deepest node with all its ancestors.
    {"SelectionOfTheDeepestNode", chainScene, "-sel", "Scene", chainSceneSection, ""},
    // One Texture child from the bottom of the chain; the mesh keeps its
    // rest points, as no skin cluster lies upstream.
    {"LayeredTextures", layeredScene, "-shap", "Materials",
     [] {
         return std::string("  <Materials>\n"
                            "    <Material name=\"deep\" materialId=\"1\" specularColor=\"0 0 0\" "
                            "ambientColor=\"1 1 1\">\n"
                            "      <Texture fileId=\"1\"/>\n"
                            "    </Material>\n"
                            "  </Materials>\n");
     },
     "<v p=\"1 0 0\""},
};

class DeepScene : public ::testing::TestWithParam<DeepRun> {};

TEST_P(DeepScene, ExportsOnASmallStack)
{
    const DeepRun& run = GetParam();
    k7r_test::TempDir dir;
    k7r_test::writeFileText(dir.file("scene.json"), run.scene());
    k7r_test::ExportRequest request{"scene.json", run.flags};
    request.stackLimit = kStack;
    const k7r_test::SceneExport exported = k7r_test::exportSceneIn(dir, request);
    const k7r_test::HostResult& result = exported.result;
    ASSERT_EQ(result.exitCode, 0) << "signal " << result.signal << ": " << result.err;
    EXPECT_EQ(result.err, "");
    const std::string& document = exported.document;
    EXPECT_TRUE(k7r_test::isWellFormedXml(document));
    EXPECT_EQ(k7r_test::sectionText(document, run.section), run.expected());
    EXPECT_NE(document.find(run.alsoHolds), std::string::npos) << run.alsoHolds;
}

INSTANTIATE_TEST_SUITE_P(Scenes, DeepScene, ::testing::ValuesIn(deepRuns),
                         k7r_test::RunName());

} // namespace
