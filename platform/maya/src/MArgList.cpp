#include <maya/MArgList.h>

const unsigned int MArgList::kInvalidArgIndex = 0xffffffffu;

namespace {

bool isFlag(const MString& argument, const char* name) {
    return name != nullptr && argument == MString("-") + name;
}

void setStatus(MStatus* status, MS::StatusCode code) {
    if (status != nullptr) {
        *status = code;
    }
}

} // namespace

unsigned int MArgList::length(MStatus* status) const {
    setStatus(status, MS::kSuccess);
    return static_cast<unsigned int>(args_.size());
}

unsigned int MArgList::flagIndex(const char* shortName, const char* longName) const {
    for (size_t i = 0; i < args_.size(); ++i) {
        if (isFlag(args_[i], shortName) || isFlag(args_[i], longName)) {
            return static_cast<unsigned int>(i);
        }
    }
    return kInvalidArgIndex;
}

MString MArgList::asString(unsigned int index, MStatus* status) const {
    if (index >= args_.size()) {
        setStatus(status, MS::kFailure);
        return MString();
    }
    setStatus(status, MS::kSuccess);
    return args_[index];
}

MStatus MArgList::addArg(const MString& argument) {
    args_.push_back(argument);
    return MS::kSuccess;
}
