#include <maya/MStatus.h>

#include <maya/MString.h>

#include "MessageLog.h"

namespace {

// The stand-in's own description of each code.
const char* codeDescription(MS::StatusCode code) {
    switch (code) {
    case MS::kSuccess: return "Success";
    case MS::kFailure: return "Failure";
    case MS::kInsufficientMemory: return "Insufficient memory";
    case MS::kInvalidParameter: return "Invalid parameter";
    case MS::kNotImplemented: return "Not implemented";
    case MS::kNotFound: return "Not found";
    case MS::kEndOfFile: return "End of file";
    }
    return "Unknown status";
}

} // namespace

MString MStatus::errorString() const {
    return MString(description_ != nullptr ? description_ : codeDescription(code_));
}

void MStatus::perror(const char* text) const {
    std::string message = text != nullptr ? text : "";
    message += ": ";
    message += errorString().asChar();
    k7r_standin::logMessage(k7r_standin::MessageKind::Error, message);
}

void MStatus::perror(const MString& text) const { perror(text.asChar()); }
