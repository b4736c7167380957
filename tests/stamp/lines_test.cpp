// The parts of -lines that need no standard input: the line splitter over
// chunks of every shape, the separator read from the option list, and the
// arguments of the -elapsed: and -delta: pieces.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "stamp/line_splitter.h"
#include "stamp/lines.h"
#include "stamp/pieces.h"

namespace brezzet::stamp {
namespace {

// A piece as (its bytes, whether it starts a line).
using Pieces = std::vector<std::pair<String, bool>>;

// One splitter serves all the chunks, because whether a piece starts a line depends on how the
// chunk before it ended.
Pieces Split(const std::vector<String>& chunks) {
    LineSplitter splitter;
    Pieces pieces;
    for (const String& chunk : chunks) {
        splitter.Feed(chunk);
        // The chunk is drained before the next Feed, and each piece is copied, since its bytes are
        // a view into the chunk.
        for (LinePiece piece; splitter.Next(piece);)
            pieces.emplace_back(String(piece.bytes), piece.startsLine);
    }
    return pieces;
}

TEST(LineSplitter, SplitsAfterEachLineFeedAcrossChunks) {
    struct Row {
        const char* label;
        std::vector<String> chunks;
        // "ab" and then "c\nd" give three pieces: "ab" starts a line, "c\n" goes on with it and
        // "d" starts the next. A line is thus never gathered whole; the flag tells a caller where
        // one begins.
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
    for (const Row& r : rows)
        EXPECT_EQ(Split(r.chunks), r.pieces) << r.label;
}

TEST(LineSplitter, ViewsPointIntoTheChunk) {
    const String chunk = "one\ntwo";
    LineSplitter splitter;
    splitter.Feed(chunk);
    LinePiece piece;
    ASSERT_TRUE(splitter.Next(piece));
    EXPECT_EQ(piece.bytes.data(), chunk.data());
    ASSERT_TRUE(splitter.Next(piece));
    // The second piece begins 4 bytes in, just after "one\n". As the pieces point into the chunk,
    // it has to outlive them.
    EXPECT_EQ(piece.bytes.data(), chunk.data() + 4);
    EXPECT_FALSE(splitter.Next(piece));
}

TEST(LineSeparator, ComesFromTheLastLinesEntryOfTheMergedList) {
    struct Row {
        std::vector<String> args;
        // No value means that -lines is not in force, while an empty string is a separator of no
        // bytes, as "-lines:" asks for. Only the first colon divides, so "-lines:a:b" gives "a:b".
        std::optional<String> separator;
    } rows[] = {
        {{}, std::nullopt},
        {{"-lines"}, " "},
        {{"-lines:"}, ""},
        {{"-lines: | "}, " | "},
        {{"-lines:a:b"}, "a:b"},
        {{"-lines:\t"}, "\t"},
        {{"-linesx"}, " "},   // the name's beginning counts, as for -utc
        {{"-linesx:a"}, " "}, // no colon right after the name
        {{"-lines", "-lines:|"}, "|"},
        {{"-lines:|", "-lines:"}, ""},
        {{"-lines:|", "-linesx"}, " "},     // -linesx begins no entry: both stand, the later counts
        {{"-lines:|", "-l"}, std::nullopt}, // -l replaces it
        {{"-line"}, std::nullopt},
        {{"-Lines"}, std::nullopt},
        {{"x-lines"}, std::nullopt},
    };
    for (const Row& r : rows) {
        OptionList options = DefaultOptions(r.args);
        // The separator is read from the merged list, not from the arguments, so an argument that
        // replaced the -lines entry, such as "-l", turns the mode off.
        MergeArguments(options, r.args);
        EXPECT_EQ(ReadLineSeparator(options), r.separator) << testing::PrintToString(r.args);
    }
}

TEST(DurationPieces, HandOverTheDurationInSevenArguments) {
    // In order: hours, minutes, seconds, milliseconds and microseconds of the second, then the
    // whole duration in seconds and in milliseconds. 1234567891 ns gives 0|0|1|234|234567|1|1234;
    // the microseconds include the milliseconds, and the last 891 ns are cut, not rounded.
    constexpr const char* kAll = "%d|%d|%d|%d|%d|%lld|%lld";
    constexpr std::int64_t kSecond = 1000000000;
    struct Row {
        const char* format;
        // In the row of 400000 hours, 400000 * 3600 is worked out as int before kSecond widens it.
        // 1440000000 still fits, but 600000 hours would not.
        std::int64_t nanoseconds;
        const char* expected;
    } rows[] = {
        {kAll, 0, "0|0|0|0|0|0|0"},
        {kAll, 1234567891, "0|0|1|234|234567|1|1234"},
        {kAll, 999, "0|0|0|0|0|0|0"},
        {kAll, 1000, "0|0|0|0|1|0|0"},
        {kAll, 59 * kSecond + 999999999, "0|0|59|999|999999|59|59999"},
        {kAll, 3600 * kSecond, "1|0|0|0|0|3600|3600000"},
        // hours go on past a day
        {kAll, 90061 * kSecond + kSecond / 2, "25|1|1|500|500000|90061|90061500"},
        {kAll, 400000 * 3600 * kSecond, "400000|0|0|0|0|1440000000|1440000000000"},
        {kAll, -5 * kSecond, "0|0|0|0|0|0|0"}, // never negative
        {"%02d:%02d:%02d.%03d", 1234 * kSecond / 1000, "00:00:01.234"},
        {"+%6:lld.%4:03d", 61 * kSecond + 7 * kSecond / 1000, "+61.007"},
    };
    const moment::ZonedMoment moment;
    for (const Row& r : rows) {
        // The other duration is 1 ns in both calls, so a piece that took the wrong one would print
        // zeros in nearly every row.
        EXPECT_EQ(FormatPiece(Piece::kElapsed, r.format, moment, kEnUs, {r.nanoseconds, 1}),
                  r.expected)
            << r.nanoseconds;
        EXPECT_EQ(FormatPiece(Piece::kDelta, r.format, moment, kEnUs, {1, r.nanoseconds}),
                  r.expected)
            << r.nanoseconds;
    }
}

// Under -convert a duration runs between two lines' moments: the parts show
// its size, the totals its sign too.
TEST(DurationPieces, BetweenTwoMomentsTheTotalsCarryTheSign) {
    // From 100.9 to 99.2 is -1.7 seconds: the parts show 1 and 700, the totals -1 and -1700, cut
    // towards zero and not down to -2. From 0.999999999 to 90061.000001 the nanoseconds borrow a
    // second, which leaves 90060 seconds and 1 microsecond.
    struct Row {
        moment::Instant from, to;
        const char* expected;
    } rows[] = {
        {{100, 0}, {100, 0}, "0|0|0|0|0|0|0"},
        {{100, 200000000}, {100, 500000000}, "0|0|0|300|300000|0|300"},
        {{100, 500000000}, {100, 200000000}, "0|0|0|300|300000|0|-300"},
        {{100, 900000000}, {99, 200000000}, "0|0|1|700|700000|-1|-1700"},
        {{100, 0}, {35, 0}, "0|1|5|0|0|-65|-65000"},
        {{0, 999999999}, {90061, 1000}, "25|1|0|0|1|90060|90060000"},
        // the years 1 to 9999, far beyond int64 nanoseconds
        {{-62135596800, 0},
         {253402300799, 999999999},
         "87649415|59|59|999|999999|315537897599|315537897599999"},
        {{253402300799, 0}, {-62135596800, 0}, "87649415|59|59|0|0|-315537897599|-315537897599000"},
    };
    const moment::ZonedMoment moment;
    for (const Row& r : rows) {
        // The two durations run in opposite directions, so an elapsed piece that took the second
        // one would show the wrong sign in its totals.
        const StampDurations d{Duration::Between(r.from, r.to), Duration::Between(r.to, r.from)};
        EXPECT_EQ(FormatPiece(Piece::kElapsed, "%d|%d|%d|%d|%d|%lld|%lld", moment, kEnUs, d),
                  r.expected)
            << r.from.seconds << " " << r.to.seconds;
    }
}

} // namespace
} // namespace brezzet::stamp
