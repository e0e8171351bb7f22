// Particle shapes and fields through their function sets, and the wiring of a
// particle system as scene files give it: which nodes each node reaches
// through its connections, upstream and downstream.
#include <maya/MFnAirField.h>
#include <maya/MFnGravityField.h>
#include <maya/MFnParticleSystem.h>
#include <maya/MItDag.h>
#include <maya/MPlugArray.h>

#include "support/StandInScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using k7r_test::loadNodes;
using k7r_test::nodeNamed;

class Dynamics : public ::testing::Test {
protected:
    void TearDown() override { k7r_standin::newScene(); }
};

TEST_F(Dynamics, RenderTypeFromTheAttribute) {
    struct Row {
        const char* field;
        MFnParticleSystem::RenderType type;
    };
    const Row rows[] = {
        {"multiPoint", MFnParticleSystem::kMultiPoint}, {"multiStreak", MFnParticleSystem::kMultiStreak},
        {"numeric", MFnParticleSystem::kNumeric},       {"points", MFnParticleSystem::kPoints},
        {"spheres", MFnParticleSystem::kSpheres},       {"sprites", MFnParticleSystem::kSprites},
        {"streak", MFnParticleSystem::kStreak},         {"blobbySurface", MFnParticleSystem::kBlobby},
        {"cloud", MFnParticleSystem::kCloud},           {"tube", MFnParticleSystem::kTube},
    };
    std::string nodes = R"({"type": "particle", "name": "plain"})";
    for (const Row& row : rows) {
        nodes += std::string(R"(, {"type": "particle", "name": ")") + row.field +
                 R"(", "attributes": {"renderType": ")" + row.field + R"("}})";
    }
    ASSERT_TRUE(loadNodes(nodes));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.field);
        MStatus status;
        EXPECT_EQ(MFnParticleSystem(nodeNamed(row.field)).renderType(&status), row.type);
        EXPECT_EQ(status, MS::kSuccess);
    }
    // Attached through the DAG walk the dynamics pass makes.
    MItDag particles(MItDag::kDepthFirst, MFn::kParticle);
    ASSERT_FALSE(particles.isDone());
    MDagPath path;
    particles.getPath(path);
    MFnParticleSystem plain(path);
    EXPECT_EQ(plain.partialPathName(), "plain");
    EXPECT_EQ(plain.renderType(), MFnParticleSystem::kPoints);
}

TEST_F(Dynamics, FieldMagnitudeDirectionAndSpeed) {
    ASSERT_TRUE(loadNodes(R"({"type": "gravityField", "name": "gravity"},
        {"type": "airField", "name": "air"},
        {"type": "gravityField", "name": "gravitySet", "attributes": {"magnitude": 2.5, "direction": [0, 0, -2]}},
        {"type": "airField", "name": "airSet", "attributes": {"magnitude": 0.5, "direction": [1, 2, 3], "speed": 8}})"));
    EXPECT_EQ(MFnField(nodeNamed("gravity")).magnitude(), 9.8);
    EXPECT_EQ(MFnGravityField(nodeNamed("gravity")).direction(), MVector(0, -1, 0));
    EXPECT_EQ(MFnGravityField(nodeNamed("gravitySet")).magnitude(), 2.5);
    EXPECT_EQ(MFnGravityField(nodeNamed("gravitySet")).direction(), MVector(0, 0, -2));
    MFnAirField air(nodeNamed("air"));
    EXPECT_EQ(air.magnitude(), 4.0);
    EXPECT_EQ(air.direction(), MVector(0, 1, 0));
    EXPECT_EQ(air.speed(), 5.0);
    MFnAirField airSet(nodeNamed("airSet"));
    EXPECT_EQ(airSet.magnitude(), 0.5);
    EXPECT_EQ(airSet.direction(), MVector(1, 2, 3));
    EXPECT_EQ(airSet.speed(), 8.0);

    MStatus status;
    MFnAirField wrong(nodeNamed("gravity"), &status);
    EXPECT_EQ(status, MS::kInvalidParameter);
    EXPECT_EQ(wrong.direction(&status), MVector(0, 0, 0));
    EXPECT_EQ(status, MS::kInvalidParameter);
    MFnGravityField(nodeNamed("air"), &status);
    EXPECT_EQ(status, MS::kInvalidParameter);
}

// Every node at the other end of the node's connections, in the node's
// connection order, in one direction (downstream: the node is the source).
std::vector<std::string> reached(const char* name, bool downstream) {
    MFnDependencyNode node(nodeNamed(name));
    MPlugArray plugs;
    node.getConnections(plugs);
    std::vector<std::string> names;
    for (unsigned int i = 0; i < plugs.length(); ++i) {
        MPlugArray others;
        plugs[i].connectedTo(others, !downstream, downstream);
        for (unsigned int j = 0; j < others.length(); ++j) {
            names.push_back(MFnDependencyNode(others[j].node()).name().asChar());
        }
    }
    return names;
}

// The particle system as SCENE_FORMAT.md wires it: fields and the shading
// group downstream of the particle shape, the emitter upstream, the geometry
// connector upstream of the emitter and the mesh upstream of the connector.
TEST_F(Dynamics, ParticleSystemWiring) {
    ASSERT_TRUE(loadNodes(R"(
        {"type": "transform", "name": "pCube1"},
        {"type": "mesh", "name": "pCubeShape1", "parent": "pCube1",
         "data": {"points": [[0,0,0], [1,0,0], [0,1,0]], "faces": [[0, 1, 2]]}},
        {"type": "pointEmitter", "name": "emitter1", "parent": "pCube1"},
        {"type": "geoConnector", "name": "geoConnector1"},
        {"type": "transform", "name": "particle1"},
        {"type": "particle", "name": "particleShape1", "parent": "particle1",
         "attributes": {"renderType": "sprites"}},
        {"type": "gravityField", "name": "gravityField1"},
        {"type": "airField", "name": "airField1"},
        {"type": "lambert", "name": "spriteShader"},
        {"type": "shadingEngine", "name": "spriteSG"})",
                          R"("connections": [
        ["particleShape1.fieldData", "gravityField1.inputData[0]"],
        ["particleShape1.fieldData", "airField1.inputData[0]"],
        ["emitter1.output[0]", "particleShape1.newParticles[0]"],
        ["geoConnector1.ownerPositions", "emitter1.ownerPosData"],
        ["pCubeShape1.worldMesh[0]", "geoConnector1.localGeometry"],
        ["particleShape1.instObjGroups[0]", "spriteSG.dagSetMembers[0]"],
        ["spriteShader.outColor", "spriteSG.surfaceShader"]])"));
    using Names = std::vector<std::string>;
    EXPECT_EQ(reached("particleShape1", true), (Names{"gravityField1", "airField1", "spriteSG"}));
    EXPECT_EQ(reached("particleShape1", false), (Names{"emitter1"}));
    EXPECT_EQ(reached("emitter1", false), (Names{"geoConnector1"}));
    EXPECT_EQ(reached("geoConnector1", false), (Names{"pCubeShape1"}));
    EXPECT_EQ(reached("spriteSG", false), (Names{"particleShape1", "spriteShader"}));
    EXPECT_EQ(nodeNamed("emitter1").apiType(), MFn::kEmitter);
    EXPECT_TRUE(nodeNamed("emitter1").hasFn(MFn::kTransform));
    EXPECT_EQ(nodeNamed("gravityField1").apiType(), MFn::kGravityField);
    EXPECT_TRUE(nodeNamed("spriteSG").hasFn(MFn::kShadingEngine));
}

} // namespace
