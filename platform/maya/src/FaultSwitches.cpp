// The fault switches: names of host calls that fail from now on.
#include <k7r_standin/StandIn.h>

#include "Faults.h"

#include <set>

namespace k7r_standin {
namespace {

std::set<std::string>& theFaults() {
    static std::set<std::string> faults;
    return faults;
}

} // namespace

void setFault(const std::string& call, bool fails) {
    if (fails) {
        theFaults().insert(call);
    } else {
        theFaults().erase(call);
    }
}

bool hasFault(const std::string& call) { return theFaults().count(call) != 0; }

void clearFaults() { theFaults().clear(); }

bool hasQualifiedFault(const std::string& call) {
    const std::string prefix = call + "@";
    auto it = theFaults().lower_bound(prefix);
    return it != theFaults().end() && it->compare(0, prefix.size(), prefix) == 0;
}

} // namespace k7r_standin
