// The k7R_ extra-attribute tables and their writer.
#include "exporter/scene/ExtraAttributeTables.h"

#include "exporter/common/UnitScale.h"
#include "exporter/scene/SceneExporter.h"

#include <k7r_standin/StandIn.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MGlobal.h>
#include <maya/MObject.h>
#include <maya/MSelectionList.h>

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

using namespace k7r;

namespace {

// Loads one transform "t" carrying the given dynamic attribute declarations
// (a JSON array) and returns it.
MObject loadTransform(const std::string& dynamicJson)
{
    const std::string scene = R"({ "format": 1, "newScene": false,
        "nodes": [ { "type": "transform", "name": "t", "dynamic": )"
        + dynamicJson + R"( } ], "selection": ["t"] })";
    std::string error;
    // This is EXPECT rather than ASSERT because the helper returns a value; if loading fails, the
    // selection may be empty and the returned node is left default-constructed.
    EXPECT_TRUE(k7r_standin::loadSceneText(scene, "extra.json", error)) << error;
    MSelectionList selection;
    MGlobal::getActiveSelectionList(selection);
    MObject node;
    selection.getDependNode(0, node);
    return node;
}

// Writes the first `count` rows of `table` for a freshly loaded "t", using default options and the
// user unit scale. Each row adds ` name="value"` or nothing.
std::string writeRows(const std::string& dynamicJson, const ExtraAttributeSpec* table,
                      std::uint32_t count)
{
    MObject node = loadTransform(dynamicJson);
    MFnDependencyNode fn(node);
    const ExportContext context(ExportOptions(), userUnitScale());
    SceneExporter exporter(context);
    std::ostringstream out;
    exporter.writeExtraAttributes(fn, table, count, out);
    return out.str();
}

struct RowCase {
    const char* dynamicJson;
    const char* expected;
};

// An empty expected string means that every row kept its default. Worked numbers: a staticFriction
// of 0.50005 lies 0.00005 from 0.5, within 0.0001, so it is omitted; 0.5002 lies 0.0002 away, so
// it is written. A collisionMask of 255 writes nothing, while 7 and -1 are written.
const RowCase transformGroupCases[] = {
    {R"([])", ""},
    // Bools write only the direction away from their default.
    {R"([{"long": "k7R_collision", "type": "bool", "value": true}])", ""},
    {R"([{"long": "k7R_collision", "type": "bool", "value": false}])", R"( collision="false")"},
    {R"([{"long": "k7R_ccd", "type": "bool", "value": true}])", R"( ccd="true")"},
    {R"([{"long": "k7R_ccd", "type": "bool", "value": false}])", ""},
    // Floats within 0.0001 of the default (in single precision) are the default.
    {R"([{"long": "k7R_staticFriction", "type": "float", "value": 0.50005}])", ""},
    {R"([{"long": "k7R_staticFriction", "type": "float", "value": 0.5002}])",
     R"( staticFriction="0.5002")"},
    {R"([{"long": "k7R_angularDamping", "type": "float", "value": 0.0101}])", ""},
    {R"([{"long": "k7R_angularDamping", "type": "float", "value": 0.0102}])",
     R"( angularDamping="0.0102")"},
    {R"([{"long": "k7R_restitution", "type": "double", "value": -0.25}])",
     R"( restitution="-0.25")"},
    {R"([{"long": "k7R_collisionMask", "type": "int", "value": 255}])", ""},
    {R"([{"long": "k7R_collisionMask", "type": "int", "value": 7}])", R"( collisionMask="7")"},
    {R"([{"long": "k7R_collisionMask", "type": "int", "value": -1}])", R"( collisionMask="-1")"},
    // A value the host cannot read as the row's type keeps the default.
    {R"([{"long": "k7R_ccd", "type": "string", "value": "yes"}])", ""},
    // Rows come out in table order, whatever order they were added in.
    {R"([{"long": "k7R_collisionMask", "type": "int", "value": 7},
         {"long": "k7R_density", "type": "float", "value": 2},
         {"long": "k7R_ccd", "type": "bool", "value": true},
         {"long": "k7R_compound", "short": "k7c", "type": "bool", "value": true}])",
     R"( compound="true" ccd="true" density="2" collisionMask="7")"},
    // Attributes outside the table are not written.
    {R"([{"long": "k7R_splitType", "type": "int", "value": 3},
         {"long": "collisionMask", "type": "int", "value": 3}])", ""},
};

