// What the mesh and curve queries share: geometry is kept in object space
// only, points convert one way, and every array query makes the same checks
// before it answers. Internal to the stand-in.
#pragma once

#include "DataBlocks.h"
#include "Faults.h"
#include "Handles.h"

#include <maya/MPoint.h>
#include <maya/MSpace.h>

namespace k7r_standin {

// Object space, or the shape's own transform space, which for a shape is the
// same. World space needs a path and is not answered.
inline bool isObjectSpace(MSpace::Space space) {
    return space == MSpace::kObject || space == MSpace::kTransform;
}

inline MPoint objectPoint(const Point3& point) { return MPoint(point[0], point[1], point[2]); }

// The node an array query answers for: attached (else the array is emptied
// and the status is kInvalidParameter), a space it answers (else
// kInvalidParameter) and no fault switch on `call` (else kFailure). On a
// failure the result is nullptr and, unless unattached, the array is left
// as it was.
template <typename Array>
const Node* geometryQueryNode(const MFnBase& functionSet, const char* call, MSpace::Space space,
                              Array& out, MStatus& status) {
    const Node* node = attachedNode(functionSet, &status);
    if (node == nullptr) {
        out.clear();
    } else if (!isObjectSpace(space)) {
        status = MS::kInvalidParameter;
    } else if (callFailsOn(call, *node)) {
        status = MS::kFailure;
    } else {
        return node;
    }
    return nullptr;
}

// The mesh an iterator is made over: nullptr with kInvalidParameter when
// the object is not a mesh, with kFailure when a switch fails the
// iterator's construction (`call`).
inline const Node* iteratedMesh(const MObject& object, const char* call, MStatus& status) {
    const Node* node = nodeOf(object);
    status = MStatus();
    if (node == nullptr || node->apiType() != MFn::kMesh) {
        status = MS::kInvalidParameter;
    } else if (callFailsOn(call, *node)) {
        status = MS::kFailure;
    } else {
        return node;
    }
    return nullptr;
}

} // namespace k7r_standin
