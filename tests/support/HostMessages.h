// The host stand-in's message log as plain texts, for in-process tests
// (those that link the host stand-in).
#pragma once

#include <k7r_standin/StandIn.h>

#include <string>
#include <vector>

namespace k7r_test {

// The texts of every message shown so far, in order, whatever their kind.
inline std::vector<std::string> messageTexts()
{
    std::vector<std::string> texts;
    for (const auto& message : k7r_standin::messages())
        texts.push_back(message.text);
    return texts;
}

} // namespace k7r_test
