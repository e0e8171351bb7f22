#include "TypeTable.h"

#include <cstring>

namespace k7r_standin {
namespace {

struct TypeRow {
    MFn::Type type;
    MFn::Type parent;
    const char* text;
};

// Parents always precede their children, so one pass builds the table.
const TypeRow kRows[] = {
    {MFn::kInvalid, MFn::kInvalid, "kInvalid"},
    {MFn::kBase, MFn::kInvalid, "kBase"},
    {MFn::kNamedObject, MFn::kBase, "kNamedObject"},
    {MFn::kDependencyNode, MFn::kNamedObject, "kDependencyNode"},
    {MFn::kDagNode, MFn::kDependencyNode, "kDagNode"},
    {MFn::kWorld, MFn::kDagNode, "kWorld"},
    {MFn::kTransform, MFn::kDagNode, "kTransform"},
    {MFn::kJoint, MFn::kTransform, "kJoint"},
    {MFn::kIkHandle, MFn::kTransform, "kIkHandle"},
    {MFn::kIkEffector, MFn::kTransform, "kIkEffector"},
    {MFn::kEmitter, MFn::kTransform, "kEmitter"},
    {MFn::kField, MFn::kDagNode, "kField"},
    {MFn::kGravityField, MFn::kField, "kGravityField"},
    {MFn::kAirField, MFn::kField, "kAirField"},
    {MFn::kShape, MFn::kDagNode, "kShape"},
    {MFn::kMesh, MFn::kShape, "kMesh"},
    {MFn::kNurbsCurve, MFn::kShape, "kNurbsCurve"},
    {MFn::kCamera, MFn::kShape, "kCamera"},
    {MFn::kLight, MFn::kShape, "kLight"},
    {MFn::kAmbientLight, MFn::kLight, "kAmbientLight"},
    {MFn::kNonAmbientLight, MFn::kLight, "kNonAmbientLight"},
    {MFn::kNonExtendedLight, MFn::kNonAmbientLight, "kNonExtendedLight"},
    {MFn::kDirectionalLight, MFn::kNonExtendedLight, "kDirectionalLight"},
    {MFn::kPointLight, MFn::kNonExtendedLight, "kPointLight"},
    {MFn::kSpotLight, MFn::kNonExtendedLight, "kSpotLight"},
    {MFn::kAreaLight, MFn::kNonExtendedLight, "kAreaLight"},
    {MFn::kVolumeLight, MFn::kNonExtendedLight, "kVolumeLight"},
    {MFn::kParticle, MFn::kShape, "kParticle"},
    {MFn::kLocator, MFn::kShape, "kLocator"},
    {MFn::kGeometryFilt, MFn::kDependencyNode, "kGeometryFilt"},
    {MFn::kSkinClusterFilter, MFn::kGeometryFilt, "kSkinClusterFilter"},
    {MFn::kDagPose, MFn::kDependencyNode, "kDagPose"},
    {MFn::kLambert, MFn::kDependencyNode, "kLambert"},
    {MFn::kReflect, MFn::kLambert, "kReflect"},
    {MFn::kPhong, MFn::kReflect, "kPhong"},
    {MFn::kBlinn, MFn::kReflect, "kBlinn"},
    {MFn::kPhongExplorer, MFn::kReflect, "kPhongExplorer"},
    {MFn::kAnisotropy, MFn::kReflect, "kAnisotropy"},
    {MFn::kTexture2d, MFn::kDependencyNode, "kTexture2d"},
    {MFn::kFileTexture, MFn::kTexture2d, "kFileTexture"},
    {MFn::kMovie, MFn::kFileTexture, "kMovie"},
    {MFn::kChecker, MFn::kTexture2d, "kChecker"},
    {MFn::kLayeredTexture, MFn::kDependencyNode, "kLayeredTexture"},
    {MFn::kTextureEnv, MFn::kDependencyNode, "kTextureEnv"},
    {MFn::kEnvSphere, MFn::kTextureEnv, "kEnvSphere"},
    {MFn::kBump, MFn::kDependencyNode, "kBump"},
    {MFn::kSet, MFn::kDependencyNode, "kSet"},
    {MFn::kShadingEngine, MFn::kSet, "kShadingEngine"},
    {MFn::kGeoConnector, MFn::kDependencyNode, "kGeoConnector"},
    {MFn::kCharacter, MFn::kSet, "kCharacter"},
    {MFn::kClip, MFn::kDependencyNode, "kClip"},
    {MFn::kAnimCurve, MFn::kDependencyNode, "kAnimCurve"},
    {MFn::kAnimCurveTimeToDistance, MFn::kAnimCurve, "kAnimCurveTimeToDistance"},
    {MFn::kAnimCurveTimeToAngular, MFn::kAnimCurve, "kAnimCurveTimeToAngular"},
    {MFn::kAnimCurveTimeToUnitless, MFn::kAnimCurve, "kAnimCurveTimeToUnitless"},
    {MFn::kIkSolver, MFn::kDependencyNode, "kIkSolver"},
    {MFn::kUnknown, MFn::kDependencyNode, "kUnknown"},
    {MFn::kAttribute, MFn::kBase, "kAttribute"},
    {MFn::kNumericAttribute, MFn::kAttribute, "kNumericAttribute"},
    {MFn::kTypedAttribute, MFn::kAttribute, "kTypedAttribute"},
    {MFn::kUnitAttribute, MFn::kAttribute, "kUnitAttribute"},
    {MFn::kCompoundAttribute, MFn::kAttribute, "kCompoundAttribute"},
    {MFn::kEnumAttribute, MFn::kAttribute, "kEnumAttribute"},
    {MFn::kMessageAttribute, MFn::kAttribute, "kMessageAttribute"},
    {MFn::kMatrixAttribute, MFn::kAttribute, "kMatrixAttribute"},
    {MFn::kData, MFn::kBase, "kData"},
    {MFn::kMatrixData, MFn::kData, "kMatrixData"},
    {MFn::kNumericData, MFn::kData, "kNumericData"},
    {MFn::kStringData, MFn::kData, "kStringData"},
    {MFn::kComponent, MFn::kBase, "kComponent"},
    {MFn::kMeshVertComponent, MFn::kComponent, "kMeshVertComponent"},
    {MFn::kPlugin, MFn::kBase, "kPlugin"},
};

const TypeRow* findRow(MFn::Type type) {
    for (const TypeRow& row : kRows) {
        if (row.type == type) return &row;
    }
    return nullptr;
}

} // namespace

bool typeDerivesFrom(MFn::Type type, MFn::Type base) {
    if (type == MFn::kInvalid || base == MFn::kInvalid) return false;
    for (const TypeRow* row = findRow(type); row != nullptr; row = findRow(row->parent)) {
        if (row->type == base) return true;
        if (row->parent == MFn::kInvalid) break;
    }
    return false;
}

const char* typeText(MFn::Type type) {
    const TypeRow* row = findRow(type);
    return row != nullptr ? row->text : "kInvalid";
}

MFn::Type typeFromText(const char* text) {
    for (const TypeRow& row : kRows) {
        if (std::strcmp(row.text, text) == 0) return row.type;
    }
    return MFn::kInvalid;
}

} // namespace k7r_standin
