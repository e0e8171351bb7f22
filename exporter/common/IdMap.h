// Identifier maps that connect the document's sections.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace k7r {

// A key text -> 1-based identifier map. An identifier is allocated as the
// map's size plus one when its key is first inserted; a key seen again keeps
// its identifier. Keys are ordered bytewise (std::string compares its bytes
// as unsigned characters), which fixes the order sections list them in.
using IdMap = std::map<std::string, std::uint32_t>;

// Every (custom shader or texture path, file identifier) pair that the file
// IdMap allocated for a custom file, ordered by path, then identifier. A path
// used both as a custom shader and as a custom texture has two keys in the
// file IdMap and so two identifiers; both pairs are kept, so that every
// identifier a Material refers to has its File element. Allocates no
// identifiers of its own.
using CustomFileIdMap = std::set<std::pair<std::string, std::uint32_t>>;

// Returns the identifier of `key`, allocating the next one when it is new.
inline std::uint32_t getOrAddId(IdMap& map, const std::string& key)
{
    auto found = map.find(key);
    if (found != map.end())
        return found->second;
    const auto id = static_cast<std::uint32_t>(map.size() + 1);
    map.emplace(key, id);
    return id;
}

} // namespace k7r
