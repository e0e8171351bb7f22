// Host API: the function set of skin clusters: their influences and the
// weights of each vertex of the shapes they deform.
#pragma once

#include <maya/MDagPath.h>
#include <maya/MDagPathArray.h>
#include <maya/MDoubleArray.h>
#include <maya/MFnGeometryFilter.h>

#include <cstddef>

class MFnSkinCluster : public MFnGeometryFilter {
public:
    MFnSkinCluster();
    explicit MFnSkinCluster(const MObject& object, MStatus* status = nullptr);
    MFn::Type type() const override;

    // The influence objects in influence order (ascending logical index of
    // the matrix elements); returns their number.
    unsigned int influenceObjects(MDagPathArray& paths, MStatus* status = nullptr) const;

    // The weights of one vertex component of the shape at `path` (an output
    // shape of this cluster), one per influence, and the influence count.
    MStatus getWeights(const MDagPath& path, const MObject& components, MDoubleArray& weights,
                       unsigned int& influenceCount) const;

private:
    // Stand-in only: the shape and influence count the last getWeights call
    // checked, so that the calls for one vertex after another do not search
    // the scene again. Checked afresh when the shape, the cluster or the
    // number of connections in the scene changes.
    mutable const void* checkedCluster_ = nullptr;
    mutable const void* checkedShape_ = nullptr;
    mutable std::size_t checkedConnections_ = 0;
    mutable unsigned int checkedInfluences_ = 0;
};
