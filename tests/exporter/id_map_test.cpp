#include "exporter/common/IdMap.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace k7r;

namespace {

// Identifiers count from 1 in first-insertion order; a key seen again keeps
// its identifier and allocates nothing. Iteration is bytewise by key.
TEST(IdMapTest, AllocatesInFirstInsertionOrderAndIteratesBytewise)
{
    IdMap map;
    EXPECT_EQ(getOrAddId(map, "pSphereShape1"), 1u);
    EXPECT_EQ(getOrAddId(map, "Cube"), 2u);
    EXPECT_EQ(getOrAddId(map, "pSphereShape1"), 1u);
    EXPECT_EQ(getOrAddId(map, "\xC3\xA9"), 3u);
    EXPECT_EQ(getOrAddId(map, ""), 4u);
    EXPECT_EQ(getOrAddId(map, "Cube"), 2u);
    EXPECT_EQ(map.size(), 4u);

    std::vector<std::pair<std::string, std::uint32_t>> entries(map.begin(), map.end());
    EXPECT_EQ(entries, (std::vector<std::pair<std::string, std::uint32_t>>{
                           {"", 4}, {"Cube", 2}, {"pSphereShape1", 1}, {"\xC3\xA9", 3}}));
}

} // namespace
