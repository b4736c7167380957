// The amount a relative text shows of a moment against a reference: elapsed
// time under a day, else the calendar dates of the zone's wall clock.
#include <gtest/gtest.h>

#include "moment/span.h"
#include "zone_tables.h"

namespace brezzet::moment {
namespace {

using namespace testing_zones;

struct AmountCase {
    const TableZone* zone;
    const char* moment;
    const char* reference;
    std::int64_t count;
    RelativeUnit unit;
};

void PrintTo(const AmountCase& c, std::ostream* os) {
    *os << c.zone->name << ' ' << c.moment << " against " << c.reference;
}

class Amounts : public testing::TestWithParam<AmountCase> {};

TEST_P(Amounts, AreOfElapsedTimeElseOfTheDates) {
    const AmountCase& c = GetParam();
    const RelativeAmount amount = RelativeAmountOf(At(c.moment), At(c.reference), *c.zone);
    EXPECT_EQ(amount.count, c.count);
    EXPECT_EQ(int(amount.unit), int(c.unit));
}

using enum RelativeUnit;
INSTANTIATE_TEST_SUITE_P(
    Units, Amounts,
    testing::Values(
        // under a second either way: 0 seconds
        AmountCase{&kUtc, "2024-01-15T10:00:00.4Z", "2024-01-15T10:00:00Z", 0, kSecond},
        AmountCase{&kUtc, "2024-01-15T09:59:59.6Z", "2024-01-15T10:00:00Z", 0, kSecond},
        AmountCase{&kUtc, "2024-01-15T09:59:00.5Z", "2024-01-15T10:00:00Z", -59, kSecond},
        AmountCase{&kUtc, "2024-01-15T09:59:00Z", "2024-01-15T10:00:00Z", -1, kMinute},
        AmountCase{&kUtc, "2024-01-15T11:59:59Z", "2024-01-15T10:00:00Z", 1, kHour},
        // 23:59:59 of elapsed time is still hours, across a midnight too
        AmountCase{&kUtc, "2024-01-16T09:59:59Z", "2024-01-15T10:00:00Z", 23, kHour},
        AmountCase{&kUtc, "2024-01-16T10:00:00Z", "2024-01-15T10:00:00Z", 1, kDay},
        // the day before the reference's date is one day back whatever the hours
        AmountCase{&kUtc, "2024-01-14T00:00:00Z", "2024-01-15T23:59:00Z", -1, kDay},
        // 47 hours back across two midnights: two days
        AmountCase{&kUtc, "2024-01-13T23:00:00Z", "2024-01-15T22:00:00Z", -2, kDay},
        AmountCase{&kUtc, "2024-01-21T00:00:00Z", "2024-01-15T12:00:00Z", 6, kDay},
        AmountCase{&kUtc, "2024-01-22T00:00:00Z", "2024-01-15T12:00:00Z", 1, kWeek},
        AmountCase{&kUtc, "2024-01-02T00:00:00Z", "2024-01-15T12:00:00Z", -1, kWeek},
        AmountCase{&kUtc, "2024-01-01T00:00:00Z", "2024-01-15T12:00:00Z", -2, kWeek},
        // months from the reference's date: 01-31 to 02-29 is no month
        AmountCase{&kUtc, "2024-02-29T12:00:00Z", "2024-01-31T12:00:00Z", 4, kWeek},
        AmountCase{&kUtc, "2024-03-01T12:00:00Z", "2024-01-31T12:00:00Z", 1, kMonth},
        AmountCase{&kUtc, "2024-02-29T12:00:00Z", "2024-03-31T12:00:00Z", -1, kMonth},
        AmountCase{&kUtc, "2025-02-28T12:00:00Z", "2024-02-29T12:00:00Z", 11, kMonth},
        AmountCase{&kUtc, "2025-03-01T12:00:00Z", "2024-02-29T12:00:00Z", 1, kYear},
        AmountCase{&kUtc, "0001-01-01T00:00:00Z", "9999-12-31T23:59:59Z", -9998, kYear}));

INSTANTIATE_TEST_SUITE_P(
    Zones, Amounts,
    testing::Values(
        // the dates are the zone's: 23:30 in Kathmandu is the next day there
        AmountCase{&kKathmandu, "2024-01-14T18:30:00Z", "2024-01-16T12:00:00Z", -1, kDay},
        AmountCase{&kUtc, "2024-01-14T18:30:00Z", "2024-01-16T12:00:00Z", -2, kDay},
        // hours are elapsed time over a change of offset: 24 wall hours, 23 elapsed
        AmountCase{&kBerlin, "2024-03-31T12:00:00+02:00", "2024-03-30T12:00:00+01:00", 23, kHour},
        AmountCase{&kBerlin, "2024-10-27T12:00:00+01:00", "2024-10-26T12:00:00+02:00", 1, kDay},
        // a day of 25 hours: 24:30 elapsed on one date is 0 days
        AmountCase{&kBerlin, "2024-10-27T23:45:00+01:00", "2024-10-27T00:15:00+02:00", 0, kDay}));

} // namespace
} // namespace brezzet::moment
