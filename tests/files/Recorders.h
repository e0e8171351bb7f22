// A message sink and an error listener that record what reaches them, put
// in place for the length of one test.
#pragma once

#include "files/FileErrorListener.h"
#include "files/FileSystem.h"
#include "files/MessageSink.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace k7r {

class RecordingSink : public MessageSink {
public:
    RecordingSink()
    {
        MessageSinkList& list = getMessageSinks();
        list.sinks[0] = this;
        list.count = 1;
    }
    ~RecordingSink() override
    {
        MessageSinkList& list = getMessageSinks();
        list.count = 0;
        list.sinks[0] = nullptr;
    }
    void receive(const char* text) override
    {
        pieces.push_back(text);
        all += text;
    }
    std::vector<std::string> pieces;
    std::string all;
};

class RecordingListener : public FileErrorListener {
public:
    RecordingListener() { fileSystem.listeners.push_back(this); }
    ~RecordingListener() override
    {
        auto& listeners = fileSystem.listeners;
        listeners.erase(std::remove(listeners.begin(), listeners.end(), this), listeners.end());
    }
    void onFileError(const char* path, FileErrorKind kind) override { errors.emplace_back(path, kind); }
    std::vector<std::pair<std::string, FileErrorKind>> errors;
};

} // namespace k7r
