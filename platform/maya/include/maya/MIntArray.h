// Host API: an array of ints.
#pragma once

#include <maya/MStatus.h>

#include <vector>

class MIntArray {
public:
    MIntArray();
    MIntArray(unsigned int length, int initialValue = 0);
    MIntArray(const MIntArray& other);
    MIntArray& operator=(const MIntArray& other);
    ~MIntArray();

    unsigned int length() const;
    MStatus setLength(unsigned int length);
    MStatus append(int value);
    MStatus insert(int value, unsigned int index);
    MStatus remove(unsigned int index);
    MStatus clear();
    int operator[](unsigned int index) const;
    int& operator[](unsigned int index);

private:
    std::vector<int> values_;
};
