#include "exporter/scene/ElementAttributes.h"

#include "exporter/common/AttributeHelpers.h"
#include "exporter/xml/XmlAttribute.h"

#include <maya/MFnDependencyNode.h>

namespace k7r {

void writeShadowAttributes(const MFnDependencyNode& node, std::ostream& out)
{
    static const char* const names[] = {"castsShadows", "receiveShadows"};
    for (const char* name : names) {
        bool value = false;
        getBoolAttribute(node, name, value);
        writeXmlAttribute(out, name, value);
    }
}

void writeNonRenderable(const MFnDependencyNode& transform, std::ostream& out)
{
    bool nonRenderable = false;
    getBoolAttribute(transform, "k7R_nonRenderable", nonRenderable);
    if (nonRenderable)
        writeXmlAttribute(out, "nonRenderable", true);
}

bool readClipDistance(const MFnDependencyNode& node, float& clipDistance)
{
    clipDistance = 0.0f;
    return getFloatAttribute(node, "k7R_clipDistance", clipDistance) && !(clipDistance == 0.0f);
}

} // namespace k7r
