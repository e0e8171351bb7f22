// The document frame around the section texts: their line feeds, the root's
// name, a failing stream. Which flags place which sections is checked end to
// end, by the export frame tests.
#include "exporter/command/Document.h"

#include "support/XmlCheck.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using namespace k7r;

namespace {

const std::string kHead =
    "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n\n"
    "<k7R name=\"level01\" version=\"1.6\""
    " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
    " xsi:noNamespaceSchemaLocation=\"https://k7r.example.org/schema/k7r-1.6.xsd\">\n";

// No shape records: the binary Shapes place stays empty.
ShapeRecordList noRecords;
ShapesFileWriter noShapesFile(locateOutput("C:/out/level01.xml"), noRecords);

// Every buffer holds one element, so the order of the sections shows.
void fillSections(SectionBuffers& sections)
{
    sections[Section::FilesAndMaterials] << "  <Files/>\n  <Materials/>";
    sections[Section::Shapes] << "  <Shapes/>";
    sections[Section::Dynamics] << "  <Dynamics/>";
    sections[Section::Scene] << "  <Scene/>";
    sections[Section::Animation] << "  <Animation/>";
    sections[Section::UserAttributes] << "  <UserAttributes/>";
}

std::string render(const std::string& name)
{
    SectionBuffers sections;
    fillSections(sections);
    std::ostringstream out;
    EXPECT_TRUE(writeDocument(out, name, ExportOptions(), sections, noShapesFile));
    return out.str();
}

// Empty sections still get their line feed.
TEST(DocumentTest, EmptySectionsLeaveTheirLineFeed)
{
    SectionBuffers sections;
    std::ostringstream out;
    ExportOptions options;
    options.shapes = options.particleSystems = options.animation = options.userAttributes = true;
    ASSERT_TRUE(writeDocument(out, "level01", options, sections, noShapesFile));
    EXPECT_EQ(out.str(), kHead + "\n\n\n\n\n\n</k7R>\n");
}

// The scene's name is escaped so that the root tag stays well-formed.
TEST(DocumentTest, RootNameIsEscaped)
{
    const std::string document = render("a&b<\"c\">'d'");
    EXPECT_NE(document.find("<k7R name=\"a&amp;b&lt;&quot;c&quot;&gt;'d'\" version="),
              std::string::npos);
    EXPECT_TRUE(k7r_test::isWellFormedXml(document));
}

// A stream that fails on the way makes the whole document fail.
TEST(DocumentTest, AFailingStreamFailsTheDocument)
{
    SectionBuffers sections;
    fillSections(sections);
    std::ostringstream out;
    out.setstate(std::ios::badbit);
    EXPECT_FALSE(writeDocument(out, "level01", ExportOptions(), sections, noShapesFile));
}

} // namespace
