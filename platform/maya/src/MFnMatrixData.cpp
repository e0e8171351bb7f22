#include <maya/MFnMatrixData.h>

#include "MatrixDataObject.h"

using namespace k7r_standin;

namespace {

MatrixDataObject* dataOf(const MFnBase& functionSet, MStatus* status) {
    auto* data = dynamic_cast<MatrixDataObject*>(functionSet.object().standInObject().get());
    if (status != nullptr) *status = data != nullptr ? MS::kSuccess : MS::kInvalidParameter;
    return data;
}

} // namespace

MFnMatrixData::MFnMatrixData() = default;

MFnMatrixData::MFnMatrixData(const MObject& object, MStatus* status) {
    attachFromConstructor(object, status);
}

MFn::Type MFnMatrixData::type() const { return MFn::kMatrixData; }

MTransformationMatrix MFnMatrixData::transformation(MStatus* status) const {
    MTransformationMatrix result;
    const MatrixDataObject* data = dataOf(*this, status);
    if (data == nullptr) return result;
    result.setTranslation(MVector(data->translate), MSpace::kTransform);
    result.setRotation(data->rotate,
                       static_cast<MTransformationMatrix::RotationOrder>(data->rotateOrder + 1));
    result.setScale(data->scale, MSpace::kTransform);
    return result;
}

MMatrix MFnMatrixData::matrix(MStatus* status) const { return transformation(status).asMatrix(); }

MStatus MFnMatrixData::set(const MTransformationMatrix& transformation) {
    MStatus status;
    MatrixDataObject* data = dataOf(*this, &status);
    if (data == nullptr) return status;
    MVector t = transformation.translation(MSpace::kTransform);
    data->translate[0] = t.x;
    data->translate[1] = t.y;
    data->translate[2] = t.z;
    MTransformationMatrix::RotationOrder order = MTransformationMatrix::kXYZ;
    transformation.getRotation(data->rotate, order);
    const bool known = order >= MTransformationMatrix::kXYZ && order <= MTransformationMatrix::kZYX;
    data->rotateOrder = known ? static_cast<int>(order) - 1 : 0;
    transformation.getScale(data->scale, MSpace::kTransform);
    return status;
}

MObject MFnMatrixData::create(const MTransformationMatrix& transformation, MStatus* status) {
    MObject object = create(status);
    set(transformation);
    return object;
}

MObject MFnMatrixData::create(MStatus* status) {
    MObject object(std::make_shared<MatrixDataObject>());
    attachFromConstructor(object, status);
    return object;
}
