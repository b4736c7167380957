// The line splitter over chunks of every shape.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "brezzet/string.h"
#include "runs/line_splitter.h"

namespace brezzet::runs {
namespace {

// A piece as (its bytes, whether it starts a line).
using Pieces = std::vector<std::pair<String, bool>>;

// One splitter serves all the chunks, because whether a line is still open must carry over from
// one to the next: "ab" then "c\nd" gives "c\n" marked as a continuation.
Pieces Split(const std::vector<String>& chunks) {
    LineSplitter splitter;
    Pieces pieces;
    for (const String& chunk : chunks) {
        splitter.Feed(chunk);
        // Takes out all the pieces of a chunk before the next is fed. The bytes are copied, so the
        // result does not depend on the chunks staying alive.
        for (LinePiece piece; splitter.Next(piece);)
            pieces.emplace_back(String(piece.bytes), piece.startsLine);
    }
    return pieces;
}

TEST(LineSplitter, SplitsAfterEachLineFeedAcrossChunks) {
    struct Row {
        const char* label;
        std::vector<String> chunks;
        Pieces pieces;
    } rows[] = {
        {"lines in one chunk", {"a\nb\n"}, {{"a\n", true}, {"b\n", true}}},
        {"CR LF stays whole", {"a\r\nb"}, {{"a\r\n", true}, {"b", true}}},
        {"a CR alone is no line end", {"a\rb\r"}, {{"a\rb\r", true}}},
        {"empty lines", {"\n\n"}, {{"\n", true}, {"\n", true}}},
        {"a line across chunks", {"ab", "c\nd"}, {{"ab", true}, {"c\n", false}, {"d", true}}},
        {"CR and LF in two chunks", {"a\r", "\nb"}, {{"a\r", true}, {"\n", false}, {"b", true}}},
        {"a chunk that ends a line", {"x", "\n", "y"}, {{"x", true}, {"\n", false}, {"y", true}}},
        {"empty chunks yield nothing", {"", "a\n", "", "b"}, {{"a\n", true}, {"b", true}}},
        {"no input", {}, {}},
        {"NUL and other bytes are ordinary",
         {String("\0\xFF\n\x80", 4)},
         {{String("\0\xFF\n", 3), true}, {"\x80", true}}},
    };
    // The label names the failing row, and the loop goes on to the others.
    for (const Row& r : rows)
        EXPECT_EQ(Split(r.chunks), r.pieces) << r.label;
}

TEST(LineSplitter, ViewsPointIntoTheChunk) {
    // A named string, since the pieces view its bytes and it must outlive them.
    const String chunk = "one\ntwo";
    LineSplitter splitter;
    splitter.Feed(chunk);
    LinePiece piece;
    ASSERT_TRUE(splitter.Next(piece));
    EXPECT_EQ(piece.bytes.data(), chunk.data());
    ASSERT_TRUE(splitter.Next(piece));
    // "one\n" takes four bytes, so the second piece starts at offset 4.
    EXPECT_EQ(piece.bytes.data(), chunk.data() + 4);
    // The chunk is used up; this false is what ends the loop in Split.
    EXPECT_FALSE(splitter.Next(piece));
}

} // namespace
} // namespace brezzet::runs
