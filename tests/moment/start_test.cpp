// -start:UNIT: the words it takes, and the start of each unit on a zone's
// wall clock, across the turn of the year and the changes of offset.
#include <gtest/gtest.h>

#include "moment/start.h"
#include "zone_tables.h"

namespace brezzet::moment {
namespace {

using namespace testing_zones;

TEST(ReadStartUnit, TakesTheEightWordsInAnyAsciiCase) {
    struct Case {
        std::string_view text;
        StartUnit unit;
    };
    const Case cases[] = {
        {"second", StartUnit::kSecond},   {"minute", StartUnit::kMinute},
        {"hour", StartUnit::kHour},       {"day", StartUnit::kDay},
        {"week", StartUnit::kWeek},       {"month", StartUnit::kMonth},
        {"quarter", StartUnit::kQuarter}, {"year", StartUnit::kYear},
        {"DAY", StartUnit::kDay},         {"Quarter", StartUnit::kQuarter},
        {"mOnTh", StartUnit::kMonth},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadStartUnit(c.text), c.unit) << c.text;
    using namespace std::string_view_literals;
    for (std::string_view text :
         {""sv, "d"sv, "days"sv, "da"sv, " day"sv, "day "sv, "s"sv, "sec"sv, "seconds"sv,
          "weekday"sv, "q"sv, "yearly"sv, "min"sv, "day\0"sv, "\xc4\xb0year"sv, "m\xc4\xb1nute"sv})
        EXPECT_EQ(ReadStartUnit(text), std::nullopt) << '"' << text << '"';
}

struct StartCase {
    const TableZone* zone;
    const char* moment;
    StartUnit unit;
    const char* expected;
};

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.zone->name << ' ' << c.moment << " unit " << int(c.unit);
}

class Start : public testing::TestWithParam<StartCase> {};

TEST_P(Start, IsTheFirstMomentOfTheUnitOnTheWallClock) {
    const StartCase& c = GetParam();
    std::optional<Instant> start = StartOf(At(c.moment), c.unit, *c.zone);
    ASSERT_TRUE(start.has_value());
    EXPECT_EQ(Written(*start, *c.zone), c.expected);
}

// A skip from 01:30 to 02:30 (+01 to +02 at 00:30Z on 1 January 2024): the
// hour from 02:00 starts when the clocks show it, at 02:30.
const TableZone kSkipFromHalfPast{"skip from 01:30", 3600, {{1704069000, 7200}}};

// St. John's moved its clocks at 00:01 until 2011: back from -02:30 to -03:30
// at 2009-11-01T02:31Z, so that the day's first minute came twice.
const TableZone kStJohns{"St. John's", -9000, {{1257042660, -12600}}};

constexpr const char* kWednesday = "2024-01-17T10:30:05.5+01:00";

INSTANTIATE_TEST_SUITE_P(
    Units, Start,
    testing::Values(
        // every unit, the fraction dropped
        StartCase{&kBerlin, kWednesday, StartUnit::kSecond, "2024-01-17T10:30:05+01:00"},
        StartCase{&kBerlin, kWednesday, StartUnit::kMinute, "2024-01-17T10:30:00+01:00"},
        StartCase{&kBerlin, kWednesday, StartUnit::kHour, "2024-01-17T10:00:00+01:00"},
        StartCase{&kBerlin, kWednesday, StartUnit::kDay, "2024-01-17T00:00:00+01:00"},
        StartCase{&kBerlin, kWednesday, StartUnit::kWeek, "2024-01-15T00:00:00+01:00"},
        StartCase{&kBerlin, kWednesday, StartUnit::kMonth, "2024-01-01T00:00:00+01:00"},
        StartCase{&kBerlin, kWednesday, StartUnit::kQuarter, "2024-01-01T00:00:00+01:00"},
        StartCase{&kBerlin, kWednesday, StartUnit::kYear, "2024-01-01T00:00:00+01:00"},
        // weeks start on Monday, across the turn of the year too
        StartCase{&kUtc, "2024-01-14T23:59:59Z", StartUnit::kWeek, "2024-01-08T00:00:00+00:00"},
        StartCase{&kUtc, "2024-01-15T00:00:00Z", StartUnit::kWeek, "2024-01-15T00:00:00+00:00"},
        StartCase{&kUtc, "2025-01-01T12:00:00Z", StartUnit::kWeek, "2024-12-30T00:00:00+00:00"},
        StartCase{&kUtc, "2021-01-03T12:00:00Z", StartUnit::kWeek, "2020-12-28T00:00:00+00:00"},
        StartCase{&kUtc, "0001-01-07T12:00:00Z", StartUnit::kWeek, "0001-01-01T00:00:00+00:00"},
        // quarters, and starts with another offset than the moment's
        StartCase{&kBerlin, "2024-08-20T12:00:00+02:00", StartUnit::kQuarter,
                  "2024-07-01T00:00:00+02:00"},
        StartCase{&kBerlin, "2024-12-31T23:59:59+01:00", StartUnit::kQuarter,
                  "2024-10-01T00:00:00+02:00"},
        StartCase{&kBerlin, "2024-06-30T23:59:59+02:00", StartUnit::kQuarter,
                  "2024-04-01T00:00:00+02:00"},
        StartCase{&kBerlin, "2024-07-01T12:00:00+02:00", StartUnit::kYear,
                  "2024-01-01T00:00:00+01:00"},
        StartCase{&kUtc, "9999-12-31T23:59:59.999999999Z", StartUnit::kYear,
                  "9999-01-01T00:00:00+00:00"},
        // offsets of :45 and of half an hour
        StartCase{&kKathmandu, "2024-01-15T10:30:00+05:45", StartUnit::kHour,
                  "2024-01-15T10:00:00+05:45"},
        StartCase{&kKathmandu, "2024-01-15T00:10:00+05:45", StartUnit::kDay,
                  "2024-01-15T00:00:00+05:45"},
        // a start the clocks skip: on by the skip
        StartCase{&kSantiago, "2024-09-08T12:00:00-03:00", StartUnit::kDay,
                  "2024-09-08T01:00:00-03:00"},
        StartCase{&kLordHowe, "2024-10-06T02:45:00+11:00", StartUnit::kHour,
                  "2024-10-06T02:30:00+11:00"},
        StartCase{&kSkipFromHalfPast, "2024-01-01T02:40:00+02:00", StartUnit::kHour,
                  "2024-01-01T02:30:00+02:00"},
        StartCase{&kSkipFromHalfPast, "2024-01-01T02:40:00+02:00", StartUnit::kDay,
                  "2024-01-01T00:00:00+01:00"},
        StartCase{&kApia, "2011-12-31T12:00:00+14:00", StartUnit::kDay,
                  "2011-12-31T00:00:00+14:00"},
        StartCase{&kApia, "2011-12-31T12:00:00+14:00", StartUnit::kWeek,
                  "2011-12-26T00:00:00-10:00"},
        // a start the clocks show twice: the moment's own offset
        StartCase{&kBerlin, "2024-10-27T02:30:00+02:00", StartUnit::kHour,
                  "2024-10-27T02:00:00+02:00"},
        StartCase{&kBerlin, "2024-10-27T02:30:00+01:00", StartUnit::kHour,
                  "2024-10-27T02:00:00+01:00"},
        StartCase{&kBerlin, "2024-10-27T02:30:30.25+01:00", StartUnit::kMinute,
                  "2024-10-27T02:30:00+01:00"},
        StartCase{&kLordHowe, "2024-04-07T01:45:00+10:30", StartUnit::kHour,
                  "2024-04-07T01:00:00+11:00"},
        StartCase{&kLordHowe, "2024-04-07T01:45:00+10:30", StartUnit::kMinute,
                  "2024-04-07T01:45:00+10:30"},
        StartCase{&kSantiago, "2024-04-06T23:30:00-04:00", StartUnit::kHour,
                  "2024-04-06T23:00:00-04:00"},
        StartCase{&kSantiago, "2024-04-06T23:30:00-03:00", StartUnit::kHour,
                  "2024-04-06T23:00:00-03:00"},
        // a day starts at the first of its midnights, whatever the moment's offset
        StartCase{&kBackOverDateLine, "2011-12-30T12:00:00-10:00", StartUnit::kDay,
                  "2011-12-30T00:00:00+14:00"},
        StartCase{&kBackOverDateLine, "2011-12-30T12:00:00+14:00", StartUnit::kDay,
                  "2011-12-30T00:00:00+14:00"},
        StartCase{&kStJohns, "2009-11-17T14:29:47-03:30", StartUnit::kMonth,
                  "2009-11-01T00:00:00-02:30"},
        StartCase{&kStJohns, "2009-11-01T00:00:30-03:30", StartUnit::kDay,
                  "2009-11-01T00:00:00-02:30"},
        StartCase{&kStJohns, "2009-11-01T00:00:30-03:30", StartUnit::kHour,
                  "2009-11-01T00:00:00-03:30"}));

// An offset in force for eighteen hours only, which the search of the two
// days around a civil time does not see (it finds the same wall clock shown
// later, with the other offset): the moment's own offset still names the
// start of its second and minute.
TEST(Start, KeepsTheMomentsOwnOffsetWhereTheSearchCannotSeeIt) {
    const TableZone shortLived{"short-lived +12:10", 737, {{1704067200, 44587}, {1704132000, 737}}};
    Instant at = At("2024-01-01T08:20:00.5Z");
    std::optional<Instant> second = StartOf(at, StartUnit::kSecond, shortLived);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->seconds, at.seconds);
    std::optional<Instant> minute = StartOf(at, StartUnit::kMinute, shortLived);
    ASSERT_TRUE(minute.has_value());
    EXPECT_EQ(Written(*minute, shortLived), "2024-01-01T20:43:00+12:23");
}

TEST(Start, NoneWhereTheZoneKnowsNoOffsetOrTheYearsEnd) {
    auto unknown = [](std::int64_t) -> std::optional<int> { return std::nullopt; };
    EXPECT_EQ(StartOf(At("2024-01-15T10:00:00Z"), StartUnit::kDay, unknown), std::nullopt);
    auto plus14 = [](std::int64_t) -> std::optional<int> { return 50400; };
    EXPECT_EQ(StartOf(At("9999-12-31T12:00:00Z"), StartUnit::kDay, plus14), std::nullopt);
}

} // namespace
} // namespace brezzet::moment
