// Host API: the arguments of one command invocation, in the order the user
// wrote them (flags and their values alike).
#pragma once

#include <maya/MStatus.h>
#include <maya/MString.h>

#include <vector>

class MArgList {
public:
    // flagIndex's answer for a flag that is not in the list.
    static const unsigned int kInvalidArgIndex;

    MArgList() = default;

    unsigned int length(MStatus* status = nullptr) const;

    // Index of the first argument that is exactly "-" + shortName or
    // "-" + longName (case-sensitive), or kInvalidArgIndex. A null name
    // matches nothing.
    unsigned int flagIndex(const char* shortName, const char* longName = nullptr) const;

    // The argument at `index` as written; the empty text and kFailure when
    // the index is past the end.
    MString asString(unsigned int index, MStatus* status = nullptr) const;

    // Appends an argument (the host builds the list from the command's words).
    MStatus addArg(const MString& argument);

private:
    std::vector<MString> args_;
};
