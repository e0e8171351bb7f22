// Host API: the result of a host call or of a plug-in operation.
#pragma once

#include <maya/MTypes.h>

class MString;

// The status codes. Numeric values are the stand-in's own; code uses the
// names only.
class MS {
public:
    enum StatusCode {
        kSuccess = 0,
        kFailure,
        kInsufficientMemory,
        kInvalidParameter,
        kNotImplemented,
        kNotFound,
        kEndOfFile,
    };
};

class MStatus {
public:
    MStatus() = default;
    MStatus(MS::StatusCode code) : code_(code) {}
    // Stand-in only: a status with a description that perror and
    // errorString report instead of the code's own text. The description
    // must outlive the status (a string literal).
    MStatus(MS::StatusCode code, const char* description)
        : code_(code), description_(description) {}

    MS::StatusCode statusCode() const { return code_; }
    // True for anything but kSuccess.
    bool error() const { return code_ != MS::kSuccess; }
    // True for kSuccess. Explicit, so that a status never turns into a
    // number in comparisons by accident.
    explicit operator bool() const { return code_ == MS::kSuccess; }
    void clear() { *this = MStatus(); }

    // The description of the status, e.g. "Failure".
    MString errorString() const;
    // Shows "<text>: <description>" as an error message of the host.
    void perror(const char* text) const;
    void perror(const MString& text) const;

    // Equality compares the codes only.
    bool operator==(const MStatus& other) const { return code_ == other.code_; }
    bool operator!=(const MStatus& other) const { return code_ != other.code_; }
    bool operator==(MS::StatusCode code) const { return code_ == code; }
    bool operator!=(MS::StatusCode code) const { return code_ != code; }

private:
    MS::StatusCode code_ = MS::kSuccess;
    const char* description_ = nullptr;
};

inline bool operator==(MS::StatusCode code, const MStatus& status) { return status == code; }
inline bool operator!=(MS::StatusCode code, const MStatus& status) { return status != code; }
