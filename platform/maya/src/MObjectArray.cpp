#include <maya/MObjectArray.h>

MObjectArray::MObjectArray() = default;
MObjectArray::MObjectArray(const MObjectArray& other) = default;
MObjectArray& MObjectArray::operator=(const MObjectArray& other) = default;
MObjectArray::~MObjectArray() = default;

unsigned int MObjectArray::length() const { return static_cast<unsigned int>(objects_.size()); }

MStatus MObjectArray::setLength(unsigned int length) {
    objects_.resize(length);
    return MStatus();
}

MStatus MObjectArray::append(const MObject& object) {
    objects_.push_back(object);
    return MStatus();
}

MStatus MObjectArray::insert(const MObject& object, unsigned int index) {
    if (index > objects_.size()) return MStatus(MS::kInvalidParameter);
    objects_.insert(objects_.begin() + index, object);
    return MStatus();
}

MStatus MObjectArray::remove(unsigned int index) {
    if (index >= objects_.size()) return MStatus(MS::kInvalidParameter);
    objects_.erase(objects_.begin() + index);
    return MStatus();
}

MStatus MObjectArray::clear() {
    objects_.clear();
    return MStatus();
}

const MObject& MObjectArray::operator[](unsigned int index) const { return objects_.at(index); }

MObject& MObjectArray::operator[](unsigned int index) { return objects_.at(index); }
