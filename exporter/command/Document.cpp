#include "exporter/command/Document.h"

#include "exporter/xml/XmlText.h"

#include <cstddef>

namespace k7r {

const char* const k7rSchemaLocation = "https://k7r.example.org/schema/k7r-1.6.xsd";

namespace {

void writeRootStartTag(std::ostream& out, const std::string& sceneBaseName)
{
    out << "<k7R name=\"";
    writeXmlAttributeText(out, sceneBaseName);
    out << "\" version=\"1.6\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
           " xsi:noNamespaceSchemaLocation=\""
        << k7rSchemaLocation << "\">\n";
}

// A section's text, then the line feed that separates it from the next.
void writeSection(std::ostream& out, const std::ostringstream& section)
{
    out << section.str() << '\n';
}

} // namespace

bool writeDocument(std::ostream& out, const std::string& sceneBaseName,
                   const ExportOptions& options, const SectionBuffers& sections,
                   ShapesFileWriter& shapesFile)
{
    out << "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n\n";
    writeRootStartTag(out, sceneBaseName);
    for (std::size_t i = 0; i < sectionCount; ++i) {
        const auto section = static_cast<Section>(i);
        if (!isSectionWritten(section, options))
            continue;
        if (section == Section::Shapes && shapesGoToFile(options)) {
            // The Shapes reference and the external shapes file, with their
            // own line feeds; nothing at all without records.
            if (!shapesFile.write(out))
                return false;
            continue;
        }
        writeSection(out, sections[section]);
    }
    out << "</k7R>\n";
    return static_cast<bool>(out);
}

} // namespace k7r
