#include "exporter/dynamics/ParticleSystemAttributes.h"

#include "exporter/common/AttributeHelpers.h"
#include "exporter/xml/XmlAttribute.h"

#include <maya/MFnDependencyNode.h>

namespace k7r {

namespace {

// How a setting is read and what it is written as.
enum class Conversion {
    // A float per second, written per millisecond (single precision).
    PerMillisecond,
    // A float length per second, in the user's unit per millisecond (double).
    LengthPerMillisecond,
    // A float length, in the user's unit (double).
    Length,
    // A float written as read.
    AsRead,
    // A float in seconds, written in milliseconds (single precision).
    Milliseconds,
    // The lifespan mode: the first mode (constant) lives forever.
    InfiniteWhenFirstMode,
    // A particle count; none or a negative one means the default of 100.
    Count,
    // A flag.
    Flag,
};

enum class Source { Emitter, Particle };

struct ParticleAttribute {
    const char* xmlName;
    const char* attribute;
    Source source;
    Conversion conversion;
};

const ParticleAttribute particleAttributes[] = {
    {"rate", "rate", Source::Emitter, Conversion::PerMillisecond},
    {"lifespanInfinite", "lifespanMode", Source::Particle, Conversion::InfiniteWhenFirstMode},
    {"speed", "speed", Source::Emitter, Conversion::LengthPerMillisecond},
    // The random share of the speed stays per second.
    {"speedRandom", "speedRandom", Source::Emitter, Conversion::Length},
    {"tangentSpeed", "tangentSpeed", Source::Emitter, Conversion::AsRead},
    {"normalSpeed", "normalSpeed", Source::Emitter, Conversion::AsRead},
    {"lifespan", "lifespan", Source::Particle, Conversion::Milliseconds},
    {"maxCount", "maxCount", Source::Particle, Conversion::Count},
    {"spriteScaleX", "spriteScaleX", Source::Particle, Conversion::Length},
    {"spriteScaleY", "spriteScaleY", Source::Particle, Conversion::Length},
    {"depthSort", "depthSort", Source::Particle, Conversion::Flag},
};

const int defaultMaxCount = 100;

// A float setting that cannot be read is written as 0 after its conversion.
float readFloat(const MFnDependencyNode& node, const char* attribute)
{
    float value = 0.0f;
    getFloatAttribute(node, attribute, value);
    return value;
}

// Integer and flag settings that cannot be read count as 0 and false.
int readInt(const MFnDependencyNode& node, const char* attribute)
{
    int value = 0;
    getIntAttribute(node, attribute, value);
    return value;
}

void writeAttribute(const ParticleAttribute& row, const MFnDependencyNode& node,
                    double unitScale, std::ostream& out)
{
    switch (row.conversion) {
    case Conversion::PerMillisecond:
        writeXmlAttribute(out, row.xmlName, readFloat(node, row.attribute) / 1000.0f);
        return;
    case Conversion::LengthPerMillisecond:
        writeXmlAttribute(out, row.xmlName,
                          static_cast<double>(readFloat(node, row.attribute)) * unitScale
                              / 1000.0);
        return;
    case Conversion::Length:
        writeXmlAttribute(out, row.xmlName,
                          static_cast<double>(readFloat(node, row.attribute)) * unitScale);
        return;
    case Conversion::AsRead:
        writeXmlAttribute(out, row.xmlName, readFloat(node, row.attribute));
        return;
    case Conversion::Milliseconds:
        writeXmlAttribute(out, row.xmlName, readFloat(node, row.attribute) * 1000.0f);
        return;
    case Conversion::InfiniteWhenFirstMode:
        writeXmlAttribute(out, row.xmlName, readInt(node, row.attribute) == 0);
        return;
    case Conversion::Count: {
        const int count = readInt(node, row.attribute);
        writeXmlAttribute(out, row.xmlName, count > 0 ? count : defaultMaxCount);
        return;
    }
    case Conversion::Flag: {
        bool value = false;
        getBoolAttribute(node, row.attribute, value);
        writeXmlAttribute(out, row.xmlName, value);
        return;
    }
    }
}

} // namespace

void writeParticleSystemAttributes(const MFnDependencyNode& emitter,
                                   const MFnDependencyNode& particle, double unitScale,
                                   std::ostream& out)
{
    for (const ParticleAttribute& row : particleAttributes) {
        const MFnDependencyNode& node = row.source == Source::Emitter ? emitter : particle;
        writeAttribute(row, node, unitScale, out);
    }
}

} // namespace k7r
