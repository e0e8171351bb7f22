// Host API: the function set of polygon meshes. (Geometry queries follow
// with the mesh data.)
#pragma once

#include <maya/MFnDagNode.h>

class MFnMesh : public MFnDagNode {
public:
    MFnMesh();
    explicit MFnMesh(const MObject& object, MStatus* status = nullptr);
    explicit MFnMesh(const MDagPath& path, MStatus* status = nullptr);
    MFn::Type type() const override;
};
