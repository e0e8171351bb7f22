// The K7RExporter command: writes the host's scene to a k7R document.
#pragma once

#include <maya/MPxCommand.h>
#include <maya/MStatus.h>

class MArgList;

namespace k7r {

class K7RExporter : public MPxCommand {
public:
    // Runs one export. Flags: see ExportOptions; "-f <path>" is required.
    // Returns kFailure, leaving no document behind, when the export cannot
    // be completed. No exception leaves it.
    MStatus doIt(const MArgList& args) override;

    // The host's creator: a new command object, which the host owns.
    static void* creator();

private:
    // The export itself; doIt adds the boundary that exceptions stop at.
    MStatus runExport(const MArgList& args);
};

} // namespace k7r
