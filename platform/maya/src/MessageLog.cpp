// The ordered message log and its listener.
#include "MessageLog.h"

#include <utility>

namespace k7r_standin {
namespace {

// Built on first use: plug-in code may display messages from its static
// initialisation, before this library's own statics would be ready.
struct MessageLog {
    std::vector<Message> messages;
    MessageListener listener;
};

MessageLog& theLog() {
    static MessageLog log;
    return log;
}

} // namespace

void logMessage(MessageKind kind, const std::string& text) {
    MessageLog& log = theLog();
    log.messages.push_back(Message{kind, text});
    if (log.listener) {
        log.listener(log.messages.back());
    }
}

const std::vector<Message>& messages() { return theLog().messages; }

void clearMessages() { theLog().messages.clear(); }

void setMessageListener(MessageListener listener) { theLog().listener = std::move(listener); }

} // namespace k7r_standin
