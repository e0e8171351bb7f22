#include <maya/MFnBase.h>

#include "Faults.h"
#include "Node.h"
#include "Scene.h"

namespace {

// Attaching some function sets can be switched to fail, per node.
bool attachFails(MFn::Type functionSet, const MObject& object) {
    const char* call = nullptr;
    if (functionSet == MFn::kNurbsCurve) call = "MFnNurbsCurve::setObject";
    if (functionSet == MFn::kCharacter) call = "MFnCharacter::setObject";
    if (call == nullptr) return false;
    return k7r_standin::callFailsFor(call, [&object] {
        auto node = std::dynamic_pointer_cast<k7r_standin::Node>(object.standInObject());
        return node ? k7r_standin::currentScene().displayName(*node) : std::string();
    });
}

} // namespace

MFnBase::MFnBase() = default;
MFnBase::~MFnBase() = default;

MFn::Type MFnBase::type() const { return MFn::kBase; }

MStatus MFnBase::setObject(MObject& object) {
    return setObject(static_cast<const MObject&>(object));
}

MStatus MFnBase::setObject(const MObject& object) {
    object_ = MObject();
    if (!object.hasFn(type()) || attachFails(type(), object)) {
        return MStatus(MS::kInvalidParameter);
    }
    object_ = object;
    return MStatus();
}

MObject MFnBase::object(MStatus* status) const {
    if (status != nullptr) *status = object_.isNull() ? MS::kFailure : MS::kSuccess;
    return object_;
}

bool MFnBase::hasObj(MFn::Type type) const { return object_.hasFn(type); }

bool MFnBase::hasObj(const MObject& object) const { return object.hasFn(type()); }

void MFnBase::attachFromConstructor(const MObject& object, MStatus* status) {
    MStatus result = setObject(object);
    if (status != nullptr) *status = result;
}
