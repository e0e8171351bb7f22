// Time values, animation curves (keys, tangent types, evaluation between and
// outside keys), clips and characters, and the fault switches the animation
// pass meets.
#include <maya/MFnAnimCurve.h>
#include <maya/MFnCharacter.h>
#include <maya/MFnClip.h>
#include <maya/MItDependencyNodes.h>
#include <maya/MObjectArray.h>
#include <maya/MPlugArray.h>
#include <maya/MTime.h>

#include "support/StandInScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using k7r_test::loadNodes;
using k7r_test::nodeNamed;

class Animation : public ::testing::Test {
protected:
    void TearDown() override { k7r_standin::newScene(); }
};

// Whole frames convert exactly between every pair of units.
TEST(Time, ConversionsAreExactForWholeFrames) {
    struct Row {
        double value;
        MTime::Unit from, to;
        double expected;
    };
    const Row rows[] = {
        {1, MTime::kSeconds, MTime::kMilliseconds, 1000},
        {24, MTime::kFilm, MTime::kSeconds, 1},
        {30, MTime::kNTSCFrame, MTime::kFilm, 24},
        {15, MTime::kGames, MTime::kMilliseconds, 1000},
        {25, MTime::kPALFrame, MTime::kPALField, 50},
        {48, MTime::kShowScan, MTime::kNTSCField, 60},
        {1, MTime::kHours, MTime::kMinutes, 60},
        {1, MTime::kMinutes, MTime::kMilliseconds, 60000},
        {1, MTime::kFilm, MTime::kMilliseconds, 1000.0 / 24.0},
        {-3.5, MTime::kFilm, MTime::kNTSCFrame, -4.375},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        MTime time(row.value, row.from);
        EXPECT_EQ(time.as(row.to), row.expected);
        EXPECT_EQ(time.setUnit(row.to), MS::kSuccess);
        EXPECT_EQ(time.unit(), row.to);
        EXPECT_EQ(time.value(), row.expected);
    }
    MTime frame(2.0, MTime::kFilm);
    EXPECT_EQ(frame.setUnit(MTime::kInvalid), MS::kInvalidParameter);
    EXPECT_EQ(frame.value(), 2.0);
    EXPECT_EQ(frame.unit(), MTime::kFilm);
    EXPECT_EQ(MTime().unit(), MTime::kFilm);
    EXPECT_EQ(MTime(1.0, MTime::kSeconds), MTime(24.0, MTime::kFilm));
    EXPECT_NE(MTime(1.0, MTime::kSeconds), MTime(25.0, MTime::kFilm));
}

