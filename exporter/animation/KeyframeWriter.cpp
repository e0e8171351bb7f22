// AnimationExporter::writeKeyframes: the Keyframes element of one animated
// transform, with one Keyframe per key time in ascending order.
#include "exporter/animation/AnimationExporter.h"

#include "exporter/common/AttributeHelpers.h"
#include "exporter/xml/XmlAttribute.h"

#include <maya/MFnAnimCurve.h>
#include <maya/MFnClip.h>
#include <maya/MTime.h>

#include <string>

namespace k7r {

namespace {

// A group is written only when every one of its channels has a curve; one or
// two animated channels of a vector are not enough.
bool hasAllCurves(const ChannelCurveIndex& channelCurveIndex, std::size_t first,
                  std::size_t count)
{
    for (std::size_t c = first; c < first + count; ++c) {
        if (channelCurveIndex[c] == -1)
            return false;
    }
    return true;
}

} // namespace

void AnimationExporter::writeKeyframes(const AnimatedTransform& transform,
                                       const NodeMap& nodeMap, const MObjectArray& curves,
                                       MFnClip& clip, std::ostream& out) const
{
    // A transform the Scene pass did not export has identifier 0 and no
    // orientations to fold into its rotations.
    const auto found = nodeMap.find(transform.path);
    const NodeRecord node = found == nodeMap.end() ? NodeRecord() : found->second;

    KeyframeMap keyframes;
    ChannelCurveIndex channelCurveIndex;
    channelCurveIndex.fill(-1);
    for (std::size_t c = 0; c < channelCount; ++c) {
        collectKeys(c, findCurve(transform, channelAttributes[c]), curves, keyframes,
                    channelCurveIndex);
    }

    out << "          <Keyframes";
    writeXmlAttribute(out, "nodeId", node.nodeId);
    out << ">\n";
    for (auto& entry : keyframes)
        writeKeyframe(entry.second, channelCurveIndex, node, curves, clip, out);
    out << "          </Keyframes>\n";
}

void AnimationExporter::writeKeyframe(KeyframeRecord& record,
                                      const ChannelCurveIndex& channelCurveIndex,
                                      const NodeRecord& node, const MObjectArray& curves,
                                      MFnClip& clip, std::ostream& out) const
{
    evaluateMissing(channelCurveIndex, record, curves);

    // Times are relative to the clip's source start.
    MTime time = MTime(record.time, MTime::kMilliseconds) - clip.getSourceStart();
    time.setUnit(MTime::kMilliseconds);
    out << "            <Keyframe";
    writeXmlAttribute(out, "time", time.value());

    for (const ChannelGroup& group : channelGroups) {
        if (!hasAllCurves(channelCurveIndex, group.first, 3))
            continue;
        double values[3];
        groupValues(group, record, node, values);
        writeXmlAttribute(out, group.attribute, values[0], values[1], values[2]);
        out << writeTangents(group.first, 3, group.letter, record);
    }
    if (channelCurveIndex[visibilityChannel] != -1)
        writeXmlAttribute(out, "visibility", record.value[visibilityChannel] == 1.0);
    out << "/>\n";
}

// Translation in the user's length unit; rotation with the node's
// orientations folded in, in degrees, as the Scene section writes it; scale
// as it is.
void AnimationExporter::groupValues(const ChannelGroup& group, const KeyframeRecord& record,
                                    const NodeRecord& node, double values[3]) const
{
    for (std::size_t i = 0; i < 3; ++i)
        values[i] = record.value[group.first + i];
    switch (group.quantity) {
    case ChannelGroup::Quantity::Length:
        for (std::size_t i = 0; i < 3; ++i)
            values[i] = unitScale * values[i];
        break;
    case ChannelGroup::Quantity::Angle:
        node.composeRotation(values);
        for (std::size_t i = 0; i < 3; ++i)
            values[i] = radiansToDegrees(values[i]);
        break;
    case ChannelGroup::Quantity::Factor:
        break;
    }
}

std::string AnimationExporter::writeTangents(std::size_t first, std::size_t count,
                                             const char* letter, const KeyframeRecord& record)
{
    bool linearIn = false;
    bool linearOut = false;
    for (std::size_t c = first; c < first + count; ++c) {
        linearIn = linearIn || record.inTangentType[c] == MFnAnimCurve::kTangentLinear;
        linearOut = linearOut || record.outTangentType[c] == MFnAnimCurve::kTangentLinear;
    }
    // Built as a string: a failed allocation throws instead of leaving a
    // silently shortened text.
    std::string text;
    if (linearIn)
        text += std::string(" ip") + letter + "in=\"linear\"";
    if (linearOut)
        text += std::string(" ip") + letter + "out=\"linear\"";
    return text;
}

} // namespace k7r
