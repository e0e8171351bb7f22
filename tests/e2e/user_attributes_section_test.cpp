// The UserAttributes section of exported documents: the expected section
// byte for byte, the errors for attributes that are left out, and string
// values as an XML parser reads them back.
#include "support/SceneExport.h"
#include "support/TempDir.h"
#include "support/XmlCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using k7r_test::exportTestScene;
using k7r_test::sectionText;

// userattributes_types.json: crate carries every supported type, k7R_
// attributes, unsupported kinds (short, enum, string array, compound,
// message), a float array and a float whose read fails; marker has only a
// k7R_ attribute; builtIn is a default node (not exported); bone is a joint.
class UserAttributesSection : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        exported = new k7r_test::SceneExport(exportTestScene("userattributes_types.json", "-ua"));
    }
    static void TearDownTestSuite()
    {
        delete exported;
        exported = nullptr;
    }
    static k7r_test::SceneExport* exported;
};

k7r_test::SceneExport* UserAttributesSection::exported = nullptr;

TEST_F(UserAttributesSection, MatchesExpectedText)
{
    ASSERT_EQ(exported->result.exitCode, 0) << exported->result.err;
    EXPECT_TRUE(k7r_test::isWellFormedXml(exported->document));
    EXPECT_EQ(sectionText(exported->document, "UserAttributes"),
              k7r_test::readFileText(k7r_test::testScenesDirectory() +
                                     "userattributes_types.expected.xml"));
}

// One error per attribute left out, in attribute order; the node's other
// attributes are still written.
TEST_F(UserAttributesSection, LeftOutAttributesAreNamedInErrors)
{
    ASSERT_EQ(exported->result.exitCode, 0);
    EXPECT_EQ(exported->result.err,
              "Error: Invalid attribute user attribute type, ignoring (level)\n"
              "Error: Invalid attribute user attribute type, ignoring (mode)\n"
              "Error: Cannot read user attribute value, ignoring (samples)\n"
              "Error: Invalid attribute user attribute type, ignoring (tags)\n"
              "Error: Invalid attribute user attribute type, ignoring (set)\n"
              "Error: Invalid attribute user attribute type, ignoring (owner)\n"
              "Error: Cannot read user attribute value, ignoring (broken)\n");
}

// Markup characters come back unchanged; the "&cr;" and "&lf;" tokens are
// gone, also where they sit next to escaped text.
TEST_F(UserAttributesSection, StringValuesReadBackUnchanged)
{
    const struct {
        const char* name;
        const char* value;
    } cases[] = {
        {"lbl", "Crate \"A\" <big> & 'co'"},
        {"onCreate", "spawn(\"dust\") && fade(<1>);done();"},
        {"note", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> values = k7r_test::xmlAttributeValues(
            exported->document, std::string("//Attribute[@name='") + c.name + "']/@value");
        ASSERT_EQ(values.size(), 1u);
        EXPECT_EQ(values[0], c.value);
    }
}

// An emitter the Scene section wrote as a Dynamic element keeps node
// identifier 0 in the node map (its transform holds the element's
// identifier); its own user attributes are written under that 0.
TEST(UserAttributesEmitter, EmitterBlockHasNodeIdZero)
{
    const k7r_test::SceneExport emitter = exportTestScene("userattributes_emitter.json", "-ps -ua");
    ASSERT_EQ(emitter.result.exitCode, 0) << emitter.result.err;
    EXPECT_TRUE(k7r_test::isWellFormedXml(emitter.document));
    EXPECT_EQ(sectionText(emitter.document, "UserAttributes"),
              "  <UserAttributes>\n"
              "    <UserAttribute nodeId=\"1\">\n"
              "      <Attribute name=\"tag\" type=\"string\" value=\"L\"/>\n"
              "    </UserAttribute>\n"
              "    <UserAttribute nodeId=\"0\">\n"
              "      <Attribute name=\"power\" type=\"float\" value=\"1.00001\"/>\n"
              "      <Attribute name=\"armed\" type=\"boolean\" value=\"false\"/>\n"
              "    </UserAttribute>\n"
              "  </UserAttributes>\n");
}

// A two- or three-component attribute is reported as a whole; its
// components are attributes of their own and are written by their own type
// (colour components end in R, G, B), or reported when that type is left out.
TEST(UserAttributeVectors, ComponentsAreWrittenByTheirOwnType)
{
    k7r_test::TempDir dir;
    k7r_test::writeFileText(dir.file("vectors.json"), R"({"format": 1, "nodes": [
        {"type": "transform", "name": "box", "dynamic": [
            {"long": "tint", "type": "float3", "value": [1, 0.5, 0]},
            {"long": "baseColor", "short": "bc", "type": "double3", "value": [0.25, 0.5, 1]},
            {"long": "cells", "type": "short2", "value": [3, 4]},
            {"long": "grid", "type": "int2", "value": [3, 4]}]}]})");
    const k7r_test::SceneExport vectors = k7r_test::exportSceneFile(dir.file("vectors.json"), "-ua");
    ASSERT_EQ(vectors.result.exitCode, 0) << vectors.result.err;
    EXPECT_TRUE(k7r_test::isWellFormedXml(vectors.document));
    EXPECT_EQ(sectionText(vectors.document, "UserAttributes"),
              "  <UserAttributes>\n"
              "    <UserAttribute nodeId=\"1\">\n"
              "      <Attribute name=\"tintX\" type=\"float\" value=\"1\"/>\n"
              "      <Attribute name=\"tintY\" type=\"float\" value=\"0.5\"/>\n"
              "      <Attribute name=\"tintZ\" type=\"float\" value=\"0\"/>\n"
              "      <Attribute name=\"bcR\" type=\"float\" value=\"0.25\"/>\n"
              "      <Attribute name=\"bcG\" type=\"float\" value=\"0.5\"/>\n"
              "      <Attribute name=\"bcB\" type=\"float\" value=\"1\"/>\n"
              "      <Attribute name=\"gridX\" type=\"integer\" value=\"3\"/>\n"
              "      <Attribute name=\"gridY\" type=\"integer\" value=\"4\"/>\n"
              "    </UserAttribute>\n"
              "  </UserAttributes>\n");
    EXPECT_EQ(vectors.result.err,
              "Error: Invalid attribute user attribute type, ignoring (tint)\n"
              "Error: Invalid attribute user attribute type, ignoring (bc)\n"
              "Error: Invalid attribute user attribute type, ignoring (cells)\n"
              "Error: Invalid attribute user attribute type, ignoring (cellsX)\n"
              "Error: Invalid attribute user attribute type, ignoring (cellsY)\n"
              "Error: Invalid attribute user attribute type, ignoring (grid)\n");
}

} // namespace
