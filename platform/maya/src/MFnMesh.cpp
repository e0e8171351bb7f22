#include <maya/MFnMesh.h>

#include "DataBlocks.h"
#include "Faults.h"
#include "GeometryQuery.h"
#include "Handles.h"
#include "MeshPoints.h"
#include "MeshSets.h"
#include "Scene.h"

using namespace k7r_standin;

MFnMesh::MFnMesh() = default;

MFnMesh::MFnMesh(const MObject& object, MStatus* status) { attachFromConstructor(object, status); }

MFnMesh::MFnMesh(const MDagPath& path, MStatus* status) {
    MStatus result = setObject(path);
    if (status != nullptr) *status = result;
}

MFn::Type MFnMesh::type() const { return MFn::kMesh; }

namespace {

// A mesh without a data block has no vertices and no polygons.
const MeshData* meshOf(const MFnBase& functionSet, MStatus* status) {
    return meshDataOf(attachedNode(functionSet, status));
}

} // namespace

int MFnMesh::numVertices(MStatus* status) const {
    const MeshData* mesh = meshOf(*this, status);
    return mesh != nullptr ? static_cast<int>(mesh->points.size()) : 0;
}

int MFnMesh::numPolygons(MStatus* status) const {
    const MeshData* mesh = meshOf(*this, status);
    return mesh != nullptr ? static_cast<int>(mesh->faces.size()) : 0;
}

MStatus MFnMesh::getPoints(MPointArray& points, MSpace::Space space) const {
    MStatus status;
    const Node* node = geometryQueryNode(*this, "MFnMesh::getPoints", space, points, status);
    if (node == nullptr) return status;
    const MeshData* mesh = meshDataOf(node);
    if (mesh == nullptr) return points.clear();
    const std::vector<Point3>& source = currentPoints(*node, *mesh);
    points.setLength(static_cast<unsigned int>(source.size()));
    for (unsigned int i = 0; i < source.size(); ++i) points[i] = objectPoint(source[i]);
    return status;
}

MStatus MFnMesh::getNormals(MFloatVectorArray& normals, MSpace::Space space) const {
    MStatus status;
    const Node* node = geometryQueryNode(*this, "MFnMesh::getNormals", space, normals, status);
    if (node == nullptr) return status;
    const MeshData* mesh = meshDataOf(node);
    normals.setLength(mesh != nullptr ? static_cast<unsigned int>(mesh->normals.size()) : 0u);
    for (unsigned int i = 0; i < normals.length(); ++i) {
        normals[i] = MFloatVector(MVector(mesh->normals[i].data()));
    }
    return status;
}

int MFnMesh::numUVSets(MStatus* status) const {
    const MeshData* mesh = meshOf(*this, status);
    return mesh != nullptr ? static_cast<int>(mesh->uvSets.size()) : 0;
}

MStatus MFnMesh::getUVSetNames(MStringArray& names) const {
    MStatus status;
    const Node* node = geometryQueryNode(*this, "MFnMesh::getUVSetNames", MSpace::kObject, names, status);
    if (node == nullptr) return status;
    names.clear();
    if (const MeshData* mesh = meshDataOf(node)) {
        for (const MeshData::UvSet& set : mesh->uvSets) names.append(MString(set.name.data(), int(set.name.size())));
    }
    return status;
}

int MFnMesh::numColors(MStatus* status) const {
    const MeshData* mesh = meshOf(*this, status);
    const MeshData::ColorSet* set = mesh != nullptr ? findColorSet(*mesh, nullptr) : nullptr;
    return set != nullptr ? static_cast<int>(set->colors.size()) : 0;
}

int MFnMesh::numColors(const MString& colorSet, MStatus* status) const {
    MStatus found;
    const MeshData* mesh = meshOf(*this, &found);
    const MeshData::ColorSet* set = mesh != nullptr ? findColorSet(*mesh, &colorSet) : nullptr;
    if (found && set == nullptr) found = MS::kInvalidParameter;
    if (status != nullptr) *status = found;
    return set != nullptr ? static_cast<int>(set->colors.size()) : 0;
}

MStatus MFnMesh::getColors(MColorArray& colors, const MString* colorSet, const MColor* /*defaultColor*/) const {
    MStatus status;
    const Node* node = geometryQueryNode(*this, "MFnMesh::getColors", MSpace::kObject, colors, status);
    if (node == nullptr) return status;
    const MeshData* mesh = meshDataOf(node);
    const MeshData::ColorSet* set = mesh != nullptr ? findColorSet(*mesh, colorSet) : nullptr;
    if (set == nullptr && colorSet != nullptr) return MStatus(MS::kInvalidParameter);
    colors.clear();
    if (set == nullptr) return status;
    colors.setLength(static_cast<unsigned int>(set->colors.size()));
    for (unsigned int i = 0; i < colors.length(); ++i) {
        const std::array<double, 4>& c = set->colors[i];
        colors[i] = MColor(float(c[0]), float(c[1]), float(c[2]), float(c[3]));
    }
    return status;
}

MStatus MFnMesh::getConnectedShaders(unsigned int instanceNumber, MObjectArray& shaders,
                                     MIntArray& indices) const {
    shaders.clear();
    indices.clear();
    MStatus status;
    Node* node = attachedNode(*this, &status);
    if (node == nullptr) return status;
    if (instanceNumber >= currentScene().pathTree()->pathCount(*node)) return MStatus(MS::kInvalidParameter);
    const MeshData* mesh = dynamic_cast<const MeshData*>(node->data.get());
    if (mesh == nullptr) return status;
    for (int group : mesh->faceShadingGroups) indices.append(group);
    // The switched fault fails after the per-polygon indices: they then point
    // past an empty shading-group array.
    if (callFails("MFnMesh::getConnectedShaders", currentScene().displayName(*node))) {
        return MStatus(MS::kFailure);
    }
    for (const Node* group : mesh->shadingGroups) shaders.append(handleOf(group));
    return status;
}