class ExtraAttributeWriter : public ::testing::Test {
protected:
    // Starts a new scene after each test, so the nodes that one test loads are gone before the
    // next test runs.
    void TearDown() override { k7r_standin::newScene(); }
};

TEST_F(ExtraAttributeWriter, TransformGroupRows)
{
    // Runs every case against the same table, and the streamed case text names the failing case.
    for (const RowCase& c : transformGroupCases) {
        EXPECT_EQ(writeRows(c.dynamicJson, transformGroupAttributes,
                            transformGroupAttributeCount),
                  c.expected)
            << c.dynamicJson;
    }
}

TEST_F(ExtraAttributeWriter, ShapeAndJointTablesUseTheirOwnRows)
{
    // The same five attributes are written against two tables. Each table picks only its own rows
    // and writes them in table order: compoundChild comes before splitType although it is declared
    // after it.
    const char* attributes = R"([{"long": "k7R_splitType", "type": "int", "value": 3},
        {"long": "k7R_compoundChild", "type": "bool", "value": true},
        {"long": "k7R_driveForceLimit", "type": "float", "value": 100000},
        {"long": "k7R_driveSpring", "type": "float", "value": 2},
        {"long": "k7R_jointBreakForce", "type": "float", "value": 1e6}])";
    EXPECT_EQ(writeRows(attributes, shapePhysicsAttributes, shapePhysicsAttributeCount),
              R"( compoundChild="true" splitType="3")");
    // A driveForceLimit of 100000 is not written, matching its default; a jointBreakForce of 1e6
    // is written in the stream's default float format as "1e+06".
    EXPECT_EQ(writeRows(attributes, jointAttributes, jointAttributeCount),
              R"( driveSpring="2" jointBreakForce="1e+06")");
    // A count of zero writes nothing, even though the table holds matching rows.
    EXPECT_EQ(writeRows(attributes, jointAttributes, 0), "");
}

TEST_F(ExtraAttributeWriter, StringRowsAreEscaped)
{
    // A row defined only in this test, with an empty string default.
    const ExtraAttributeSpec labelRow[] = {
        {ExtraAttributeType::String, false, 0.0f, 0, "", "k7R_label", "label"},
    };
    EXPECT_EQ(writeRows(R"([{"long": "k7R_label", "type": "string", "value": "a<b&\"c\""}])",
                        labelRow, 1),
              R"( label="a&lt;b&amp;&quot;c&quot;")");
    // An empty string equals that default, so nothing is written.
    EXPECT_EQ(writeRows(R"([{"long": "k7R_label", "type": "string", "value": ""}])", labelRow,
                        1),
              "");
}

TEST(ExtraAttributeTables, EveryRowReadsItsPrefixedName)
{
    const struct {
        const ExtraAttributeSpec* rows;
        std::uint32_t count;
    } tables[] = {{transformGroupAttributes, transformGroupAttributeCount},
                  {shapePhysicsAttributes, shapePhysicsAttributeCount},
                  {jointAttributes, jointAttributeCount}};
    for (const auto& table : tables) {
        for (std::uint32_t i = 0; i < table.count; ++i) {
            const ExtraAttributeSpec& row = table.rows[i];
            // Every row's host name is "k7R_" followed by its XML name, and every row's string
            // default is empty.
            EXPECT_EQ(std::string(row.mayaAttribute), std::string("k7R_") + row.xmlAttribute);
            EXPECT_STREQ(row.stringDefault, "");
        }
    }
}

} // namespace
