// Host API: the base class of a plug-in command. The host creates one object
// per invocation through the registered creator, calls doIt once with the
// invocation's arguments and deletes the object through the virtual
// destructor.
#pragma once

#include <maya/MArgList.h>
#include <maya/MStatus.h>

class MPxCommand {
public:
    MPxCommand() = default;
    MPxCommand(const MPxCommand&) = delete;
    MPxCommand& operator=(const MPxCommand&) = delete;

    // The virtual operations, in the order of their table slots.
    virtual ~MPxCommand();
    // Runs the command. The base answers kFailure (nothing to do).
    virtual MStatus doIt(const MArgList& args);
    // Undo and redo: the base answers kFailure (the command cannot undo).
    virtual MStatus undoIt();
    virtual MStatus redoIt();
    // False: the base command leaves nothing to undo.
    virtual bool isUndoable() const;
    // False: the base command registers no syntax object.
    virtual bool hasSyntax() const;
};
