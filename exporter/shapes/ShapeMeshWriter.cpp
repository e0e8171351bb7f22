// ShapeExporter::writeMesh: one polygon mesh as an optimised indexed triangle
// set with its bounding sphere.
#include "exporter/shapes/ShapeExporter.h"

#include "exporter/common/AttributeHelpers.h"
#include "exporter/shapes/SkinEnvelopeGuard.h"
#include "exporter/xml/XmlText.h"
#include "geometry/BoundingSphere.h"
#include "geometry/IndexedTriangleSet.h"

#include <maya/MFnMesh.h>
#include <maya/MFnSkinCluster.h>
#include <maya/MGlobal.h>
#include <maya/MString.h>

namespace k7r {

MStatus ShapeExporter::writeMesh(ExportContext& context, MFnMesh& mesh, std::ostream& out)
{
    // A deformed mesh's hidden input shape is never written.
    if (mesh.isIntermediateObject())
        return MS::kSuccess;
    const std::string name = mesh.partialPathName().asChar();
    const auto found = context.shapeIdMap.find(name);
    if (found == context.shapeIdMap.end())
        return MS::kSuccess;
    if (verbose)
        MGlobal::displayInfo("IndexedTriangleSet: " + mesh.name());

    // With the envelope at 0 the skin cluster leaves the mesh undeformed
    // while it is read; the guard outlives the set, so the envelope comes
    // back after the mesh has been written, or when an exception unwinds.
    MFnSkinCluster skinCluster;
    const bool skinned = skinWeights && findSkinCluster(mesh, skinCluster);
    const SkinEnvelopeGuard envelope(skinned ? &skinCluster : nullptr);

    const std::unique_ptr<IndexedTriangleSet> set = extractTriangleSet(mesh, skinCluster, skinned);
    set->optimize();
    float center[3];
    float radius;
    {
        const std::unique_ptr<BoundingSphere> sphere(set->computeBoundingSphere());
        center[0] = sphere->center.x;
        center[1] = sphere->center.y;
        center[2] = sphere->center.z;
        radius = sphere->radius;
    }
    if (binaryfiles) {
        // A record too large for the file fails the pass (and the export).
        if (!handOverRecord(context,
                            {name, found->second, set.get(), center, radius, nullptr, 0, false}))
            return MS::kFailure;
    } else {
        // Host names may hold markup characters; the element gets them escaped.
        set->writeXml(escapeXmlAttribute(name).c_str(), found->second, center, radius, out);
    }
    return MS::kSuccess;
}

} // namespace k7r
