// The static attributes of each node type the stand-in knows. Names, kinds
// and defaults are listed in SCENE_FORMAT.md; keep the two in step.
#include "NodeType.h"

#include <cctype>
#include <cmath>
#include <map>

namespace k7r_standin {
namespace {

using N = MFnNumericData;

constexpr double kDegree = 3.14159265358979323846 / 180.0;

AttrPtr boolean(const char* l, const char* s, bool value) {
    return makeNumeric(l, s, N::kBoolean, value);
}
AttrPtr integer(const char* l, const char* s, N::Type type, long long value) {
    return makeNumeric(l, s, type, value);
}
AttrPtr real(const char* l, const char* s, N::Type type, double value) {
    return makeNumeric(l, s, type, type == N::kFloat ? double(float(value)) : value);
}
AttrPtr distance(const char* l, const char* s, double value) {
    return makeUnit(l, s, UnitKind::Distance, value);
}
AttrPtr angle(const char* l, const char* s, double degrees) {
    return makeUnit(l, s, UnitKind::Angle, degrees * kDegree);
}
AttrPtr message(const char* l, const char* s) { return makeMessage(l, s); }
AttrPtr messages(const char* l, const char* s) { return asArray(makeMessage(l, s)); }
AttrPtr matrices(const char* l, const char* s) { return asArray(makeMatrix(l, s)); }

// A three-component compound; its children are named with the suffixes, and
// each child comes from `child(longName, shortName, componentIndex)`.
template <typename MakeChild>
AttrPtr triple(const std::string& l, const std::string& s, N::Type parentType,
               const char* suffixes, MakeChild child) {
    std::vector<AttrPtr> children;
    for (int i = 0; i < 3; ++i) {
        std::string suffix(1, suffixes[i]);
        std::string shortSuffix(1, char(std::tolower(static_cast<unsigned char>(suffixes[i]))));
        children.push_back(child((l + suffix).c_str(), (s + shortSuffix).c_str(), i));
    }
    return makeNumericCompound(l, s, parentType, std::move(children));
}

AttrPtr colour(const char* l, const char* s, double value) {
    return triple(l, s, N::k3Float, "RGB", [value](const char* cl, const char* cs, int) {
        return real(cl, cs, N::kFloat, value);
    });
}
AttrPtr floats3(const char* l, const char* s, const char* suffixes, double value) {
    return triple(l, s, N::k3Float, suffixes, [value](const char* cl, const char* cs, int) {
        return real(cl, cs, N::kFloat, value);
    });
}
AttrPtr doubles3(const char* l, const char* s, double x, double y, double z) {
    const double values[3] = {x, y, z};
    return triple(l, s, N::k3Double, "XYZ", [values](const char* cl, const char* cs, int i) {
        return real(cl, cs, N::kDouble, values[i]);
    });
}
AttrPtr distances3(const char* l, const char* s, double value) {
    return triple(l, s, N::k3Double, "XYZ", [value](const char* cl, const char* cs, int) {
        return distance(cl, cs, value);
    });
}
AttrPtr angles3(const char* l, const char* s, double degrees) {
    return triple(l, s, N::k3Double, "XYZ", [degrees](const char* cl, const char* cs, int) {
        return angle(cl, cs, degrees);
    });
}
// Limit attributes name the axis inside: minTransXLimit (mtxl).
template <typename MakeChild>
AttrPtr limits3(const std::string& l, const std::string& s, const std::string& lTail,
                const std::string& sTail, const std::string& parentShortTail,
                N::Type parentType, MakeChild child) {
    std::vector<AttrPtr> children;
    const char* axes = "XYZ";
    const char* axesLower = "xyz";
    for (int i = 0; i < 3; ++i) {
        children.push_back(child((l + axes[i] + lTail).c_str(), (s + axesLower[i] + sTail).c_str()));
    }
    std::string parentLong = l + lTail;
    std::string parentShort = s + parentShortTail;
    return makeNumericCompound(parentLong, parentShort, parentType, std::move(children));
}

void addLimits(std::vector<AttrPtr>& out, const char* l, const char* s,
               double minValue, double maxValue, bool isAngle) {
    auto valued = [isAngle](double value) {
        return [isAngle, value](const char* cl, const char* cs) {
            return isAngle ? angle(cl, cs, value) : distance(cl, cs, value);
        };
    };
    auto enable = [](const char* cl, const char* cs) { return boolean(cl, cs, false); };
    std::string lName(l);
    std::string sName(s);
    out.push_back(limits3("min" + lName, "m" + sName, "Limit", "l", "l", N::k3Double,
                          valued(minValue)));
    out.push_back(limits3("max" + lName, "x" + sName, "Limit", "l", "l", N::k3Double,
                          valued(maxValue)));
    out.push_back(limits3("min" + lName, "m" + sName, "LimitEnable", "e", "le", N::k3Short,
                          enable));
    out.push_back(limits3("max" + lName, "x" + sName, "LimitEnable", "e", "le", N::k3Short,
                          enable));
}

std::vector<AttrPtr> dependNodeAttributes() { return {message("message", "msg")}; }

std::vector<AttrPtr> dagNodeAttributes() {
    return {boolean("visibility", "v", true), boolean("intermediateObject", "io", false),
            messages("instObjGroups", "iog"), matrices("worldMatrix", "wm")};
}

std::vector<AttrPtr> transformAttributes() {
    std::vector<AttrPtr> out = {
        distances3("translate", "t", 0.0),
        angles3("rotate", "r", 0.0),
        doubles3("scale", "s", 1.0, 1.0, 1.0),
        makeEnum("rotateOrder", "ro", {"xyz", "yzx", "zxy", "xzy", "yxz", "zyx"}, 0),
        angles3("rotateAxis", "ra", 0.0),
    };
    addLimits(out, "Trans", "t", -1.0, 1.0, false);
    addLimits(out, "Rot", "r", -360.0, 360.0, true);
    std::vector<AttrPtr> scale;
    addLimits(scale, "Scale", "s", -1.0, 1.0, false);
    // Scale limits are plain numbers, not lengths.
    for (AttrPtr& attribute : scale) {
        for (AttrPtr& child : attribute->children) {
            if (child->kind == AttrKind::Unit) {
                child->kind = AttrKind::Numeric;
                child->unit = UnitKind::None;
            }
        }
        out.push_back(attribute);
    }
    return out;
}

std::vector<AttrPtr> lightAttributes() {
    return {colour("color", "cl", 1.0), real("intensity", "in", N::kFloat, 1.0),
            boolean("emitDiffuse", "de", true), boolean("emitSpecular", "sn", true)};
}

std::vector<AttrPtr> nonAmbientAttributes() {
    return {makeEnum("decayRate", "dcr", {"none", "linear", "quadratic", "cubic"}, 0)};
}

std::vector<AttrPtr> nonExtendedAttributes() {
    return {boolean("useDepthMapShadows", "dms", false),
            integer("dmapResolution", "dr", N::kShort, 512),
            real("dmapBias", "db", N::kFloat, 0.001)};
}

std::vector<AttrPtr> lambertAttributes() {
    return {colour("color", "c", 0.5),
            colour("transparency", "it", 0.0),
            colour("ambientColor", "ambc", 0.0),
            colour("incandescence", "ic", 0.0),
            floats3("normalCamera", "n", "XYZ", 0.0),
            real("glowIntensity", "gi", N::kFloat, 0.0),
            real("translucence", "tc", N::kFloat, 0.0),
            real("refractiveIndex", "rfi", N::kFloat, 1.0),
            boolean("refractions", "rfa", false),
            real("lightAbsorbance", "la", N::kFloat, 0.0),
            real("diffuse", "dc", N::kFloat, 0.8),
            colour("outColor", "oc", 0.0),
            colour("outTransparency", "ot", 0.0)};
}

std::vector<AttrPtr> reflectAttributes() {
    return {colour("specularColor", "sc", 0.5), real("reflectivity", "rfl", N::kFloat, 0.5),
            colour("reflectedColor", "rc", 0.0)};
}

std::vector<AttrPtr> texture2dAttributes() {
    return {colour("outColor", "oc", 0.0), real("outAlpha", "oa", N::kFloat, 0.0)};
}

// A few colour attributes' children have short names that do not follow
// "<short name of the parent><r|g|b>": set those.
void renameColourChildren(const AttrPtr& attribute, const char* shortStem) {
    const char* suffixes[3] = {"r", "g", "b"};
    for (int i = 0; i < 3; ++i) attribute->children[i]->shortName = std::string(shortStem) + suffixes[i];
}

class TypeTable {
public:
    TypeTable() { build(); }