// A key's time taken to milliseconds, made a time again and reduced by the
// clip's source start: exactly 0 at the start, whatever the frame and the
// two units.
TEST_F(Animation, KeyAtTheSourceStartIsZeroMilliseconds) {
    struct Row {
        const char* curveUnit;
        double key;
        const char* clipUnit;
        double start;
        double expected;
    };
    const Row rows[] = {
        {"film", 1, "film", 1, 0},       {"film", 1.1, "film", 1.1, 0},
        {"film", 7.3, "film", 7.3, 0},   {"pal", 13, "pal", 13, 0},
        {"film", 24, "ntsc", 30, 0},     {"ntscf", 1001, "ntscf", 1001, 0},
        {"film", 49, "film", 1, 2000},   {"film", 0, "s", 1, -1000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.curveUnit) + " " + std::to_string(row.key));
        ASSERT_TRUE(loadNodes(
            R"({"type": "transform", "name": "t"},
               {"type": "animCurveTL", "name": "curve", "data": {"timeUnit": ")" +
            std::string(row.curveUnit) + R"(", "keys": [{"time": )" + std::to_string(row.key) +
            R"(, "value": 1}]}},
               {"type": "clip", "name": "clip", "data": {"timeUnit": ")" + row.clipUnit +
            R"(", "sourceStart": )" + std::to_string(row.start) + R"(, "sourceDuration": 10,
                 "members": [{"curve": "curve", "plug": "t.tx"}]}})"));
        MFnAnimCurve curve(nodeNamed("curve"));
        MFnClip clip(nodeNamed("clip"));
        MTime key = curve.time(0);
        key.setUnit(MTime::kMilliseconds);
        MTime relative = MTime(key.value(), MTime::kMilliseconds) - clip.getSourceStart();
        relative.setUnit(MTime::kMilliseconds);
        EXPECT_EQ(relative.value(), row.expected);
    }
}

// Keys in file order with their times in the curve's unit, values in
// internal units (angles in radians) and every tangent name's enumerator.
TEST_F(Animation, KeysAndTangentTypes) {
    const char* names[] = {"global", "fixed", "linear", "flat", "smooth", "step",
                           "slow", "fast", "clamped", "plateau", "stepNext", "auto"};
    std::string keys;
    for (int i = 0; i < 12; ++i) {
        keys += std::string(i == 0 ? "" : ", ") + R"({"time": )" + std::to_string(i + 1) +
                R"(, "value": 90, "inTangent": ")" + names[i] + R"(", "outTangent": ")" +
                names[11 - i] + R"("})";
    }
    ASSERT_TRUE(loadNodes(R"({"type": "animCurveTA", "name": "angles", "data": {"timeUnit": "ntsc", "keys": [)" +
                          keys + R"(]}},
        {"type": "animCurveTU", "name": "defaults", "data": {"keys": [{"time": 5, "value": 0.5}]}})"));
    const MFnAnimCurve::TangentType types[] = {
        MFnAnimCurve::kTangentGlobal,  MFnAnimCurve::kTangentFixed,   MFnAnimCurve::kTangentLinear,
        MFnAnimCurve::kTangentFlat,    MFnAnimCurve::kTangentSmooth,  MFnAnimCurve::kTangentStep,
        MFnAnimCurve::kTangentSlow,    MFnAnimCurve::kTangentFast,    MFnAnimCurve::kTangentClamped,
        MFnAnimCurve::kTangentPlateau, MFnAnimCurve::kTangentStepNext, MFnAnimCurve::kTangentAuto};
    MFnAnimCurve curve(nodeNamed("angles"));
    ASSERT_EQ(curve.numKeys(), 12u);
    for (unsigned int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(curve.time(k).value(), k + 1.0);
        EXPECT_EQ(curve.time(k).unit(), MTime::kNTSCFrame);
        EXPECT_EQ(curve.value(k), 90.0 * (3.14159265358979323846 / 180.0));
        EXPECT_EQ(curve.inTangentType(k), types[k]);
        EXPECT_EQ(curve.outTangentType(k), types[11 - k]);
    }
    // A zero-filled tangent record never reads as linear.
    EXPECT_EQ(MFnAnimCurve::kTangentGlobal, 0);
    EXPECT_NE(MFnAnimCurve::kTangentLinear, 0);

    MFnAnimCurve defaults(nodeNamed("defaults"));
    EXPECT_EQ(defaults.time(0).unit(), MTime::kFilm);
    EXPECT_EQ(defaults.inTangentType(0), MFnAnimCurve::kTangentClamped);
    EXPECT_EQ(defaults.outTangentType(0), MFnAnimCurve::kTangentClamped);
    MStatus status;
    EXPECT_EQ(defaults.value(1, &status), 0.0);
    EXPECT_EQ(status, MS::kInvalidParameter);
    EXPECT_EQ(defaults.outTangentType(1, &status), MFnAnimCurve::kTangentGlobal);
    EXPECT_EQ(status, MS::kInvalidParameter);
}

// evaluate: key values at keys, the first and last value outside them, and
// between them the segment the two facing tangents make.
TEST_F(Animation, EvaluateBetweenAndOutsideKeys) {
    ASSERT_TRUE(loadNodes(R"(
        {"type": "animCurveTU", "name": "linear", "data": {"keys": [
            {"time": 0, "value": 0, "outTangent": "linear"},
            {"time": 10, "value": 10, "inTangent": "linear", "outTangent": "linear"},
            {"time": 20, "value": 4, "inTangent": "linear"}]}},
        {"type": "animCurveTU", "name": "step", "data": {"keys": [
            {"time": 0, "value": 1, "outTangent": "step"}, {"time": 10, "value": 5, "outTangent": "stepNext"},
            {"time": 20, "value": 7}]}},
        {"type": "animCurveTU", "name": "flat", "data": {"keys": [
            {"time": 0, "value": 0, "outTangent": "flat"}, {"time": 10, "value": 10, "inTangent": "flat"}]}},
        {"type": "animCurveTU", "name": "smooth", "data": {"keys": [
            {"time": 0, "value": 0, "outTangent": "smooth"},
            {"time": 10, "value": 10, "inTangent": "smooth", "outTangent": "smooth"},
            {"time": 20, "value": 0, "inTangent": "smooth"}]}},
        {"type": "animCurveTU", "name": "clamped", "data": {"keys": [
            {"time": 0, "value": 0}, {"time": 10, "value": 0}, {"time": 20, "value": 10}]}},
        {"type": "animCurveTU", "name": "plateau", "data": {"keys": [
            {"time": 0, "value": 0, "outTangent": "plateau"},
            {"time": 10, "value": 10, "inTangent": "plateau", "outTangent": "plateau"},
            {"time": 20, "value": 5, "inTangent": "plateau"}]}},
        {"type": "animCurveTU", "name": "mixed", "data": {"keys": [
            {"time": 0, "value": 0, "outTangent": "linear"}, {"time": 10, "value": 10, "inTangent": "flat"}]}},
        {"type": "animCurveTU", "name": "empty"})"));
    struct Row {
        const char* curve;
        double frame;
        double expected;
    };
    const Row rows[] = {
        {"linear", -5, 0},   {"linear", 0, 0},     {"linear", 2.5, 2.5},  {"linear", 10, 10},
        {"linear", 15, 7},   {"linear", 20, 4},    {"linear", 99, 4},     {"step", 9.999, 1},
        {"step", 10, 5},     {"step", 10.5, 7},    {"step", 20, 7},       {"flat", 5, 5},
        {"flat", 2.5, 1.5625},  // Hermite with zero slopes: 10 * (3s^2 - 2s^3) at s = 1/4
        {"smooth", 5, 6.25},    // end slope 1, middle slope 0 (its neighbours are level)
        {"clamped", 15, 3.75},  // level neighbours flatten the middle key; end slope 1
        {"plateau", 5, 5},      // flat at the ends and at the peak
        {"mixed", 5, 6.25},     // out slope 1 (the secant), in slope 0
        {"empty", 3, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.curve) + " at " + std::to_string(row.frame));
        MFnAnimCurve curve(nodeNamed(row.curve));
        double value = -1.0;
        EXPECT_EQ(curve.evaluate(MTime(row.frame, MTime::kFilm), value), MS::kSuccess);
        EXPECT_EQ(value, row.expected);
    }
    // The time is taken into the curve's unit first: 1000 ms is frame 24.
    MFnAnimCurve linear(nodeNamed("linear"));
    double value = 0.0;
    linear.evaluate(MTime(250.0, MTime::kMilliseconds), value);
    EXPECT_EQ(value, 6.0);
    MFnAnimCurve unattached;
    value = -1.0;
    EXPECT_EQ(unattached.evaluate(MTime(1.0), value), MS::kInvalidParameter);
    EXPECT_EQ(value, -1.0);
}

// Clip members come as parallel arrays in member order (replacing what the
// arrays held); a member plug feeds the character, whose element has the
// animated transform's plug as its source.
TEST_F(Animation, ClipMembersAndSourceRange) {
    ASSERT_TRUE(loadNodes(R"(
        {"type": "transform", "name": "pCube1"},
        {"type": "animCurveTL", "name": "tx", "data": {"keys": [{"time": 1, "value": 0}]}},
        {"type": "animCurveTA", "name": "ry", "data": {"keys": [{"time": 1, "value": 0}]}},
        {"type": "clip", "name": "walk", "data": {"timeUnit": "pal", "sourceStart": 5,
            "sourceDuration": 20, "members": [{"curve": "ry", "plug": "pCube1.rotateY"},
                                              {"curve": "tx", "plug": "pCube1.tx"}]}},
        {"type": "clip", "name": "bare"},
        {"type": "character", "name": "hero"})",
                          R"("connections": [["pCube1.tx", "hero.linearValues[0]"],
                                             ["pCube1.ry", "hero.angularValues[0]"]])"));
    MFnClip walk(nodeNamed("walk"));
    MObjectArray curves;
    curves.append(nodeNamed("hero"));
    MPlugArray plugs;
    ASSERT_EQ(walk.getMemberAnimCurves(curves, plugs), MS::kSuccess);
    ASSERT_EQ(curves.length(), 2u);
    ASSERT_EQ(plugs.length(), 2u);
    EXPECT_EQ(MFnDependencyNode(curves[0]).name(), "ry");
    EXPECT_EQ(MFnDependencyNode(curves[1]).name(), "tx");
    EXPECT_EQ(plugs[0].name(), "pCube1.ry");
    EXPECT_EQ(plugs[1].name(), "pCube1.tx");

    MPlugArray fed;
    ASSERT_TRUE(plugs[1].connectedTo(fed, false, true));
    ASSERT_EQ(fed.length(), 1u);
    EXPECT_EQ(fed[0].name(), "hero.lv[0]");
    MPlugArray sources;
    ASSERT_TRUE(fed[0].connectedTo(sources, true, false));
    ASSERT_EQ(sources.length(), 1u);
    EXPECT_TRUE(sources[0].node().hasFn(MFn::kTransform));

    MTime start = walk.getSourceStart();
    MTime duration = walk.getSourceDuration();
    EXPECT_EQ(start.unit(), MTime::kPALFrame);
    EXPECT_EQ(start.value(), 5.0);
    EXPECT_EQ(duration.as(MTime::kMilliseconds), 800.0);

    MFnClip bare(nodeNamed("bare"));
    EXPECT_EQ(bare.getMemberAnimCurves(curves, plugs), MS::kSuccess);
    EXPECT_EQ(curves.length(), 0u);
    EXPECT_EQ(plugs.length(), 0u);
    EXPECT_EQ(bare.getSourceDuration().value(), 0.0);
}

