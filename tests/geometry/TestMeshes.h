#pragma once

// Index buffers of generated meshes for the cache-optimisation tests. All
// generators are seeded, so every run sees the same meshes.

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace testmeshes {

// A grid of width x height quads, two triangles each, row by row.
inline std::vector<uint32_t> grid(uint32_t width, uint32_t height)
{
    std::vector<uint32_t> indices;
    const uint32_t stride = width + 1;
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            const uint32_t a = y * stride + x;
            const uint32_t b = a + 1;
            const uint32_t c = a + stride;
            const uint32_t d = c + 1;
            indices.insert(indices.end(), {a, b, c, b, d, c});
        }
    }
    return indices;
}

// The triangles in random order, each with its corners rotated at random
// (the winding is kept).
inline std::vector<uint32_t> shuffleTriangles(const std::vector<uint32_t>& indices, uint32_t seed)
{
    std::mt19937 random(seed);
    const size_t triangles = indices.size() / 3;
    std::vector<size_t> order(triangles);
    for (size_t t = 0; t < triangles; ++t)
        order[t] = t;
    for (size_t t = triangles; t > 1; --t)
        std::swap(order[t - 1], order[random() % t]);
    std::vector<uint32_t> shuffled;
    shuffled.reserve(indices.size());
    for (size_t t : order) {
        const uint32_t rotation = random() % 3;
        for (uint32_t k = 0; k < 3; ++k)
            shuffled.push_back(indices[3 * t + (k + rotation) % 3]);
    }
    return shuffled;
}

// Triangles over random vertices; repeats allows a triangle to name one
// vertex at two or three corners.
inline std::vector<uint32_t> soup(uint32_t triangles, uint32_t vertices, uint32_t seed,
                                  bool repeats)
{
    std::mt19937 random(seed);
    std::vector<uint32_t> indices;
    for (uint32_t t = 0; t < triangles; ++t) {
        uint32_t c[3];
        do {
            for (uint32_t& corner : c)
                corner = random() % vertices;
        } while (!repeats && (c[0] == c[1] || c[1] == c[2] || c[0] == c[2]));
        indices.insert(indices.end(), {c[0], c[1], c[2]});
    }
    return indices;
}

// Triangles over random vertices, low vertex numbers far more often than
// high ones, so that valences (and with them triangle scores) take many
// different values. No triangle names a vertex twice.
inline std::vector<uint32_t> skewedSoup(uint32_t triangles, uint32_t vertices, uint32_t seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    std::vector<uint32_t> indices;
    for (uint32_t t = 0; t < triangles; ++t) {
        uint32_t c[3];
        do {
            for (uint32_t& corner : c) {
                const double u = uniform(random);
                corner = static_cast<uint32_t>(vertices * u * u * u);
            }
        } while (c[0] == c[1] || c[1] == c[2] || c[0] == c[2]);
        indices.insert(indices.end(), {c[0], c[1], c[2]});
    }
    return indices;
}

// A fan around vertex 0 with spokes triangles, closed when closed is set.
inline std::vector<uint32_t> fan(uint32_t spokes, bool closed)
{
    std::vector<uint32_t> indices;
    for (uint32_t i = 1; i <= spokes; ++i) {
        const uint32_t next = i == spokes ? (closed ? 1 : i + 1) : i + 1;
        indices.insert(indices.end(), {0u, i, next});
    }
    return indices;
}

// A strip of quads, a few closed fans, and a few triangles joining a strip
// vertex to two fan rim vertices; shuffled for odd seeds.
inline std::vector<uint32_t> stripWithHangingTriangles(uint32_t seed)
{
    std::mt19937 random(seed);
    const uint32_t length = 80 + random() % 100;
    const uint32_t stripVertices = 2 * (length + 1);
    std::vector<uint32_t> indices = grid(length, 1);
    uint32_t base = stripVertices;
    std::vector<uint32_t> rims;
    const uint32_t fans = 2 + random() % 4;
    for (uint32_t f = 0; f < fans; ++f) {
        const uint32_t spokes = 6 + random() % 20;
        for (uint32_t i : fan(spokes, true))
            indices.push_back(i + base);
        for (uint32_t i = 1; i <= spokes; ++i)
            rims.push_back(base + i);
        base += spokes + 1;
    }
    const uint32_t hanging = 1 + random() % 6;
    for (uint32_t h = 0; h < hanging; ++h) {
        const uint32_t v = random() % stripVertices;
        const uint32_t a = rims[random() % rims.size()];
        const uint32_t b = rims[random() % rims.size()];
        if (a != b)
            indices.insert(indices.end(), {v, a, b});
    }
    return seed % 2 ? shuffleTriangles(indices, seed) : indices;
}

// Every index named at least once gets counted; the vertex count needed.
inline uint32_t vertexCountOf(const std::vector<uint32_t>& indices)
{
    return indices.empty() ? 0 : *std::max_element(indices.begin(), indices.end()) + 1;
}

template <typename Index>
std::vector<Index> narrowed(const std::vector<uint32_t>& indices, uint32_t offset = 0)
{
    std::vector<Index> result;
    result.reserve(indices.size());
    for (uint32_t i : indices)
        result.push_back(static_cast<Index>(i + offset));
    return result;
}

}  // namespace testmeshes
