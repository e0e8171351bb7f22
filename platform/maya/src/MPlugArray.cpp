#include <maya/MPlugArray.h>

MPlugArray::MPlugArray() = default;
MPlugArray::MPlugArray(const MPlugArray& other) = default;
MPlugArray& MPlugArray::operator=(const MPlugArray& other) = default;
MPlugArray::~MPlugArray() = default;

unsigned int MPlugArray::length() const { return static_cast<unsigned int>(plugs_.size()); }

MStatus MPlugArray::setLength(unsigned int length) {
    plugs_.resize(length);
    return MStatus();
}

MStatus MPlugArray::append(const MPlug& plug) {
    plugs_.push_back(plug);
    return MStatus();
}

MStatus MPlugArray::insert(const MPlug& plug, unsigned int index) {
    if (index > plugs_.size()) return MStatus(MS::kInvalidParameter);
    plugs_.insert(plugs_.begin() + index, plug);
    return MStatus();
}

MStatus MPlugArray::remove(unsigned int index) {
    if (index >= plugs_.size()) return MStatus(MS::kInvalidParameter);
    plugs_.erase(plugs_.begin() + index);
    return MStatus();
}

MStatus MPlugArray::clear() {
    plugs_.clear();
    return MStatus();
}

#if MAYA_API_VERSION >= 201200
const MPlug& MPlugArray::operator[](unsigned int index) const { return plugs_.at(index); }
MPlug& MPlugArray::operator[](unsigned int index) { return plugs_.at(index); }
#else
MPlug MPlugArray::operator[](unsigned int index) const { return plugs_.at(index); }
#endif
