// An open directory listing that is closed on every way out of its scope,
// an exception included.
#pragma once

#include <dirent.h>

#include <string>

class DirectoryListing {
public:
    explicit DirectoryListing(const std::string& dir)
        : listing(opendir(dir.empty() ? "." : dir.c_str()))
    {
    }
    ~DirectoryListing()
    {
        if (listing != nullptr)
            closedir(listing);
    }
    DirectoryListing(const DirectoryListing&) = delete;
    DirectoryListing& operator=(const DirectoryListing&) = delete;

    bool isOpen() const { return listing != nullptr; }
    // The next entry, or nullptr at the end.
    const dirent* next() { return readdir(listing); }

private:
    DIR* listing;
};
