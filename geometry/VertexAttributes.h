// The flags that name the vertex arrays a mesh carries, as the document
// and the shapes file record them.
#pragma once

#include <cstdint>

namespace k7r {

// Flag word naming the per-vertex attributes a mesh carries.
typedef uint32_t VertexAttributes;

namespace VertexAttribute {
constexpr VertexAttributes normal = 0x1;
constexpr VertexAttributes uv0 = 0x2;
constexpr VertexAttributes uv1 = 0x4;
constexpr VertexAttributes uv2 = 0x8;
constexpr VertexAttributes uv3 = 0x10;
constexpr VertexAttributes color = 0x20;
// Four skin weights and four bone indices.
constexpr VertexAttributes blendweights = 0x40;
// Tangents were requested; no set holds an array for them.
constexpr VertexAttributes tangent = 0x80;
}  // namespace VertexAttribute

} // namespace k7r
