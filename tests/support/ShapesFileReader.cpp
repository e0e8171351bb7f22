#include "support/ShapesFileReader.h"

#include <nettle/salsa20.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace k7r_test {
namespace {

std::vector<uint8_t> readBytes(const std::string& path, bool& ok)
{
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

uint32_t bigWord(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// Deciphers call by call: every call starts at a fresh keystream block.
class CallDecipher {
public:
    explicit CallDecipher(const uint8_t* row)
    {
        uint8_t key[32];
        uint8_t nonce[8];
        const int keyWords[] = {1, 2, 3, 4, 11, 12, 13, 14};
        for (int i = 0; i < 8; ++i)
            std::memcpy(key + 4 * i, row + 4 * keyWords[i], 4);
        std::memcpy(nonce, row + 24, 8);
        salsa20_256_set_key(&context, key);
        salsa20_set_nonce(&context, nonce);
    }
    // The next `length` plain bytes from `cipher`.
    std::vector<uint8_t> next(const uint8_t* cipher, std::size_t length)
    {
        context.input[8] = static_cast<uint32_t>(block);
        context.input[9] = static_cast<uint32_t>(block >> 32);
        std::vector<uint8_t> plain(length);
        if (length > 0)
            salsa20_crypt(&context, length, plain.data(), cipher);
        block += (length + 63) / 64;
        return plain;
    }

private:
    salsa20_ctx context;
    uint64_t block = 0;
};

// Reads big-endian fields from a byte vector, remembering when it ran out.
class FieldReader {
public:
    explicit FieldReader(const std::vector<uint8_t>& bytes) : bytes(bytes) {}
    bool has(std::size_t count) { return ok = ok && bytes.size() - at >= count; }
    uint32_t word()
    {
        if (!has(4))
            return 0;
        const uint32_t value = bigWord(bytes.data() + at);
        at += 4;
        return value;
    }
    uint16_t half()
    {
        if (!has(2))
            return 0;
        const uint16_t value = uint16_t(bytes[at] << 8 | bytes[at + 1]);
        at += 2;
        return value;
    }
    float real()
    {
        const uint32_t bits = word();
        float value;
        std::memcpy(&value, &bits, 4);
        return value;
    }
    void reals(std::vector<float>& out, std::size_t count)
    {
        for (std::size_t i = 0; i < count && ok; ++i)
            out.push_back(real());
    }
    std::string name()
    {
        const uint32_t length = word();
        const std::size_t padded = (std::size_t(length) + 3) / 4 * 4;
        if (!has(padded))
            return std::string();
        std::string text(reinterpret_cast<const char*>(bytes.data() + at), length);
        for (std::size_t i = length; i < padded; ++i)
            ok = ok && bytes[at + i] == 0;
        at += padded;
        return text;
    }
    uint8_t byte() { return has(1) ? bytes[at++] : 0; }
    bool atEnd() const { return ok && at == bytes.size(); }

private:
    const std::vector<uint8_t>& bytes;
    std::size_t at = 0;
    bool ok = true;
};

void readSet(FieldReader& in, ReadTriangleSet& set)
{
    set.numIndices = in.word();
    set.numSubsets = in.word();
    set.numVertices = in.word();
    set.flags = in.word();
    for (uint32_t s = 0; s < set.numSubsets && in.has(16); ++s)
        set.subsets.push_back({in.word(), in.word(), in.word(), in.word()});
    const bool wide = set.numVertices > 65536;
    for (uint32_t i = 0; i < set.numIndices && in.has(2); ++i)
        set.indices.push_back(wide ? in.word() : in.half());
    if (!wide && set.numIndices % 2 != 0 && in.half() != 0)
        set.indices.push_back(0xFFFFFFFF);  // a pad that is not zero shows as an extra entry
    const std::size_t v = set.numVertices;
    in.reals(set.positions, 3 * v);
    if (set.flags & 0x1)
        in.reals(set.normals, 3 * v);
    for (int k = 0; k < 4; ++k)
        if (set.flags & (0x2u << k))
            in.reals(set.uvs[std::size_t(k)], 2 * v);
    if (set.flags & 0x20)
        in.reals(set.colors, 4 * v);
    if (set.flags & 0x40) {
        in.reals(set.blendWeights, 4 * v);
        for (std::size_t i = 0; i < 4 * v && in.has(1); ++i)
            set.blendIndices.push_back(in.byte());
    }
}

} // namespace

bool readShapesFile(const std::string& hostPath, const std::string& keyTableHostPath,
                    ReadShapesFile& file, std::string& error)
{
    bool ok = false;
    const std::vector<uint8_t> bytes = readBytes(hostPath, ok);
    if (!ok || bytes.size() < 8) {
        error = "cannot read " + hostPath;
        return false;
    }
    const std::vector<uint8_t> table = readBytes(keyTableHostPath, ok);
    if (!ok || table.size() != 16384) {
        error = "cannot read the key table " + keyTableHostPath;
        return false;
    }
    std::memcpy(file.header.data(), bytes.data(), 4);
    CallDecipher decipher(table.data() + 64 * std::size_t(bytes[1]));
    std::size_t at = 4;
    auto take = [&](std::size_t length, std::vector<uint8_t>& out) {
        if (bytes.size() - at < length)
            return false;
        out = decipher.next(bytes.data() + at, length);
        at += length;
        return true;
    };
    std::vector<uint8_t> word;
    if (!take(4, word)) {
        error = "no record count";
        return false;
    }
    const uint32_t count = bigWord(word.data());
    for (uint32_t r = 0; r < count; ++r) {
        ReadRecord record;
        std::vector<uint8_t> size;
        if (!take(4, word) || !take(4, size) || !take(bigWord(size.data()), record.data)) {
            error = "record " + std::to_string(r) + " ends early";
            return false;
        }
        record.type = bigWord(word.data());
        file.records.push_back(std::move(record));
    }
    if (at != bytes.size()) {
        error = std::to_string(bytes.size() - at) + " bytes after the last record";
        return false;
    }
    return true;
}

bool parseMeshRecord(const std::vector<uint8_t>& data, ReadMesh& mesh)
{
    FieldReader in(data);
    mesh.name = in.name();
    mesh.shapeId = in.word();
    for (float& c : mesh.center)
        c = in.real();
    mesh.radius = in.real();
    readSet(in, mesh.set);
    mesh.extraBlockCount = in.word();
    return in.atEnd();
}

bool parseCurveRecord(const std::vector<uint8_t>& data, ReadCurve& curve)
{
    FieldReader in(data);
    curve.name = in.name();
    curve.shapeId = in.word();
    curve.closed = in.word();
    const uint32_t count = in.word();
    if (!in.has(12 * std::size_t(count)))
        return false;
    in.reals(curve.points, 3 * std::size_t(count));
    return in.atEnd();
}

} // namespace k7r_test
