// A skinned mesh is read with its skin cluster's envelope at 0, and the
// user's envelope is back afterwards: after an export, after a read that
// fails (which leaves the envelope alone), and after an exception in the
// middle of the extraction.
#include "exporter/command/K7RExporter.h"

#include "support/DocumentText.h"
#include "support/FailingAllocations.h"
#include "support/GridMesh.h"
#include "support/HostMessages.h"
#include "support/StandInScene.h"
#include "support/TempDir.h"
#include "support/XmlCheck.h"

#include <k7r_standin/StandIn.h>
#include <maya/MArgList.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MPlug.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace k7r;

namespace {

// A skinned grid whose deformed points lie 7 cm above its rest points, with
// the envelope at 0.75.
class SkinEnvelope : public ::testing::Test {
protected:
    void SetUp() override
    {
        k7r_standin::newScene();
        k7r_standin::MeshSpec mesh = k7r_test::gridMesh("sheet", side);
        mesh.influences = 2;
        for (size_t v = 0; v < mesh.points.size(); ++v) {
            mesh.weights.insert(mesh.weights.end(), {0.25, 0.75});
            mesh.deformedPoints.push_back({mesh.points[v][0], mesh.points[v][1], 7.0});
        }
        mesh.envelope = 0.75;
        std::string error;
        ASSERT_TRUE(k7r_standin::addMesh(mesh, error)) << error;
        k7r_standin::clearMessages();
    }
    void TearDown() override { k7r_standin::newScene(); }

    static float envelope()
    {
        float value = -1.0f;
        MFnDependencyNode skin(k7r_test::nodeNamed("sheet_skin"));
        skin.findPlug("en").getValue(value);
        return value;
    }

    MStatus exportSheet()
    {
        K7RExporter command;
        return command.doIt(
            k7r_standin::makeArgList({"-shap", "-sw", "-f", dir.windowsPath() + "/sheet.xml"}));
    }

    std::string shapes() const
    {
        const std::string document = k7r_test::readFileText(dir.file("sheet.xml"));
        EXPECT_TRUE(k7r_test::isWellFormedXml(document));
        return k7r_test::sectionText(document, "Shapes");
    }

    int side = 4;
    k7r_test::TempDir dir;
};

TEST_F(SkinEnvelope, ReadAtRestAndRestoredAfterTheExport)
{
    ASSERT_EQ(exportSheet(), MS::kSuccess);
    EXPECT_EQ(envelope(), 0.75f);
    const std::string section = shapes();
    EXPECT_NE(section.find("<v p=\"0 0 0\" bw=\"0.75 0.25 0 0\" bi=\"1 0 0 0\"/>"),
              std::string::npos)
        << section;
    EXPECT_EQ(section.find(" 7\""), std::string::npos) << section;
}

// An envelope that cannot be found or read is not touched: the mesh is read
// as it stands, deformed.
TEST_F(SkinEnvelope, UnreadableEnvelopeLeavesTheSceneAlone)
{
    for (const char* fault : {"MPlug::getValue@sheet_skin.en", "MFnDependencyNode::findPlug@sheet_skin.en"}) {
        SCOPED_TRACE(fault);
        k7r_standin::clearFaults();
        k7r_standin::setFault(fault);
        ASSERT_EQ(exportSheet(), MS::kSuccess);
        EXPECT_TRUE(k7r_standin::unfiredFaults().empty());
        k7r_standin::clearFaults();
        EXPECT_EQ(envelope(), 0.75f);
        const std::string section = shapes();
        EXPECT_NE(section.find("<v p=\"0 0 7\""), std::string::npos) << section;
    }
}

// The extraction runs out of memory after the envelope was set to 0: the
// export fails, and the unwinding gives the envelope back.
TEST_F(SkinEnvelope, RestoredWhenAnExceptionEndsTheExtraction)
{
    side = 160;
    SetUp();
    MStatus status;
    {
        k7r_test::AllocationFaultScope scope;
        // The welding's lists of the corners (three per triangle) are the
        // first blocks of this size; everything before the extraction is
        // smaller.
        k7r_test::failAllocationsFrom = 1 << 20;
        status = exportSheet();
    }
    EXPECT_EQ(status, MS::kFailure);
    EXPECT_EQ(k7r_test::messageTexts().back(),
              "k7rExport: Not enough memory: the export was abandoned.");
    EXPECT_EQ(envelope(), 0.75f);
    EXPECT_FALSE(k7r_test::fileExists(dir.file("sheet.xml")));
}

} // namespace
