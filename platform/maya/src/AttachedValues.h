// What function sets read from the node they are attached to, beyond single
// numbers (Handles.h): data blocks, colours and vectors. Unattached:
// kInvalidParameter in `status` and an empty result. Internal to the stand-in.
#pragma once

#include "Handles.h"

#include <maya/MColor.h>
#include <maya/MVector.h>

namespace k7r_standin {

// The node's data block of type Data, or nullptr (also when the file gave
// the node no data block).
template <typename Data>
const Data* attachedData(const MFnBase& functionSet, MStatus* status) {
    Node* node = attachedNode(functionSet, status);
    return node != nullptr ? dynamic_cast<const Data*>(node->data.get()) : nullptr;
}

// The attributes `stem`R/G/B as a colour with alpha 1.
MColor attachedColor(const MFnBase& functionSet, const char* stem, MStatus* status);
// The attributes `stem`X/Y/Z.
MVector attachedVector(const MFnBase& functionSet, const char* stem, MStatus* status);

} // namespace k7r_standin
