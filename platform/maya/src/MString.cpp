#include <maya/MString.h>

#include <cstring>
#include <ostream>

MString::MString(const char* text) : text_(text != nullptr ? text : "") {}

MString::MString(const char* text, int length)
    : text_(text != nullptr && length > 0 ? std::string(text, static_cast<size_t>(length))
                                          : std::string()) {}

MString& MString::operator=(const char* text) {
    text_ = text != nullptr ? text : "";
    return *this;
}

MString MString::substring(int start, int end) const {
    const int size = static_cast<int>(text_.size());
    if (start < 0) {
        start = 0;
    }
    if (end >= size) {
        end = size - 1;
    }
    if (start >= size || end < start) {
        return MString();
    }
    return MString(text_.data() + start, end - start + 1);
}

int MString::index(char c) const {
    const size_t at = text_.find(c);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int MString::rindex(char c) const {
    const size_t at = text_.rfind(c);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

MString& MString::operator+=(const MString& other) {
    text_ += other.text_;
    return *this;
}

MString& MString::operator+=(const char* text) {
    if (text != nullptr) {
        text_ += text;
    }
    return *this;
}

MString operator+(const MString& left, const MString& right) {
    MString result(left);
    result += right;
    return result;
}

MString operator+(const MString& left, const char* right) {
    MString result(left);
    result += right;
    return result;
}

MString operator+(const char* left, const MString& right) {
    MString result(left);
    result += right;
    return result;
}

bool operator==(const MString& left, const MString& right) {
    return left.length() == right.length() &&
           std::memcmp(left.asChar(), right.asChar(), left.length()) == 0;
}

bool operator==(const MString& left, const char* right) { return left == MString(right); }
bool operator==(const char* left, const MString& right) { return MString(left) == right; }
bool operator!=(const MString& left, const MString& right) { return !(left == right); }
bool operator!=(const MString& left, const char* right) { return !(left == right); }
bool operator!=(const char* left, const MString& right) { return !(left == right); }

std::ostream& operator<<(std::ostream& out, const MString& text) {
    return out.write(text.asChar(), static_cast<std::streamsize>(text.length()));
}
