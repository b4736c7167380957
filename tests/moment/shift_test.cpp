// -shift:AMOUNTS: the texts the reader takes and their sums, the texts it
// refuses, and the moves on a zone's wall clock: months with the day clamped,
// calendar days across the changes of offset, elapsed seconds, and the ends
// of the years 1 to 9999.
#include <gtest/gtest.h>

#include <string>

#include "moment/shift.h"
#include "zone_tables.h"

namespace brezzet::moment {
namespace {

using namespace testing_zones;
using namespace std::string_view_literals;

// An amounts text becomes a Shift of three separate sums, months, days and seconds, and ShiftBy
// applies them to an instant in that order. Months and days move the wall clock of the zone, which
// is then turned back into a moment, while seconds are added as elapsed time. In the move tests At
// makes the start from a text and Written turns the result back into one with its offset, so a
// wrong offset fails as surely as a wrong time. Both ReadShift and ShiftBy answer nullopt when
// they have no result.
struct ReadCase {
    std::string_view text;
    Shift expected;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ValidShift : public testing::TestWithParam<ReadCase> {};

// Only the sums survive the reading, so the order of the amounts in the text cannot influence a
// later move.
TEST_P(ValidShift, AddsUpToTheSums) {
    std::optional<Shift> shift = ReadShift(GetParam().text);
    ASSERT_TRUE(shift.has_value());
    const Shift& e = GetParam().expected;
    EXPECT_EQ(shift->months, e.months);
    EXPECT_EQ(shift->days, e.days);
    EXPECT_EQ(shift->seconds, e.seconds);
}

// Years are added to the months and weeks to the days: "1y2mo3w4d5h6min7s" gives 12 + 2 = 14, 21 +
// 4 = 25 and 18000 + 360 + 7 = 18367. A sign holds until the next one, so "-1d12h" takes away the
// hours too, while "+1h-30min+5s" is 3600 - 1800 + 5 = 1805. The largest amounts need sums wider
// than 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Texts, ValidShift,
    testing::Values(ReadCase{"1d", {0, 1, 0}}, ReadCase{"+1d", {0, 1, 0}},
                    ReadCase{"-1d", {0, -1, 0}}, ReadCase{"-1d12h", {0, -1, -43200}},
                    ReadCase{"+1mo-1d", {1, -1, 0}}, ReadCase{"1y2mo3w4d5h6min7s", {14, 25, 18367}},
                    ReadCase{"1Y2MO3W4D5H6MIN7S", {14, 25, 18367}},
                    ReadCase{"1Mo1mO1Min", {2, 0, 60}}, ReadCase{"1d2d3w", {0, 24, 0}},
                    ReadCase{"+1h-30min+5s", {0, 0, 1805}}, ReadCase{"-1d+1d", {0, 0, 0}},
                    ReadCase{"0d", {0, 0, 0}}, ReadCase{"000000001s", {0, 0, 1}},
                    ReadCase{"-999999999y", {-11999999988, 0, 0}},
                    ReadCase{"999999999w", {0, 6999999993, 0}},
                    ReadCase{"999999999h", {0, 0, 3599999996400}},
                    ReadCase{"+999999999y-999999999y", {0, 0, 0}}));

class InvalidShift : public testing::TestWithParam<std::string_view> {};

TEST_P(InvalidShift, IsRefused) {
    EXPECT_EQ(ReadShift(GetParam()), std::nullopt) << '"' << GetParam() << '"';
}

// The digits are counted, not the value: "0000000001d" has ten and is refused, while nine digits
// ending in 1 are valid. Two literals are split before their "d" or "1d" because a hex escape
// swallows every hex digit that follows it. The sv suffix keeps the zero byte in "1d\0", which
// would otherwise be cut off and leave a valid text.
INSTANTIATE_TEST_SUITE_P(
    Texts, InvalidShift,
    testing::Values(
        // nothing, signs without amounts
        ""sv, "+"sv, "-"sv, "+-1d"sv, "-+1d"sv, "--1d"sv, "1d-"sv, "1d+"sv, "1d--1d"sv,
        // numbers without units, units without numbers
        "1"sv, "d"sv, "+d"sv, "1d2"sv, "1dd"sv, "mo"sv,
        // units that are not ours, "m" above all
        "1m"sv, "1M"sv, "1mon"sv, "1ms"sv, "1mins"sv, "1days"sv, "1hr"sv, "1sec"sv, "1x"sv, "1yr"sv,
        // numbers that are not 1 to 9 digits
        "1234567890s"sv, "0000000001d"sv, "1.5h"sv, "1,5h"sv, "1e3s"sv, "0x10s"sv,
        "\xef\xbc\x91"
        "d"sv,
        // blanks and anything else anywhere
        " 1d"sv, "1d "sv, "1 d"sv, "1d 2h"sv, "+ 1d"sv, "1\td"sv, "1d,2h"sv, "1d;2h"sv,
        "\xe2\x88\x92"
        "1d"sv,
        "1d\0"sv, "(1d)"sv));

// A sum beyond 64 bits takes millions of amounts; it is refused, not wrapped.
TEST(ReadShift, RefusesSumsBeyondSixtyFourBits) {
    // One amount is 3599999996400 seconds, so a signed 64-bit sum overflows at the 2562048th; the
    // 2600000 written below are enough to pass it.
    constexpr std::string_view kAmount = "999999999h";
    // The one sign applies to all the amounts after it, so the sum runs towards the negative
    // limit.
    std::string text = "-";
    // Room for the sign and ten characters per amount, 26000001 in all, so that the text is not
    // moved again and again as it grows.
    text.reserve(1 + 2600000 * kAmount.size());
    for (int i = 0; i < 2600000; ++i)
        text += kAmount;
    EXPECT_EQ(ReadShift(text), std::nullopt);
}

// Start and expected result are written with their offsets, because the wall clock alone is
// ambiguous in autumn: 02:30 on 2024-10-27 in Berlin is one moment at +02:00 and another at
// +01:00.
struct MoveCase {
    const TableZone* zone;
    const char* moment;
    const char* shift;
    const char* expected; // nullptr: none
};

// The expected text is left out, as it may be null and a null character pointer must not be
// streamed.
void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.zone->name << ' ' << c.moment << ' ' << c.shift;
}

class Move : public testing::TestWithParam<MoveCase> {};

TEST_P(Move, FollowsTheWallClock) {
    const MoveCase& c = GetParam();
    std::optional<Shift> shift = ReadShift(c.shift);
    ASSERT_TRUE(shift.has_value());
    std::optional<Instant> moved = ShiftBy(At(c.moment), *shift, *c.zone);
    if (!c.expected) {
        // The message is evaluated only when the check fails, which is exactly when there is a
        // value to dereference.
        EXPECT_FALSE(moved.has_value()) << Written(*moved, *c.zone);
        return;
    }
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(Written(*moved, *c.zone), c.expected);
}

// The order of months before days shows in "-1d+1mo" from 31 January: the month comes first and is
// clamped to 29 February, then the day gives the 28th. With the day first, the 30th would be
// clamped to the 29th. Clamping looks at the month reached after all months are added, so 30
// November "+3mo" ends on 28 February 2025.
INSTANTIATE_TEST_SUITE_P(
    Calendar, Move,
    testing::Values(
        // months: the day clamped to the end of a shorter month, before the days
        MoveCase{&kBerlin, "2024-01-31T10:00:00+01:00", "+1mo", "2024-02-29T10:00:00+01:00"},
        MoveCase{&kBerlin, "2023-01-31T10:00:00+01:00", "+1mo", "2023-02-28T10:00:00+01:00"},
        MoveCase{&kBerlin, "2024-02-29T10:00:00+01:00", "+1y", "2025-02-28T10:00:00+01:00"},
        MoveCase{&kBerlin, "2024-02-29T10:00:00+01:00", "-4y", "2020-02-29T10:00:00+01:00"},
        MoveCase{&kBerlin, "2024-03-31T10:00:00+02:00", "-1mo", "2024-02-29T10:00:00+01:00"},
        MoveCase{&kBerlin, "2024-05-31T10:00:00+02:00", "+1mo", "2024-06-30T10:00:00+02:00"},
        MoveCase{&kBerlin, "2024-01-31T10:00:00+01:00", "+1mo-1d", "2024-02-28T10:00:00+01:00"},
        MoveCase{&kBerlin, "2024-01-31T10:00:00+01:00", "-1d+1mo", "2024-02-28T10:00:00+01:00"},
        MoveCase{&kUtc, "2024-01-31T10:00:00Z", "+1y1mo", "2025-02-28T10:00:00+00:00"},
        MoveCase{&kUtc, "2024-11-30T10:00:00Z", "+3mo", "2025-02-28T10:00:00+00:00"},
        MoveCase{&kUtc, "2024-01-15T10:00:00Z", "-13mo", "2022-12-15T10:00:00+00:00"},
        MoveCase{&kUtc, "2024-12-31T23:00:00Z", "+1d", "2025-01-01T23:00:00+00:00"},
        MoveCase{&kUtc, "2024-12-31T23:30:00Z", "+1h", "2025-01-01T00:30:00+00:00"},
        MoveCase{&kUtc, "2024-03-01T00:00:00Z", "-1d", "2024-02-29T00:00:00+00:00"},
        MoveCase{&kUtc, "2024-01-15T00:00:00Z", "+2w-1d", "2024-01-28T00:00:00+00:00"},
        MoveCase{&kKathmandu, "2024-01-31T23:59:59+05:45", "+1mo", "2024-02-29T23:59:59+05:45"},
        // the fraction is kept
        MoveCase{&kBerlin, "2024-01-15T10:00:00.123456789+01:00", "+1d1s",
                 "2024-01-16T10:00:01.123456789+01:00"}));

// A skipped time moves forward by the length of the gap: 02:30 in Berlin becomes 03:30, and 02:15
// on Lord Howe, with its half-hour change, becomes 02:45. In Apia the gap is a whole day, so "-1d"
// from the 31st lands on the skipped 30th and is pushed back to where it began. "+1d-1d+1s" has a
// day sum of zero, so the wall clock is not resolved again and the later 02:30 stays the later
// one.
INSTANTIATE_TEST_SUITE_P(
    OffsetChanges, Move,
    testing::Values(
        // spring: +1d keeps the wall-clock time, +24h is elapsed time
        MoveCase{&kBerlin, "2024-03-30T12:00:00+01:00", "+1d", "2024-03-31T12:00:00+02:00"},
        MoveCase{&kBerlin, "2024-03-30T12:00:00+01:00", "+24h", "2024-03-31T13:00:00+02:00"},
        MoveCase{&kBerlin, "2024-03-30T02:30:00+01:00", "+1d", "2024-03-31T03:30:00+02:00"},
        MoveCase{&kBerlin, "2024-05-31T02:30:00+02:00", "-2mo", "2024-03-31T03:30:00+02:00"},
        MoveCase{&kNewYork, "2024-03-09T12:00:00-05:00", "+1d", "2024-03-10T12:00:00-04:00"},
        MoveCase{&kNewYork, "2024-03-09T12:00:00-05:00", "+24h", "2024-03-10T13:00:00-04:00"},
        MoveCase{&kLordHowe, "2024-10-05T02:15:00+10:30", "+1d", "2024-10-06T02:45:00+11:00"},
        // autumn: the earlier of a time shown twice
        MoveCase{&kBerlin, "2024-10-26T12:00:00+02:00", "+1d", "2024-10-27T12:00:00+01:00"},
        MoveCase{&kBerlin, "2024-10-26T12:00:00+02:00", "+24h", "2024-10-27T11:00:00+01:00"},
        MoveCase{&kBerlin, "2024-10-26T02:30:00+02:00", "+1d", "2024-10-27T02:30:00+02:00"},
        MoveCase{&kBerlin, "2024-10-28T02:30:00+01:00", "-1d", "2024-10-27T02:30:00+02:00"},
        MoveCase{&kNewYork, "2024-11-02T01:30:00-04:00", "+1d", "2024-11-03T01:30:00-04:00"},
        MoveCase{&kNewYork, "2024-11-02T12:00:00-04:00", "+24h", "2024-11-03T11:00:00-05:00"},
        // the second of the times shown twice: days resolve again, elapsed
        // time and sums of zero do not
        MoveCase{&kBerlin, "2024-10-27T02:30:00+01:00", "+1mo", "2024-11-27T02:30:00+01:00"},
        MoveCase{&kBerlin, "2024-10-27T02:30:00+01:00", "+1w-7d", "2024-10-27T02:30:00+01:00"},
        MoveCase{&kBerlin, "2024-10-27T02:30:00+01:00", "-1h", "2024-10-27T02:30:00+02:00"},
        MoveCase{&kBerlin, "2024-10-27T02:30:00+01:00", "+1d-1d+1s", "2024-10-27T02:30:01+01:00"},
        MoveCase{&kBerlin, "2024-10-27T02:30:00+01:00", "+0d", "2024-10-27T02:30:00+01:00"},
        // a whole day skipped, and shown twice
        MoveCase{&kApia, "2011-12-29T12:00:00-10:00", "+1d", "2011-12-31T12:00:00+14:00"},
        MoveCase{&kApia, "2011-12-29T12:00:00-10:00", "+2d", "2011-12-31T12:00:00+14:00"},
        MoveCase{&kApia, "2011-12-31T12:00:00+14:00", "-1d", "2011-12-31T12:00:00+14:00"},
        MoveCase{&kApia, "2011-12-31T12:00:00+14:00", "-24h", "2011-12-29T12:00:00-10:00"},
        MoveCase{&kBackOverDateLine, "2011-12-31T12:00:00-10:00", "-1d",
                 "2011-12-30T12:00:00+14:00"},
        MoveCase{&kBackOverDateLine, "2011-12-30T12:00:00-10:00", "+0s",
                 "2011-12-30T12:00:00-10:00"}));

// The long shift lands exactly on the last second: 2024-01-15 plus 7975 years and 11 months is
// 9999-12-15, 16 days make it the 31st, and the rest is 86399 seconds. The opposite amounts of
// 999999999 years cancel while being read, so no step leaves the range. In New York 23:59:59 on
// the last day is still allowed although UTC is already in the year 10000.
INSTANTIATE_TEST_SUITE_P(
    YearRange, Move,
    testing::Values(MoveCase{&kUtc, "9999-12-30T00:00:00Z", "+1d", "9999-12-31T00:00:00+00:00"},
                    MoveCase{&kUtc, "9999-12-31T00:00:00Z", "+1d", nullptr},
                    MoveCase{&kUtc, "9999-12-31T23:59:59Z", "+1s", nullptr},
                    MoveCase{&kUtc, "0001-01-02T00:00:00Z", "-1d", "0001-01-01T00:00:00+00:00"},
                    MoveCase{&kUtc, "0001-01-01T00:00:00Z", "-1s", nullptr},
                    MoveCase{&kUtc, "0001-01-31T00:00:00Z", "-1mo", nullptr},
                    MoveCase{&kUtc, "2024-01-15T00:00:00Z", "+7975y11mo16d23h59min59s",
                             "9999-12-31T23:59:59+00:00"},
                    MoveCase{&kUtc, "2024-01-15T00:00:00Z", "+10000y", nullptr},
                    MoveCase{&kUtc, "2024-01-15T00:00:00Z", "-999999999y", nullptr},
                    MoveCase{&kUtc, "2024-01-15T00:00:00Z", "+999999999d", nullptr},
                    MoveCase{&kUtc, "2024-01-15T00:00:00Z", "-999999999h", nullptr},
                    MoveCase{&kUtc, "2024-01-15T00:00:00Z", "+999999999y-999999999y",
                             "2024-01-15T00:00:00+00:00"},
                    // every step stays within the years, even when a later one would
                    // come back: the months reach 10000 before the days return
                    MoveCase{&kUtc, "9999-12-15T00:00:00Z", "+1mo-30d", nullptr},
                    MoveCase{&kUtc, "9999-12-31T00:00:00Z", "+1d-1h", nullptr},
                    // the year shown is the zone's
                    MoveCase{&kNewYork, "9999-12-31T18:00:00-05:00", "+5h59min59s",
                             "9999-12-31T23:59:59-05:00"},
                    MoveCase{&kNewYork, "9999-12-31T18:00:00-05:00", "+6h", nullptr},
                    MoveCase{&kKathmandu, "0001-01-01T05:45:00+05:45", "-1s",
                             "0001-01-01T05:44:59+05:45"},
                    MoveCase{&kKathmandu, "0001-01-01T05:45:00+05:45", "-5h45min1s", nullptr}));

// At -18000 seconds the first moment of the year 1 in UTC shows 19:00 on the day before, outside
// the years. The start alone is enough for a refusal, although a day later would be inside again.
TEST(Move, NoneFromAMomentOutsideTheYearsOrAZoneThatKnowsNoOffset) {
    auto minus5 = [](std::int64_t) -> std::optional<int> { return -18000; };
    EXPECT_EQ(ShiftBy(At("0001-01-01T00:00:00Z"), Shift{0, 1, 0}, minus5), std::nullopt);
    // The shift has only seconds, which could be added without a wall clock, yet a zone without an
    // offset still gives no result.
    auto unknown = [](std::int64_t) -> std::optional<int> { return std::nullopt; };
    EXPECT_EQ(ShiftBy(At("2024-01-01T00:00:00Z"), Shift{0, 0, 1}, unknown), std::nullopt);
}

} // namespace
} // namespace brezzet::moment
