#include <maya/MItGeometry.h>

#include "GeometryQuery.h"
#include "MeshPoints.h"
#include "VertexComponent.h"

using namespace k7r_standin;

MItGeometry::MItGeometry(const MDagPath& path, MStatus* status) { start(path.node(), status); }

MItGeometry::MItGeometry(const MObject& shape, MStatus* status) { start(shape, status); }

MItGeometry::~MItGeometry() = default;

void MItGeometry::start(const MObject& shape, MStatus* status) {
    MStatus result;
    if (const Node* node = iteratedMesh(shape, "MItGeometry", result)) {
        node_ = shape;
        const MeshData* mesh = meshDataOf(node);
        count_ = mesh != nullptr ? static_cast<int>(mesh->points.size()) : 0;
    }
    if (status != nullptr) *status = result;
}

bool MItGeometry::isDone(MStatus* status) const {
    if (status != nullptr) *status = MS::kSuccess;
    return position_ >= count_;
}

MStatus MItGeometry::next() {
    if (isDone()) return MStatus(MS::kFailure);
    ++position_;
    return MStatus();
}

MStatus MItGeometry::reset() {
    position_ = 0;
    return MStatus();
}

int MItGeometry::count(MStatus* status) const {
    if (status != nullptr) *status = node_.isNull() ? MS::kFailure : MS::kSuccess;
    return count_;
}

int MItGeometry::index(MStatus* status) const {
    if (status != nullptr) *status = isDone() ? MS::kFailure : MS::kSuccess;
    return position_;
}

MObject MItGeometry::component(MStatus* status) const {
    const bool done = isDone();
    if (status != nullptr) *status = done ? MS::kFailure : MS::kSuccess;
    if (done) return MObject();
    return MObject(std::make_shared<VertexComponent>(nodeOf(node_), position_));
}
