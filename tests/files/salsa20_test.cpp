// The enciphering filter and its Salsa20/20 keystream against nettle (on
// every path this processor runs) and a published vector, and the shipped
// key table read back by nettle. Published vectors on every path, without
// nettle: salsa20_paths_test.cpp.
#include "KeyTableFile.h"
#include "Salsa20PathTest.h"
#include "Salsa20Vectors.h"
#include "ScratchDirectory.h"
#include "support/MemoryFile.h"

#include "files/KeyRowChoice.h"
#include "files/ProtectionKeyTable.h"
#include "files/Salsa20.h"
#include "files/UGCProtection.h"

#include <k7r_standin/Win32StandIn.h>

#include <nettle/salsa20.h>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace k7r;

namespace {

// Serialises the chosen state words in the order given, each as four little-endian bytes, the byte
// form nettle's key and nonce setters take.
std::vector<uint8_t> rowBytes(const KeyRow& row, std::initializer_list<int> words)
{
    std::vector<uint8_t> bytes;
    for (int w : words)
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<uint8_t>(row[static_cast<std::size_t>(w)] >> shift));
    return bytes;
}

// The keystream of a row from nettle, through its public key and nonce
// interface, block counter 0 first.
std::vector<uint8_t> nettleKeystream(const KeyRow& row, std::size_t blocks)
{
    salsa20_ctx context;
    // Words 1 to 4 and 11 to 14 of the row form the 32-byte key, and words 6 and 7 form the 8-byte
    // nonce; the setters build the rest of nettle's state themselves.
    salsa20_256_set_key(&context, rowBytes(row, {1, 2, 3, 4, 11, 12, 13, 14}).data());
    salsa20_set_nonce(&context, rowBytes(row, {6, 7}).data());
    std::vector<uint8_t> zeros(blocks * 64, 0), stream(blocks * 64);
    salsa20_crypt(&context, zeros.size(), stream.data(), zeros.data());
    return stream;
}

// What a sequence of calls of the given lengths must produce from zeros:
// each call starts at the first block that no earlier call touched.
std::vector<uint8_t> expectedForCalls(const std::vector<uint8_t>& keystream, const std::vector<uint32_t>& lengths)
{
    std::vector<uint8_t> out;
    std::size_t block = 0;
    for (uint32_t length : lengths) {
        out.insert(out.end(), keystream.begin() + static_cast<std::ptrdiff_t>(block * 64),
                   keystream.begin() + static_cast<std::ptrdiff_t>(block * 64 + length));
        // A call takes whole blocks even when it ends inside one, so the next call skips the rest:
        // a 65-byte call uses blocks 0 and 1, and the next call starts at block 2.
        block += (length + 63) / 64;
    }
    return out;
}

// Loads a key table whose row 0 is the published vector's state and whose rows 1 to 8 are random,
// so a filter can be pointed at a row whose output the tests can predict.
class Salsa20Filter : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.ok());
        // The fixed seed makes the random rows, and the data later tests draw from random, the
        // same on each run.
        random.seed(20);
        rows = {estreamSet1Vector0().state};
        for (int i = 0; i < 8; ++i)
            rows.push_back(randomKeyRow(random));
        // The rows are written into the scratch directory and loaded from there; loadTestKeyTable
        // is given random as well.
        ASSERT_TRUE(loadTestKeyTable(dir, rows, random));
    }
    // The loaded table is cleared after each test so that no test sees another's rows.
    void TearDown() override { clearProtectionKeyTable(); }

    // Writes the lengths through a filter on row and returns the enciphered bytes.
    std::string writeCalls(int32_t row, const std::vector<uint32_t>& lengths, const std::string& plain)
    {
        MemoryFile inner;
        // false: the filter does not own inner, so inner outlives it and its bytes can be
        // returned.
        UGCProtection filter(1, row, &inner, false);
        std::size_t offset = 0;
        for (uint32_t length : lengths) {
            EXPECT_EQ(filter.write(plain.data() + offset, length), static_cast<int32_t>(length));
            offset += length;
        }
        return inner.data;
    }

    ScratchDirectory dir;
    std::mt19937 random;
    std::vector<KeyRow> rows;
};

