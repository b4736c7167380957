// From a civil time to a moment: the search through a zone's offsets around
// daylight saving changes (with zones given as tables here), and the moments
// of -at: texts that need no zone.
#include <gtest/gtest.h>

#include <vector>

#include "moment/moment.h"
#include "moment/wall_time.h"
#include "zone_tables.h"

namespace brezzet::moment {
namespace {

using testing_zones::kApia;
using testing_zones::kBerlin;
using testing_zones::kNewYork;
using testing_zones::TableZone;
// The zones' tables are those of the wall-clock tests.
const TableZone kKolkata{"Kolkata", 19800, {}};

struct SearchCase {
    // Points at a namespace-scope table, so the cases stay cheap to copy and the table outlives
    // the run.
    const TableZone* zone;
    CivilTime wall;
    // No value means the zone's clocks skip this wall time, so no moment shows it.
    std::optional<std::int64_t> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SearchCase. Without it a failing case would be listed as raw bytes.
void PrintTo(const SearchCase& c, std::ostream* os) {
    const CivilTime& w = c.wall;
    *os << c.zone->name << ' ' << w.year << '-' << w.month << '-' << w.day << ' ' << w.hour << ':'
        << w.minute << ':' << w.second;
}

class EarliestMoment : public testing::TestWithParam<SearchCase> {};

TEST_P(EarliestMoment, IsTheFirstMomentTheWallClockShowsIt) {
    const SearchCase& c = GetParam();
    // Compares the optionals whole, so a skipped time and a found moment go through the same check
    // and nothing is dereferenced.
    EXPECT_EQ(EarliestMomentOf(c.wall, *c.zone), c.expected);
}

// Expected values are UTC seconds: 10:30:05 in Berlin's winter is 1705314605 less 3600, or
// 1705311005. In autumn 02:59:59 gives 1729990799 but 03:00:00 gives 1729994400, 3601 seconds
// later, because the second showing of the hour lies between. In Apia the last second of 29
// December and the first of 31 December are neighbours, 1325239199 and 1325239200.
INSTANTIATE_TEST_SUITE_P(
    Zones, EarliestMoment,
    testing::Values(SearchCase{&kBerlin, {2024, 1, 15, 10, 30, 5}, 1705311005},
                    SearchCase{&kBerlin, {2024, 7, 1, 12, 0, 0}, 1719835200 - 7200},
                    // spring: 02:00 to 02:59:59 do not occur
                    SearchCase{&kBerlin, {2024, 3, 31, 1, 59, 59}, 1711846799},
                    SearchCase{&kBerlin, {2024, 3, 31, 2, 0, 0}, std::nullopt},
                    SearchCase{&kBerlin, {2024, 3, 31, 2, 59, 59}, std::nullopt},
                    SearchCase{&kBerlin, {2024, 3, 31, 3, 0, 0}, 1711846800},
                    // autumn: 02:00 to 02:59:59 occur twice; the first time counts
                    SearchCase{&kBerlin, {2024, 10, 27, 1, 59, 59}, 1729987199},
                    SearchCase{&kBerlin, {2024, 10, 27, 2, 0, 0}, 1729987200},
                    SearchCase{&kBerlin, {2024, 10, 27, 2, 59, 59}, 1729990799},
                    SearchCase{&kBerlin, {2024, 10, 27, 3, 0, 0}, 1729994400},
                    SearchCase{&kNewYork, {2024, 3, 10, 2, 30, 0}, std::nullopt},
                    SearchCase{&kNewYork, {2024, 3, 10, 3, 0, 0}, 1710054000},
                    SearchCase{&kNewYork, {2024, 11, 3, 1, 30, 0}, 1730611800},
                    SearchCase{&kNewYork, {2024, 11, 3, 2, 0, 0}, 1730617200},
                    SearchCase{&kApia, {2011, 12, 29, 23, 59, 59}, 1325239199},
                    SearchCase{&kApia, {2011, 12, 30, 12, 0, 0}, std::nullopt},
                    SearchCase{&kApia, {2011, 12, 31, 0, 0, 0}, 1325239200},
                    SearchCase{&kKolkata, {2024, 1, 15, 10, 30, 5}, 1705294805}));

// The table cases run as Zones/EarliestMoment, so this plain test can use the bare suite name; a
// test filter has to allow for both.
TEST(EarliestMoment, AZoneThatKnowsNoOffsetGivesNone) {
    // A plain callable from epoch seconds to an optional offset serves as a zone here.
    auto unknown = [](std::int64_t) -> std::optional<int> { return std::nullopt; };
    EXPECT_EQ(EarliestMomentOf({2024, 1, 15, 10, 30, 5}, unknown), std::nullopt);
}

// Moments that need no zone: written offsets, UTC, seconds since 1970.
struct InstantCase {
    std::string_view text;
    // Decides only for a text that names no offset: the -0330 case sets it and is still read with
    // its own offset.
    bool utc;
    std::int64_t seconds;
    // Counts forward from seconds, before 1970 too, so it is not negative there.
    int nanosecond;
};

class InstantOfText : public testing::TestWithParam<InstantCase> {};

TEST_P(InstantOfText, IsTheNamedMoment) {
    const InstantCase& c = GetParam();
    std::optional<MomentText> text = reading::ReadMomentText(c.text);
    // Stops the case here, since the next step dereferences the text.
    ASSERT_TRUE(text.has_value()) << c.text;
    std::optional<Instant> at = InstantOf(*text, c.utc);
    ASSERT_TRUE(at.has_value()) << c.text;
    EXPECT_EQ(at->seconds, c.seconds) << c.text;
    EXPECT_EQ(at->nanosecond, c.nanosecond) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InstantOfText,
    testing::Values(InstantCase{"2024-01-15T10:30:05", true, 1705314605, 0},
                    InstantCase{"2024-01-15T10:30:05Z", false, 1705314605, 0},
                    InstantCase{"2024-01-15T10:30:05+01:00", false, 1705311005, 0},
                    InstantCase{"2024-01-15T10:30:05-0330", true, 1705327205, 0},
                    InstantCase{"2024-01-15.25", true, 1705276800, 250000000},
                    InstantCase{"0001-01-01T00:00:00+01:00", true, -62135600400, 0},
                    InstantCase{"@-1.5", false, -2, 500000000},
                    InstantCase{"@1705314605.123", true, 1705314605, 123000000}));

TEST(MomentAt, InUtcIsCalendarArithmetic) {
    ZonedMoment m = MomentAt(Instant{-2, 500000000}, true);
    // Two seconds before the epoch is 23:59:58 on the previous day, with the half second kept
    // apart. The extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(m.civil, (CivilTime{1969, 12, 31, 23, 59, 58}));
    EXPECT_EQ(m.nanosecond, 500000000);
    EXPECT_EQ(m.epochSeconds, -2);
    EXPECT_EQ(m.utcOffset, 0);
    EXPECT_EQ(m.zoneName, "UTC");
    EXPECT_TRUE(m.utc);
}

} // namespace
} // namespace brezzet::moment
