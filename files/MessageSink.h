// Receivers of diagnostic text, and the process-wide list of up to six of
// them that the file layer sends its messages to.
#pragma once

#include <cstdint>

namespace k7r {

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void receive(const char* text) = 0;
};

struct MessageSinkList {
    static constexpr uint32_t capacity = 6;
    uint32_t count;
    MessageSink* sinks[capacity];
};

// The process-wide list, empty until a receiver is put in it.
MessageSinkList& getMessageSinks();

// Sends text to the first count sinks in index order; returns the list so
// the pieces of one message can follow each other.
MessageSinkList& broadcastMessage(MessageSinkList& list, const char* text);

} // namespace k7r
