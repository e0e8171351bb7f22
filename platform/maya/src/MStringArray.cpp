#include <maya/MStringArray.h>

MStringArray::MStringArray(unsigned int initialSize, const MString& initialValue)
    : items_(initialSize, initialValue) {}

MStatus MStringArray::append(const MString& item) {
    items_.push_back(item);
    return MS::kSuccess;
}

MStatus MStringArray::setLength(unsigned int length) {
    items_.resize(length);
    return MS::kSuccess;
}

MStatus MStringArray::clear() {
    items_.clear();
    return MS::kSuccess;
}
