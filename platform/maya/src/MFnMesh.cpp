#include <maya/MFnMesh.h>

#include "Handles.h"

using namespace k7r_standin;

MFnMesh::MFnMesh() = default;

MFnMesh::MFnMesh(const MObject& object, MStatus* status) { attachFromConstructor(object, status); }

MFnMesh::MFnMesh(const MDagPath& path, MStatus* status) {
    MStatus result = setObject(path);
    if (status != nullptr) *status = result;
}

MFn::Type MFnMesh::type() const { return MFn::kMesh; }
