// IndexedTriangleSet::writeXml: the XML element of one triangle set.
#include "geometry/IndexedTriangleSet.h"

#include <cstring>

#include "geometry/DefaultFormatWriter.h"
#include "geometry/VertexAttributes.h"

namespace k7r {

namespace {

// The Vertices line announces each attribute the flags name, in bit order;
// tangents are announced but carry no values.
const struct {
    VertexAttributes bit;
    const char* text;
} vertexFlagAttributes[] = {
    {VertexAttribute::normal, " normal=\"true\""},
    {VertexAttribute::uv0, " uv0=\"true\""},
    {VertexAttribute::uv1, " uv1=\"true\""},
    {VertexAttribute::uv2, " uv2=\"true\""},
    {VertexAttribute::uv3, " uv3=\"true\""},
    {VertexAttribute::color, " color=\"true\""},
    {VertexAttribute::blendweights, " blendweights=\"true\""},
    {VertexAttribute::tangent, " tangent=\"true\""},
};

// The float attributes of a v element after its position, in order. The
// bone indices follow the blend weights (see writeVertexElements).
struct VertexValueAttribute {
    // The text is taken as an array so its length is known at compile time: " n=\"" has N = 5, so
    // length is 4, the terminator excluded.
    template <size_t N>
    constexpr VertexValueAttribute(VertexAttributes attributeBit, const char (&attributeText)[N],
                                   float* TriangleSet::*attributeValues, uint32_t valuesPerVertex)
        : bit(attributeBit),
          text(attributeText),
          length(N - 1),
          values(attributeValues),
          perVertex(valuesPerVertex)
    {
    }
    VertexAttributes bit;
    const char* text;
    size_t length;  // of text, which is written millions of times
    // A pointer to member, so one table entry can read the matching array of any TriangleSet.
    float* TriangleSet::*values;
    uint32_t perVertex;
};

// This order fixes the order of the attributes in each v element. Each text ends with the opening
// quote that writeValues closes.
const VertexValueAttribute vertexValueAttributes[] = {
    {VertexAttribute::normal, " n=\"", &TriangleSet::normals, 3},
    {VertexAttribute::uv0, " t0=\"", &TriangleSet::uv0, 2},
    {VertexAttribute::uv1, " t1=\"", &TriangleSet::uv1, 2},
    {VertexAttribute::uv2, " t2=\"", &TriangleSet::uv2, 2},
    {VertexAttribute::uv3, " t3=\"", &TriangleSet::uv3, 2},
    {VertexAttribute::color, " c=\"", &TriangleSet::colors, 4},
    {VertexAttribute::blendweights, " bw=\"", &TriangleSet::blendWeights, 4},
};

// count values separated by single blanks, then the closing quote.
template <typename Value>
void writeValues(const Value* values, uint32_t count, DefaultFormatWriter& out)
{
    // Values are separated by one blank and followed by the closing quote. For example, three
    // values print as a b c".
    for (uint32_t k = 0; k < count; ++k) {
        if (k != 0)
            out.text(" ", 1);
        out.number(values[k]);
    }
    out.text("\"", 1);
}

// Writes only the announcement flags of the Vertices start tag. The values come from
// writeVertexElements.
void writeVertexFlagAttributes(VertexAttributes flags, DefaultFormatWriter& out)
{
    for (const auto& attribute : vertexFlagAttributes) {
        if ((flags & attribute.bit) != 0)
            out.text(attribute.text);
    }
}

void writeVertexElements(VertexAttributes flags, const TriangleSet& set, uint32_t vertexCount,
                         const char* indentation, DefaultFormatWriter& out)
{
    // Measured once and reused for every vertex line.
    const size_t indentationLength = std::strlen(indentation);
    for (uint32_t v = 0; v < vertexCount; ++v) {
        out.text(indentation, indentationLength);
        out.text("<v p=\"");
        // The cast to size_t keeps 3 * v from overflowing 32-bit arithmetic on large meshes.
        writeValues(set.positions + 3 * static_cast<size_t>(v), 3, out);
        for (const auto& attribute : vertexValueAttributes) {
            const float* values = set.*attribute.values;
            // An attribute whose flag is set but whose array is null is left out of the v element,
            // while the Vertices line still announces it.
            if ((flags & attribute.bit) == 0 || values == nullptr)
                continue;
            out.text(attribute.text, attribute.length);
            writeValues(values + attribute.perVertex * static_cast<size_t>(v), attribute.perVertex,
                        out);
        }
        if ((flags & VertexAttribute::blendweights) != 0 && set.blendIndices != nullptr) {
            // Bone indices are bytes, written as numbers 0 to 255.
            uint32_t bones[4];
            for (int k = 0; k < 4; ++k)
                bones[k] = set.blendIndices[4 * static_cast<size_t>(v) + k];
            out.text(" bi=\"");
            writeValues(bones, 4, out);
        }
        out.text("/>\n");
    }
}

// Writes numIndices / 3 triangles, three corners each, inside a Triangles element.
template <typename Index>
void writeTriangles(uint32_t triangleCount, const Index* indices, DefaultFormatWriter& out)
{
    out.text("      <Triangles count=\"");
    out.number(triangleCount);
    out.text("\">\n");
    for (uint32_t t = 0; t < triangleCount; ++t) {
        // Corners are copied to uint32_t so 16-bit and 32-bit buffers print through the same
        // number call.
        uint32_t corners[3];
        for (int k = 0; k < 3; ++k)
            corners[k] = indices[3 * static_cast<size_t>(t) + k];
        out.text("        <t vi=\"");
        writeValues(corners, 3, out);
        out.text("/>\n");
    }
    out.text("      </Triangles>\n");
}

// Non-template entry points, one per index width, chosen by writeXml.
void writeTriangles16(uint32_t triangleCount, const uint16_t* indices, DefaultFormatWriter& out)
{
    writeTriangles(triangleCount, indices, out);
}

void writeTriangles32(uint32_t triangleCount, const uint32_t* indices, DefaultFormatWriter& out)
{
    writeTriangles(triangleCount, indices, out);
}

// Writes each subset's four fields as stored, in the same order serialize writes them.
void writeSubsets(uint32_t count, const TriangleSubset* const* subsets, DefaultFormatWriter& out)
{
    out.text("      <Subsets count=\"");
    out.number(count);
    out.text("\">\n");
    for (uint32_t s = 0; s < count; ++s) {
        const TriangleSubset& subset = *subsets[s];
        out.text("        <Subset firstVertex=\"");
        out.number(subset.firstVertex);
        out.text("\" numVertices=\"");
        out.number(subset.numVertices);
        out.text("\" firstIndex=\"");
        out.number(subset.firstIndex);
        out.text("\" numIndices=\"");
        out.number(subset.numIndices);
        out.text("\"/>\n");
    }
    out.text("      </Subsets>\n");
}

}  // namespace

void IndexedTriangleSet::writeXml(const char* name, uint32_t shapeId, const float center[3],
                                  float radius, std::ostream& stream) const
{
    // All text goes through this writer, which is flushed at the end.
    DefaultFormatWriter out(stream);
    out.text("    <IndexedTriangleSet name=\"");
    out.text(name);
    out.text("\" shapeId=\"");
    out.number(shapeId);
    out.text("\"");
    // A radius that is not a number counts as not 0.
    if (radius != 0.0f) {
        // The center is written only together with the radius, so a zero radius omits both.
        out.text(" bvCenter=\"");
        writeValues(center, 3, out);
        out.text(" bvRadius=\"");
        writeValues(&radius, 1, out);
    }
    if (isOptimized)
        out.text(" isOptimized=\"true\"");
    // Closes the IndexedTriangleSet start tag and opens Vertices with its count.
    out.text(">\n      <Vertices count=\"");
    out.number(numVertices);
    out.text("\"");
    writeVertexFlagAttributes(flags, out);
    out.text(">\n");
    writeVertexElements(flags, *this, numVertices, "        ", out);
    out.text("      </Vertices>\n");
    // Integer division: indices beyond a multiple of three are not written. For example, 10
    // indices give 3 triangles.
    const uint32_t triangleCount = numIndices / 3;
    // The width follows numVertices, the same rule that sized the buffer.
    if (hasWideIndices())
        writeTriangles32(triangleCount, indices32(), out);
    else
        writeTriangles16(triangleCount, indices16(), out);
    writeSubsets(numSubsets, subsets, out);
    out.text("    </IndexedTriangleSet>\n");
    // Flushed before returning, so all text has been handed to stream when writeXml ends.
    out.flush();
}

} // namespace k7r
