#include "files/MessageSink.h"

#include <algorithm>

namespace k7r {

MessageSinkList& getMessageSinks()
{
    // Zero-initialised before first use: count 0 and six null pointers.
    static MessageSinkList list = {0, {}};
    return list;
}

MessageSinkList& broadcastMessage(MessageSinkList& list, const char* text)
{
    const uint32_t count = std::min(list.count, MessageSinkList::capacity);
    for (uint32_t i = 0; i < count; ++i)
        list.sinks[i]->receive(text);
    return list;
}

} // namespace k7r
