// Host API: a handle to one of the host's objects (a node, an attribute, a
// data block, a component or the plug-in). A null handle refers to nothing.
#pragma once

#include <maya/MFn.h>

#include <memory>

namespace k7r_standin {
struct SceneObject;
}

class MObject {
public:
    MObject();
    MObject(const MObject& other);
    MObject& operator=(const MObject& other);
    ~MObject();

    static const MObject kNullObj;

    // The exact type, kInvalid for a null handle.
    MFn::Type apiType() const;
    // True for the exact type and every type it derives from.
    bool hasFn(MFn::Type type) const;
    // The type's name as the host spells it, e.g. "kPhong".
    const char* apiTypeStr() const;
    bool isNull() const;

    bool operator==(const MObject& other) const;
    bool operator!=(const MObject& other) const;

    // Stand-in only: the scene object behind the handle.
    explicit MObject(std::shared_ptr<k7r_standin::SceneObject> object);
    const std::shared_ptr<k7r_standin::SceneObject>& standInObject() const;

private:
    std::shared_ptr<k7r_standin::SceneObject> object_;
};
