#include <maya/MFnSkinCluster.h>

MFnSkinCluster::MFnSkinCluster() = default;

MFnSkinCluster::MFnSkinCluster(const MObject& object, MStatus* status) {
    attachFromConstructor(object, status);
}

MFn::Type MFnSkinCluster::type() const { return MFn::kSkinClusterFilter; }
