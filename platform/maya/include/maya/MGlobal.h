// Host API: the host's global services used by plug-ins: message display,
// running host commands and the active selection.
#pragma once

#include <maya/MStatus.h>
#include <maya/MString.h>

class MSelectionList;

class MGlobal {
public:
    // Show a message in the host's message log (info, warning, error), in
    // the order of the calls. The text is shown verbatim.
    static void displayInfo(const MString& text);
    static void displayWarning(const MString& text);
    static void displayError(const MString& text);

    // Runs a host command and stores its text result in `result`. On a
    // failure `result` is left as it was. displayEnabled would echo the
    // command in the host's script output; undoEnabled would record it for
    // undo. Neither changes the result.
    static MStatus executeCommand(const MString& command, MString& result,
                                  bool displayEnabled = false, bool undoEnabled = false);
    static MStatus executeCommand(const MString& command, bool displayEnabled = false,
                                  bool undoEnabled = false);

    // The user's active selection, in selection order. From API 2012 on the
    // host takes a second argument.
#if MAYA_API_VERSION >= 201200
    static MStatus getActiveSelectionList(MSelectionList& dest,
                                          bool orderedSelectionIfAvailable = false);
#else
    static MStatus getActiveSelectionList(MSelectionList& dest);
#endif
};
