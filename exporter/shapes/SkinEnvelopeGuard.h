// Holds a skin cluster's envelope at 0 while its mesh is read, so that the
// mesh is read undeformed, and gives the user's value back afterwards.
#pragma once

#include <maya/MObject.h>

class MFnDependencyNode;

namespace k7r {

class SkinEnvelopeGuard {
public:
    // Sets the envelope ("en") of `skinCluster` to 0 when its plug is found
    // and its value read; otherwise the scene is left as it stands. A null
    // cluster changes nothing.
    explicit SkinEnvelopeGuard(const MFnDependencyNode* skinCluster);
    // Restores the envelope it changed, also when an exception unwinds.
    ~SkinEnvelopeGuard();

    SkinEnvelopeGuard(const SkinEnvelopeGuard&) = delete;
    SkinEnvelopeGuard& operator=(const SkinEnvelopeGuard&) = delete;

private:
    MObject cluster;
    bool changed = false;
    float former = 0.0f;
};

} // namespace k7r
