#include <maya/MFnData.h>

MFn::Type MFnData::type() const { return MFn::kData; }
