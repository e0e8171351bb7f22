#include "exporter/command/Document.h"

#include "support/XmlCheck.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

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

std::string render(const ExportOptions& options, const std::string& name = "level01")
{
    SectionBuffers sections;
    fillSections(sections);
    std::ostringstream out;
    EXPECT_TRUE(writeDocument(out, name, options, sections, noShapesFile));
    return out.str();
}

ExportOptions with(bool ExportOptions::*a = nullptr, bool ExportOptions::*b = nullptr,
                   bool ExportOptions::*c = nullptr)
{
    ExportOptions options;
    for (auto flag : {a, b, c})
        if (flag)
            options.*flag = true;
    return options;
}

TEST(DocumentTest, SectionsStandInDocumentOrder)
{
    const struct {
        const char* what;
        ExportOptions options;
        std::string body;
    } cases[] = {
        {"no flags", with(), "  <Files/>\n  <Materials/>\n  <Scene/>\n"},
        {"shapes", with(&ExportOptions::shapes),
         "  <Files/>\n  <Materials/>\n  <Shapes/>\n  <Scene/>\n"},
        // The external shapes file takes the Shapes section's place; without
        // records nothing at all is written there.
        {"shapes, binary", with(&ExportOptions::shapes, &ExportOptions::binaryFiles),
         "  <Files/>\n  <Materials/>\n  <Scene/>\n"},
        {"binary without shapes", with(&ExportOptions::binaryFiles),
         "  <Files/>\n  <Materials/>\n  <Scene/>\n"},
        {"shapes, particles", with(&ExportOptions::shapes, &ExportOptions::particleSystems),
         "  <Files/>\n  <Materials/>\n  <Shapes/>\n  <Dynamics/>\n  <Scene/>\n"},
        {"animation, user attributes",
         with(&ExportOptions::animation, &ExportOptions::userAttributes),
         "  <Files/>\n  <Materials/>\n  <Scene/>\n  <Animation/>\n  <UserAttributes/>\n"},
        {"user attributes only", with(&ExportOptions::userAttributes),
         "  <Files/>\n  <Materials/>\n  <Scene/>\n  <UserAttributes/>\n"},
    };
    for (const auto& c : cases) {
        const std::string document = render(c.options);
        EXPECT_EQ(document, kHead + c.body + "</k7R>\n") << c.what;
        EXPECT_TRUE(k7r_test::isWellFormedXml(document)) << c.what;
    }
}

// Flags that only steer writers do not change the frame.
TEST(DocumentTest, WriterOnlyFlagsLeaveTheFrameAlone)
{
    const std::string plain = render(ExportOptions());
    for (auto flag : {&ExportOptions::verbose, &ExportOptions::floatEpsilon,
                      &ExportOptions::normals, &ExportOptions::lights,
                      &ExportOptions::selection, &ExportOptions::relativePaths})
        EXPECT_EQ(render(with(flag)), plain);
}

// Empty sections still get their line feed.
TEST(DocumentTest, EmptySectionsLeaveTheirLineFeed)
{
    SectionBuffers sections;
    std::ostringstream out;
    ExportOptions options = with(&ExportOptions::shapes, &ExportOptions::particleSystems,
                                 &ExportOptions::animation);
    options.userAttributes = true;
    ASSERT_TRUE(writeDocument(out, "level01", options, sections, noShapesFile));
    EXPECT_EQ(out.str(), kHead + "\n\n\n\n\n\n</k7R>\n");
}

// The scene's name is escaped so that the root tag stays well-formed.
TEST(DocumentTest, RootNameIsEscaped)
{
    const std::string document = render(ExportOptions(), "a&b<\"c\">'d'");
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
