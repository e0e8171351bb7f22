#include "exporter/userattributes/UserAttributeExporter.h"

#include "exporter/userattributes/UserAttributeType.h"
#include "exporter/xml/XmlAttribute.h"
#include "files/TextHelpers.h"

#include <maya/MFn.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnTransform.h>
#include <maya/MGlobal.h>
#include <maya/MItDependencyNodes.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>
#include <maya/MString.h>

#include <sstream>
#include <string>

namespace k7r {

UserAttributeExporter::UserAttributeExporter(const ExportContext&)
{
}

bool UserAttributeExporter::writeUserAttributes(const ExportContext& context, std::ostream& out)
{
    const NodeMap& nodeMap = context.nodeMap;
    out << "  <UserAttributes>\n";
    // Joints and the other transform kinds included; only transforms the
    // Scene pass exported are in the node map.
    for (MItDependencyNodes nodes(MFn::kTransform); !nodes.isDone(); nodes.next()) {
        MFnTransform transform(nodes.item());
        const auto found = nodeMap.find(transform.partialPathName().asChar());
        if (found == nodeMap.end())
            continue;
        std::ostringstream lines;
        writeAttributes(transform, lines);
        // Lines that could not be collected for want of memory leave the
        // section incomplete, and the section's stream says so.
        if (lines.fail())
            out.setstate(std::ios::badbit);
        if (lines.tellp() <= 0)
            continue;
        out << "    <UserAttribute";
        writeXmlAttribute(out, "nodeId", found->second.nodeId);
        out << ">\n" << lines.str() << "    </UserAttribute>\n";
    }
    out << "  </UserAttributes>";
    return true;
}

// Only the attributes added to this one node; the count is read again after
// every attribute.
void UserAttributeExporter::writeAttributes(MFnDependencyNode& node, std::ostream& lines) const
{
    for (unsigned i = 0; i < node.attributeCount(); ++i) {
        const MObject attribute = node.attribute(i);
        if (node.attributeClass(attribute) == MFnDependencyNode::kLocalDynamicAttr)
            writeAttribute(node, attribute, lines);
    }
}

void UserAttributeExporter::writeAttribute(MFnDependencyNode& node, const MObject& attribute,
                                           std::ostream& lines) const
{
    const MPlug plug = node.findPlug(attribute);
    const MString name = plug.partialName(false, false, false, false, false, false);
    // The exporter's own settings.
    if (name.substring(0, 3) == "k7R_")
        return;

    UserAttributeType type;
    if (!findUserAttributeType(attribute, name, type)) {
        MGlobal::displayError("Invalid attribute user attribute type, ignoring (" + name + ")");
        return;
    }
    std::string value;
    if (!readUserAttributeValue(plug, type, value)) {
        MGlobal::displayError("Cannot read user attribute value, ignoring (" + name + ")");
        return;
    }
    // The "&cr;" and "&lf;" tokens are dropped before the value is escaped:
    // escaped first, they would no longer be found.
    replaceAll(value, "&cr;", "");
    replaceAll(value, "&lf;", "");
    lines << "      <Attribute";
    writeXmlAttribute(lines, "name", name.asChar());
    writeXmlAttribute(lines, "type", type.word);
    writeXmlAttribute(lines, "value", value);
    lines << "/>\n";
}

} // namespace k7r
