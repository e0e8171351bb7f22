#include "AttachedValues.h"

#include "NodeValues.h"

namespace k7r_standin {
namespace {

void attachedTriple(const MFnBase& functionSet, const char* stem, const char* suffixes,
                    double out[3], MStatus* status) {
    out[0] = out[1] = out[2] = 0.0;
    if (Node* node = attachedNode(functionSet, status)) tripleAt(*node, stem, suffixes, out);
}

} // namespace

MColor attachedColor(const MFnBase& functionSet, const char* stem, MStatus* status) {
    double rgb[3];
    attachedTriple(functionSet, stem, "RGB", rgb, status);
    return MColor(static_cast<float>(rgb[0]), static_cast<float>(rgb[1]), static_cast<float>(rgb[2]));
}

MVector attachedVector(const MFnBase& functionSet, const char* stem, MStatus* status) {
    double xyz[3];
    attachedTriple(functionSet, stem, "XYZ", xyz, status);
    return MVector(xyz);
}

} // namespace k7r_standin
