#include "exporter/dynamics/ParticleSystemLinks.h"

#include "exporter/common/AttributeHelpers.h"

#include <maya/MFn.h>

namespace k7r {

namespace {

using Link = ParticleSystemLinks::Link;

// One step of the search: from a node already found, along its connections
// in one direction, to the first node of a type.
struct LinkSearch {
    Link from;
    Link to;
    MFn::Type type;
    // Upstream: the nodes that feed `from`; downstream: the nodes it feeds.
    bool upstream;
    // The exact type, or any type derived from it (any lambert-family shader).
    bool exactType;
    // Runs only when the step before found its node: the emitter, its
    // connector, the mesh, the shading group and the shader form one chain.
    bool needsPrevious;
};

const LinkSearch linkSearches[] = {
    {Link::Particle, Link::Gravity, MFn::kGravityField, false, true, false},
    {Link::Particle, Link::Air, MFn::kAirField, false, true, false},
    {Link::Particle, Link::Emitter, MFn::kEmitter, true, true, false},
    {Link::Emitter, Link::Connector, MFn::kGeoConnector, true, true, true},
    {Link::Connector, Link::Mesh, MFn::kMesh, true, true, true},
    {Link::Particle, Link::ShadingEngine, MFn::kShadingEngine, false, false, true},
    {Link::ShadingEngine, Link::Shader, MFn::kLambert, true, false, true},
};

} // namespace

ParticleSystemLinks::ParticleSystemLinks(MFnParticleSystem& particle) : particle_(particle)
{
    found_[Link::Particle] = true;
    bool previousFound = true;
    for (const LinkSearch& search : linkSearches) {
        if (search.needsPrevious && !previousFound)
            continue;
        found_[search.to] = findConnectedNode(node(search.from), node(search.to), search.type,
                                              search.upstream, !search.upstream,
                                              search.exactType);
        previousFound = found_[search.to];
    }
}

MFnDependencyNode& ParticleSystemLinks::node(Link link)
{
    switch (link) {
    case Link::Gravity:
        return gravity;
    case Link::Air:
        return air;
    case Link::Emitter:
        return emitter;
    case Link::Connector:
        return connector;
    case Link::Mesh:
        return mesh;
    case Link::ShadingEngine:
        return shadingEngine;
    case Link::Shader:
        return shader;
    case Link::Particle:
    case Link::linkCount:
        break;
    }
    return particle_;
}

} // namespace k7r
