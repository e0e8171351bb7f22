// Host API: the function set of character sets: the source clips that hold
// the character's animation. (The host derives it from the set function set;
// the plug-in needs only the dependency-node part.)
//
// Not const, as in the host's older API (see MFnAnimCurve.h).
#pragma once

#include <maya/MFnDependencyNode.h>

class MFnCharacter : public MFnDependencyNode {
public:
    MFnCharacter();
    explicit MFnCharacter(const MObject& object, MStatus* status = nullptr);
    MFn::Type type() const override;

    int getSourceClipCount(MStatus* status = nullptr);
    // Clip `index` (0 .. count - 1) in the character's order; a null object
    // and kInvalidParameter out of range.
    MObject getSourceClip(int index, MStatus* status = nullptr);
};