    const NodeType* find(const std::string& name) const {
        auto it = types_.find(name);
        return it == types_.end() ? nullptr : &it->second;
    }
    const NodeType& world() const { return types_.at("world"); }

private:
    std::map<std::string, NodeType> types_;

    void add(const std::string& name, MFn::Type type, const std::string& base,
             std::vector<AttrPtr> own, bool dag = false) {
        NodeType nodeType;
        nodeType.name = name;
        nodeType.type = type;
        nodeType.dag = dag;
        if (!base.empty()) {
            const NodeType& parent = types_.at(base);
            nodeType.dag = dag || parent.dag;
            nodeType.attributes = parent.attributes;
        }
        for (AttrPtr& attribute : own) nodeType.attributes.push_back(std::move(attribute));
        types_[name] = std::move(nodeType);
    }

    void build() {
        add("(depend)", MFn::kDependencyNode, "", dependNodeAttributes());
        add("(dag)", MFn::kDagNode, "(depend)", dagNodeAttributes(), true);
        add("world", MFn::kWorld, "(dag)", {});
        buildTransforms();
        buildShapes();
        buildLights();
        buildDynamics();
        buildDeformers();
        buildShading();
        buildAnimation();
    }

    void buildTransforms() {
        add("transform", MFn::kTransform, "(dag)", transformAttributes());
        add("joint", MFn::kJoint, "transform",
            {angles3("jointOrient", "jo", 0.0), makeMatrix("bindPose", "bps")});
        add("ikHandle", MFn::kIkHandle, "transform",
            {message("startJoint", "hsj"), message("endEffector", "hee")});
        add("ikEffector", MFn::kIkEffector, "transform", {messages("handlePath", "hp")});
        add("pointEmitter", MFn::kEmitter, "transform",
            {real("rate", "rat", N::kDouble, 100.0), real("speed", "spd", N::kDouble, 1.0),
             real("speedRandom", "srnd", N::kDouble, 0.0),
             real("tangentSpeed", "tsp", N::kDouble, 0.0),
             real("normalSpeed", "nsp", N::kDouble, 1.0), messages("output", "ot"),
             message("ownerPosData", "opd")});
    }

