// Host API: the base of every function set. A function set is attached to one
// object and offers the operations of its type; attaching refuses an object
// that lacks the function set's type (MObject::hasFn).
#pragma once

#include <maya/MFn.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>

class MFnBase {
public:
    MFnBase();
    virtual ~MFnBase();
    MFnBase(const MFnBase&) = delete;
    MFnBase& operator=(const MFnBase&) = delete;

    // The function set's own type (kBase here; each function set its own).
    virtual MFn::Type type() const;

    // Attaches to `object`. Fails, leaving the function set unattached, when
    // the object is null or incompatible.
    virtual MStatus setObject(MObject& object);
    virtual MStatus setObject(const MObject& object);

    // The attached object (null when unattached).
    MObject object(MStatus* status = nullptr) const;
    bool hasObj(MFn::Type type) const;
    bool hasObj(const MObject& object) const;

protected:
    // For constructors: attaches and reports into `status` when given.
    void attachFromConstructor(const MObject& object, MStatus* status);
    const MObject& attached() const { return object_; }

private:
    MObject object_;
};
