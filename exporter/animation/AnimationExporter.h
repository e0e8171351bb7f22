// The Animation section writer: one AnimationSet per character, one Clip per
// source clip of it, and per transform the clip animates one Keyframes
// element with a Keyframe per distinct key time.
#pragma once

#include "exporter/animation/AnimatedTransform.h"
#include "exporter/animation/KeyframeRecord.h"
#include "exporter/common/ExportContext.h"

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

class MFnCharacter;
class MFnClip;
class MObjectArray;
class MPlugArray;

namespace k7r {

class AnimationExporter {
public:
    // Takes the unit scale.
    explicit AnimationExporter(const ExportContext& context);

    // Appends the whole section to `out`. Reads the node map the Scene pass
    // filled (node identifiers and orientations); changes nothing in it or
    // in the scene. False, with nothing written, when the characters cannot
    // be iterated.
    bool writeAnimation(const ExportContext& context, std::ostream& out);

    // One character: nothing when it has no source clips.
    void writeAnimationSet(MFnCharacter& character, const NodeMap& nodeMap, std::ostream& out);

    // One source clip: nothing when it has no member curves.
    void writeClip(MFnClip& clip, const NodeMap& nodeMap, std::ostream& out);

    // The member index `transform` holds for the attribute, or -1.
    static std::int32_t findCurve(const AnimatedTransform& transform, const char* attribute);

    // Adds every key of member curve `curveIndex` to `keyframes` as channel
    // `channel`, and notes the curve in `channelCurveIndex`. Nothing for -1.
    static void collectKeys(std::size_t channel, std::int32_t curveIndex,
                            const MObjectArray& curves, KeyframeMap& keyframes,
                            ChannelCurveIndex& channelCurveIndex);

    // Evaluates, at the record's time, every channel that has a curve but no
    // key there.
    static void evaluateMissing(const ChannelCurveIndex& channelCurveIndex,
                                KeyframeRecord& record, const MObjectArray& curves);

    // ` ip<letter>in="linear"` and ` ip<letter>out="linear"`, each when any
    // of the group's channels has a linear tangent on that side.
    static std::string writeTangents(std::size_t first, std::size_t count, const char* letter,
                                     const KeyframeRecord& record);

private:
    void collectAnimatedTransforms(MFnClip& clip, unsigned curveCount, const MPlugArray& plugs,
                                   AnimatedTransforms& transforms) const;
    void writeKeyframes(const AnimatedTransform& transform, const NodeMap& nodeMap,
                        const MObjectArray& curves, MFnClip& clip, std::ostream& out) const;
    void writeKeyframe(KeyframeRecord& record, const ChannelCurveIndex& channelCurveIndex,
                       const NodeRecord& node, const MObjectArray& curves, MFnClip& clip,
                       std::ostream& out) const;
    void groupValues(const ChannelGroup& group, const KeyframeRecord& record,
                     const NodeRecord& node, double values[3]) const;

    // The context's unit scale: translations are written in the user's unit.
    double unitScale;
};

} // namespace k7r
