// Host API: an array of object handles.
#pragma once

#include <maya/MObject.h>
#include <maya/MStatus.h>

#include <vector>

class MObjectArray {
public:
    MObjectArray();
    MObjectArray(const MObjectArray& other);
    MObjectArray& operator=(const MObjectArray& other);
    ~MObjectArray();

    unsigned int length() const;
    MStatus setLength(unsigned int length);
    MStatus append(const MObject& object);
    MStatus insert(const MObject& object, unsigned int index);
    MStatus remove(unsigned int index);
    MStatus clear();
    const MObject& operator[](unsigned int index) const;
    MObject& operator[](unsigned int index);

private:
    std::vector<MObject> objects_;
};
