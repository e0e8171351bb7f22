#include <maya/MFnParticleSystem.h>

#include "Handles.h"

using namespace k7r_standin;

namespace {

// The enumerator of each field of the "renderType" attribute, in field order.
const MFnParticleSystem::RenderType kRenderTypes[] = {
    MFnParticleSystem::kMultiPoint, MFnParticleSystem::kMultiStreak, MFnParticleSystem::kNumeric,
    MFnParticleSystem::kPoints,     MFnParticleSystem::kSpheres,     MFnParticleSystem::kSprites,
    MFnParticleSystem::kStreak,     MFnParticleSystem::kBlobby,      MFnParticleSystem::kCloud,
    MFnParticleSystem::kTube,
};

} // namespace

MFnParticleSystem::MFnParticleSystem() = default;

MFnParticleSystem::MFnParticleSystem(const MObject& object, MStatus* status) {
    attachFromConstructor(object, status);
}

MFnParticleSystem::MFnParticleSystem(const MDagPath& path, MStatus* status) {
    MStatus result = setObject(path);
    if (status != nullptr) *status = result;
}

MFn::Type MFnParticleSystem::type() const { return MFn::kParticle; }

MFnParticleSystem::RenderType MFnParticleSystem::renderType(MStatus* status) const {
    const double field = attachedNumber(*this, "renderType", status);
    const size_t count = sizeof(kRenderTypes) / sizeof(kRenderTypes[0]);
    if (field < 0.0 || field >= static_cast<double>(count)) {
        // Only a value written past the fields through a plug gets here.
        if (status != nullptr) *status = MS::kFailure;
        return kPoints;
    }
    return kRenderTypes[static_cast<size_t>(field)];
}
