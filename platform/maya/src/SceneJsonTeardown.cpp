#include "SceneJsonTeardown.h"

namespace k7r_standin {
namespace {

bool hasElements(const SceneJson& value) { return value.is_structured() && !value.empty(); }

// Removing the last element of an array or object moves nothing and takes
// no memory.
void removeLast(SceneJson& container) noexcept {
    if (container.is_array()) {
        container.get_ref<SceneJson::array_t&>().pop_back();
    } else {
        container.get_ref<SceneJson::object_t&>().pop_back();
    }
}

} // namespace

// Walks down from the top along last elements to a container whose last
// element has none, and removes that element; then starts again from the
// top. Each element costs one walk as deep as the nesting (scene files nest
// at most 128 deep), and no list of what is left has to be kept.
void dismantle(SceneJson& value) noexcept {
    while (hasElements(value)) {
        SceneJson* container = &value;
        while (hasElements(container->back())) container = &container->back();
        removeLast(*container);
    }
}

} // namespace k7r_standin
