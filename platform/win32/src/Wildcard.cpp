#include "Wildcard.h"

#include "CaseFold.h"

namespace k7r_win32 {

bool hasWildcard(const std::string& name)
{
    return name.find_first_of("*?") != std::string::npos;
}

bool matchesWildcard(const std::string& name, const std::string& pattern)
{
    // "*.*" names every entry, also those without a dot, as on Windows.
    const std::u32string p = foldName(pattern == "*.*" ? std::string("*") : pattern);
    const std::u32string n = foldName(name);
    // Greedy matching with backtracking to the last "*": linear in practice.
    std::size_t pi = 0, ni = 0, starP = std::u32string::npos, starN = 0;
    while (ni < n.size()) {
        if (pi < p.size() && (p[pi] == U'?' || p[pi] == n[ni])) {
            ++pi;
            ++ni;
        } else if (pi < p.size() && p[pi] == U'*') {
            starP = pi++;
            starN = ni;
        } else if (starP != std::u32string::npos) {
            pi = starP + 1;
            ni = ++starN;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == U'*')
        ++pi;
    return pi == p.size();
}

} // namespace k7r_win32
