// Host API: the function set of deformers: which shapes they feed.
#pragma once

#include <maya/MDagPath.h>
#include <maya/MFnDependencyNode.h>

class MFnGeometryFilter : public MFnDependencyNode {
public:
    MFnGeometryFilter();
    explicit MFnGeometryFilter(const MObject& object, MStatus* status = nullptr);
    MFn::Type type() const override;

    // The index k whose outputGeometry[k] feeds `shape`; fails when the
    // shape is not an output of this deformer.
    unsigned int indexForOutputShape(const MObject& shape, MStatus* status = nullptr) const;
    // The shape outputGeometry[index] feeds, and its (first) path.
    MObject outputShapeAtIndex(unsigned int index, MStatus* status = nullptr) const;
    MStatus getPathAtIndex(unsigned int index, MDagPath& path) const;
};
