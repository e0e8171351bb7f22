// Host API: the function set of attributes (the attribute objects that
// MFnDependencyNode::attribute and MPlug::attribute give).
#pragma once

#include <maya/MFnBase.h>
#include <maya/MString.h>

class MFnAttribute : public MFnBase {
public:
    MFnAttribute();
    explicit MFnAttribute(const MObject& object, MStatus* status = nullptr);
    MFn::Type type() const override;

    MString name(MStatus* status = nullptr) const;       // the long name
    MString shortName(MStatus* status = nullptr) const;
    bool isArray(MStatus* status = nullptr) const;
    // The compound attribute this one is a child of (null at the top).
    MObject parent(MStatus* status = nullptr) const;
};
