// The scene the host starts with, and makes on "new scene": the world, the
// default shader lambert1 with its shading group initialShadingGroup (default
// nodes, as the host's are: every mesh the user makes without a material uses
// them), and the four default cameras, which are ordinary nodes.
#include "Scene.h"

#include <k7r_standin/StandIn.h>
#include <maya/MObject.h>

namespace k7r_standin {
namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;

void setNumber(Node& node, const char* attribute, double value) {
    node.setValue(keyForAttribute(node.findAttribute(attribute)), value);
}

void addCamera(Scene& scene, const char* name, const double translate[3],
               const double rotateDegrees[3], bool orthographic) {
    Node& transform = scene.createNode(*findNodeType("transform"), name);
    const char* translateNames[3] = {"translateX", "translateY", "translateZ"};
    const char* rotateNames[3] = {"rotateX", "rotateY", "rotateZ"};
    for (int i = 0; i < 3; ++i) {
        setNumber(transform, translateNames[i], translate[i]);
        setNumber(transform, rotateNames[i], rotateDegrees[i] * kDegree);
    }
    Node& shape = scene.createNode(*findNodeType("camera"), std::string(name) + "Shape");
    scene.addParent(shape, transform);
    shape.setValue(keyForAttribute(shape.findAttribute("orthographic")), orthographic);
}

// lambert1 keeps every attribute at the lambert type's defaults, which are
// the host's; the host creates these before its cameras.
void addDefaultShader(Scene& scene) {
    Node& shader = scene.createNode(*findNodeType("lambert"), "lambert1");
    Node& group = scene.createNode(*findNodeType("shadingEngine"), "initialShadingGroup");
    shader.defaultNode = true;
    group.defaultNode = true;
    scene.connect(shader, keyForAttribute(shader.findAttribute("outColor")), group,
                  keyForAttribute(group.findAttribute("surfaceShader")));
}

} // namespace

std::unique_ptr<Scene> makeNewScene() {
    auto scene = std::make_unique<Scene>();
    addDefaultShader(*scene);
    const double persp[3] = {28.0, 21.0, 28.0};
    const double perspRotate[3] = {-27.938, 45.0, 0.0};
    const double top[3] = {0.0, 100.1, 0.0};
    const double topRotate[3] = {-90.0, 0.0, 0.0};
    const double front[3] = {0.0, 0.0, 100.1};
    const double frontRotate[3] = {0.0, 0.0, 0.0};
    const double side[3] = {100.1, 0.0, 0.0};
    const double sideRotate[3] = {0.0, 90.0, 0.0};
    addCamera(*scene, "persp", persp, perspRotate, false);
    addCamera(*scene, "top", top, topRotate, true);
    addCamera(*scene, "front", front, frontRotate, true);
    addCamera(*scene, "side", side, sideRotate, true);
    return scene;
}

void newScene() {
    setCurrentScene(makeNewScene());
    clearFaults();
}

MObject pluginObject(const std::string& modulePath) {
    (void)modulePath;
    return MObject(std::make_shared<TypedObject>(MFn::kPlugin));
}

} // namespace k7r_standin
