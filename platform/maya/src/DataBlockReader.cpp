#include "DataBlockReader.h"

#include "SceneJsonChecks.h"
#include "SceneValueReader.h"
#include "TypeTable.h"

#include <algorithm>

namespace k7r_standin {
namespace {

const char* const kTimeUnits[] = {"ms",  "s",    "min",  "hour", "game", "film",
                                  "pal", "ntsc", "show", "palf", "ntscf"};

const char* const kTangents[] = {"global", "fixed",  "linear",  "flat",    "smooth",   "step",
                                 "slow",   "fast",   "clamped", "plateau", "stepNext", "auto"};

template <size_t N>
std::array<double, N> readNumbers(const SceneJson& value, const std::string& path) {
    requireArray(value, path);
    if (value.size() != N) fail(path, "expected " + std::to_string(N) + " numbers");
    std::array<double, N> out{};
    for (size_t i = 0; i < N; ++i) out[i] = requireNumber(value[i], element(path, i));
    return out;
}

template <size_t N>
std::vector<std::array<double, N>> readList(const SceneJson& value, const std::string& path) {
    requireArray(value, path);
    std::vector<std::array<double, N>> out;
    for (size_t i = 0; i < value.size(); ++i) out.push_back(readNumbers<N>(value[i], element(path, i)));
    return out;
}

// Per polygon, per corner indices below `limit`; -1 allowed when `allowNone`.
// With `shape`, the lists must have the shape of the mesh's faces.
FaceIndices readFaceIndices(const SceneJson& value, const std::string& path, size_t limit,
                            bool allowNone, const FaceIndices* shape) {
    requireArray(value, path);
    if (shape != nullptr && value.size() != shape->size()) {
        fail(path, "expected " + std::to_string(shape->size()) + " polygons, as in faces");
    }
    FaceIndices out;
    for (size_t f = 0; f < value.size(); ++f) {
        const std::string facePath = element(path, f);
        requireArray(value[f], facePath);
        if (shape != nullptr && value[f].size() != (*shape)[f].size()) {
            fail(facePath, "expected " + std::to_string((*shape)[f].size()) + " corners, as in faces");
        }
        std::vector<int> corners;
        for (size_t c = 0; c < value[f].size(); ++c) {
            const long long index = requireInteger(value[f][c], element(facePath, c));
            if ((index < 0 && !(allowNone && index == -1)) || index >= static_cast<long long>(limit)) {
                fail(element(facePath, c), "index out of range");
            }
            corners.push_back(static_cast<int>(index));
        }
        out.push_back(std::move(corners));
    }
    return out;
}

void checkPolygons(const FaceIndices& faces, const std::string& path) {
    for (size_t f = 0; f < faces.size(); ++f) {
        std::vector<int> sorted = faces[f];
        std::sort(sorted.begin(), sorted.end());
        if (sorted.size() < 3) fail(element(path, f), "a polygon needs at least 3 vertices");
        if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) {
            fail(element(path, f), "a polygon uses a vertex twice");
        }
    }
}

template <typename Set, size_t N>
std::vector<Set> readSets(const SceneJson& value, const std::string& path, const char* valuesKey,
                          const FaceIndices& faces) {
    requireArray(value, path);
    std::vector<Set> sets;
    for (size_t i = 0; i < value.size(); ++i) {
        const std::string at = element(path, i);
        requireObject(value[i], at);
        allowKeys(value[i], at, {"name", valuesKey, "faces"});
        for (const char* key : {"name", valuesKey, "faces"}) {
            if (!value[i].contains(key)) fail(at, std::string("missing \"") + key + "\"");
        }
        Set set;
        set.name = requireName(value[i]["name"], member(at, "name"));
        for (const Set& earlier : sets) {
            if (earlier.name == set.name) fail(member(at, "name"), "a set of that name exists");
        }
        auto values = readList<N>(value[i][valuesKey], member(at, valuesKey));
        set.faces = readFaceIndices(value[i]["faces"], member(at, "faces"), values.size(), true, &faces);
        if constexpr (N == 2) {
            set.uvs = std::move(values);
        } else {
            set.colors = std::move(values);
        }
        sets.push_back(std::move(set));
    }
    return sets;
}

std::shared_ptr<NodeData> readMesh(const SceneJson& data, const std::string& path,
                                   ReferenceResolver& resolver) {
    allowKeys(data, path,
              {"points", "faces", "normals", "faceNormals", "uvSets", "colorSets",
               "currentColorSet", "shadingGroups", "faceShadingGroups", "deformedPoints"});
    for (const char* key : {"points", "faces"}) {
        if (!data.contains(key)) fail(path, std::string("missing \"") + key + "\"");
    }
    auto mesh = std::make_shared<MeshData>();
    mesh->points = readList<3>(data["points"], member(path, "points"));
    mesh->faces = readFaceIndices(data["faces"], member(path, "faces"), mesh->points.size(), false, nullptr);
    checkPolygons(mesh->faces, member(path, "faces"));
    if (data.contains("normals") != data.contains("faceNormals")) {
        fail(path, "\"normals\" and \"faceNormals\" come together");
    }
    if (data.contains("normals")) {
        mesh->normals = readList<3>(data["normals"], member(path, "normals"));
        mesh->faceNormals = readFaceIndices(data["faceNormals"], member(path, "faceNormals"),
                                            mesh->normals.size(), false, &mesh->faces);
    }
    if (data.contains("uvSets")) {
        mesh->uvSets = readSets<MeshData::UvSet, 2>(data["uvSets"], member(path, "uvSets"), "uvs", mesh->faces);
    }
    if (data.contains("colorSets")) {
        mesh->colorSets = readSets<MeshData::ColorSet, 4>(data["colorSets"], member(path, "colorSets"),
                                                          "colors", mesh->faces);
        mesh->currentColorSet = mesh->colorSets.empty() ? -1 : 0;
    }
    if (data.contains("currentColorSet")) {
        const std::string at = member(path, "currentColorSet");
        const std::string name = requireString(data["currentColorSet"], at);
        mesh->currentColorSet = -1;
        for (size_t i = 0; i < mesh->colorSets.size(); ++i) {
            if (mesh->colorSets[i].name == name) mesh->currentColorSet = static_cast<int>(i);
        }
        if (mesh->currentColorSet < 0) fail(at, "no colour set \"" + name + "\"");
    }
    if (data.contains("shadingGroups")) {
        const std::string at = member(path, "shadingGroups");
        requireArray(data["shadingGroups"], at);
        for (size_t i = 0; i < data["shadingGroups"].size(); ++i) {
            const std::string itemPath = element(at, i);
            Node& group = resolver.referencedNode(requireString(data["shadingGroups"][i], itemPath), itemPath);
            if (!typeDerivesFrom(group.apiType(), MFn::kShadingEngine)) fail(itemPath, "not a shadingEngine");
            mesh->shadingGroups.push_back(&group);
        }
    }
    mesh->faceShadingGroups.assign(mesh->faces.size(), -1);
    if (data.contains("faceShadingGroups")) {
        const std::string at = member(path, "faceShadingGroups");
        requireArray(data["faceShadingGroups"], at);
        if (data["faceShadingGroups"].size() != mesh->faces.size()) {
            fail(at, "expected one entry per polygon");
        }
        for (size_t f = 0; f < mesh->faces.size(); ++f) {
            const long long group = requireInteger(data["faceShadingGroups"][f], element(at, f));
            if (group < -1 || group >= static_cast<long long>(mesh->shadingGroups.size())) {
                fail(element(at, f), "index out of range");
            }
            mesh->faceShadingGroups[f] = static_cast<int>(group);
        }
    }
    if (data.contains("deformedPoints")) {
        const std::string at = member(path, "deformedPoints");
        mesh->deformedPoints = readList<3>(data["deformedPoints"], at);
        if (mesh->deformedPoints.size() != mesh->points.size()) fail(at, "expected one per point");
    }
    return mesh;
}

std::shared_ptr<NodeData> readCurve(const SceneJson& data, const std::string& path) {
    allowKeys(data, path, {"degree", "cvs"});
    if (!data.contains("cvs")) fail(path, "missing \"cvs\"");
    auto curve = std::make_shared<CurveData>();
    if (data.contains("degree")) {
        const long long degree = requireInteger(data["degree"], member(path, "degree"));
        if (degree < 1 || degree > 7) fail(member(path, "degree"), "expected 1 to 7");
        curve->degree = static_cast<int>(degree);
    }
    curve->cvs = readList<3>(data["cvs"], member(path, "cvs"));
    if (curve->cvs.size() < static_cast<size_t>(curve->degree) + 1) {
        fail(member(path, "cvs"), "a curve needs at least degree + 1 CVs");
    }
    return curve;
}

std::shared_ptr<NodeData> readSkin(const SceneJson& data, const std::string& path) {
    allowKeys(data, path, {"weights"});
    auto skin = std::make_shared<SkinWeightData>();
    if (!data.contains("weights")) return skin;
    const std::string at = member(path, "weights");
    requireArray(data["weights"], at);
    for (size_t v = 0; v < data["weights"].size(); ++v) {
        const std::string rowPath = element(at, v);
        requireArray(data["weights"][v], rowPath);
        std::vector<double> row;
        for (size_t i = 0; i < data["weights"][v].size(); ++i) {
            row.push_back(requireNumber(data["weights"][v][i], element(rowPath, i)));
        }
        skin->weights.push_back(std::move(row));
    }
    return skin;
}

std::string readChoice(const SceneJson& value, const std::string& path, const char* const* first,
                       const char* const* last) {
    const std::string text = requireString(value, path);
    if (std::find_if(first, last, [&](const char* c) { return text == c; }) == last) {
        fail(path, "unknown value \"" + text + "\"");
    }
    return text;
}

std::shared_ptr<NodeData> readAnimCurve(const Node& node, const SceneJson& data, const std::string& path) {
    allowKeys(data, path, {"timeUnit", "keys"});
    auto curve = std::make_shared<AnimCurveData>();
    if (data.contains("timeUnit")) {
        curve->timeUnit = readChoice(data["timeUnit"], member(path, "timeUnit"), std::begin(kTimeUnits),
                                     std::end(kTimeUnits));
    }
    if (!data.contains("keys")) return curve;
    const std::string at = member(path, "keys");
    requireArray(data["keys"], at);
    const bool angular = node.apiType() == MFn::kAnimCurveTimeToAngular;
    for (size_t k = 0; k < data["keys"].size(); ++k) {
        const SceneJson& spec = data["keys"][k];
        const std::string keyPath = element(at, k);
        requireObject(spec, keyPath);
        allowKeys(spec, keyPath, {"time", "value", "inTangent", "outTangent"});
        if (!spec.contains("time") || !spec.contains("value")) fail(keyPath, "a key needs \"time\" and \"value\"");
        AnimCurveData::Key key;
        key.time = requireNumber(spec["time"], member(keyPath, "time"));
        if (!curve->keys.empty() && key.time <= curve->keys.back().time) {
            fail(member(keyPath, "time"), "keys must come in ascending time");
        }
        key.value = angular ? readAngle(spec["value"], member(keyPath, "value"))
                            : requireNumber(spec["value"], member(keyPath, "value"));
        for (const char* side : {"inTangent", "outTangent"}) {
            if (!spec.contains(side)) continue;
            std::string tangent = readChoice(spec[side], member(keyPath, side), std::begin(kTangents),
                                             std::end(kTangents));
            (std::string(side) == "inTangent" ? key.inTangent : key.outTangent) = tangent;
        }
        curve->keys.push_back(key);
    }
    return curve;
}

std::shared_ptr<NodeData> readClip(const SceneJson& data, const std::string& path,
                                   ReferenceResolver& resolver) {
    allowKeys(data, path, {"timeUnit", "sourceStart", "sourceDuration", "members"});
    auto clip = std::make_shared<ClipData>();
    if (data.contains("timeUnit")) {
        clip->timeUnit = readChoice(data["timeUnit"], member(path, "timeUnit"), std::begin(kTimeUnits),
                                    std::end(kTimeUnits));
    }
    if (data.contains("sourceStart")) {
        clip->sourceStart = requireNumber(data["sourceStart"], member(path, "sourceStart"));
    }
    if (data.contains("sourceDuration")) {
        clip->sourceDuration = requireNumber(data["sourceDuration"], member(path, "sourceDuration"));
        if (clip->sourceDuration < 0.0) fail(member(path, "sourceDuration"), "a duration cannot be negative");
    }
    if (!data.contains("members")) return clip;
    const std::string at = member(path, "members");
    requireArray(data["members"], at);
    for (size_t m = 0; m < data["members"].size(); ++m) {
        const SceneJson& spec = data["members"][m];
        const std::string memberPath = element(at, m);
        requireObject(spec, memberPath);
        allowKeys(spec, memberPath, {"curve", "plug"});
        if (!spec.contains("curve") || !spec.contains("plug")) fail(memberPath, "a member needs \"curve\" and \"plug\"");
        ClipData::Member entry;
        const std::string curvePath = member(memberPath, "curve");
        entry.curve = &resolver.referencedNode(requireString(spec["curve"], curvePath), curvePath);
        if (!typeDerivesFrom(entry.curve->apiType(), MFn::kAnimCurve)) fail(curvePath, "not an anim curve");
        const std::string plugPath = member(memberPath, "plug");
        entry.plugNode = &resolver.referencedPlug(requireString(spec["plug"], plugPath), plugPath, entry.plug);
        clip->members.push_back(std::move(entry));
    }
    return clip;
}

std::shared_ptr<NodeData> readCharacter(const SceneJson& data, const std::string& path,
                                        ReferenceResolver& resolver) {
    allowKeys(data, path, {"sourceClips"});
    auto character = std::make_shared<CharacterData>();
    if (!data.contains("sourceClips")) return character;
    const std::string at = member(path, "sourceClips");
    requireArray(data["sourceClips"], at);
    for (size_t i = 0; i < data["sourceClips"].size(); ++i) {
        const std::string itemPath = element(at, i);
        Node& clip = resolver.referencedNode(requireString(data["sourceClips"][i], itemPath), itemPath);
        if (clip.apiType() != MFn::kClip) fail(itemPath, "not a clip");
        character->sourceClips.push_back(&clip);
    }
    return character;
}

} // namespace

bool takesDataBlock(const NodeType& type) {
    switch (type.type) {
    case MFn::kMesh:
    case MFn::kNurbsCurve:
    case MFn::kSkinClusterFilter:
    case MFn::kAnimCurveTimeToDistance:
    case MFn::kAnimCurveTimeToAngular:
    case MFn::kAnimCurveTimeToUnitless:
    case MFn::kClip:
    case MFn::kCharacter: return true;
    default: return false;
    }
}

std::shared_ptr<NodeData> readDataBlock(const Node& node, const SceneJson& data,
                                        const std::string& path, ReferenceResolver& resolver) {
    requireObject(data, path);
    switch (node.apiType()) {
    case MFn::kMesh: return readMesh(data, path, resolver);
    case MFn::kNurbsCurve: return readCurve(data, path);
    case MFn::kSkinClusterFilter: return readSkin(data, path);
    case MFn::kClip: return readClip(data, path, resolver);
    case MFn::kCharacter: return readCharacter(data, path, resolver);
    default: return readAnimCurve(node, data, path);
    }
}

} // namespace k7r_standin
