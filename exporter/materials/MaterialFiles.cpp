// The Files section: the image files of the texture nodes that received a
// file identifier, then the custom shader files and custom textures, each
// with its path completed and, on request, made relative.
#include "exporter/materials/MaterialExporter.h"

#include "exporter/common/AsciiLowerCase.h"
#include "exporter/common/AttributeHelpers.h"
#include "exporter/xml/XmlAttribute.h"
#include "files/PathHelpers.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MGlobal.h>
#include <maya/MItDependencyNodes.h>
#include <maya/MString.h>

#include <algorithm>

namespace k7r {

namespace {

bool startsWithTwo(const std::string& path, char c)
{
    return path.size() >= 2 && path[0] == c && path[1] == c;
}

// "//server/share/..." or "\\server\share\...".
bool isNetworkPath(const std::string& path)
{
    return startsWithTwo(path, '/') || startsWithTwo(path, '\\');
}

// The workspace's source-images directory with a final "/": the workspace
// root joined directly to the source-images file rule. Empty when the
// workspace cannot tell either.
std::string findSourceImagesDirectory()
{
    MString root;
    MString rule;
    if (MGlobal::executeCommand("workspace -expandName \"\"", root, false, false) != MS::kSuccess ||
        MGlobal::executeCommand("workspace -rte \"sourceImages\"", rule, false, false) !=
            MS::kSuccess)
        return std::string();
    std::string directory = std::string(root.asChar()) + rule.asChar();
    if (directory.empty() || directory.back() != '/')
        directory += '/';
    return directory;
}

// Custom file paths are given relative to the scene's directory; an absolute
// one (a drive letter, or a network path) is taken as it is.
std::string customFilePath(const std::string& sceneDirectory, const std::string& path)
{
    if (isAbsolutePath(path.c_str()) || isNetworkPath(path))
        return path;
    return sceneDirectory + path;
}

} // namespace

bool MaterialExporter::writeFiles(const IdMap& fileIdMap, const CustomFileIdMap& customFileIdMap,
                                  std::ostream& out) const
{
    const std::string sourceImagesDirectory = findSourceImagesDirectory();
    out << "\n  <Files>\n";
    for (MItDependencyNodes it(MFn::kFileTexture); !it.isDone(); it.next()) {
        const MFnDependencyNode texture(it.item());
        const MString name = texture.name();
        const auto known = fileIdMap.find(name.asChar());
        if (known == fileIdMap.end())
            continue;
        if (verbose)
            MGlobal::displayInfo(MString("Texture: ") + name);
        MString path;
        getStringAttribute(texture, "fileTextureName", path);
        writeFile(path.asChar(), known->second, sourceImagesDirectory, out);
    }
    // Every identifier a custom path received, ordered by path.
    for (const auto& custom : customFileIdMap) {
        writeFile(customFilePath(sceneDirectory, custom.first), custom.second,
                  sourceImagesDirectory, out);
    }
    out << "  </Files>\n\n";
    return true;
}

bool MaterialExporter::writeFile(std::string path, std::uint32_t fileId,
                                 const std::string& sourceImagesDirectory,
                                 std::ostream& out) const
{
    // A path without a drive (no ':') lies in the source-images directory,
    // unless it is a network path.
    if (path.find(':') == std::string::npos && !isNetworkPath(path))
        path = sourceImagesDirectory + path;
    std::replace(path.begin(), path.end(), '\\', '/');
    const std::string lowerPath = toLowerAscii(path);

    // Relative to the scene's directory when the file lies below it, else to
    // the export directory when the two share a directory. A document path
    // without a directory (a bare name, the current directory unknown) gives
    // nothing to be relative to.
    bool relativePath = false;
    if (relativePaths) {
        if (!lowerSceneDirectory.empty() && lowerPath.compare(0, lowerSceneDirectory.size(),
                                                              lowerSceneDirectory) == 0) {
            path.erase(0, sceneDirectory.size());
            relativePath = true;
        } else if (!lowerExportDirectory.empty()) {
            relativePath = makeRelativePath(lowerExportDirectory, lowerPath, path, path);
        }
    }

    out << "    <File";
    writeXmlAttribute(out, "fileId", fileId);
    writeXmlAttribute(out, "filename", path);
    writeXmlAttribute(out, "relativePath", relativePath);
    out << "/>\n";
    return true;
}

} // namespace k7r
