// Relative moments resolved from the clock on a zone's wall clock: the
// amounts in -shift:'s order, the weekday rules, a time of day, the changes
// of offset and the ends of the calendar.
#include <gtest/gtest.h>

#include "moment/relative_moment.h"
#include "zone_tables.h"

namespace brezzet::moment {
namespace {

using namespace testing_zones;

struct ResolveCase {
    // What a failure prints for the case, so it should say which rule the row checks.
    const char* name;
    const TableZone* zone;
    // Written with its own offset, so the starting moment does not depend on the zone under test.
    const char* clock;
    RelativeMoment relative;
    const char* moment; // nullptr: none
};

void PrintTo(const ResolveCase& c, std::ostream* os) {
    *os << c.name;
}

// Amounts alone, with no weekday rule or time of day set. Days and seconds are not
// interchangeable: over Berlin's spring change By(0, 1, 0) goes from 12:00 to 12:00, while By(0,
// 0, 86400) ends at 13:00.
RelativeMoment By(std::int64_t months, std::int64_t days, std::int64_t seconds) {
    RelativeMoment r;
    r.amounts = {months, days, seconds};
    return r;
}

// Weekdays run from 1 for Monday to 7 for Sunday. With kAfter and kBefore the count picks the nth
// such day; with kOfWeek it is a number of weeks from the current one, 0 for this week and -1 for
// the last. With kNone the rows pass 1 and 1 merely to reach the later arguments. A weekday rule
// without secondOfDay is expected to land at the start of the day.
RelativeMoment Rule(WeekdayRule rule, int weekday, std::int64_t count = 1,
                    std::optional<int> secondOfDay = std::nullopt, Shift amounts = {}) {
    RelativeMoment r;
    // The amounts move the date before the time of day is set: {0, -1, 0} with 52200 turns 15
    // January 10:30:05.5 into 14 January 14:30:00, fraction dropped.
    r.amounts = amounts;
    r.rule = rule, r.weekday = weekday, r.count = count, r.secondOfDay = secondOfDay;
    return r;
}

// One fixture for three groups of rows, named Rules, Zones and Ends in the test names.
class Resolves : public testing::TestWithParam<ResolveCase> {};

TEST_P(Resolves, OnTheZonesWallClock) {
    const ResolveCase& c = GetParam();
    const std::optional<Instant> got = ResolveRelative(c.relative, At(c.clock), *c.zone);
    // A row without an expected text wants no result, and must return here because there is
    // nothing for At to read below.
    if (!c.moment) {
        EXPECT_FALSE(got);
        return;
    }
    // Ends the case before an empty result is dereferenced.
    ASSERT_TRUE(got);
    const Instant want = At(c.moment);
    EXPECT_EQ(got->seconds, want.seconds);
    // Checked apart from the seconds, because a clock with no rule or time of day keeps its
    // fraction while a given time of day clears it.
    EXPECT_EQ(got->nanosecond, want.nanosecond);
}

using enum WeekdayRule;
// 2024-01-15 is a Monday.
INSTANTIATE_TEST_SUITE_P(
    Rules, Resolves,
    testing::Values(ResolveCase{"the clock itself, its fraction kept",
                                &kUtc,
                                "2024-01-15T10:30:05.5Z",
                                {},
                                "2024-01-15T10:30:05.5Z"},
                    ResolveCase{"months before days", &kUtc, "2024-01-31T10:00:00Z", By(1, 1, 0),
                                "2024-03-01T10:00:00Z"},
                    ResolveCase{"today's own weekday on or after", &kUtc, "2024-01-15T10:30:05Z",
                                Rule(kOnOrAfter, 1), "2024-01-15T00:00:00Z"},
                    ResolveCase{"today's own weekday after", &kUtc, "2024-01-15T10:30:05Z",
                                Rule(kAfter, 1), "2024-01-22T00:00:00Z"},
                    ResolveCase{"today's own weekday before", &kUtc, "2024-01-15T10:30:05Z",
                                Rule(kBefore, 1), "2024-01-08T00:00:00Z"},
                    ResolveCase{"the third Friday after", &kUtc, "2024-01-15T10:30:05Z",
                                Rule(kAfter, 5, 3), "2024-02-02T00:00:00Z"},
                    ResolveCase{"the third Friday before", &kUtc, "2024-01-15T10:30:05Z",
                                Rule(kBefore, 5, 3), "2023-12-29T00:00:00Z"},
                    ResolveCase{"Friday of last week, from a Sunday", &kUtc, "2024-01-21T10:30:05Z",
                                Rule(kOfWeek, 5, -1), "2024-01-12T00:00:00Z"},
                    ResolveCase{"Sunday of this week, from a Monday", &kUtc, "2024-01-15T10:30:05Z",
                                Rule(kOfWeek, 7, 0), "2024-01-21T00:00:00Z"},
                    ResolveCase{"a time on the date", &kUtc, "2024-01-15T10:30:05.5Z",
                                Rule(kNone, 1, 1, 52200, {0, -1, 0}), "2024-01-14T14:30:00Z"}));

// 9000 is 02:30. On 31 March Berlin has no such time; read with the offset before the change it is
// 01:30Z, which the clocks show as 03:30. Apia's missing 30 December works alike: noon at -10:00
// is 22:00Z, shown as noon on the 31st at +14:00. In Kathmandu 20:00Z is already 01:45 on Monday
// the 15th, so on-or-after Monday stays on that date.
INSTANTIATE_TEST_SUITE_P(
    Zones, Resolves,
    testing::Values(
        // a skipped time moves on by the skip; a day's start is the skip's end
        ResolveCase{"a skipped time of day", &kBerlin, "2024-03-30T12:00:00+01:00",
                    Rule(kNone, 1, 1, 9000, {0, 1, 0}), "2024-03-31T03:30:00+02:00"},
        ResolveCase{"a time shown twice is the earlier", &kBerlin, "2024-10-26T12:00:00+02:00",
                    Rule(kNone, 1, 1, 9000, {0, 1, 0}), "2024-10-27T02:30:00+02:00"},
        ResolveCase{"days keep the wall time over a change", &kBerlin, "2024-03-30T12:00:00+01:00",
                    By(0, 1, 0), "2024-03-31T12:00:00+02:00"},
        ResolveCase{"hours are elapsed time over a change", &kBerlin, "2024-03-30T12:00:00+01:00",
                    By(0, 0, 86400), "2024-03-31T13:00:00+02:00"},
        ResolveCase{"the weekday's date is the zone's", &kKathmandu, "2024-01-14T20:00:00Z",
                    Rule(kOnOrAfter, 1), "2024-01-15T00:00:00+05:45"},
        ResolveCase{"a day the date line skipped", &kApia, "2011-12-29T12:00:00-10:00", By(0, 1, 0),
                    "2011-12-31T12:00:00+14:00"}));

// 0001-01-01 is a Monday, so one week back from 8 January still lands on the calendar, while the
// Sunday before the 1st does not. The count of 99999999999 weeks does not fit in 32 bits and has
// to end as no moment, not as a wrapped date.
INSTANTIATE_TEST_SUITE_P(
    Ends, Resolves,
    testing::Values(ResolveCase{"back to the first day", &kUtc, "0001-01-08T10:00:00Z",
                                Rule(kBefore, 1), "0001-01-01T00:00:00Z"},
                    ResolveCase{"before the first day", &kUtc, "0001-01-01T10:00:00Z",
                                Rule(kBefore, 7), nullptr},
                    ResolveCase{"beyond 9999", &kUtc, "9999-12-31T10:00:00Z", By(0, 1, 0), nullptr},
                    ResolveCase{"weeks beyond the calendar", &kUtc, "2024-01-15T10:00:00Z",
                                Rule(kAfter, 1, 99999999999), nullptr}));

} // namespace
} // namespace brezzet::moment
