#include <maya/MItMeshPolygon.h>

#include "GeometryQuery.h"
#include "MeshPoints.h"
#include "MeshSets.h"

#include <string>

using namespace k7r_standin;

// Every per-polygon call reads the polygon's corner list directly and builds
// a fault qualifier only when a switch names the call: each costs O(1) in
// the size of the mesh.

MItMeshPolygon::MItMeshPolygon(const MObject& polyObject, MStatus* status) { start(polyObject, status); }

MItMeshPolygon::MItMeshPolygon(const MDagPath& polyObject, const MObject& component, MStatus* status) {
    if (!component.isNull()) {
        if (status != nullptr) *status = MS::kInvalidParameter;
        return;
    }
    start(polyObject.node(), status);
}

MItMeshPolygon::~MItMeshPolygon() = default;

void MItMeshPolygon::start(const MObject& mesh, MStatus* status) {
    MStatus result;
    if (const Node* node = iteratedMesh(mesh, "MItMeshPolygon", result)) {
        node_ = mesh;
        mesh_ = std::dynamic_pointer_cast<const MeshData>(node->data);
        reset();
    }
    if (status != nullptr) *status = result;
}

bool MItMeshPolygon::isDone(MStatus* status) const {
    if (status != nullptr) *status = MS::kSuccess;
    return mesh_ == nullptr || polygon_ >= mesh_->faces.size();
}

MStatus MItMeshPolygon::next() {
    if (isDone()) return MStatus(MS::kFailure);
    ++polygon_;
    return MStatus();
}

MStatus MItMeshPolygon::reset() {
    polygon_ = 0;
    const Node* node = nodeOf(node_);
    deformed_ = mesh_ != nullptr && &currentPoints(*node, *mesh_) == &mesh_->deformedPoints;
    return MStatus();
}

unsigned int MItMeshPolygon::count(MStatus* status) const {
    if (status != nullptr) *status = mesh_ != nullptr ? MS::kSuccess : MS::kFailure;
    return mesh_ != nullptr ? static_cast<unsigned int>(mesh_->faces.size()) : 0u;
}

unsigned int MItMeshPolygon::index(MStatus* status) const {
    if (status != nullptr) *status = isDone() ? MS::kFailure : MS::kSuccess;
    return polygon_;
}

unsigned int MItMeshPolygon::polygonVertexCount(MStatus* status) const {
    const bool done = isDone();
    if (status != nullptr) *status = done ? MS::kFailure : MS::kSuccess;
    return done ? 0u : static_cast<unsigned int>(mesh_->faces[polygon_].size());
}

MStatus MItMeshPolygon::getVertices(MIntArray& vertices) {
    if (isDone()) return MStatus(MS::kFailure);
    const std::vector<int>& corners = mesh_->faces[polygon_];
    vertices.setLength(static_cast<unsigned int>(corners.size()));
    for (unsigned int c = 0; c < corners.size(); ++c) vertices[c] = corners[c];
    return MStatus();
}

MStatus MItMeshPolygon::numTriangles(int& triangleCount) const {
    if (isDone()) return MStatus(MS::kFailure);
    if (polygonCallFails("MItMeshPolygon::numTriangles")) return MStatus(MS::kFailure);
    triangleCount = static_cast<int>(mesh_->faces[polygon_].size()) - 2;
    return MStatus();
}

MStatus MItMeshPolygon::getTriangle(int triangle, MPointArray& points, MIntArray& vertexList,
                                    MSpace::Space space) const {
    if (isDone()) return MStatus(MS::kFailure);
    const std::vector<int>& corners = mesh_->faces[polygon_];
    if (triangle < 0 || static_cast<size_t>(triangle) + 2 >= corners.size() || !isObjectSpace(space)) {
        return MStatus(MS::kInvalidParameter);
    }
    if (polygonCallFails("MItMeshPolygon::getTriangle")) return MStatus(MS::kFailure);
    // The fan from the first corner: corners 0, k + 1, k + 2.
    const int fan[3] = {corners[0], corners[triangle + 1], corners[triangle + 2]};
    const std::vector<Point3>& source = deformed_ ? mesh_->deformedPoints : mesh_->points;
    points.setLength(3);
    vertexList.setLength(3);
    for (unsigned int i = 0; i < 3; ++i) {
        vertexList[i] = fan[i];
        points[i] = objectPoint(source[fan[i]]);
    }
    return MStatus();
}

int MItMeshPolygon::normalIndex(int localVertex, MStatus* status) const {
    MStatus result;
    int id = -1;
    if (!cornerInRange(localVertex)) {
        result = MS::kInvalidParameter;
    } else if (mesh_->faceNormals.empty()) {
        result = MS::kFailure;
    } else {
        id = mesh_->faceNormals[polygon_][localVertex];
    }
    if (status != nullptr) *status = result;
    return id;
}

MStatus MItMeshPolygon::getUV(int localVertex, float2& uv, const MString* uvSet) const {
    if (!cornerInRange(localVertex)) return MStatus(MS::kInvalidParameter);
    const MeshData::UvSet* set = findUvSet(*mesh_, uvSet);
    if (set == nullptr) return MStatus(MS::kInvalidParameter);
    const int id = set->faces[polygon_][localVertex];
    if (id < 0 || polygonCallFails("MItMeshPolygon::getUV")) return MStatus(MS::kFailure);
    uv[0] = static_cast<float>(set->uvs[id][0]);
    uv[1] = static_cast<float>(set->uvs[id][1]);
    return MStatus();
}

MStatus MItMeshPolygon::getColorIndex(int localVertex, int& colorIndex, const MString* colorSet) {
    if (!cornerInRange(localVertex)) return MStatus(MS::kInvalidParameter);
    const MeshData::ColorSet* set = findColorSet(*mesh_, colorSet);
    if (set == nullptr) return MStatus(MS::kInvalidParameter);
    if (polygonCallFails("MItMeshPolygon::getColorIndex")) return MStatus(MS::kFailure);
    colorIndex = set->faces[polygon_][localVertex];
    return MStatus();
}

bool MItMeshPolygon::cornerInRange(int localVertex) const {
    return !isDone() && localVertex >= 0 &&
           static_cast<size_t>(localVertex) < mesh_->faces[polygon_].size();
}

// A switch names the mesh ("pCubeShape1") or one polygon ("pCubeShape1[4]").
bool MItMeshPolygon::polygonCallFails(const char* call) const {
    if (!callMayFail(call)) return false;
    const std::string mesh = currentScene().displayName(*nodeOf(node_));
    return callFails(call, mesh) || callFails(call, mesh + "[" + std::to_string(polygon_) + "]");
}
