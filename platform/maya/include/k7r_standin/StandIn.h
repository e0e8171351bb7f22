// Control interface of the host stand-in: what the host program (k7rhost) and
// the tests use to set up a scene, run commands and read the message log.
// Plug-in code never includes this header: it sees only the host's own API.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

class MArgList;
class MObject;

namespace k7r_standin {

// ---- Text ---------------------------------------------------------------

// The host's text (what MString holds and MString::asChar gives) is in the
// system's ANSI code page, 1252 on the stand-in as on Western Windows
// systems; scene files, command lines and what k7rhost prints are UTF-8.
// A character the code page lacks, and an invalid UTF-8 sequence, become
// '?'. Both hand ASCII text back as it is (without a copy when it is moved
// in).
std::string utf8ToHostText(std::string text);
std::string hostTextToUtf8(std::string text);

// ---- Scene --------------------------------------------------------------

// Replaces the current scene by a new, empty one, as the host does on "new
// scene": it holds the four default cameras persp, top, side and front.
void newScene();

// Replaces the current scene by the one a scene file describes. The file's
// name and text are UTF-8; every text of the file (names, string values,
// keys) enters the host as host text. On a malformed file the current scene
// is left as a new scene and `error` reads "<file>: <JSON path>: <what is
// wrong>", in UTF-8; the call returns false.
bool loadSceneFile(const std::string& path, std::string& error);

// The same from JSON text; `sourceName` stands for the file in messages.
bool loadSceneText(const std::string& json, const std::string& sourceName,
                   std::string& error);

// ---- Meshes built in memory ----------------------------------------------

// A polygon mesh for addMesh, in flat arrays, so that a program can make a
// large mesh without writing a scene file. The fields mean what the mesh
// and skinCluster data blocks of a scene file mean (SCENE_FORMAT.md).
struct MeshSpec {
    std::string name;                                  // the transform; the shape is name + "Shape"
    std::vector<std::array<double, 3>> points;         // cm, by vertex id
    std::vector<int> polygonSizes;                     // corners per polygon, 3 or more
    std::vector<int> polygonVertices;                  // vertex ids, polygon after polygon
    std::vector<std::array<double, 3>> normals;        // none: no normals
    std::vector<int> normalIds;                        // per corner, with normals
    std::vector<std::array<double, 2>> uvs;            // none: no UV set; else the set "map1"
    std::vector<int> uvIds;                            // per corner, -1 for none, with uvs
    std::string shadingGroup;                          // empty: none; else every polygon's
    int influences = 0;                                // above 0: a skin cluster with that many joints
    std::vector<double> weights;                       // points x influences, vertex after vertex
    double envelope = 1.0;
    std::vector<std::array<double, 3>> deformedPoints; // none, or one per point
};

// Adds the mesh to the current scene: the transform and its mesh shape;
// with a shading group, the shadingEngine of that name (an existing one is
// used, else one is made); with influences, the joints name + "_joint0" ...
// (a chain, the first at the top) and the skin cluster name + "_skin" that
// they drive and that feeds the shape. When the arrays do not fit together
// the call returns false, `error` says why and the scene is unchanged.
bool addMesh(const MeshSpec& mesh, std::string& error);

// ---- Messages -----------------------------------------------------------

enum class MessageKind { Info, Warning, Error };

struct Message {
    MessageKind kind;
    std::string text;
};

// Every message shown through the host's info, warning and error display
// (and MStatus::perror, as an error), in order; the texts are host text.
const std::vector<Message>& messages();
void clearMessages();

// Called with each message right after it is logged, so that a program can
// show messages while a command runs. An empty listener stops the calls.
using MessageListener = std::function<void(const Message&)>;
void setMessageListener(MessageListener listener);

// ---- Commands -----------------------------------------------------------

using CommandCreator = void* (*)();

// The creator registered under `name`, or nullptr.
CommandCreator findCommand(const std::string& name);
std::vector<std::string> registeredCommands();

// An argument list as the host builds it from the words of a command line:
// the words are UTF-8, as typed; the arguments are host text.
MArgList makeArgList(const std::vector<std::string>& words);

// Splits a command line into words as the host's command language does:
// blanks (space, tab, line end) separate words; double quotes group what
// stands between them, blanks included, into the word (a pair of quotes
// alone makes an empty word); every other character, the backslash
// included, is taken as it is. An unterminated quote is an error: the call
// returns false and sets `error`.
bool splitCommandLine(const std::string& line, std::vector<std::string>& words,
                      std::string& error);

// The plug-in object the host hands to initializePlugin and
// uninitializePlugin for the module at `modulePath`.
MObject pluginObject(const std::string& modulePath);

// ---- Faults -------------------------------------------------------------

// Makes the named host call fail from now on (names as the scene-file format
// documents them, for example "MItDag" or "MGlobal::executeCommand").
void setFault(const std::string& call, bool fails = true);
bool hasFault(const std::string& call);
void clearFaults();

// The switches that are set but have not made any call fail since they were
// set, in name order: a misspelt name or qualifier shows up here.
std::vector<std::string> unfiredFaults();

} // namespace k7r_standin
