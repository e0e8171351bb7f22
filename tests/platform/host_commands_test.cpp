// The host commands a plug-in runs, and the user's length unit, answered
// from the scene's settings.
#include <maya/MDistance.h>
#include <maya/MGlobal.h>

#include <k7r_standin/StandIn.h>

#include <gtest/gtest.h>

#include <string>

namespace {

const char* const kSceneName = "file -q -sceneName";
const char* const kWorkspaceRoot = "workspace -expandName \"\"";
const char* const kSourceImages = "workspace -rte \"sourceImages\"";

class HostCommands : public ::testing::Test {
protected:
    void load(const std::string& json) {
        std::string error;
        ASSERT_TRUE(k7r_standin::loadSceneText(json, "test.json", error)) << error;
    }
    void TearDown() override {
        k7r_standin::clearFaults();
        k7r_standin::newScene();
    }
};

TEST_F(HostCommands, AnswerFromTheScene) {
    load(R"({"format": 1, "sceneName": "C:/scenes/level01.mb",
             "workspace": {"root": "C:/proj/", "sourceImages": "sourceimages"}})");
    MString result;
    EXPECT_EQ(MGlobal::executeCommand(kSceneName, result, true, false), MS::kSuccess);
    EXPECT_EQ(result, "C:/scenes/level01.mb");
    EXPECT_EQ(MGlobal::executeCommand(kWorkspaceRoot, result), MS::kSuccess);
    EXPECT_EQ(result, "C:/proj/");
    EXPECT_EQ(MGlobal::executeCommand(kSourceImages, result), MS::kSuccess);
    EXPECT_EQ(result, "sourceimages");
    // The echo of a command is not a message.
    EXPECT_TRUE(k7r_standin::messages().empty() ||
                k7r_standin::messages().back().text.find("file") == std::string::npos);
}

TEST_F(HostCommands, FailAndLeaveTheResultWithoutAnAnswer) {
    load(R"({"format": 1})");
    for (const char* command : {kSceneName, kWorkspaceRoot, kSourceImages}) {
        MString result("unchanged");
        EXPECT_NE(MGlobal::executeCommand(command, result), MS::kSuccess) << command;
        EXPECT_EQ(result, "unchanged") << command;
    }
}

TEST_F(HostCommands, OtherCommandsAndFaultsFail) {
    load(R"({"format": 1, "sceneName": "a.mb", "workspace": {"root": "C:/proj/"}})");
    MString result;
    EXPECT_NE(MGlobal::executeCommand("file -q -sn", result), MS::kSuccess);
    EXPECT_NE(MGlobal::executeCommand("file  -q -sceneName", result), MS::kSuccess);
    EXPECT_EQ(result, "");

    k7r_standin::setFault(std::string("MGlobal::executeCommand@") + kSceneName);
    EXPECT_NE(MGlobal::executeCommand(kSceneName, result), MS::kSuccess);
    EXPECT_EQ(MGlobal::executeCommand(kWorkspaceRoot, result), MS::kSuccess);
    k7r_standin::setFault("MGlobal::executeCommand");
    EXPECT_NE(MGlobal::executeCommand(kWorkspaceRoot, result), MS::kSuccess);
    EXPECT_EQ(result, "C:/proj/");
}

TEST_F(HostCommands, UserUnitScalesToCentimetres) {
    struct Case {
        const char* unit;
        MDistance::Unit expected;
        double centimetres;
    };
    const Case cases[] = {
        {"mm", MDistance::kMillimeters, 0.1}, {"cm", MDistance::kCentimeters, 1.0},
        {"m", MDistance::kMeters, 100.0},     {"km", MDistance::kKilometers, 100000.0},
        {"in", MDistance::kInches, 2.54},     {"ft", MDistance::kFeet, 30.48},
        {"yd", MDistance::kYards, 91.44},     {"mi", MDistance::kMiles, 160934.4},
    };
    for (const Case& c : cases) {
        load(std::string(R"({"format": 1, "linearUnit": ")") + c.unit + "\"}");
        EXPECT_EQ(MDistance::uiUnit(), c.expected) << c.unit;
        EXPECT_DOUBLE_EQ(MDistance::uiToInternal(1.0), c.centimetres) << c.unit;
        EXPECT_DOUBLE_EQ(MDistance::internalToUI(c.centimetres), 1.0) << c.unit;
    }
    // The metre: one user unit is 100 internal units, so 150 cm is 1.5 m.
    load(R"({"format": 1, "linearUnit": "m"})");
    EXPECT_EQ(1.0 / MDistance::uiToInternal(1.0), 0.01);
    EXPECT_EQ(MDistance::internalUnit(), MDistance::kCentimeters);
}

TEST_F(HostCommands, NewSceneUsesCentimetres) {
    k7r_standin::newScene();
    EXPECT_EQ(MDistance::uiToInternal(1.0), 1.0);
}

TEST(MDistance, ConvertsBetweenUnits) {
    EXPECT_DOUBLE_EQ(MDistance(1.5, MDistance::kMeters).asCentimeters(), 150.0);
    EXPECT_DOUBLE_EQ(MDistance(12.0, MDistance::kInches).as(MDistance::kFeet), 1.0);
    EXPECT_EQ(MDistance(3.0, MDistance::kFeet).as(MDistance::kFeet), 3.0);
    MStatus status;
    EXPECT_EQ(MDistance(1.0, MDistance::kMeters).as(MDistance::kInvalid, &status), 0.0);
    EXPECT_NE(status, MS::kSuccess);
}

} // namespace