TEST_P(Salsa20EachPath, CounterCarriesFromWordEightIntoNine)
{
    std::mt19937 random(7);
    KeyRow row = randomKeyRow(random);
    // Word 8 holds the counter's low half and word 9 its high half; starting word 8 at 0xFFFFFFFD
    // makes it wrap on the fourth block.
    row[8] = 0xFFFFFFFD;
    row[9] = 5;
    salsa20_ctx context;
    // Copying the whole row into nettle's state keeps words 8 and 9 as set, which the key and
    // nonce setters would reset to zero.
    std::copy(row.begin(), row.end(), context.input);
    std::vector<uint8_t> zeros(64 * 7, 0), expected(zeros.size()), out(zeros.size());
    salsa20_crypt(&context, zeros.size(), expected.data(), zeros.data());

    // Blocks ...FD to ...FF, then word 8 wraps and word 9 grows, within one
    // call of several blocks; the next call starts at block 5.
    KeyRow state = row;
    // 300 bytes take five blocks, so word 8 runs 0xFFFFFFFD, 0xFFFFFFFE, 0xFFFFFFFF, 0 and 1 (word
    // 9 becoming 6) and ends at 2. The 128-byte call uses blocks 2 and 3, leaving word 8 at 4. It
    // is compared with nettle's continuous stream from offset 320 = 5 * 64, and bytes 300 to 319
    // belong to no call.
    salsa20XorBytes(state.data(), zeros.data(), 300, out.data());
    salsa20XorBytes(state.data(), zeros.data() + 320, 128, out.data() + 320);
    EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + 300),
              std::vector<uint8_t>(expected.begin(), expected.begin() + 300));
    EXPECT_EQ(std::vector<uint8_t>(out.begin() + 320, out.end()),
              std::vector<uint8_t>(expected.begin() + 320, expected.end()));
    EXPECT_EQ(state[8], 4u);
    EXPECT_EQ(state[9], 6u);

    // A call of 0 bytes changes nothing.
    salsa20XorBytes(state.data(), zeros.data(), 0, out.data());
    EXPECT_EQ(state[8], 4u);
}

TEST_P(Salsa20EachPath, LongCallsAcrossManyBlockGroupsMatchNettle)
{
    // Calls of many blocks with odd tails, from counters that carry into word
    // 9 at each position inside a group of blocks computed together (up to
    // eight).
    std::mt19937 random(11);
    const KeyRow row = randomKeyRow(random);
    const uint32_t firstCounters[] = {0,          0xFFFFFFFF, 0xFFFFFFFE, 0xFFFFFFFD, 0xFFFFFFFC,
                                      0xFFFFFFFB, 0xFFFFFFFA, 0xFFFFFFF9, 0xFFFFFFF8};
    const std::vector<uint32_t> lengths = {4096 + 17, 255, 256, 257, 1023, 64 * 9 + 63, 3 * 256 + 1, 70000};
    std::vector<uint8_t> plain(80000);
    for (uint8_t& b : plain)
        b = static_cast<uint8_t>(random());
    for (uint32_t first : firstCounters) {
        KeyRow start = row;
        start[8] = first;
        salsa20_ctx context;
        std::copy(start.begin(), start.end(), context.input);
        KeyRow state = start;
        for (uint32_t length : lengths) {
            // nettle continues inside a block; each call here starts a new one.
            const uint32_t wholeBlocks = (length + 63) / 64 * 64;
            std::vector<uint8_t> expected(wholeBlocks), out(length);
            // Each call reads plain from its start. nettle gets the same bytes padded to whole
            // blocks so both sides advance by the same block count, and the extra output past
            // length is dropped. The largest call, 70000 bytes, rounds to 70016, within the 80000
            // plain bytes.
            std::vector<uint8_t> padded(plain.begin(), plain.begin() + wholeBlocks);
            salsa20_crypt(&context, wholeBlocks, expected.data(), padded.data());
            salsa20XorBytes(state.data(), plain.data(), length, out.data());
            expected.resize(length);
            EXPECT_EQ(out, expected) << "counter " << first << ", length " << length;
        }
        // After all calls, both states must hold the same counter in its low and high words.
        EXPECT_EQ(state[8], context.input[8]) << "counter " << first;
        EXPECT_EQ(state[9], context.input[9]) << "counter " << first;
    }
}

