// Host API: a text of 8-bit characters in the system's ANSI code page, as the
// host hands text to a plug-in. The bytes are kept exactly as given (no
// encoding conversion: the host's text enters as host text already, see
// utf8ToHostText in <k7r_standin/StandIn.h>); a NUL ends a text built from a
// C string.
#pragma once

#include <iosfwd>
#include <string>

class MString {
public:
    MString() = default;
    MString(const char* text);
    // The first `length` bytes of `text` (NULs included).
    MString(const char* text, int length);
    MString(const MString& other) = default;
    MString(MString&& other) noexcept = default;
    MString& operator=(const MString& other) = default;
    MString& operator=(MString&& other) noexcept = default;
    MString& operator=(const char* text);
    ~MString() = default;

    // The bytes, NUL-terminated; valid until the text changes.
    const char* asChar() const { return text_.c_str(); }
    // The number of bytes.
    unsigned int length() const { return static_cast<unsigned int>(text_.size()); }
    unsigned int numChars() const { return length(); }

    // The bytes from `start` to `end`, both included. An end at or past the
    // last byte stops at the last byte; a start at or past the length, or an
    // end before the start, gives the empty text; a negative start counts
    // as 0.
    MString substring(int start, int end) const;

    // Index of the first / last occurrence of `c`, or -1.
    int index(char c) const;
    int rindex(char c) const;

    MString& operator+=(const MString& other);
    MString& operator+=(const char* text);

    void clear() { text_.clear(); }

private:
    std::string text_;
};

MString operator+(const MString& left, const MString& right);
MString operator+(const MString& left, const char* right);
MString operator+(const char* left, const MString& right);

// Bytewise equality.
bool operator==(const MString& left, const MString& right);
bool operator==(const MString& left, const char* right);
bool operator==(const char* left, const MString& right);
bool operator!=(const MString& left, const MString& right);
bool operator!=(const MString& left, const char* right);
bool operator!=(const char* left, const MString& right);

std::ostream& operator<<(std::ostream& out, const MString& text);
