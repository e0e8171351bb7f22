// Host API: an array of texts.
#pragma once

#include <maya/MString.h>
#include <maya/MStatus.h>

#include <vector>

class MStringArray {
public:
    MStringArray() = default;
    MStringArray(unsigned int initialSize, const MString& initialValue);

    unsigned int length() const { return static_cast<unsigned int>(items_.size()); }
    // Index must be below length().
    const MString& operator[](unsigned int index) const { return items_[index]; }
    MString& operator[](unsigned int index) { return items_[index]; }

    MStatus append(const MString& item);
    // New elements are empty texts.
    MStatus setLength(unsigned int length);
    MStatus clear();

private:
    std::vector<MString> items_;
};
