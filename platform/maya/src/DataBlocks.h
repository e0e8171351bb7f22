// The data blocks of node types that carry more than plain attributes, as
// scene files give them (SCENE_FORMAT.md, "Data blocks"). Internal to the
// stand-in.
#pragma once

#include "Node.h"
#include "PlugKey.h"

#include <array>
#include <string>
#include <vector>

namespace k7r_standin {

using Point3 = std::array<double, 3>;
// Per polygon, per corner: an index (vertex, normal, UV or colour), -1 for none.
using FaceIndices = std::vector<std::vector<int>>;

struct MeshData : NodeData {
    struct UvSet {
        std::string name;
        std::vector<std::array<double, 2>> uvs;
        FaceIndices faces;
    };
    struct ColorSet {
        std::string name;
        std::vector<std::array<double, 4>> colors;
        FaceIndices faces;
    };

    std::vector<Point3> points;
    FaceIndices faces;
    std::vector<Point3> normals;
    FaceIndices faceNormals;
    std::vector<UvSet> uvSets;
    std::vector<ColorSet> colorSets;
    int currentColorSet = -1;             // index into colorSets, -1 without sets
    std::vector<Node*> shadingGroups;     // instance 0
    std::vector<int> faceShadingGroups;   // per polygon, -1 for none
    std::vector<Point3> deformedPoints;   // empty unless given
};

struct CurveData : NodeData {
    int degree = 3;
    std::vector<Point3> cvs;
};

struct SkinWeightData : NodeData {
    std::vector<std::vector<double>> weights;  // per vertex, per influence
};

// Times stay in the unit the file gives them in ("film", "ms", ...).
struct AnimCurveData : NodeData {
    struct Key {
        double time = 0.0;
        double value = 0.0;  // internal units (cm, radians)
        std::string inTangent = "clamped";
        std::string outTangent = "clamped";
    };
    std::string timeUnit = "film";
    std::vector<Key> keys;
};

struct ClipData : NodeData {
    struct Member {
        Node* curve = nullptr;
        Node* plugNode = nullptr;
        PlugKey plug;
    };
    std::string timeUnit = "film";
    double sourceStart = 0.0;
    double sourceDuration = 0.0;
    std::vector<Member> members;
};

struct CharacterData : NodeData {
    std::vector<Node*> sourceClips;
};

} // namespace k7r_standin
