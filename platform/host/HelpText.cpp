#include "HelpText.h"

const char* const kHostHelpText =
    R"(Usage: k7rhost [--scene FILE] [--plugin MODULE] [--check-faults] COMMAND...

k7rhost is the stand-in host program: it loads a plug-in module the way the
host application does and runs command lines in a scene.

  --scene FILE     Load the scene file FILE (JSON) first. Without it the scene
                   is a new one, as the host makes it: the default shader
                   lambert1 with its shading group initialShadingGroup, and
                   the four default cameras persp, top, front and side.
  --plugin MODULE  The plug-in module to load. Default: )" K7R_DEFAULT_PLUGIN R"(
                   relative to the directory of the k7rhost program. A name
                   without a directory means the file in the working
                   directory.
  --check-faults   After the commands, name every fault switch of the scene
                   file that never made its call fail, and exit with 3.
  --help, -h       Show this text and exit.
  --               Every argument after it is a command line.

Each COMMAND argument is one command line, run in the order given: words are
separated by blanks; double quotes group a word, blanks included ("" is an
empty word); a backslash is an ordinary character. The first word names a
command that the plug-in registered; the others are its arguments. Example:

  k7rhost --scene scenes/level.json "K7RExporter -shap -n -f out/level.xml"

The plug-in's command K7RExporter takes these flags, each by its short or its
long name, in any order:

  -f PATH  -file PATH        the document to write (required; $ stands for /)
  -shap    -shapes           mesh Shape elements and the Shapes section
  -n       -normals          vertex normals in the Shapes section
  -c       -colors           vertex colours in the Shapes section
  -uvs     -textureCoords    texture coordinates in the Shapes section
  -sw      -skinWeights      skin weights, and the joints of skinned Shapes
  -nc      -nurbscurves      NURBS curves too (with -shap)
  -bin     -binaryfiles      the shapes go into PATH.shapes (with -shap)
  -l       -lights           Light elements
  -cams    -cameras          Camera elements (not of persp, top, front, side)
  -dcams   -defaultcameras   with -cams, also the default cameras
  -ik      -ik               IK handles and IK effectors
  -sel     -selection        the Scene holds the selection and its ancestors
  -ps      -particlesystems  the Dynamics section (particle systems)
  -an      -animation        the Animation section (character clips)
  -ua      -userattributes   the UserAttributes section
  -rp      -relativePaths    file paths relative to the scene or document
  -v       -verbose          an info line per shader, texture and mesh
  -fe      -floatEpsilon     accepted; changes nothing

What happens, in order:
  1. The scene is loaded (or a new scene made).
  2. The module is loaded with dlopen, on Windows with LoadLibrary (its
     static objects are built then).
  3. initializePlugin is called with the plug-in object.
  4. Each command line: the command is created through its registered
     creator, its doIt runs once with the arguments, then it is deleted.
  5. uninitializePlugin is called and the module is unloaded with dlclose,
     on Windows with FreeLibrary (its static objects are destroyed then).

Messages are printed as the plug-in shows them, each followed by a line
feed: info messages on standard output; warnings on standard error as
"Warning: <text>", errors as "Error: <text>".

Exit status:
  0  every command returned kSuccess
  1  a command failed or is unknown, or initializePlugin or
     uninitializePlugin failed (after a failed initializePlugin no command
     runs and uninitializePlugin is not called)
  2  usage error, a scene file that cannot be read or does not fit in the
     memory left (the message names the file, the JSON path and the fault),
     or a module that cannot be loaded; nothing is run
  3  with --check-faults: a fault switch never fired (the commands ran)
)";
