// Host API: the function set of matrix data objects (what matrix attributes
// such as a pose's xformMatrix elements hold).
#pragma once

#include <maya/MFnData.h>
#include <maya/MMatrix.h>
#include <maya/MTransformationMatrix.h>

class MFnMatrixData : public MFnData {
public:
    MFnMatrixData();
    explicit MFnMatrixData(const MObject& object, MStatus* status = nullptr);
    MFn::Type type() const override;

    // The stored transformation, component for component.
    MTransformationMatrix transformation(MStatus* status = nullptr) const;
    MMatrix matrix(MStatus* status = nullptr) const;
    MStatus set(const MTransformationMatrix& transformation);
    // A new matrix data object, attached.
    MObject create(const MTransformationMatrix& transformation, MStatus* status = nullptr);
    MObject create(MStatus* status = nullptr);
};
