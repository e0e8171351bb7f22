// AnimationExporter::collectKeys and evaluateMissing: the keys of a
// transform's channel curves, merged per key time, and the values of the
// channels without a key at that time.
#include "exporter/animation/AnimationExporter.h"

#include <maya/MFnAnimCurve.h>
#include <maya/MObjectArray.h>
#include <maya/MTime.h>

namespace k7r {

void AnimationExporter::collectKeys(std::size_t channel, std::int32_t curveIndex,
                                    const MObjectArray& curves, KeyframeMap& keyframes,
                                    ChannelCurveIndex& channelCurveIndex)
{
    if (curveIndex == -1)
        return;
    channelCurveIndex[channel] = curveIndex;
    MFnAnimCurve curve(curves[static_cast<unsigned>(curveIndex)]);
    const unsigned keyCount = curve.numKeys();
    for (unsigned k = 0; k < keyCount; ++k) {
        MTime time = curve.time(k);
        time.setUnit(MTime::kMilliseconds);
        // A time met for the first time gets a zero-filled record.
        KeyframeRecord& record = keyframes[time.value()];
        record.time = time.value();
        record.value[channel] = curve.value(k);
        record.hasKey[channel] = true;
        record.inTangentType[channel] = curve.inTangentType(k);
        record.outTangentType[channel] = curve.outTangentType(k);
    }
}

// An evaluated channel keeps tangent type 0, so it never marks a tangent as
// linear.
void AnimationExporter::evaluateMissing(const ChannelCurveIndex& channelCurveIndex,
                                        KeyframeRecord& record, const MObjectArray& curves)
{
    for (std::size_t c = 0; c < channelCount; ++c) {
        if (record.hasKey[c] || channelCurveIndex[c] == -1)
            continue;
        MFnAnimCurve curve(curves[static_cast<unsigned>(channelCurveIndex[c])]);
        curve.evaluate(MTime(record.time, MTime::kMilliseconds), record.value[c]);
    }
}

} // namespace k7r
