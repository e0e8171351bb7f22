#include <maya/MFnMesh.h>

#include "DataBlocks.h"
#include "Faults.h"
#include "Handles.h"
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
    Node* node = attachedNode(functionSet, status);
    return node != nullptr ? dynamic_cast<const MeshData*>(node->data.get()) : nullptr;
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

MStatus MFnMesh::getConnectedShaders(unsigned int instanceNumber, MObjectArray& shaders,
                                     MIntArray& indices) const {
    shaders.clear();
    indices.clear();
    MStatus status;
    Node* node = attachedNode(*this, &status);
    if (node == nullptr) return status;
    if (instanceNumber >= currentScene().allPaths(*node).size()) return MStatus(MS::kInvalidParameter);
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
