#include "support/SceneExport.h"

#include "support/TempDir.h"

#include <vector>

namespace k7r_test {

std::string scenesDirectory()
{
    return std::string(K7R_SOURCE_DIR) + "/tests/scenes/";
}

SceneExport exportScene(const std::string& scene, const std::string& flags)
{
    TempDir dir;
    std::vector<std::string> arguments;
    if (!scene.empty()) {
        arguments.push_back("--scene");
        arguments.push_back(scenesDirectory() + scene);
    }
    std::string command = "K7RExporter ";
    if (!flags.empty())
        command += flags + " ";
    arguments.push_back(command + "-f out.xml");
    SceneExport run;
    run.result = runHost(arguments, dir.path());
    run.document = readFileText(dir.file("out.xml"));
    return run;
}

std::string sectionText(const std::string& document, const std::string& name)
{
    const std::string open = "  <" + name + ">\n";
    const std::string close = "  </" + name + ">\n";
    const auto begin = document.find(open);
    if (begin == std::string::npos)
        return std::string();
    const auto end = document.find(close, begin);
    if (end == std::string::npos)
        return document.substr(begin);
    return document.substr(begin, end + close.size() - begin);
}

std::size_t countOccurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

} // namespace k7r_test
