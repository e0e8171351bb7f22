#include <maya/MObject.h>

#include "SceneObject.h"
#include "TypeTable.h"

const MObject MObject::kNullObj;

MObject::MObject() = default;
MObject::MObject(const MObject& other) = default;
MObject& MObject::operator=(const MObject& other) = default;
MObject::~MObject() = default;

MObject::MObject(std::shared_ptr<k7r_standin::SceneObject> object) : object_(std::move(object)) {}

const std::shared_ptr<k7r_standin::SceneObject>& MObject::standInObject() const { return object_; }

MFn::Type MObject::apiType() const { return object_ ? object_->apiType() : MFn::kInvalid; }

bool MObject::hasFn(MFn::Type type) const {
    return object_ && k7r_standin::typeDerivesFrom(object_->apiType(), type);
}

const char* MObject::apiTypeStr() const { return k7r_standin::typeText(apiType()); }

bool MObject::isNull() const { return !object_; }

bool MObject::operator==(const MObject& other) const { return object_ == other.object_; }

bool MObject::operator!=(const MObject& other) const { return object_ != other.object_; }
