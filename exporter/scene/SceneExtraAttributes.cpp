// SceneExporter::writeExtraAttributes: the table-driven writer of the k7R_
// extra attributes.
#include "exporter/scene/SceneExporter.h"

#include "exporter/xml/XmlAttribute.h"

#include "exporter/common/AttributeHelpers.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MString.h>

#include <cmath>

namespace k7r {

namespace {

// Bools are written only in the direction that departs from the default.
void writeBoolRow(const MFnDependencyNode& node, const ExtraAttributeSpec& row,
                  std::ostream& out)
{
    bool value = row.boolDefault;
    getBoolAttribute(node, row.mayaAttribute, value);
    if (value != row.boolDefault)
        writeXmlAttribute(out, row.xmlAttribute, value);
}

// Floats within 0.0001 of the default (in single precision) count as the
// default, so values that went through a user interface do not show up as
// changes. A NaN never compares greater and writes nothing.
void writeFloatRow(const MFnDependencyNode& node, const ExtraAttributeSpec& row,
                   std::ostream& out)
{
    float value = row.floatDefault;
    getFloatAttribute(node, row.mayaAttribute, value);
    const float difference = value - row.floatDefault;
    if (std::fabs(difference) > 0.0001f)
        writeXmlAttribute(out, row.xmlAttribute, value);
}

void writeIntRow(const MFnDependencyNode& node, const ExtraAttributeSpec& row,
                 std::ostream& out)
{
    int value = row.intDefault;
    getIntAttribute(node, row.mayaAttribute, value);
    if (value != row.intDefault)
        writeXmlAttribute(out, row.xmlAttribute, value);
}

void writeStringRow(const MFnDependencyNode& node, const ExtraAttributeSpec& row,
                    std::ostream& out)
{
    MString value(row.stringDefault);
    getStringAttribute(node, row.mayaAttribute, value);
    if (value != MString(row.stringDefault))
        writeXmlAttribute(out, row.xmlAttribute, value.asChar());
}

} // namespace

void SceneExporter::writeExtraAttributes(const MFnDependencyNode& node,
                                         const ExtraAttributeSpec* table, std::uint32_t count,
                                         std::ostream& out) const
{
    for (std::uint32_t i = 0; i < count; ++i) {
        const ExtraAttributeSpec& row = table[i];
        if (!attributeExists(node, row.mayaAttribute))
            continue;
        switch (row.type) {
        case ExtraAttributeType::Bool:
            writeBoolRow(node, row, out);
            break;
        case ExtraAttributeType::Float:
            writeFloatRow(node, row, out);
            break;
        case ExtraAttributeType::Int:
            writeIntRow(node, row, out);
            break;
        case ExtraAttributeType::String:
            writeStringRow(node, row, out);
            break;
        }
    }
}

} // namespace k7r
