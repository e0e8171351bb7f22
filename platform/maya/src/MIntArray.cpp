#include <maya/MIntArray.h>

MIntArray::MIntArray() = default;
MIntArray::MIntArray(unsigned int length, int initialValue) : values_(length, initialValue) {}
MIntArray::MIntArray(const MIntArray& other) = default;
MIntArray& MIntArray::operator=(const MIntArray& other) = default;
MIntArray::~MIntArray() = default;

unsigned int MIntArray::length() const { return static_cast<unsigned int>(values_.size()); }

MStatus MIntArray::setLength(unsigned int length) {
    values_.resize(length);
    return MStatus();
}

MStatus MIntArray::append(int value) {
    values_.push_back(value);
    return MStatus();
}

MStatus MIntArray::insert(int value, unsigned int index) {
    if (index > values_.size()) return MStatus(MS::kInvalidParameter);
    values_.insert(values_.begin() + index, value);
    return MStatus();
}

MStatus MIntArray::remove(unsigned int index) {
    if (index >= values_.size()) return MStatus(MS::kInvalidParameter);
    values_.erase(values_.begin() + index);
    return MStatus();
}

MStatus MIntArray::clear() {
    values_.clear();
    return MStatus();
}

int MIntArray::operator[](unsigned int index) const { return values_.at(index); }

int& MIntArray::operator[](unsigned int index) { return values_.at(index); }
