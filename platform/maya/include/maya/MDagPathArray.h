// Host API: an array of DAG paths.
#pragma once

#include <maya/MDagPath.h>

#include <k7r_standin/ValueArray.h>

class MDagPathArray : public k7r_standin::ValueArray<MDagPath> {
public:
    MDagPathArray() = default;
};
