// The vertex renumbering of cache optimisation: vertices in the order the
// optimised triangles first use them.
#pragma once

#include <cstdint>
#include <memory>

namespace k7r {

// New vertex numbers given in the order in which index entries first name
// the vertices. Entries are renumbered as they are walked, so a buffer can
// be renumbered in the same pass that writes it.
class FirstUseNumbering {
public:
    explicit FirstUseNumbering(uint32_t vertexCount);

    // The smallest and largest new number written by one renumber call.
    struct Range {
        uint32_t smallest = 0xFFFFFFFFu;
        uint32_t largest = 0;
    };

    // Writes the new numbers of the count entries at from to to (which may
    // be from), numbering on the way the vertices not yet numbered.
    template <typename Index>
    Range renumber(const Index* from, Index* to, uint32_t count);

    // Numbers the vertices that no walked entry named, after all others, in
    // ascending old order, so that every vertex has a place.
    void numberUnused();

    // Replaces count entries by their new numbers; every vertex they name
    // must already be numbered.
    template <typename Index>
    void map(Index* entries, uint32_t count) const;

    // The new number of each vertex, by old number.
    const uint32_t* newNumbers() const { return newNumber_.get(); }

private:
    static constexpr uint32_t none = 0xFFFFFFFFu;

    uint32_t vertexCount_;
    uint32_t next_ = 0;
    // Filled with none once; not value-initialised, as that would clear it
    // twice.
    std::unique_ptr<uint32_t[]> newNumber_;
};

} // namespace k7r
