// SceneExporter::writeDynamic: the Dynamic element of a particle emitter. Its
// name, transform and visibility are the emitter's own; the transform above
// it only gives the node identifier and the masks.
#include "exporter/scene/SceneExporter.h"

#include "exporter/scene/ElementAttributes.h"
#include "exporter/xml/XmlAttribute.h"

#include <maya/MString.h>

namespace k7r {

bool SceneExporter::writeDynamic(MFnTransform& emitter, ExportContext& context,
                                 std::ostream& out)
{
    const std::uint32_t dynamicId =
        getOrAddId(context.dynamicIdMap, emitter.partialPathName().asChar());
    out << '<' << elementTagName(SceneElementKind::Dynamic);
    writeTransformAttributes(emitter, context.nodeMap, out, true, false);
    writeXmlAttribute(out, "dynamicId", dynamicId);
    writeShadowAttributes(emitter, out);
    float clipDistance = 0.0f;
    if (!readClipDistance(emitter, clipDistance))
        return false;
    writeXmlAttribute(out, "clipDistance", clipDistance);
    return true;
}

} // namespace k7r
