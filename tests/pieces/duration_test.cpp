// The arguments of the -elapsed: and -delta: pieces, of a count of
// nanoseconds and between two moments.
#include <gtest/gtest.h>

#include "pieces/piece.h"

namespace brezzet::pieces {
namespace {

TEST(DurationPieces, HandOverTheDurationInSevenArguments) {
    constexpr const char* kAll = "%d|%d|%d|%d|%d|%lld|%lld";
    constexpr std::int64_t kSecond = 1000000000;
    struct Row {
        const char* format;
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
        EXPECT_EQ(FormatPiece(*PieceOf("-elapsed:"), r.format, moment, kEnUs, {r.nanoseconds, 1}),
                  r.expected)
            << r.nanoseconds;
        EXPECT_EQ(FormatPiece(*PieceOf("-delta:"), r.format, moment, kEnUs, {1, r.nanoseconds}),
                  r.expected)
            << r.nanoseconds;
    }
}

// Under -convert a duration runs between two lines' moments: the parts show
// its size, the totals its sign too.
TEST(DurationPieces, BetweenTwoMomentsTheTotalsCarryTheSign) {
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
        const StampDurations d{Duration::Between(r.from, r.to), Duration::Between(r.to, r.from)};
        EXPECT_EQ(FormatPiece(*PieceOf("-elapsed:"), "%d|%d|%d|%d|%d|%lld|%lld", moment, kEnUs, d),
                  r.expected)
            << r.from.seconds << " " << r.to.seconds;
    }
}

} // namespace
} // namespace brezzet::pieces
