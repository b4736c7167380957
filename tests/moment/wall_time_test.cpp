// From a zone's wall clock to a moment and back: civil times shown once,
// twice (the clocks go back, by an hour, half an hour or a whole day) and not
// at all (they go forward), with and without a preferred offset.
#include <gtest/gtest.h>

#include "moment/wall_time.h"
#include "zone_tables.h"

namespace brezzet::moment {
namespace {

using namespace testing_zones;

struct ResolveCase {
    const TableZone* zone;
    CivilTime wall;
    std::optional<int> preferredOffset;
    const char* expected; // the moment as the zone shows it
    SkippedTime skipped = SkippedTime::kMovedOnBySkip;
};

void PrintTo(const ResolveCase& c, std::ostream* os) {
    const CivilTime& w = c.wall;
    *os << c.zone->name << ' ' << w.year << '-' << w.month << '-' << w.day << ' ' << w.hour << ':'
        << w.minute << ':' << w.second << " preferring " << c.preferredOffset.value_or(-1);
}

class ResolveWall : public testing::TestWithParam<ResolveCase> {};

TEST_P(ResolveWall, GivesTheMomentTheRuleNames) {
    const ResolveCase& c = GetParam();
    std::optional<std::int64_t> at = ResolveWallTime(c.wall, *c.zone, c.preferredOffset, c.skipped);
    ASSERT_TRUE(at.has_value());
    EXPECT_EQ(Written(Instant{*at, 0}, *c.zone), c.expected);
}

constexpr std::nullopt_t kNone = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Zones, ResolveWall,
    testing::Values(
        // shown once: the preference does not matter
        ResolveCase{&kBerlin, {2024, 1, 15, 10, 30, 5}, kNone, "2024-01-15T10:30:05+01:00"},
        ResolveCase{&kBerlin, {2024, 7, 1, 0, 0, 0}, 3600, "2024-07-01T00:00:00+02:00"},
        ResolveCase{&kKathmandu, {2024, 1, 15, 0, 0, 0}, kNone, "2024-01-15T00:00:00+05:45"},
        // skipped: on by the skip, whatever is preferred
        ResolveCase{&kBerlin, {2024, 3, 31, 2, 0, 0}, kNone, "2024-03-31T03:00:00+02:00"},
        ResolveCase{&kBerlin, {2024, 3, 31, 2, 30, 0}, 7200, "2024-03-31T03:30:00+02:00"},
        ResolveCase{&kBerlin, {2024, 3, 31, 2, 59, 59}, kNone, "2024-03-31T03:59:59+02:00"},
        ResolveCase{&kNewYork, {2024, 3, 10, 2, 30, 0}, kNone, "2024-03-10T03:30:00-04:00"},
        ResolveCase{&kLordHowe, {2024, 10, 6, 2, 15, 0}, kNone, "2024-10-06T02:45:00+11:00"},
        ResolveCase{&kSantiago, {2024, 9, 8, 0, 0, 0}, kNone, "2024-09-08T01:00:00-03:00"},
        ResolveCase{&kApia, {2011, 12, 30, 0, 0, 0}, kNone, "2011-12-31T00:00:00+14:00"},
        ResolveCase{&kApia, {2011, 12, 30, 12, 0, 0}, kNone, "2011-12-31T12:00:00+14:00"},
        // or to the end of the skip
        ResolveCase{&kBerlin,
                    {2024, 3, 31, 2, 30, 0},
                    kNone,
                    "2024-03-31T03:00:00+02:00",
                    SkippedTime::kEndOfSkip},
        ResolveCase{&kApia,
                    {2011, 12, 30, 12, 0, 0},
                    kNone,
                    "2011-12-31T00:00:00+14:00",
                    SkippedTime::kEndOfSkip},
        ResolveCase{&kTwoSkips,
                    {2024, 1, 1, 3, 30, 0},
                    kNone,
                    "2024-01-01T04:00:00+02:00",
                    SkippedTime::kEndOfSkip},
        ResolveCase{&kBerlin,
                    {2024, 10, 27, 2, 30, 0},
                    3600,
                    "2024-10-27T02:30:00+01:00",
                    SkippedTime::kEndOfSkip},
        // by the skip that holds the time, not by the change of the whole day
        ResolveCase{&kTwoSkips, {2024, 1, 1, 3, 30, 0}, kNone, "2024-01-01T04:30:00+02:00"},
        ResolveCase{&kTwoSkips, {2024, 1, 1, 0, 30, 0}, kNone, "2024-01-01T01:30:00+01:00"},
        // shown twice: the preferred offset, else the earlier
        ResolveCase{&kBerlin, {2024, 10, 27, 2, 30, 0}, kNone, "2024-10-27T02:30:00+02:00"},
        ResolveCase{&kBerlin, {2024, 10, 27, 2, 30, 0}, 7200, "2024-10-27T02:30:00+02:00"},
        ResolveCase{&kBerlin, {2024, 10, 27, 2, 30, 0}, 3600, "2024-10-27T02:30:00+01:00"},
        ResolveCase{&kBerlin, {2024, 10, 27, 2, 30, 0}, 0, "2024-10-27T02:30:00+02:00"},
        ResolveCase{&kNewYork, {2024, 11, 3, 1, 0, 0}, -18000, "2024-11-03T01:00:00-05:00"},
        ResolveCase{&kLordHowe, {2024, 4, 7, 1, 45, 0}, kNone, "2024-04-07T01:45:00+11:00"},
        ResolveCase{&kLordHowe, {2024, 4, 7, 1, 45, 0}, 37800, "2024-04-07T01:45:00+10:30"},
        ResolveCase{&kSantiago, {2024, 4, 6, 23, 0, 0}, -14400, "2024-04-06T23:00:00-04:00"},
        ResolveCase{
            &kBackOverDateLine, {2011, 12, 30, 12, 0, 0}, kNone, "2011-12-30T12:00:00+14:00"},
        ResolveCase{
            &kBackOverDateLine, {2011, 12, 30, 12, 0, 0}, -36000, "2011-12-30T12:00:00-10:00"}));

TEST(ResolveWall, AZoneThatKnowsNoOffsetGivesNone) {
    auto unknown = [](std::int64_t) -> std::optional<int> { return std::nullopt; };
    EXPECT_EQ(ResolveWallTime({2024, 1, 15, 10, 30, 5}, unknown, std::nullopt), std::nullopt);
    // one that knows offsets on one side of a skip only
    auto half = [](std::int64_t s) -> std::optional<int> {
        if (s < 1711846800) return 3600;
        return std::nullopt;
    };
    EXPECT_EQ(ResolveWallTime({2024, 3, 31, 2, 30, 0}, half, std::nullopt), std::nullopt);
}

// A civil time shown a day apart: both moments, earliest first, whichever
// offset is tried first.
TEST(MomentsShowing, ListsEveryMomentEarliestFirst) {
    std::vector<WallMoment> moments = MomentsShowing({2011, 12, 30, 12, 0, 0}, kBackOverDateLine);
    EXPECT_EQ(moments, (std::vector<WallMoment>{{1325196000, 50400}, {1325282400, -36000}}));
    EXPECT_TRUE(MomentsShowing({2011, 12, 30, 12, 0, 0}, kApia).empty());
}

TEST(WallClockAt, ShowsTheYearsOneToNineThousandOnly) {
    std::optional<WallClock> wall = WallClockAt(At("2024-03-31T03:30:00+02:00").seconds, kBerlin);
    ASSERT_TRUE(wall.has_value());
    EXPECT_EQ(wall->civil, (CivilTime{2024, 3, 31, 3, 30, 0}));
    EXPECT_EQ(wall->offset, 7200);
    auto plus14 = [](std::int64_t) -> std::optional<int> { return 50400; };
    auto minus5 = [](std::int64_t) -> std::optional<int> { return -18000; };
    EXPECT_TRUE(WallClockAt(At("9999-12-31T09:59:59Z").seconds, plus14).has_value());
    EXPECT_FALSE(WallClockAt(At("9999-12-31T10:00:00Z").seconds, plus14).has_value());
    EXPECT_TRUE(WallClockAt(At("0001-01-01T05:00:00Z").seconds, minus5).has_value());
    EXPECT_FALSE(WallClockAt(At("0001-01-01T04:59:59Z").seconds, minus5).has_value());
    // offsets of a day or more are no offsets; nor are moments far out
    auto day = [](std::int64_t) -> std::optional<int> { return 86400; };
    EXPECT_FALSE(WallClockAt(0, day).has_value());
    EXPECT_FALSE(WallClockAt(INT64_MAX, kUtc).has_value());
    EXPECT_FALSE(WallClockAt(INT64_MIN, kUtc).has_value());
}

} // namespace
} // namespace brezzet::moment
