// The Dynamics section of exported documents, byte for byte, with the
// warnings of the particle systems it leaves out, for the scenes in
// tests/scenes/ (dynamics_*.json with their expected sections and warnings).
#include "support/DocumentText.h"
#include "support/SceneExport.h"
#include "support/TempDir.h"
#include "support/XmlCheck.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

struct DynamicsRun {
    const char* name;      // test label
    const char* scene;     // scene file in tests/scenes/, or "" for a new scene
    const char* flags;     // export flags before "-f"
    const char* expected;  // expected Dynamics section in tests/scenes/
    const char* warnings;  // expected particle-system warnings in tests/scenes/, or ""
};

void PrintTo(const DynamicsRun& run, std::ostream* out)
{
    *out << run.name;
}

const DynamicsRun dynamicsRuns[] = {
    {"NoParticleSystems", "", "-ps", "dynamics_empty.expected.xml", ""},
    // Sprite systems with both fields, gravity only and no field; a points
    // system; every missing link of the emitter and shader chains; an emitter
    // the Scene section wrote as a Shape's sibling (no element, no warning).
    {"SpriteSystemsAndBrokenChains", "dynamics_systems.json", "-ps -shap",
     "dynamics_systems.expected.xml", "dynamics_systems.warnings.txt"},
    // Without shapes the emitters' mesh transforms are left out of the Scene
    // section, so no system has a written emitter; the broken chains still warn.
    {"EmittersOutsideTheScene", "dynamics_systems.json", "-ps", "dynamics_empty.expected.xml",
     "dynamics_systems.warnings.txt"},
    // Metres: lengths and speeds scaled, rates, times and the emitter's
    // tangent and normal speeds not.
    {"LengthsInTheUserUnit", "dynamics_units.json", "-ps -shap", "dynamics_units.expected.xml",
     ""},
    // Settings that cannot be read: every float 0, the lifespan infinite, the
    // default count, no depth sort.
    {"UnreadableSettings", "dynamics_unreadable.json", "-ps -shap",
     "dynamics_unreadable.expected.xml", ""},
};

// The warnings about particle systems in k7rhost's error output, in order.
std::string particleSystemWarnings(const std::string& err)
{
    const char* const texts[] = {
        "Warning: k7rExport: ParticleSystem only Sprites supported (",
        "Warning: k7rExport: Emitter Shape not found (",
        "Warning: k7rExport: Shader not found (",
    };
    std::istringstream lines(err);
    std::string warnings;
    for (std::string line; std::getline(lines, line);) {
        for (const char* text : texts) {
            if (line.rfind(text, 0) == 0)
                warnings += line + "\n";
        }
    }
    return warnings;
}

std::string scenesFile(const char* name)
{
    return *name == '\0' ? std::string() : k7r_test::readFileText(k7r_test::testScenesDirectory() + name);
}

class DynamicsSection : public ::testing::TestWithParam<DynamicsRun> {};

TEST_P(DynamicsSection, MatchesExpectedTextAndWarnings)
{
    const DynamicsRun& run = GetParam();
    const k7r_test::SceneExport exported = k7r_test::exportTestScene(run.scene, run.flags);
    ASSERT_EQ(exported.result.exitCode, 0) << exported.result.err;
    EXPECT_TRUE(k7r_test::isWellFormedXml(exported.document));
    EXPECT_EQ(k7r_test::sectionText(exported.document, "Dynamics"), scenesFile(run.expected));
    EXPECT_EQ(particleSystemWarnings(exported.result.err), scenesFile(run.warnings));
}

INSTANTIATE_TEST_SUITE_P(Scenes, DynamicsSection, ::testing::ValuesIn(dynamicsRuns),
                         k7r_test::RunName());

// The emitter meshes and particle shaders get their identifiers in the
// Dynamics pass, so the Shapes and Materials sections export them under the
// identifiers the ParticleSystem elements give; without the Dynamics pass the
// Scene section alone refers to none of them.
TEST(DynamicsReferences, EmitterMeshesAndShadersAreExported)
{
    const struct {
        const char* mesh;
        const char* shapeId;
        const char* shader;
        const char* materialId;
    } referenced[] = {
        {"launcherShape", "2", "sparkMaterial", "2"},
        {"chimneyShape", "3", "smokeMaterial", "3"},
        {"quarryShape", "4", "sparkMaterial", "2"},
    };
    const k7r_test::SceneExport withDynamics =
        k7r_test::exportTestScene("dynamics_systems.json", "-ps -shap");
    const k7r_test::SceneExport withoutDynamics =
        k7r_test::exportTestScene("dynamics_systems.json", "-shap");
    ASSERT_EQ(withDynamics.result.exitCode, 0) << withDynamics.result.err;
    ASSERT_EQ(withoutDynamics.result.exitCode, 0) << withoutDynamics.result.err;
    EXPECT_TRUE(k7r_test::isWellFormedXml(withDynamics.document));
    EXPECT_TRUE(k7r_test::isWellFormedXml(withoutDynamics.document));
    const std::string shapes = k7r_test::sectionText(withDynamics.document, "Shapes");
    const std::string materials = k7r_test::sectionText(withDynamics.document, "Materials");
    const std::string shapesAlone = k7r_test::sectionText(withoutDynamics.document, "Shapes");
    const std::string materialsAlone =
        k7r_test::sectionText(withoutDynamics.document, "Materials");
    for (const auto& reference : referenced) {
        SCOPED_TRACE(reference.mesh);
        const std::string mesh = std::string("<IndexedTriangleSet name=\"") + reference.mesh + "\"";
        const std::string shader = std::string("<Material name=\"") + reference.shader + "\"";
        EXPECT_NE(shapes.find(mesh + " shapeId=\"" + reference.shapeId + "\""), std::string::npos)
            << shapes;
        EXPECT_NE(materials.find(shader + " materialId=\"" + reference.materialId + "\""),
                  std::string::npos)
            << materials;
        EXPECT_EQ(shapesAlone.find(mesh), std::string::npos) << shapesAlone;
        EXPECT_EQ(materialsAlone.find(shader), std::string::npos) << materialsAlone;
    }
}

// When the particle systems cannot be iterated the section is left out
// (nothing is written in its place) and no system is looked at.
TEST(DynamicsFailure, IteratorFailureLeavesTheSectionOut)
{
    const k7r_test::SceneExport exported =
        k7r_test::exportTestScene("dynamics_iterator_fault.json", "-ps");
    ASSERT_EQ(exported.result.exitCode, 0) << exported.result.err;
    EXPECT_TRUE(k7r_test::isWellFormedXml(exported.document));
    EXPECT_EQ(exported.document.find("Dynamics"), std::string::npos) << exported.document;
    EXPECT_EQ(exported.result.err, "");
    EXPECT_NE(k7r_test::sectionText(exported.document, "Scene"), "");
}

} // namespace