    void buildShapes() {
        add("mesh", MFn::kMesh, "(dag)",
            {boolean("castsShadows", "csh", true), boolean("receiveShadows", "rcsh", true),
             message("inMesh", "i"), message("outMesh", "o"), messages("worldMesh", "w")});
        add("nurbsCurve", MFn::kNurbsCurve, "(dag)",
            {makeEnum("form", "f", {"open", "closed", "periodic"}, 0), message("create", "cr"),
             message("local", "l"), messages("worldSpace", "ws")});
        add("locator", MFn::kLocator, "(dag)", {distances3("localPosition", "lp", 0.0)});
        add("camera", MFn::kCamera, "(dag)",
            {real("focalLength", "fl", N::kDouble, 35.0),
             real("horizontalFilmAperture", "hfa", N::kDouble, 1.41732),
             real("verticalFilmAperture", "vfa", N::kDouble, 0.94488),
             distance("nearClipPlane", "ncp", 0.1), distance("farClipPlane", "fcp", 10000.0),
             boolean("orthographic", "o", false), distance("orthographicWidth", "ow", 30.0)});
    }

    void buildLights() {
        add("(light)", MFn::kLight, "(dag)", lightAttributes());
        add("ambientLight", MFn::kAmbientLight, "(light)",
            {real("ambientShade", "as", N::kFloat, 0.45)});
        add("(nonAmbient)", MFn::kNonAmbientLight, "(light)", nonAmbientAttributes());
        add("(nonExtended)", MFn::kNonExtendedLight, "(nonAmbient)", nonExtendedAttributes());
        add("directionalLight", MFn::kDirectionalLight, "(nonExtended)", {});
        add("pointLight", MFn::kPointLight, "(nonExtended)", {});
        add("areaLight", MFn::kAreaLight, "(nonExtended)", {});
        add("spotLight", MFn::kSpotLight, "(nonExtended)",
            {angle("coneAngle", "ca", 40.0), angle("penumbraAngle", "pa", 0.0),
             real("dropoff", "dro", N::kDouble, 0.0)});
        // As in the host: a volume light has the non-extended light function
        // set (its node derives from the point light; kPointLight is not among
        // its function sets).
        add("volumeLight", MFn::kVolumeLight, "(nonExtended)", {});
    }

    void buildDynamics() {
        add("particle", MFn::kParticle, "(dag)",
            {makeEnum("renderType", "prt",
                      {"multiPoint", "multiStreak", "numeric", "points", "spheres", "sprites",
                       "streak", "blobbySurface", "cloud", "tube"},
                      3),
             makeEnum("lifespanMode", "lfm", {"constant", "random", "lifespanPP", "live"}, 0),
             real("lifespan", "lfsp", N::kDouble, 1.0),
             real("spriteScaleX", "ssx", N::kDouble, 1.0),
             real("spriteScaleY", "ssy", N::kDouble, 1.0), integer("maxCount", "mxc", N::kInt, -1),
             boolean("depthSort", "ds", false), messages("newParticles", "npt"),
             message("fieldData", "fd")});
        add("(field)", MFn::kField, "(dag)", {});
        add("gravityField", MFn::kGravityField, "(field)",
            {real("magnitude", "m", N::kDouble, 9.8), doubles3("direction", "d", 0.0, -1.0, 0.0),
             messages("inputData", "ind")});
        add("airField", MFn::kAirField, "(field)",
            {real("magnitude", "m", N::kDouble, 4.0), doubles3("direction", "d", 0.0, 1.0, 0.0),
             real("speed", "spd", N::kDouble, 5.0), messages("inputData", "ind")});
        add("geoConnector", MFn::kGeoConnector, "(depend)",
            {message("localGeometry", "lge"), message("ownerPositions", "opo")});
    }

