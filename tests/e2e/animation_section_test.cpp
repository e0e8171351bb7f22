// The Animation section of exported documents, byte for byte, for the scenes
// in tests/scenes/ (animation_*.json with their expected sections), its
// warnings, and the export that fails when the characters cannot be listed.
#include "support/SceneExport.h"
#include "support/TempDir.h"
#include "support/XmlCheck.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using k7r_test::exportTestScene;

// animation_clips.json: a character with an empty clip before its clip
// "walk", and a character without clips. In "walk": keys at different times
// on box's translation channels (the others evaluated there), scale and
// visibility; halfRot with only two rotation channels (no rotation written);
// the joint elbow with a rotate axis and a joint orientation; blinker
// animated on a channel outside the ten; outside, keyed once with a rotate
// axis and left out of the selection; a member wired the wrong way, one that
// reaches no transform, and a second curve on box.translateX.
const k7r_test::SectionRun animationRuns[] = {
    // outside is not exported: node identifier 0, no orientation folded in.
    {"SelectedTransformsAndOneOutside", "animation_clips.json", "-an -sel",
     "animation_clips.selected.expected.xml"},
    {"EveryTransformExported", "animation_clips.json", "-an",
     "animation_clips.all.expected.xml"},
};

class AnimationSection : public ::testing::TestWithParam<k7r_test::SectionRun> {};

TEST_P(AnimationSection, MatchesExpectedText)
{
    k7r_test::expectSectionMatches(GetParam(), "Animation");
}

INSTANTIATE_TEST_SUITE_P(Scenes, AnimationSection, ::testing::ValuesIn(animationRuns),
                         k7r_test::RunName());

// Members that lead to no transform are reported once each, in member order,
// and skipped; the export goes on.
TEST(AnimationWarnings, UnresolvedMembersAreReportedAndSkipped)
{
    const k7r_test::SceneExport exported = exportTestScene("animation_clips.json", "-an -sel");
    ASSERT_EQ(exported.result.exitCode, 0) << exported.result.err;
    EXPECT_EQ(exported.result.err,
              "Warning: The animation curve wrong.tx in clip walk does not seem to be "
              "connected\n"
              "Warning: Failed to find the animated object for the animation curve stray.o "
              "in clip walk\n");
}

// When the characters cannot be listed the export fails with one error that
// says so and writes no document.
TEST(AnimationFailure, CharacterIteratorFailureFailsTheExport)
{
    const k7r_test::SceneExport exported = exportTestScene("animation_fault.json", "-an");
    EXPECT_EQ(exported.result.exitCode, 1) << exported.result.err;
    EXPECT_NE(exported.result.err.find("Error: Cannot export "), std::string::npos);
    EXPECT_NE(exported.result.err.find("/out.xml: the Animation section cannot list the characters\n"),
              std::string::npos)
        << exported.result.err;
    EXPECT_EQ(exported.document, "");
    EXPECT_EQ(exported.result.out.find("done."), std::string::npos) << exported.result.out;
}

} // namespace