// A character's source clips in its order; the character iterator and
// attaching the character function set can be switched to fail.
TEST_F(Animation, CharacterClipsAndFaults) {
    ASSERT_TRUE(loadNodes(R"(
        {"type": "clip", "name": "run"}, {"type": "clip", "name": "walk"},
        {"type": "character", "name": "hero", "data": {"sourceClips": ["walk", "run"]}},
        {"type": "character", "name": "extra"})",
                          R"("faults": ["MFnCharacter::setObject@extra"])"));
    std::vector<std::string> characters;
    for (MItDependencyNodes it(MFn::kCharacter); !it.isDone(); it.next()) {
        characters.push_back(MFnDependencyNode(it.item()).name().asChar());
    }
    EXPECT_EQ(characters, (std::vector<std::string>{"hero", "extra"}));

    MFnCharacter hero(nodeNamed("hero"));
    ASSERT_EQ(hero.getSourceClipCount(), 2);
    EXPECT_EQ(MFnDependencyNode(hero.getSourceClip(0)).name(), "walk");
    EXPECT_EQ(MFnDependencyNode(hero.getSourceClip(1)).name(), "run");
    MStatus status;
    EXPECT_TRUE(hero.getSourceClip(2, &status).isNull());
    EXPECT_EQ(status, MS::kInvalidParameter);

    MFnCharacter extra(nodeNamed("extra"), &status);
    EXPECT_EQ(status, MS::kInvalidParameter);
    EXPECT_EQ(extra.getSourceClipCount(&status), 0);
    EXPECT_EQ(status, MS::kInvalidParameter);

    k7r_standin::setFault("MItDependencyNodes@kCharacter");
    MItDependencyNodes none(MFn::kCharacter, &status);
    EXPECT_EQ(status, MS::kFailure);
    EXPECT_TRUE(none.isDone());
    MItDependencyNodes clips(MFn::kClip, &status);
    EXPECT_EQ(status, MS::kSuccess);
    EXPECT_FALSE(clips.isDone());
}

} // namespace
