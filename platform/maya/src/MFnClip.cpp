#include <maya/MFnClip.h>

#include "AnimationNames.h"
#include "AttachedValues.h"
#include "DataBlocks.h"

using namespace k7r_standin;

namespace {

// The attached clip's data; a clip the file gave no data block is empty.
const ClipData* clipOf(const MFnClip& clip, MStatus* status) {
    static const ClipData kEmpty;
    if (attachedNode(clip, status) == nullptr) return nullptr;
    const ClipData* data = attachedData<ClipData>(clip, status);
    return data != nullptr ? data : &kEmpty;
}

MTime clipTime(const MFnClip& clip, double ClipData::*field, MStatus* status) {
    const ClipData* data = clipOf(clip, status);
    if (data == nullptr) return MTime();
    return MTime(data->*field, timeUnitNamed(data->timeUnit));
}

} // namespace

MFnClip::MFnClip() = default;

MFnClip::MFnClip(const MObject& object, MStatus* status) { attachFromConstructor(object, status); }

MFn::Type MFnClip::type() const { return MFn::kClip; }

MStatus MFnClip::getMemberAnimCurves(MObjectArray& curves, MPlugArray& associatedAttrs) {
    curves.clear();
    associatedAttrs.clear();
    MStatus status;
    const ClipData* data = clipOf(*this, &status);
    if (data == nullptr) return status;
    for (const ClipData::Member& member : data->members) {
        curves.append(handleOf(member.curve));
        associatedAttrs.append(plugOf(*member.plugNode, member.plug));
    }
    return status;
}

MTime MFnClip::getSourceStart(MStatus* status) { return clipTime(*this, &ClipData::sourceStart, status); }

MTime MFnClip::getSourceDuration(MStatus* status) {
    return clipTime(*this, &ClipData::sourceDuration, status);
}