// Runs the Salsa20EachPath tests above once for each path runnableSalsa20Paths lists.
INSTANTIATE_TEST_SUITE_P(Paths, Salsa20EachPath, ::testing::ValuesIn(runnableSalsa20Paths()), salsa20PathTestName);

TEST_F(Salsa20Filter, EstreamVectorThroughTheFilter)
{
    // Row 0 is the vector's own state, so one 64-byte call on zeros must write exactly its
    // published first keystream block.
    const std::string enciphered = writeCalls(0, {64}, std::string(64, '\0'));
    EXPECT_EQ(std::vector<uint8_t>(enciphered.begin(), enciphered.end()), estreamSet1Vector0().keystream);
}

TEST_F(Salsa20Filter, MatchesNettleOnRandomRowsAndCallLengths)
{
    std::uniform_int_distribution<uint32_t> pick(0, 5);
    const uint32_t choices[] = {1, 63, 64, 65, 130, 1000};
    // Rows 1 to 8 are the random rows, with lengths drawn from values around the 64-byte block
    // size.
    for (int32_t row = 1; row < 9; ++row) {
        std::vector<uint32_t> lengths;
        std::size_t total = 0, blocks = 0;
        for (int i = 0; i < 20; ++i) {
            lengths.push_back(choices[pick(random)]);
            total += lengths.back();
            // blocks adds up each call's blocks, rounded up, so nettle produces enough keystream
            // for expectedForCalls to pick from.
            blocks += (lengths.back() + 63) / 64;
        }
        const std::string enciphered = writeCalls(row, lengths, std::string(total, '\0'));
        const std::vector<uint8_t> expected =
            expectedForCalls(nettleKeystream(rows[static_cast<std::size_t>(row)], blocks), lengths);
        EXPECT_EQ(std::vector<uint8_t>(enciphered.begin(), enciphered.end()), expected) << "row " << row;
    }
}

TEST_F(Salsa20Filter, EachCallStartsANewBlock)
{
    const std::vector<uint8_t> keystream = nettleKeystream(rows[3], 2);
    // The second 4-byte write starts at block 1, so its bytes are keystream bytes 64 to 67, not 4
    // to 7.
    const std::string twoWrites = writeCalls(3, {4, 4}, std::string(8, '\0'));
    EXPECT_EQ(std::vector<uint8_t>(twoWrites.begin(), twoWrites.begin() + 4),
              std::vector<uint8_t>(keystream.begin(), keystream.begin() + 4));
    EXPECT_EQ(std::vector<uint8_t>(twoWrites.begin() + 4, twoWrites.end()),
              std::vector<uint8_t>(keystream.begin() + 64, keystream.begin() + 68));
}

TEST_F(Salsa20Filter, ReaderWithTheWritersCallLengthsGetsThePlainDataBack)
{
    std::string plain(700, '\0');
    for (char& c : plain)
        c = static_cast<char>(random());
    const std::string original = plain;
    // These lengths end inside blocks, and the reader must repeat them, because each call starts
    // its own block.
    const std::vector<uint32_t> lengths = {4, 300, 1, 64, 65, 266};
    MemoryFile inner;
    {
        UGCProtection writer(1, 5, &inner, false);
        std::size_t offset = 0;
        for (uint32_t length : lengths) {
            writer.write(plain.data() + offset, length);
            offset += length;
        }
        EXPECT_EQ(plain, original) << "the caller's buffer changed";
        EXPECT_EQ(writer.tell(), 700);
        EXPECT_EQ(writer.getSize(), 700);
        // The filter reports position and size from the bytes written through it, but refuses to
        // seek.
        EXPECT_FALSE(writer.seek(0));
        EXPECT_EQ(inner.position, 700u);
    }
    EXPECT_TRUE(inner.isOpen()) << "a filter that does not own the file must not delete it";
    EXPECT_NE(inner.data, original);

    // The reader starts at the beginning of the enciphered data, just as the writer started at the
    // row's first block.
    inner.seek(0);
    UGCProtection reader(1, 5, &inner, false);
    std::string back;
    for (uint32_t length : lengths) {
        std::string piece(length, '\0');
        ASSERT_EQ(reader.read(&piece[0], length), static_cast<int32_t>(length));
        back += piece;
    }
    EXPECT_EQ(back, original);
}

