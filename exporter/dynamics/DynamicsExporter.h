// The Dynamics section writer: the sprite particle systems of the scene with
// their emitter settings, emitting mesh, material and fields. It runs after
// the Scene pass, whose Dynamic elements decide which systems are written,
// and before the Shapes and Materials passes, which then export the emitter
// meshes and particle materials it refers to.
#pragma once

#include "exporter/common/ExportContext.h"

#include <ostream>

class MFnParticleSystem;

namespace k7r {

class ParticleSystemLinks;

class DynamicsExporter {
public:
    // Takes the unit scale; no flag changes what this section holds.
    explicit DynamicsExporter(const ExportContext& context);

    // Writes the whole section into `out`. False, writing nothing, when the
    // DAG cannot be walked.
    bool writeDynamics(ExportContext& context, std::ostream& out);

    // One particle system: its element when it is a sprite system whose
    // emitter the Scene section wrote, or the warnings that say why not.
    void writeParticleSystem(MFnParticleSystem& particle, ExportContext& context,
                             std::ostream& out);

private:
    void writeParticleSystemElement(const MFnParticleSystem& particle,
                                    ParticleSystemLinks& links, ExportContext& context,
                                    std::ostream& out) const;
    void writeFieldElements(const ParticleSystemLinks& links, std::ostream& out) const;

    // The context's unit scale: lengths the host gives are multiplied by it.
    double unitScale;
};

} // namespace k7r
