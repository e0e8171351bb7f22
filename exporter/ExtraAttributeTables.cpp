#include "exporter/ExtraAttributeTables.h"

namespace {

// Row builders: the defaults of the other types stay false, 0 and 0.0, and
// every row's string default is the empty text.
constexpr ExtraAttributeSpec boolRow(bool fallback, const char* maya, const char* xml)
{
    return {ExtraAttributeType::Bool, fallback, 0.0f, 0, "", maya, xml};
}

constexpr ExtraAttributeSpec floatRow(float fallback, const char* maya, const char* xml)
{
    return {ExtraAttributeType::Float, false, fallback, 0, "", maya, xml};
}

constexpr ExtraAttributeSpec intRow(std::int32_t fallback, const char* maya, const char* xml)
{
    return {ExtraAttributeType::Int, false, 0.0f, fallback, "", maya, xml};
}

} // namespace

const ExtraAttributeSpec transformGroupAttributes[15] = {
    boolRow(false, "k7R_compound", "compound"),
    boolRow(false, "k7R_static", "static"),
    boolRow(false, "k7R_dynamic", "dynamic"),
    boolRow(false, "k7R_kinematic", "kinematic"),
    boolRow(true, "k7R_collision", "collision"),
    boolRow(false, "k7R_ccd", "ccd"),
    boolRow(false, "k7R_trigger", "trigger"),
    floatRow(0.0f, "k7R_restitution", "restitution"),
    floatRow(0.5f, "k7R_staticFriction", "staticFriction"),
    floatRow(0.5f, "k7R_dynamicFriction", "dynamicFriction"),
    floatRow(0.0f, "k7R_linearDamping", "linearDamping"),
    floatRow(0.01f, "k7R_angularDamping", "angularDamping"),
    floatRow(1.0f, "k7R_density", "density"),
    intRow(255, "k7R_collisionMask", "collisionMask"),
    intRow(4, "k7R_solverIterationCount", "solverIterationCount"),
};

const ExtraAttributeSpec shapePhysicsAttributes[14] = {
    boolRow(false, "k7R_compoundChild", "compoundChild"),
    boolRow(false, "k7R_compound", "compound"),
    boolRow(true, "k7R_collision", "collision"),
    boolRow(false, "k7R_ccd", "ccd"),
    boolRow(false, "k7R_trigger", "trigger"),
    floatRow(0.0f, "k7R_restitution", "restitution"),
    floatRow(0.5f, "k7R_staticFriction", "staticFriction"),
    floatRow(0.5f, "k7R_dynamicFriction", "dynamicFriction"),
    floatRow(0.0f, "k7R_linearDamping", "linearDamping"),
    floatRow(0.01f, "k7R_angularDamping", "angularDamping"),
    floatRow(1.0f, "k7R_density", "density"),
    intRow(255, "k7R_collisionMask", "collisionMask"),
    intRow(4, "k7R_solverIterationCount", "solverIterationCount"),
    intRow(0, "k7R_splitType", "splitType"),
};

const ExtraAttributeSpec jointAttributes[12] = {
    boolRow(false, "k7R_projection", "projection"),
    boolRow(false, "k7R_xAxisDrive", "xAxisDrive"),
    boolRow(false, "k7R_yAxisDrive", "yAxisDrive"),
    boolRow(false, "k7R_zAxisDrive", "zAxisDrive"),
    boolRow(false, "k7R_drivePos", "drivePos"),
    floatRow(0.01f, "k7R_projDistance", "projDistance"),
    floatRow(100000.0f, "k7R_driveForceLimit", "driveForceLimit"),
    floatRow(1.0f, "k7R_driveSpring", "driveSpring"),
    floatRow(0.01f, "k7R_driveDamping", "driveDamping"),
    boolRow(false, "k7R_breakableJoint", "breakableJoint"),
    floatRow(0.0f, "k7R_jointBreakForce", "jointBreakForce"),
    floatRow(0.0f, "k7R_jointBreakTorque", "jointBreakTorque"),
};
