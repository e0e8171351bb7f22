// The storage and the common operations of the host's value arrays
// (MPointArray, MDoubleArray, ...), which differ only in their element type
// and a few element-building conveniences. Each array class derives from it.
#pragma once

#include <maya/MStatus.h>

#include <vector>

namespace k7r_standin {

template <typename T>
class ValueArray {
public:
    ValueArray() = default;
    ValueArray(unsigned int length, const T& initialValue) : values_(length, initialValue) {}

    unsigned int length() const { return static_cast<unsigned int>(values_.size()); }
    // New elements are default values.
    MStatus setLength(unsigned int length) {
        values_.resize(length);
        return MStatus();
    }
    MStatus append(const T& value) {
        values_.push_back(value);
        return MStatus();
    }
    MStatus insert(const T& value, unsigned int index) {
        if (index > values_.size()) return MStatus(MS::kInvalidParameter);
        values_.insert(values_.begin() + index, value);
        return MStatus();
    }
    MStatus remove(unsigned int index) {
        if (index >= values_.size()) return MStatus(MS::kInvalidParameter);
        values_.erase(values_.begin() + index);
        return MStatus();
    }
    MStatus set(const T& value, unsigned int index) {
        if (index >= values_.size()) return MStatus(MS::kInvalidParameter);
        values_[index] = value;
        return MStatus();
    }
    MStatus clear() {
        values_.clear();
        return MStatus();
    }
    // Checked: an index at or past the length throws std::out_of_range, so
    // a caller's indexing fault shows instead of reading beyond the array.
    const T& operator[](unsigned int index) const { return values_.at(index); }
    T& operator[](unsigned int index) { return values_.at(index); }

private:
    std::vector<T> values_;
};

} // namespace k7r_standin