TEST_F(Salsa20Filter, ShortAndEmptyReadsDecipherOnlyWhatCame)
{
    const std::string enciphered = writeCalls(2, {10, 10}, "0123456789abcdefghij");
    MemoryFile inner(enciphered);
    UGCProtection reader(1, 2, &inner, false);
    // readLimit makes inner return only 10 of the 16 bytes asked for; only those are deciphered,
    // and the rest of the buffer keeps its '#'.
    inner.readLimit = 10;
    std::string buffer(16, '#');
    EXPECT_EQ(reader.read(&buffer[0], 16), 10);
    EXPECT_EQ(buffer, "0123456789######");
    // Nothing read: the keystream stays where it was for the next read.
    inner.failNext = true;
    EXPECT_EQ(reader.read(&buffer[0], 10), -1);
    inner.failNext = false;
    inner.position = 20;
    EXPECT_EQ(reader.read(&buffer[0], 10), 0);
    inner.position = 10;
    // Back at the second call's bytes, the asynchronous read gets "abcdefghij". The failed read
    // and the empty read used no block, so the reader is still at block 1, where the writer's
    // second call was.
    EXPECT_TRUE(reader.beginAsyncRead(&buffer[0], 10));
    int32_t count = 0;
    EXPECT_TRUE(reader.finishAsyncRead(&count));
    EXPECT_EQ(count, 10);
    EXPECT_EQ(buffer.substr(0, 10), "abcdefghij");
}

TEST_F(Salsa20Filter, FailedWriteStillAdvancesTheKeystream)
{
    const std::string reference = writeCalls(4, {8, 8}, std::string(16, 'x'));
    MemoryFile inner;
    UGCProtection writer(1, 4, &inner, false);
    inner.failNext = true;
    // inner fails this write, yet the filter still moves past the block, so the next write's bytes
    // equal the reference's second 8-byte call.
    EXPECT_EQ(writer.write(std::string(8, 'x').data(), 8), -1);
    inner.failNext = false;
    EXPECT_EQ(writer.write(std::string(8, 'x').data(), 8), 8);
    EXPECT_EQ(inner.data, reference.substr(8));
}

// A long call is enciphered in pieces: its bytes are still one call's, and
// a wrapped write that fails part way stops the writing, not the keystream.
TEST_F(Salsa20Filter, LongCallIsOneCallsStreamAndStopsAtAFailedPiece)
{
    const std::vector<uint32_t> lengths = {300001, 5};
    std::string plain(300006, '\0');
    for (char& c : plain)
        c = static_cast<char>(random());
    const std::string whole = writeCalls(6, lengths, plain);
    // The first call spans (300001 + 63) / 64 = 4688 blocks, so the 5-byte call starts at block
    // 4688; the loop checks every byte against that keystream.
    const std::vector<uint8_t> keystream = expectedForCalls(nettleKeystream(rows[6], 4689 + 1), lengths);
    ASSERT_EQ(whole.size(), keystream.size());
    for (std::size_t i = 0; i < whole.size(); ++i)
        ASSERT_EQ(static_cast<uint8_t>(whole[i] ^ plain[i]), keystream[i]) << "byte " << i;

    MemoryFile inner;
    inner.writeBudget = 200000;  // the second piece does not fit
    UGCProtection writer(1, 6, &inner, false);
    const int32_t written = writer.write(plain.data(), 300001);
    // Part of the call is written; the count returned is the number of bytes that reached inner,
    // and they are the whole call's first bytes.
    EXPECT_GT(written, 0);
    EXPECT_LT(written, 300001);
    EXPECT_EQ(inner.data, whole.substr(0, static_cast<std::size_t>(written)));
    inner.writeBudget = 5;
    // The next call still starts after all 4688 blocks of the cut-short one, so its five bytes
    // match the uninterrupted run.
    EXPECT_EQ(writer.write(plain.data() + 300001, 5), 5);
    EXPECT_EQ(inner.data.substr(static_cast<std::size_t>(written)), whole.substr(300001));
}

