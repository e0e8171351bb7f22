// Host API: the function set of dynamic fields (gravity, air, ...).
#pragma once

#include <maya/MFnDagNode.h>

class MFnField : public MFnDagNode {
public:
    MFnField();
    explicit MFnField(const MObject& object, MStatus* status = nullptr);
    explicit MFnField(const MDagPath& path, MStatus* status = nullptr);
    MFn::Type type() const override;

    double magnitude(MStatus* status = nullptr) const;
};
