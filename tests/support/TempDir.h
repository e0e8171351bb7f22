// A temporary directory that a test owns.
#pragma once

#include <string>
#include <vector>

namespace k7r_test {

// Creates a fresh, empty directory under the system's temporary directory
// and removes it with everything in it when destroyed. Only the directory it
// created itself is ever removed.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The host path, without a final "/".
    const std::string& path() const { return path_; }
    // path() + "/" + relative.
    std::string file(const std::string& relative) const;
    // The path in the Windows view ("Z:/tmp/k7r-test-XXXXXX"), with "/".
    std::string windowsPath() const;

private:
    std::string path_;
};

// The whole content of a file; empty when it cannot be read.
std::string readFileText(const std::string& path);
void writeFileText(const std::string& path, const std::string& text);
bool fileExists(const std::string& path);

// The names in a directory, sorted (without "." and "..").
std::vector<std::string> listDirectory(const std::string& path);

} // namespace k7r_test