    void buildDeformers() {
        add("(geometryFilter)", MFn::kGeometryFilt, "(depend)",
            {real("envelope", "en", N::kFloat, 1.0),
             asArray(makeCompound("input", "ip",
                                  {message("inputGeometry", "ig"),
                                   integer("groupId", "gi", N::kInt, 0)})),
             messages("outputGeometry", "og")});
        add("skinCluster", MFn::kSkinClusterFilter, "(geometryFilter)",
            {matrices("matrix", "ma"), matrices("bindPreMatrix", "pm")});
        add("dagPose", MFn::kDagPose, "(depend)",
            {messages("members", "m"), messages("worldMatrix", "wm"),
             matrices("xformMatrix", "xm"), boolean("bindPose", "bp", false)});
    }

    void buildShading() {
        add("shadingEngine", MFn::kShadingEngine, "(depend)",
            {message("surfaceShader", "ss"), messages("dagSetMembers", "dsm")});
        std::vector<AttrPtr> lambert = lambertAttributes();
        renameColourChildren(lambert[2], "ac");
        renameColourChildren(lambert[3], "i");
        add("lambert", MFn::kLambert, "(depend)", std::move(lambert));
        std::vector<AttrPtr> reflect = reflectAttributes();
        renameColourChildren(reflect[0], "s");
        renameColourChildren(reflect[2], "r");
        add("(reflect)", MFn::kReflect, "lambert", std::move(reflect));
        add("phong", MFn::kPhong, "(reflect)", {real("cosinePower", "cp", N::kFloat, 20.0)});
        add("blinn", MFn::kBlinn, "(reflect)",
            {real("eccentricity", "ec", N::kFloat, 0.3),
             real("specularRollOff", "sro", N::kFloat, 0.7)});
        add("phongE", MFn::kPhongExplorer, "(reflect)", {});
        add("anisotropic", MFn::kAnisotropy, "(reflect)", {});
        buildTextures();
    }

    void buildTextures() {
        add("(texture2d)", MFn::kTexture2d, "(depend)", texture2dAttributes());
        add("file", MFn::kFileTexture, "(texture2d)",
            {makeTyped("fileTextureName", "ftn", MFnData::kString)});
        add("movie", MFn::kMovie, "file", {});
        add("checker", MFn::kChecker, "(texture2d)",
            {colour("color1", "c1", 1.0), colour("color2", "c2", 0.0)});
        AttrPtr layerColour = colour("color", "c", 0.0);
        add("layeredTexture", MFn::kLayeredTexture, "(depend)",
            {asArray(makeCompound("inputs", "cs",
                                  {layerColour, real("alpha", "a", N::kFloat, 1.0),
                                   makeEnum("blendMode", "bm",
                                            {"none", "over", "in", "out", "add", "subtract",
                                             "multiply", "difference", "lighten", "darken",
                                             "saturate", "desaturate", "illuminate"},
                                            1),
                                   boolean("isVisible", "iv", true)})),
             colour("outColor", "oc", 0.0), real("outAlpha", "oa", N::kFloat, 0.0)});
        add("envSphere", MFn::kEnvSphere, "(depend)",
            {colour("image", "i", 0.0), colour("outColor", "oc", 0.0)});
        add("bump2d", MFn::kBump, "(depend)",
            {real("bumpValue", "bv", N::kFloat, 0.0), real("bumpDepth", "bd", N::kFloat, 1.0),
             floats3("outNormal", "o", "XYZ", 0.0)});
    }

    void buildAnimation() {
        auto values = [](const char* l, const char* s) {
            return asArray(makeNumeric(l, s, N::kDouble, 0.0));
        };
        add("character", MFn::kCharacter, "(depend)",
            {values("linearValues", "lv"), values("angularValues", "av"),
             values("unitlessValues", "uv")});
        add("clip", MFn::kClip, "(depend)", {});
        add("animCurveTL", MFn::kAnimCurveTimeToDistance, "(depend)",
            {distance("output", "o", 0.0)});
        add("animCurveTA", MFn::kAnimCurveTimeToAngular, "(depend)",
            {angle("output", "o", 0.0)});
        add("animCurveTU", MFn::kAnimCurveTimeToUnitless, "(depend)",
            {real("output", "o", N::kDouble, 0.0)});
    }
};

const TypeTable& table() {
    static const TypeTable instance;
    return instance;
}

} // namespace

const NodeType* findNodeType(const std::string& name) {
    if (name.empty() || name[0] == '(' || name == "world") return nullptr;
    return table().find(name);
}

const NodeType& worldNodeType() { return table().world(); }

} // namespace k7r_standin
