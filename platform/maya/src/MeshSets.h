// The UV and colour sets of a mesh by the name a caller gives. Internal to
// the stand-in.
#pragma once

#include "DataBlocks.h"

#include <maya/MString.h>

namespace k7r_standin {

// The named UV set; without a name the first one (the stand-in's current UV
// set). nullptr when there is no such set.
const MeshData::UvSet* findUvSet(const MeshData& mesh, const MString* name);

// The named colour set; without a name the current one. nullptr when there
// is no such set.
const MeshData::ColorSet* findColorSet(const MeshData& mesh, const MString* name);

} // namespace k7r_standin
