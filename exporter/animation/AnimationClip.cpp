// AnimationExporter::writeClip: which transform and attribute each member
// curve of a clip drives, and one Keyframes element per animated transform.
#include "exporter/animation/AnimationExporter.h"

#include "exporter/xml/XmlAttribute.h"

#include <maya/MFn.h>
#include <maya/MFnAttribute.h>
#include <maya/MFnClip.h>
#include <maya/MFnTransform.h>
#include <maya/MGlobal.h>
#include <maya/MObject.h>
#include <maya/MObjectArray.h>
#include <maya/MPlug.h>
#include <maya/MPlugArray.h>
#include <maya/MString.h>
#include <maya/MTime.h>

namespace k7r {

namespace {

// A member plug feeds the character's value arrays; the transform's animated
// plug feeds the same elements. So the transform is found by following the
// member plug downstream and, from each plug it feeds, upstream to the first
// source on a transform.
enum class MemberSource { NotConnected, NoTransform, Found };

MemberSource findAnimatedPlug(const MPlug& member, MPlug& animated)
{
    MPlugArray fed;
    member.connectedTo(fed, false, true);
    if (fed.length() == 0)
        return MemberSource::NotConnected;
    for (unsigned i = 0; i < fed.length(); ++i) {
        MPlugArray sources;
        fed[i].connectedTo(sources, true, false);
        for (unsigned j = 0; j < sources.length(); ++j) {
            if (sources[j].node().hasFn(MFn::kTransform)) {
                animated = sources[j];
                return MemberSource::Found;
            }
        }
    }
    return MemberSource::NoTransform;
}

double inMilliseconds(MTime time)
{
    time.setUnit(MTime::kMilliseconds);
    return time.value();
}

} // namespace

void AnimationExporter::writeClip(MFnClip& clip, const NodeMap& nodeMap, std::ostream& out)
{
    MObjectArray curves;
    MPlugArray plugs;
    clip.getMemberAnimCurves(curves, plugs);
    if (curves.length() == 0)
        return;

    out << "        <Clip";
    writeXmlAttribute(out, "name", clip.name().asChar());
    writeXmlAttribute(out, "duration", inMilliseconds(clip.getSourceDuration()));
    out << ">\n";

    AnimatedTransforms transforms;
    collectAnimatedTransforms(clip, curves.length(), plugs, transforms);
    for (const auto& entry : transforms)
        writeKeyframes(entry.second, nodeMap, curves, clip, out);
    out << "        </Clip>\n";
}

// Member i drives the attribute its plug reaches; a member that reaches no
// transform is reported and skipped.
void AnimationExporter::collectAnimatedTransforms(MFnClip& clip, unsigned curveCount,
                                                  const MPlugArray& plugs,
                                                  AnimatedTransforms& transforms) const
{
    for (unsigned i = 0; i < curveCount; ++i) {
        const MPlug member = plugs[i];
        MPlug animated;
        switch (findAnimatedPlug(member, animated)) {
        case MemberSource::NotConnected:
            MGlobal::displayWarning(MString("The animation curve ") + member.name() +
                                    " in clip " + clip.name() +
                                    " does not seem to be connected");
            continue;
        case MemberSource::NoTransform:
            MGlobal::displayWarning(
                MString("Failed to find the animated object for the animation curve ") +
                member.name() + " in clip " + clip.name());
            continue;
        case MemberSource::Found:
            break;
        }
        MFnTransform transform(animated.node());
        const std::string path = transform.partialPathName().asChar();
        AnimatedTransform& entry = transforms[path];
        entry.path = path;
        const MFnAttribute attribute(animated.attribute());
        entry.curves.emplace(attribute.name().asChar(), static_cast<std::int32_t>(i));
    }
}

std::int32_t AnimationExporter::findCurve(const AnimatedTransform& transform,
                                          const char* attribute)
{
    const auto found = transform.curves.find(attribute);
    return found == transform.curves.end() ? -1 : found->second;
}

} // namespace k7r
