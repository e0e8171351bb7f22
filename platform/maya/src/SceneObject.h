// The base of everything an MObject can refer to: scene nodes, attributes,
// data objects, components and the plug-in. Internal to the stand-in.
#pragma once

#include <maya/MFn.h>

#include <memory>

namespace k7r_standin {

struct SceneObject : std::enable_shared_from_this<SceneObject> {
    virtual ~SceneObject() = default;
    virtual MFn::Type apiType() const = 0;
};

// An object with a fixed type and nothing else (the plug-in, components).
struct TypedObject : SceneObject {
    explicit TypedObject(MFn::Type type) : type_(type) {}
    MFn::Type apiType() const override { return type_; }

private:
    MFn::Type type_;
};

} // namespace k7r_standin
