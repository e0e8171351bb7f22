// The fault switches: names of host calls that fail from now on.
#include <k7r_standin/StandIn.h>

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

} // namespace k7r_standin
