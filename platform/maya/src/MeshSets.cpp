#include "MeshSets.h"

#include <string_view>

namespace k7r_standin {
namespace {

template <typename Set>
const Set* findNamed(const std::vector<Set>& sets, const MString& name) {
    const std::string_view wanted(name.asChar(), name.length());
    for (const Set& set : sets) {
        if (set.name == wanted) return &set;
    }
    return nullptr;
}

} // namespace

const MeshData::UvSet* findUvSet(const MeshData& mesh, const MString* name) {
    if (name != nullptr) return findNamed(mesh.uvSets, *name);
    return mesh.uvSets.empty() ? nullptr : &mesh.uvSets.front();
}

const MeshData::ColorSet* findColorSet(const MeshData& mesh, const MString* name) {
    if (name != nullptr) return findNamed(mesh.colorSets, *name);
    return mesh.currentColorSet < 0 ? nullptr : &mesh.colorSets[mesh.currentColorSet];
}

} // namespace k7r_standin
