// MGlobal's view of the scene's active selection.
#include <maya/MGlobal.h>
#include <maya/MSelectionList.h>

#include "Faults.h"
#include "Handles.h"

using namespace k7r_standin;

namespace {

MStatus fillSelection(MSelectionList& dest) {
    dest.clear();
    if (callFails("MGlobal::getActiveSelectionList")) return MStatus(MS::kFailure);
    for (const SelectionItem& item : currentScene().selection) {
        if (item.path.empty()) {
            dest.add(handleOf(item.node));
        } else {
            dest.add(pathOf(item.path));
        }
    }
    return MStatus();
}

} // namespace

#if MAYA_API_VERSION >= 201200
MStatus MGlobal::getActiveSelectionList(MSelectionList& dest, bool) { return fillSelection(dest); }
#else
MStatus MGlobal::getActiveSelectionList(MSelectionList& dest) { return fillSelection(dest); }
#endif
