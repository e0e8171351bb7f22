// Shader function sets read the shader node's attributes with the host's
// defaults; they attach only to shaders of their family; and the dynamic
// attributes that carry custom shader settings report their kinds.
#include <maya/MColor.h>
#include <maya/MFnBlinnShader.h>
#include <maya/MFnLambertShader.h>
#include <maya/MFnNumericAttribute.h>
#include <maya/MFnPhongShader.h>
#include <maya/MFnReflectShader.h>
#include <maya/MFnTypedAttribute.h>
#include <maya/MItDependencyNodes.h>

#include "support/StandInScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using k7r_test::loadNodes;
using k7r_test::nodeNamed;

class Shading : public ::testing::Test {
protected:
    void TearDown() override { k7r_standin::newScene(); }
};

std::vector<float> rgb(const MColor& c) { return {c.r, c.g, c.b, c.a}; }

// Every getter on a shader left at its defaults, and on one whose attributes
// the file sets (float attributes come back rounded to single precision).
TEST_F(Shading, GettersGiveDefaultsAndFileValues) {
    ASSERT_TRUE(loadNodes(R"({"type": "blinn", "name": "plain"},
        {"type": "blinn", "name": "set", "attributes": {
            "color": [1, 0.1, 0], "transparency": [0.2, 0.5, 0.3], "ambientColor": [0, 0, 0.001],
            "incandescence": [0.25, 0.5, 0.75], "diffuse": 0.6, "glowIntensity": 1,
            "translucence": 0.4, "refractiveIndex": 1.5, "specularColor": [0.1, 0.2, 0.3],
            "reflectivity": 0.9, "reflectedColor": [1, 1, 0], "eccentricity": 0.2,
            "specularRollOff": 0.5}})"));
    struct Expected {
        const char* node;
        std::vector<float> color, transparency, ambient, incandescence, specular, reflected;
        float diffuse, glow, translucence, refractiveIndex, reflectivity, eccentricity, rollOff;
    };
    const Expected rows[] = {
        {"plain", {0.5f, 0.5f, 0.5f, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 1},
         {0.5f, 0.5f, 0.5f, 1}, {0, 0, 0, 1}, 0.8f, 0, 0, 1, 0.5f, 0.3f, 0.7f},
        {"set", {1, 0.1f, 0, 1}, {0.2f, 0.5f, 0.3f, 1}, {0, 0, 0.001f, 1}, {0.25f, 0.5f, 0.75f, 1},
         {0.1f, 0.2f, 0.3f, 1}, {1, 1, 0, 1}, 0.6f, 1, 0.4f, 1.5f, 0.9f, 0.2f, 0.5f},
    };
    for (const Expected& row : rows) {
        SCOPED_TRACE(row.node);
        MFnBlinnShader shader(nodeNamed(row.node));
        MStatus status;
        EXPECT_EQ(rgb(shader.color(&status)), row.color);
        EXPECT_EQ(status, MS::kSuccess);
        EXPECT_EQ(rgb(shader.transparency()), row.transparency);
        EXPECT_EQ(rgb(shader.ambientColor()), row.ambient);
        EXPECT_EQ(rgb(shader.incandescence()), row.incandescence);
        EXPECT_EQ(rgb(shader.specularColor()), row.specular);
        EXPECT_EQ(rgb(shader.reflectedColor()), row.reflected);
        EXPECT_EQ(shader.diffuseCoeff(), row.diffuse);
        EXPECT_EQ(shader.glowIntensity(), row.glow);
        EXPECT_EQ(shader.translucenceCoeff(), row.translucence);
        EXPECT_EQ(shader.refractiveIndex(), row.refractiveIndex);
        EXPECT_EQ(shader.reflectivity(), row.reflectivity);
        EXPECT_EQ(shader.eccentricity(), row.eccentricity);
        EXPECT_EQ(shader.specularRollOff(), row.rollOff);
    }
}

TEST_F(Shading, PhongCosinePower) {
    ASSERT_TRUE(loadNodes(R"({"type": "phong", "name": "plain"},
        {"type": "phong", "name": "set", "attributes": {"cosinePower": 7.5}})"));
    EXPECT_EQ(MFnPhongShader(nodeNamed("plain")).cosPower(), 20.0f);
    EXPECT_EQ(MFnPhongShader(nodeNamed("set")).cosPower(), 7.5f);
}

// The lambert function set serves the whole family; the others only their
// own type and what derives from it. A refused or missing object leaves the
// function set unattached: zeros and kInvalidParameter.
TEST_F(Shading, FunctionSetsAttachToTheirFamily) {
    ASSERT_TRUE(loadNodes(R"({"type": "lambert", "name": "lambert1"},
        {"type": "phong", "name": "phong1"}, {"type": "blinn", "name": "blinn1"},
        {"type": "phongE", "name": "phongE1"}, {"type": "anisotropic", "name": "aniso1"},
        {"type": "file", "name": "file1"})"));
    struct Row {
        const char* node;
        bool lambert, reflect, phong, blinn;
    };
    const Row rows[] = {
        {"lambert1", true, false, false, false}, {"phong1", true, true, true, false},
        {"blinn1", true, true, false, true},     {"phongE1", true, true, false, false},
        {"aniso1", true, true, false, false},    {"file1", false, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.node);
        MStatus status;
        MFnLambertShader lambert(nodeNamed(row.node), &status);
        EXPECT_EQ(status == MS::kSuccess, row.lambert);
        MFnReflectShader reflect(nodeNamed(row.node), &status);
        EXPECT_EQ(status == MS::kSuccess, row.reflect);
        MFnPhongShader phong(nodeNamed(row.node), &status);
        EXPECT_EQ(status == MS::kSuccess, row.phong);
        MFnBlinnShader blinn(nodeNamed(row.node), &status);
        EXPECT_EQ(status == MS::kSuccess, row.blinn);
    }
    MFnPhongShader refused(nodeNamed("blinn1"));
    MStatus status;
    EXPECT_EQ(rgb(refused.color(&status)), (std::vector<float>{0, 0, 0, 1}));
    EXPECT_EQ(status, MS::kInvalidParameter);
    EXPECT_EQ(refused.cosPower(&status), 0.0f);
    EXPECT_EQ(status, MS::kInvalidParameter);

    // The materials pass walks the lambert family in creation order and tells
    // the types apart by their exact type and its text.
    std::vector<std::string> family;
    for (MItDependencyNodes it(MFn::kLambert); !it.isDone(); it.next()) {
        family.push_back(std::string(MFnDependencyNode(it.item()).name().asChar()) + " " +
                         it.item().apiTypeStr());
    }
    EXPECT_EQ(family, (std::vector<std::string>{"lambert1 kLambert", "phong1 kPhong", "blinn1 kBlinn",
                                                "phongE1 kPhongExplorer", "aniso1 kAnisotropy"}));
}

// What a dynamic attribute reports to the attribute function sets: typed
// attributes their data type, numeric ones their unit type; enumerations,
// compounds and messages are neither numeric nor typed.
TEST_F(Shading, DynamicAttributeKinds) {
    ASSERT_TRUE(loadNodes(R"({"type": "lambert", "name": "s", "dynamic": [
        {"long": "customShader", "type": "string"}, {"long": "xnames", "type": "stringArray"},
        {"long": "xm", "type": "matrix"},
        {"long": "xb", "type": "bool"}, {"long": "xy", "type": "byte"}, {"long": "xc", "type": "char"},
        {"long": "xh", "type": "short"}, {"long": "xi", "type": "int"}, {"long": "xf", "type": "float"},
        {"long": "xd", "type": "double"}, {"long": "xf3", "type": "float3"},
        {"long": "xe", "type": "enum", "fields": ["a"]}, {"long": "xmsg", "type": "message"},
        {"long": "xgroup", "type": "compound", "children": [{"long": "xg1", "type": "int"}]}]})"));
    struct Row {
        const char* name;
        MFn::Type kind;
        int detail;  // MFnData::Type or MFnNumericData::Type
    };
    const Row rows[] = {
        {"customShader", MFn::kTypedAttribute, MFnData::kString},
        {"xnames", MFn::kTypedAttribute, MFnData::kStringArray},
        {"xm", MFn::kTypedAttribute, MFnData::kMatrix},
        {"xb", MFn::kNumericAttribute, MFnNumericData::kBoolean},
        {"xy", MFn::kNumericAttribute, MFnNumericData::kByte},
        {"xc", MFn::kNumericAttribute, MFnNumericData::kChar},
        {"xh", MFn::kNumericAttribute, MFnNumericData::kShort},
        {"xi", MFn::kNumericAttribute, MFnNumericData::kInt},
        {"xf", MFn::kNumericAttribute, MFnNumericData::kFloat},
        {"xd", MFn::kNumericAttribute, MFnNumericData::kDouble},
        {"xf3", MFn::kNumericAttribute, MFnNumericData::k3Float},
        {"xe", MFn::kEnumAttribute, 0},
        {"xmsg", MFn::kMessageAttribute, 0},
        {"xgroup", MFn::kCompoundAttribute, 0},
    };
    MFnDependencyNode shader(nodeNamed("s"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MObject attribute = shader.attribute(row.name);
        EXPECT_EQ(attribute.apiType(), row.kind);
        EXPECT_EQ(shader.attributeClass(attribute), MFnDependencyNode::kLocalDynamicAttr);
        const bool numeric = attribute.hasFn(MFn::kNumericAttribute);
        const bool typed = attribute.hasFn(MFn::kTypedAttribute);
        EXPECT_EQ(numeric, row.kind == MFn::kNumericAttribute);
        EXPECT_EQ(typed, row.kind == MFn::kTypedAttribute);
        if (numeric) {
            EXPECT_EQ(MFnNumericAttribute(attribute).unitType(), row.detail);
        }
        if (typed) {
            EXPECT_EQ(MFnTypedAttribute(attribute).attrType(), row.detail);
        }
    }
}

} // namespace