TEST_F(Salsa20Filter, OwnedFileIsDeletedWithTheFilter)
{
    bool deleted = false;
    // true hands the MemoryFile to the filter; the MemoryFile sets the flag when it is deleted.
    delete new UGCProtection(1, 1, new MemoryFile("", &deleted), true);
    EXPECT_TRUE(deleted);
}

TEST_F(Salsa20Filter, WithoutAKeyTableNothingIsWritten)
{
    clearProtectionKeyTable();
    MemoryFile inner;
    UGCProtection filter(1, 1, &inner, false);
    // With no table the filter is not open: the write fails before reaching inner, and the
    // asynchronous calls answer as a closed NativeFile does.
    EXPECT_FALSE(filter.isOpen());
    EXPECT_EQ(filter.write("abc", 3), -1);
    EXPECT_EQ(inner.data, "");
    int32_t count = 0;
    EXPECT_TRUE(filter.finishAsyncRead(&count));
    EXPECT_EQ(count, -1);
    EXPECT_FALSE(filter.beginAsyncRead(&count, 1));
}

// The shipped key table, as the shapes-file writer uses it: the pinned
// counter chooses the row, and nettle reads back what the filter wrote with
// that row's key and nonce.
class ShippedKeyTable : public ::testing::Test {
protected:
    // The loaded table and the pinned counter would otherwise last past this test, so both are
    // undone here.
    void TearDown() override
    {
        clearProtectionKeyTable();
        k7r_standin::unpinPerformanceCounter();
    }
    // The key table file in the build directory's lib folder, turned into a Windows path before
    // loading.
    const std::string shippedTable = std::string(K7R_BINARY_DIR) + "/lib/K7RExporter.keys";
};

TEST_F(ShippedKeyTable, PinnedCounterChoosesTheRowAndNettleReadsIt)
{
    std::string error;
    ASSERT_TRUE(loadProtectionKeyTableFile(k7r_standin::toWindowsPath(shippedTable).c_str(), error));
    k7r_standin::pinPerformanceCounter(0x1234567800000102LL);
    EXPECT_EQ(readPerformanceCounter(), 0x1234567800000102LL);
    const uint32_t low = static_cast<uint32_t>(readPerformanceCounter());
    // The row comes from the counter's low 32 bits: 0x102 = 258, and 258 % 255 + 1 = 4, which the
    // assertion expects of a table with 255 rows.
    const int32_t row = static_cast<int32_t>(low % getKeyRowCount() + 1);
    ASSERT_EQ(row, 0x102 % 255 + 1);

    std::vector<uint8_t> plain(1000);
    for (std::size_t i = 0; i < plain.size(); ++i)
        plain[i] = static_cast<uint8_t>(i * 7);
    MemoryFile inner;
    {
        UGCProtection filter(1, row, &inner, false);
        EXPECT_EQ(filter.write(plain.data(), 1000), 1000);  // one call: blocks 0 to 15
    }
    // The reader needs only the row's key and nonce.
    const uint32_t* words = getProtectionKeyRow(row);
    std::vector<uint8_t> key, nonce;
    for (int w : {1, 2, 3, 4, 11, 12, 13, 14})
        for (int shift = 0; shift < 32; shift += 8)
            key.push_back(static_cast<uint8_t>(words[w] >> shift));
    for (int w : {6, 7})
        for (int shift = 0; shift < 32; shift += 8)
            nonce.push_back(static_cast<uint8_t>(words[w] >> shift));
    salsa20_ctx context;
    salsa20_256_set_key(&context, key.data());
    // salsa20_set_nonce starts nettle at block 0, so the bytes match only if the filter's single
    // call also began at block 0.
    salsa20_set_nonce(&context, nonce.data());
    std::vector<uint8_t> back(1000);
    salsa20_crypt(&context, back.size(), back.data(), reinterpret_cast<const uint8_t*>(inner.data.data()));
    EXPECT_TRUE(back == plain) << "nettle does not read back what the filter wrote";
}

} // namespace
