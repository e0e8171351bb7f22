#include "exporter/shapes/SkinEnvelopeGuard.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MPlug.h>
#include <maya/MStatus.h>
#include <maya/MString.h>

namespace k7r {

SkinEnvelopeGuard::SkinEnvelopeGuard(const MFnDependencyNode* skinCluster)
{
    if (skinCluster == nullptr)
        return;
    MStatus found;
    MPlug envelope = skinCluster->findPlug(MString("en"), &found);
    if (found != MS::kSuccess)
        return;
    // Without the value there is nothing to give back: the envelope stays.
    float value = 0.0f;
    if (envelope.getValue(value) != MS::kSuccess)
        return;
    cluster = skinCluster->object();
    former = value;
    changed = true;
    envelope.setValue(0.0f);
}

SkinEnvelopeGuard::~SkinEnvelopeGuard()
{
    if (!changed)
        return;
    // A destructor must not throw. Should the host run out of memory here as
    // well, the envelope stays at 0 rather than the process ending.
    try {
        MFnDependencyNode node(cluster);
        MStatus found;
        MPlug envelope = node.findPlug(MString("en"), &found);
        if (found == MS::kSuccess)
            envelope.setValue(former);
    } catch (...) {
    }
}

} // namespace k7r
