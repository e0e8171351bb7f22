// The fault switches: names of host calls that fail from now on.
#include <k7r_standin/StandIn.h>

#include "Faults.h"

#include <set>
#include <string_view>

namespace k7r_standin {
namespace {

// Ordered, so that the qualified switches of one call ("call@...") stand
// together.
std::set<std::string, std::less<>>& theFaults() {
    static std::set<std::string, std::less<>> faults;
    return faults;
}

// The switches that made a call fail since they were set.
std::set<std::string>& firedFaults() {
    static std::set<std::string> fired;
    return fired;
}

} // namespace

void setFault(const std::string& call, bool fails) {
    firedFaults().erase(call);
    if (fails) {
        theFaults().insert(call);
    } else {
        theFaults().erase(call);
    }
}

bool hasFault(const std::string& call) { return theFaults().count(call) != 0; }

void clearFaults() {
    theFaults().clear();
    firedFaults().clear();
}

void markFaultFired(const std::string& call) { firedFaults().insert(call); }

std::vector<std::string> unfiredFaults() {
    std::vector<std::string> unfired;
    for (const std::string& call : theFaults()) {
        if (firedFaults().count(call) == 0) unfired.push_back(call);
    }
    return unfired;
}

bool callMayFail(const char* call) {
    if (theFaults().empty()) return false;
    if (theFaults().count(std::string_view(call)) != 0) return true;
    const std::string qualified = std::string(call) + "@";
    auto next = theFaults().lower_bound(qualified);
    return next != theFaults().end() && next->compare(0, qualified.size(), qualified) == 0;
}

bool hasQualifiedFault(const std::string& call) {
    const std::string prefix = call + "@";
    auto it = theFaults().lower_bound(prefix);
    return it != theFaults().end() && it->compare(0, prefix.size(), prefix) == 0;
}

} // namespace k7r_standin
