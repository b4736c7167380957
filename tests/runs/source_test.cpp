// The sources of a run: bytes in memory read in turn chunk by chunk and at
// offsets, and standard input (replaced by a file with freopen) read at
// offsets through the platform layer, each read at an offset counted.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "brezzet/string.h"
#include "runs/source.h"

namespace brezzet::runs {
namespace {

// The reads in turn of a source until its end, each up to room bytes.
std::vector<String> ReadsInTurn(Source& source, std::size_t room) {
    std::vector<String> reads;
    String buffer(room, '\0');
    // A count of 0 (the end) or below (a failure) stops the loop. Each read stays an entry of its
    // own, so the expected lists show where one read ended and the next began, not only the bytes.
    for (std::ptrdiff_t n; (n = source.Read(buffer.data(), room)) > 0;)
        reads.emplace_back(buffer.data(), std::size_t(n));
    return reads;
}

String ReadAt(Source& source, std::int64_t offset, std::size_t room, std::ptrdiff_t& count) {
    String buffer(room, '\0');
    // The count goes back apart from the bytes: -1 for a refused read and 0 for the end both give
    // an empty string, so a caller that must tell them apart checks the count.
    count = source.ReadAt(offset, buffer.data(), room);
    return count > 0 ? buffer.substr(0, std::size_t(count)) : String();
}

TEST(MemorySource, ReadsInTurnHandOutEachChunkUpToTheRoom) {
    // A read never joins two chunks. With room for 3, "abcdefg" comes as "abc", "def" and "g", and
    // "h" waits for the next read although "g" left room.
    const struct Row {
        const char* label;
        std::vector<String> chunks;
        std::size_t room;
        std::vector<String> reads;
    } rows[] = {
        {"one read a chunk", {"ab\n", "c", "d\n"}, 16, {"ab\n", "c", "d\n"}},
        {"empty chunks are none", {"", "ab", "", "", "c"}, 16, {"ab", "c"}},
        {"a chunk beyond the room", {"abcdefg", "h"}, 3, {"abc", "def", "g", "h"}},
        {"no chunks", {}, 4, {}},
    };
    for (const Row& r : rows) {
        MemorySource source(r.chunks);
        EXPECT_EQ(ReadsInTurn(source, r.room), r.reads) << r.label;
        EXPECT_FALSE(source.WouldWait()) << r.label;
    }
}

TEST(MemorySource, APipeWaitsBeforeEachChunkButTheFirstAndCannotSeek) {
    MemorySource pipe({"ab", "", "cd"}, true);
    char buffer[1];
    std::vector<bool> waits;
    std::vector<std::ptrdiff_t> counts;
    // WouldWait is asked before each read. Reading one byte at a time, "a" and "b" need no wait,
    // "c" does as it opens the next chunk, "d" does not, and both tries at the end report a wait
    // and then read 0 bytes. The empty chunk adds no wait of its own.
    for (int i = 0; i < 6; ++i) {
        waits.push_back(pipe.WouldWait());
        counts.push_back(pipe.Read(buffer, 1));
    }
    EXPECT_EQ(waits, (std::vector<bool>{false, false, true, false, true, true}));
    EXPECT_EQ(counts, (std::vector<std::ptrdiff_t>{1, 1, 1, 1, 0, 0}));
    std::int64_t size = -1;
    EXPECT_FALSE(pipe.CanSeek(size));
    std::ptrdiff_t count = 0;
    ReadAt(pipe, 0, 4, count);
    EXPECT_EQ(count, -1);
}

TEST(MemorySource, ReadsAtAnOffsetSeeTheChunksJoinedAndAreCounted) {
    MemorySource source({"0123", "", "45", "6789"});
    std::int64_t size = -1;
    ASSERT_TRUE(source.CanSeek(size));
    EXPECT_EQ(size, 10);
    // Offset 3 with room for 4 takes "3456" out of three chunks. An offset at the size or past it
    // reads 0 bytes, while a negative one fails with -1.
    const struct Row {
        std::int64_t offset;
        std::size_t room;
        std::ptrdiff_t count;
        const char* bytes;
    } rows[] = {
        {0, 4, 4, "0123"}, {3, 4, 4, "3456"}, {8, 4, 2, "89"}, {10, 4, 0, ""},
        {99, 4, 0, ""},    {-1, 4, -1, ""},   {5, 0, 0, ""},
    };
    for (const Row& r : rows) {
        std::ptrdiff_t count = 0;
        EXPECT_EQ(ReadAt(source, r.offset, r.room, count), r.bytes) << r.offset;
        EXPECT_EQ(count, r.count) << r.offset;
    }
    // Every call counts, the refused one and the empty ones too: seven rows, seven blocks.
    EXPECT_EQ(source.BlocksRead(), std::int64_t(std::size(rows)));
    // The reads in turn start from the beginning all the same.
    EXPECT_EQ(ReadsInTurn(source, 16), (std::vector<String>{"0123", "45", "6789"}));
    EXPECT_EQ(source.BlocksRead(), std::int64_t(std::size(rows)));
}

#ifdef _WIN32
constexpr const char* kNullDevice = "NUL";
#else
constexpr const char* kNullDevice = "/dev/null";
#endif

TEST(StandardInputSource, AFileCanSeekAndIsReadAtOffsets) {
    namespace fs = std::filesystem;
    const fs::path path = fs::temp_directory_path() / "brezzet-runs-source-test.txt";
    String bytes;
    for (int i = 0; i < 1000; ++i)
        bytes += "line " + std::to_string(i) + "\n";
    // Binary mode keeps the line feeds single on Windows, so the file's size equals the string's.
    // The unnamed stream closes at the end of this statement, which puts the bytes in the file
    // before freopen opens it.
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    ASSERT_NE(std::freopen(path.string().c_str(), "rb", stdin), nullptr);

    StandardInput input;
    std::int64_t size = -1;
    ASSERT_TRUE(input.CanSeek(size));
    EXPECT_EQ(size, std::int64_t(bytes.size()));
    std::ptrdiff_t count = 0;
    EXPECT_EQ(ReadAt(input, 6000, 100, count), bytes.substr(6000, 100));
    EXPECT_EQ(ReadAt(input, std::int64_t(bytes.size()) - 3, 100, count),
              bytes.substr(bytes.size() - 3));
    // Going back to the start after a read near the end shows that an offset doesn't depend on the
    // reads before it.
    EXPECT_EQ(ReadAt(input, 0, 8, count), bytes.substr(0, 8));
    EXPECT_EQ(input.BlocksRead(), 3);

    // Pointing stdin elsewhere also closes the temporary file, which Windows needs before it can
    // be removed below. The same object then has to answer for the new stdin.
    ASSERT_NE(std::freopen(kNullDevice, "rb", stdin), nullptr);
    EXPECT_FALSE(input.CanSeek(size));
    EXPECT_EQ(input.Read(&bytes[0], 4), 0); // the null device is empty
    std::error_code ignored;
    fs::remove(path, ignored);
}

} // namespace
} // namespace brezzet::runs
