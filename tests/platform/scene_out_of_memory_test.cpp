// Loading a scene when memory runs out: whichever allocation fails, the scene
// file is refused like any bad file (one error, a new scene) or loaded
// whole; no exception reaches the caller, and nothing ends the process on
// the way out (releasing what a failed load built takes no memory).
#include "support/FailingAllocations.h"
#include "support/TempDir.h"

#include <k7r_standin/StandIn.h>
#include <maya/MDistance.h>
#include <maya/MItDependencyNodes.h>

#include <gtest/gtest.h>

#include <string>

namespace {

unsigned countNodes()
{
    unsigned count = 0;
    for (MItDependencyNodes it; !it.isDone(); it.next())
        ++count;
    return count;
}

// A long scene name: the file's text and the parser's token cannot grow.
std::string longName()
{
    return R"({"format": 1, "linearUnit": "m", "sceneName": ")" + std::string(200000, 'a') + "\"}";
}

// A mesh of many points: the parsed lists fit, the mesh's point array
// (three doubles a point) does not.
std::string manyPoints()
{
    std::string points;
    for (int i = 0; i < 3000; ++i)
        points += std::string(i == 0 ? "" : ", ") + "[0, 0, " + std::to_string(i) + "]";
    return R"({"format": 1, "linearUnit": "m", "nodes": [{"type": "mesh", "name": "shape",
        "data": {"points": [)" + points + R"(], "faces": [[0, 1, 2]]}}]})";
}

// Nodes of several kinds, dynamic attributes, angles in radians, a data
// block, connections, a selection and a fault switch: every part of the
// loader allocates.
const char* const richScene = R"({"format": 1, "linearUnit": "m", "sceneName": "C:/a.mb",
  "nodes": [
    {"type": "transform", "name": "group1", "attributes": {"translate": [1, 2, 3],
      "rotate": {"rad": [0.5, 0, 0]}}},
    {"type": "transform", "name": "pCube1", "parent": "group1", "dynamic": [
      {"long": "note", "type": "string", "value": "a text longer than a short string"},
      {"long": "pairOfNumbersWithALongName", "type": "compound", "children": [
        {"long": "first", "type": "int"}, {"long": "second", "type": "double"}]}]},
    {"type": "mesh", "name": "pCubeShape1", "parent": "pCube1",
      "data": {"points": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "faces": [[0, 1, 2]]}},
    {"type": "lambert", "name": "paint"},
    {"type": "file", "name": "image", "attributes": {"fileTextureName": "a.dds"}}
  ],
  "connections": [["image.outColor", "paint.color"]],
  "selection": ["pCube1"],
  "faults": ["MItDag@kParticle"]})";

// The scene as loaded, or as the new scene that a refused file leaves.
void expectLoadedOrNew(bool loaded, const std::string& error, unsigned loadedNodes,
                       unsigned newSceneNodes)
{
    if (loaded) {
        EXPECT_EQ(countNodes(), loadedNodes);
        EXPECT_EQ(MDistance::uiToInternal(1.0), 100.0);
        EXPECT_TRUE(k7r_standin::hasFault("MItDag@kParticle"));
    } else {
        EXPECT_EQ(error, "memory.json: $: out of memory");
        EXPECT_EQ(countNodes(), newSceneNodes);
        EXPECT_EQ(MDistance::uiToInternal(1.0), 1.0);
        EXPECT_FALSE(k7r_standin::hasFault("MItDag@kParticle"));
    }
}

TEST(SceneOutOfMemory, EveryFailingAllocationRefusesTheSceneOrLoadsItWhole)
{
    const std::string text = richScene;
    const std::string name = "memory.json";
    std::string error;
    k7r_standin::newScene();
    const unsigned newSceneNodes = countNodes();
    ASSERT_TRUE(k7r_standin::loadSceneText(text, name, error)) << error;
    const unsigned loadedNodes = countNodes();

    bool fired = true;
    for (long before = 0; fired && !HasFailure(); ++before) {
        SCOPED_TRACE("allocation " + std::to_string(before) + " fails");
        bool loaded = false;
        {
            k7r_test::AllocationFaultScope scope;
            k7r_test::allocationsBeforeFailure = before;
            loaded = k7r_standin::loadSceneText(text, name, error);
            fired = k7r_test::allocationsBeforeFailure < 0;
        }
        expectLoadedOrNew(loaded, error, loadedNodes, newSceneNodes);
    }
}

struct Case {
    const char* name;
    std::string text;
};

TEST(SceneOutOfMemory, SceneTooLargeForTheMemoryIsRefusedWithOneError)
{
    const std::size_t limit = 64 * 1024;
    const Case cases[] = {{"long name", longName()}, {"many points", manyPoints()}};
    k7r_standin::newScene();
    const unsigned newSceneNodes = countNodes();
    for (const Case& scene : cases) {
        SCOPED_TRACE(scene.name);
        k7r_test::TempDir dir;
        const std::string path = dir.file("scene.json");
        k7r_test::writeFileText(path, scene.text);
        std::string error;
        ASSERT_TRUE(k7r_standin::loadSceneText(scene.text, "scene.json", error)) << error;
        ASSERT_EQ(MDistance::uiToInternal(1.0), 100.0);

        for (bool fromFile : {false, true}) {
            bool loaded = true;
            {
                k7r_test::AllocationFaultScope scope;
                k7r_test::failAllocationsFrom = limit;
                loaded = fromFile ? k7r_standin::loadSceneFile(path, error)
                                  : k7r_standin::loadSceneText(scene.text, path, error);
            }
            EXPECT_FALSE(loaded);
            EXPECT_EQ(error, path + ": $: out of memory");
            EXPECT_EQ(countNodes(), newSceneNodes);
            EXPECT_EQ(MDistance::uiToInternal(1.0), 1.0);
        }
    }
}

} // namespace
