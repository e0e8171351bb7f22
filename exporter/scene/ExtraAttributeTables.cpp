#include "exporter/scene/ExtraAttributeTables.h"

namespace k7r {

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

// The physics rows that transform groups and shapes share, declared once.
constexpr ExtraAttributeSpec compound = boolRow(false, "k7R_compound", "compound");
constexpr ExtraAttributeSpec collision = boolRow(true, "k7R_collision", "collision");
constexpr ExtraAttributeSpec ccd = boolRow(false, "k7R_ccd", "ccd");
constexpr ExtraAttributeSpec trigger = boolRow(false, "k7R_trigger", "trigger");
constexpr ExtraAttributeSpec restitution = floatRow(0.0f, "k7R_restitution", "restitution");
constexpr ExtraAttributeSpec staticFriction =
    floatRow(0.5f, "k7R_staticFriction", "staticFriction");
constexpr ExtraAttributeSpec dynamicFriction =
    floatRow(0.5f, "k7R_dynamicFriction", "dynamicFriction");
constexpr ExtraAttributeSpec linearDamping =
    floatRow(0.0f, "k7R_linearDamping", "linearDamping");
constexpr ExtraAttributeSpec angularDamping =
    floatRow(0.01f, "k7R_angularDamping", "angularDamping");
constexpr ExtraAttributeSpec density = floatRow(1.0f, "k7R_density", "density");
constexpr ExtraAttributeSpec collisionMask = intRow(255, "k7R_collisionMask", "collisionMask");
constexpr ExtraAttributeSpec solverIterationCount =
    intRow(4, "k7R_solverIterationCount", "solverIterationCount");

} // namespace

const ExtraAttributeSpec transformGroupAttributes[15] = {
    compound,
    boolRow(false, "k7R_static", "static"),
    boolRow(false, "k7R_dynamic", "dynamic"),
    boolRow(false, "k7R_kinematic", "kinematic"),
    collision,
    ccd,
    trigger,
    restitution,
    staticFriction,
    dynamicFriction,
    linearDamping,
    angularDamping,
    density,
    collisionMask,
    solverIterationCount,
};

const ExtraAttributeSpec shapePhysicsAttributes[14] = {
    boolRow(false, "k7R_compoundChild", "compoundChild"),
    compound,
    collision,
    ccd,
    trigger,
    restitution,
    staticFriction,
    dynamicFriction,
    linearDamping,
    angularDamping,
    density,
    collisionMask,
    solverIterationCount,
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

} // namespace k7r
