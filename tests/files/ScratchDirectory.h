// A temporary directory for one test, removed with everything in it when the
// test ends. On the stand-in it is mapped to a drive letter of the Windows
// view (T: by default), so that its Windows paths are short and known; on
// Windows it is a new folder in the user's temporary folder, and its Windows
// and host paths are the same.
#pragma once

#ifdef _WIN32
#include <windows.h>
#else
#include <k7r_standin/Win32StandIn.h>

#include <sys/stat.h>
#endif

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

class ScratchDirectory {
public:
    explicit ScratchDirectory(char drive = 'T') : drive_(drive)
    {
#ifdef _WIN32
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        auto seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        for (int attempt = 0; attempt < 100 && host_.empty(); ++attempt) {
            seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
            const std::filesystem::path candidate = base / ("k7r-files-" + std::to_string(seed >> 40));
            std::error_code error;
            if (std::filesystem::create_directory(candidate, error))
                host_ = candidate.generic_string();
        }
        root_ = host_ + "/";
#else
        char pattern[] = "/tmp/k7r-files-XXXXXX";
        const char* made = mkdtemp(pattern);
        host_ = made != nullptr ? made : "";
        if (!host_.empty())
            k7r_standin::mapDrive(drive_, host_);
        root_ = std::string(1, drive_) + ":/";
#endif
    }
    ~ScratchDirectory()
    {
#ifndef _WIN32
        k7r_standin::unmapDrive(drive_);
#endif
        std::error_code ignored;
        if (!host_.empty())
            std::filesystem::remove_all(host_, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    bool ok() const { return !host_.empty(); }
    // Host path of a name inside the directory ("" for the directory).
    std::string host(const std::string& name = "") const { return name.empty() ? host_ : host_ + "/" + name; }
    // The same place in the Windows view: on the stand-in "T:/name".
    std::string windows(const std::string& name = "") const { return root_ + name; }
    // True when the directory is the root of its own drive, so that
    // drive-relative paths ("T:name") reach it: only on the stand-in.
    static constexpr bool hasOwnDrive()
    {
#ifdef _WIN32
        return false;
#else
        return true;
#endif
    }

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

    // The last write time of an entry as Windows counts time: 100-ns
    // intervals since 1601. Read from the host's own record of it (stat),
    // on Windows through GetFileAttributesExW; 0 when there is no entry.
    uint64_t lastWriteTime(const std::string& name) const
    {
#ifdef _WIN32
        WIN32_FILE_ATTRIBUTE_DATA data;
        if (!GetFileAttributesExW(std::filesystem::path(host(name)).wstring().c_str(), GetFileExInfoStandard, &data))
            return 0;
        return (static_cast<uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
#else
        struct stat info;
        if (stat(host(name).c_str(), &info) != 0)
            return 0;
        return (static_cast<uint64_t>(info.st_mtim.tv_sec) + 11644473600ULL) * 10000000ULL
             + static_cast<uint64_t>(info.st_mtim.tv_nsec) / 100;
#endif
    }

private:
    char drive_;
    std::string host_;
    std::string root_;
};
