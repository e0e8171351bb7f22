// A temporary directory for one test, mapped to a drive letter of the
// Windows view, removed with everything in it when the test ends.
#pragma once

#include <k7r_standin/Win32StandIn.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class ScratchDirectory {
public:
    explicit ScratchDirectory(char drive = 'T') : drive_(drive)
    {
        char pattern[] = "/tmp/k7r-files-XXXXXX";
        const char* made = mkdtemp(pattern);
        host_ = made != nullptr ? made : "";
        if (!host_.empty())
            k7r_standin::mapDrive(drive_, host_);
    }
    ~ScratchDirectory()
    {
        k7r_standin::unmapDrive(drive_);
        std::error_code ignored;
        if (!host_.empty())
            std::filesystem::remove_all(host_, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    bool ok() const { return !host_.empty(); }
    // Host path of a name inside the directory ("" for the directory).
    std::string host(const std::string& name = "") const { return name.empty() ? host_ : host_ + "/" + name; }
    // The same place in the Windows view, on this directory's drive.
    std::string windows(const std::string& name = "") const { return std::string(1, drive_) + ":/" + name; }

    void write(const std::string& name, const std::string& bytes) const
    {
        const std::filesystem::path path = host(name);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const
    {
        std::ifstream in(host(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void makeDirectory(const std::string& name) const { std::filesystem::create_directories(host(name)); }

private:
    char drive_;
    std::string host_;
};
