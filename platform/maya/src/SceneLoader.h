// Builds a scene from a parsed scene file (SCENE_FORMAT.md). Every rule the
// format states is checked; the first violation ends the load with the JSON
// path of the offending value and what is wrong. Internal to the stand-in.
#pragma once

#include "DataBlockReader.h"
#include "Scene.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace k7r_standin {

class SceneLoader : public ReferenceResolver {
public:
    // Throws SceneFileError.
    std::unique_ptr<Scene> load(const SceneJson& document);
    // The fault switches the file names, valid after load.
    const std::vector<std::string>& faults() const { return faults_; }

private:
    void loadSettings(const SceneJson& document);
    void loadNode(const SceneJson& node, const std::string& path);
    Node& createOrFind(const SceneJson& node, const std::string& path);
    void loadParents(Node& node, const SceneJson& spec, const std::string& path);
    void loadDynamic(Node& node, const SceneJson& list, const std::string& path);
    void loadAttributes(Node& node, const SceneJson& values, const std::string& path);
    void loadData(Node& node, const SceneJson& data, const std::string& path);
    void loadDataBlocks();
    void loadConnections(const SceneJson& list, const std::string& path);
    void loadSelection(const SceneJson& list, const std::string& path);
    void loadFaults(const SceneJson& list, const std::string& path);

    Node& resolveNode(const std::string& reference, const std::string& path,
                      DagPathNodes* chosenPath = nullptr);
    PlugKey resolvePlug(const Node& node, const std::string& plugPath, const std::string& path);
    void applyValue(Node& node, const PlugKey& key, const SceneJson& value,
                    const std::string& path);

    Node& referencedNode(const std::string& reference, const std::string& path) override;
    Node& referencedPlug(const std::string& text, const std::string& path, PlugKey& key) override;

    struct PendingData {
        Node* node;
        const SceneJson* data;
        std::string path;
    };

    std::unique_ptr<Scene> scene_;
    std::vector<PendingData> pendingData_;
    std::vector<std::string> faults_;
};

} // namespace k7r_standin
