#include <maya/MFnNumericData.h>

MFn::Type MFnNumericData::type() const { return MFn::kNumericData; }
