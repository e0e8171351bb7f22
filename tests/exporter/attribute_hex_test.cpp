// The hexadecimal reader behind k7R_lightMask and k7R_affectedLightMasks.
#include "exporter/common/AttributeHelpers.h"
#include "exporter/common/HexText.h"

#include <k7r_standin/StandIn.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MGlobal.h>
#include <maya/MObject.h>
#include <maya/MSelectionList.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace k7r;

namespace {

struct HexCase {
    const char* text;
    bool parses;
    std::int32_t value;  // expected when it parses
};

const HexCase hexCases[] = {
    {"ff", true, 255},
    {"0x10", true, 16},
    {"0X1f", true, 31},
    {" \t\nFFFF", true, 65535},
    {"7fffffff", true, 2147483647},
    {"80000000", true, -2147483647 - 1},
    {"ffffffff", true, -1},
    // More than eight digits: the value modulo 2^32.
    {"123456789", true, 0x23456789},
    {"1fffffff0", true, -16},
    {"000000000000000000ff", true, 255},
    // Digits end at the first other character.
    {"12zz", true, 0x12},
    // "0x" without a digit after it is the number 0 followed by text.
    {"0x", true, 0},
    {"0xg", true, 0},
    {"", false, 0},
    {"   ", false, 0},
    {"zz", false, 0},
    {"x10", false, 0},
    // No sign is part of the syntax.
    {"-1", false, 0},
    {"+1", false, 0},
};

TEST(HexText, ParsesTheTableOfTexts)
{
    for (const HexCase& c : hexCases) {
        std::int32_t value = 12345;
        EXPECT_EQ(parseHexText(c.text, value), c.parses) << '"' << c.text << '"';
        EXPECT_EQ(value, c.parses ? c.value : 12345) << '"' << c.text << '"';
    }
}

TEST(HexText, NullTextDoesNotParse)
{
    std::int32_t value = 7;
    EXPECT_FALSE(parseHexText(nullptr, value));
    EXPECT_EQ(value, 7);
}

// The node named by the scene's first selected item.
MObject selectedNode()
{
    MSelectionList selection;
    MGlobal::getActiveSelectionList(selection);
    MObject node;
    selection.getDependNode(0, node);
    return node;
}

class HexAttribute : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(k7r_standin::loadSceneText(R"({
          "format": 1, "newScene": false,
          "nodes": [ { "type": "transform", "name": "t",
            "dynamic": [ { "long": "maskFF", "type": "string", "value": "ff" },
                         { "long": "mask0x10", "type": "string", "value": "0x10" },
                         { "long": "maskText", "type": "string", "value": "none" },
                         { "long": "maskNumber", "type": "int", "value": 255 } ] } ],
          "selection": ["t"] })", "hex.json", error)) << error;
        node = selectedNode();
    }
    void TearDown() override { k7r_standin::newScene(); }

    MObject node;
};

TEST_F(HexAttribute, ReadsTextAndKeepsPresetWhenItDoesNotParse)
{
    MFnDependencyNode fn(node);
    std::int32_t value = 65535;
    EXPECT_TRUE(getHexAttribute(fn, "maskFF", value));
    EXPECT_EQ(value, 255);
    EXPECT_TRUE(getHexAttribute(fn, "mask0x10", value));
    EXPECT_EQ(value, 16);

    // A text was read, so the result is true, but the value keeps its preset.
    value = 65535;
    EXPECT_TRUE(getHexAttribute(fn, "maskText", value));
    EXPECT_EQ(value, 65535);
}

TEST_F(HexAttribute, MissingOrNumericAttributeIsNotRead)
{
    MFnDependencyNode fn(node);
    std::int32_t value = 65535;
    EXPECT_FALSE(getHexAttribute(fn, "noSuchMask", value));
    EXPECT_EQ(value, 65535);
    // The host refuses to read a number as text; the preset stays.
    EXPECT_FALSE(getHexAttribute(fn, "maskNumber", value));
    EXPECT_EQ(value, 65535);
}

} // namespace
