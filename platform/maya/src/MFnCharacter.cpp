#include <maya/MFnCharacter.h>

#include "AttachedValues.h"
#include "DataBlocks.h"

using namespace k7r_standin;

MFnCharacter::MFnCharacter() = default;

MFnCharacter::MFnCharacter(const MObject& object, MStatus* status) { attachFromConstructor(object, status); }

MFn::Type MFnCharacter::type() const { return MFn::kCharacter; }

int MFnCharacter::getSourceClipCount(MStatus* status) {
    const CharacterData* data = attachedData<CharacterData>(*this, status);
    return data != nullptr ? static_cast<int>(data->sourceClips.size()) : 0;
}

MObject MFnCharacter::getSourceClip(int index, MStatus* status) {
    const CharacterData* data = attachedData<CharacterData>(*this, status);
    if (data == nullptr || index < 0 || static_cast<size_t>(index) >= data->sourceClips.size()) {
        if (status != nullptr) *status = MS::kInvalidParameter;
        return MObject();
    }
    return handleOf(data->sourceClips[static_cast<size_t>(index)]);
}
