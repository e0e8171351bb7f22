// SceneExporter::writeCurveShape: the Shape element of a NURBS curve.
#include "exporter/scene/SceneExporter.h"

#include "exporter/scene/ElementAttributes.h"
#include "exporter/xml/XmlAttribute.h"

#include <maya/MFnNurbsCurve.h>
#include <maya/MString.h>

namespace k7r {

void SceneExporter::writeCurveShape(MFnTransform& transform, MFnNurbsCurve& curve,
                                    ExportContext& context, std::ostream& out)
{
    out << '<' << elementTagName(SceneElementKind::CurveShape);
    const std::uint32_t shapeId =
        getOrAddId(context.shapeIdMap, curve.partialPathName().asChar());
    writeTransformAttributes(transform, context.nodeMap, out, true, false);
    writeXmlAttribute(out, "shapeId", shapeId);
    writeNonRenderable(transform, out);
}

} // namespace k7r
