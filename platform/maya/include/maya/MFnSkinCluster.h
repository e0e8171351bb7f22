// Host API: the function set of skin clusters.
#pragma once

#include <maya/MFnGeometryFilter.h>

class MFnSkinCluster : public MFnGeometryFilter {
public:
    MFnSkinCluster();
    explicit MFnSkinCluster(const MObject& object, MStatus* status = nullptr);
    MFn::Type type() const override;
};
