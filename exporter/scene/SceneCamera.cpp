// SceneExporter::writeCamera: the Camera element. A camera carries no
// visibility; its clip planes are lengths in the user's unit.
#include "exporter/scene/SceneExporter.h"

#include "exporter/common/AttributeHelpers.h"
#include "exporter/xml/XmlAttribute.h"

#include <maya/MFnCamera.h>

namespace k7r {

void SceneExporter::writeCamera(MFnTransform& transform, MFnCamera& camera,
                                ExportContext& context, std::ostream& out)
{
    out << '<' << elementTagName(SceneElementKind::Camera);
    writeTransformAttributes(transform, context.nodeMap, out, false, false);
    writeXmlAttribute(out, "fov", radiansToDegrees(camera.horizontalFieldOfView()));
    writeXmlAttribute(out, "nearClip", camera.nearClippingPlane() * unitScale);
    writeXmlAttribute(out, "farClip", camera.farClippingPlane() * unitScale);
}

} // namespace k7r
