// Host API: the function set of particle shapes.
#pragma once

#include <maya/MFnDagNode.h>

class MFnParticleSystem : public MFnDagNode {
public:
    // How the particles are drawn and rendered. Numeric values are the
    // stand-in's own; code uses the names only.
    enum RenderType {
        kCloud,
        kTube,
        kBlobby,
        kMultiPoint,
        kMultiStreak,
        kNumeric,
        kPoints,
        kSpheres,
        kSprites,
        kStreak
    };

    MFnParticleSystem();
    explicit MFnParticleSystem(const MObject& object, MStatus* status = nullptr);
    explicit MFnParticleSystem(const MDagPath& path, MStatus* status = nullptr);
    MFn::Type type() const override;

    // From the "renderType" attribute (see README.md, "Dynamics").
    RenderType renderType(MStatus* status = nullptr) const;
};
