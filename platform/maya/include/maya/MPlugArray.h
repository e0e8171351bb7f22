// Host API: an array of plugs.
#pragma once

#include <maya/MPlug.h>
#include <maya/MStatus.h>

#include <vector>

class MPlugArray {
public:
    MPlugArray();
    MPlugArray(const MPlugArray& other);
    MPlugArray& operator=(const MPlugArray& other);
    ~MPlugArray();

    unsigned int length() const;
    MStatus setLength(unsigned int length);
    MStatus append(const MPlug& plug);
    MStatus insert(const MPlug& plug, unsigned int index);
    MStatus remove(unsigned int index);
    MStatus clear();

    // From API 2012 the host hands out references; before, copies.
#if MAYA_API_VERSION >= 201200
    const MPlug& operator[](unsigned int index) const;
    MPlug& operator[](unsigned int index);
#else
    MPlug operator[](unsigned int index) const;
#endif

private:
    std::vector<MPlug> plugs_;
};
