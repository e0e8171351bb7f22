// The nodes a particle system is wired to: its gravity and air fields, the
// emitter that feeds it, the geometry connector and mesh the emitter emits
// from, and its shading group with the shader behind it.
#pragma once

#include <maya/MFnAirField.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnGravityField.h>
#include <maya/MFnMesh.h>
#include <maya/MFnParticleSystem.h>
#include <maya/MFnTransform.h>

#include <array>
#include <cstddef>

namespace k7r {

class ParticleSystemLinks {
public:
    // The nodes in the order they are searched; Particle is where it starts.
    enum Link : std::size_t {
        Particle,
        Gravity,
        Air,
        Emitter,
        Connector,
        Mesh,
        ShadingEngine,
        Shader,
        linkCount
    };

    // Follows the particle shape's connections to every node it can reach.
    explicit ParticleSystemLinks(MFnParticleSystem& particle);

    ParticleSystemLinks(const ParticleSystemLinks&) = delete;
    ParticleSystemLinks& operator=(const ParticleSystemLinks&) = delete;

    bool found(Link link) const { return found_[link]; }

    // Attached only where found() is true.
    MFnGravityField gravity;
    MFnAirField air;
    MFnTransform emitter;
    MFnDependencyNode connector;
    MFnMesh mesh;
    MFnDependencyNode shadingEngine;
    MFnDependencyNode shader;

private:
    MFnDependencyNode& node(Link link);

    MFnParticleSystem& particle_;
    std::array<bool, linkCount> found_{};
};

} // namespace k7r
