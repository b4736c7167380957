// The span between two moments as Temporal's until() and since() compute it:
// the ends of months, leap days, the changes of offset, and the text of
// Duration.toString().
#include <gtest/gtest.h>

#include "moment/span.h"
#include "zone_tables.h"

namespace brezzet::moment {
namespace {

using namespace testing_zones;

struct SpanCase {
    const TableZone* zone;
    const char* from;
    const char* to;
    const char* until;           // from.until(to) as Duration.toString() writes it
    std::int64_t wholeDays;      // without sign
    std::int64_t elapsedSeconds; // without sign
    int elapsedNanoseconds;
};

void PrintTo(const SpanCase& c, std::ostream* os) {
    *os << c.zone->name << ' ' << c.from << " until " << c.to;
}

// The text of the same span with the other sign.
std::string Negated(std::string text) {
    if (text == "PT0S") return text;
    return text[0] == '-' ? text.substr(1) : "-" + text;
}

class Spans : public testing::TestWithParam<SpanCase> {};

TEST_P(Spans, AreTemporalsUntilAndSince) {
    const SpanCase& c = GetParam();
    const Span until = SpanUntil(At(c.from), At(c.to), *c.zone);
    EXPECT_EQ(SpanText(until), c.until);
    EXPECT_EQ(until.wholeDays, c.wholeDays);
    EXPECT_EQ(until.elapsedSeconds, c.elapsedSeconds);
    EXPECT_EQ(until.elapsedNanoseconds, c.elapsedNanoseconds);
    // since() is until() with the sign turned, not the other way round.
    const Span since = SpanSince(At(c.from), At(c.to), *c.zone);
    EXPECT_EQ(SpanText(since), Negated(c.until));
    EXPECT_EQ(since.sign, -until.sign);
}

constexpr std::int64_t kDay = 86400;

INSTANTIATE_TEST_SUITE_P(
    Calendar, Spans,
    testing::Values(
        // the ends of months: the day of the month is compared as it stands
        SpanCase{&kUtc, "2024-01-31T10:00:00Z", "2024-03-01T10:00:00Z", "P1M1D", 30, 30 * kDay, 0},
        SpanCase{&kUtc, "2024-01-31T10:00:00Z", "2024-02-29T10:00:00Z", "P29D", 29, 29 * kDay, 0},
        SpanCase{&kUtc, "2024-03-31T10:00:00Z", "2024-02-29T10:00:00Z", "-P1M", 31, 31 * kDay, 0},
        SpanCase{&kUtc, "2024-02-29T10:00:00Z", "2024-03-31T10:00:00Z", "P1M2D", 31, 31 * kDay, 0},
        SpanCase{&kUtc, "2024-03-01T10:00:00Z", "2024-01-31T10:00:00Z", "-P1M1D", 30, 30 * kDay, 0},
        // leap days
        SpanCase{&kUtc, "2024-02-29T00:00:00Z", "2025-02-28T00:00:00Z", "P11M30D", 365, 365 * kDay,
                 0},
        SpanCase{&kUtc, "2025-02-28T00:00:00Z", "2024-02-29T00:00:00Z", "-P11M28D", 365, 365 * kDay,
                 0},
        SpanCase{&kUtc, "2024-02-29T00:00:00Z", "2028-02-29T00:00:00Z", "P4Y", 1461, 1461 * kDay,
                 0},
        // a time of day short of the other moment's: a day less
        SpanCase{&kUtc, "2024-01-31T12:00:00Z", "2024-02-29T11:00:00Z", "P28DT23H", 28,
                 28 * kDay + 23 * 3600, 0},
        SpanCase{&kUtc, "2024-05-31T23:59:59.5Z", "2023-05-31T00:00:00Z", "-P1YT23H59M59.5S", 366,
                 366 * kDay + 86399, 500000000},
        // equal moments, a nanosecond, and the whole range of years
        SpanCase{&kUtc, "2024-01-15T10:30:05Z", "2024-01-15T10:30:05Z", "PT0S", 0, 0, 0},
        SpanCase{&kUtc, "2024-01-15T10:30:05Z", "2024-01-15T10:30:05.000000001Z", "PT0.000000001S",
                 0, 0, 1},
        SpanCase{&kUtc, "0001-01-01T00:00:00Z", "9999-12-31T23:59:59.999999999Z",
                 "P9998Y11M30DT23H59M59.999999999S", 3652058, 315537897599, 999999999}));

INSTANTIATE_TEST_SUITE_P(
    ChangesOfOffset, Spans,
    testing::Values(
        // a day of 23 hours and one of 25 are a day each; hours are elapsed time
        SpanCase{&kBerlin, "2024-03-30T12:00:00+01:00", "2024-03-31T12:00:00+02:00", "P1D", 1,
                 23 * 3600, 0},
        SpanCase{&kBerlin, "2024-03-31T12:00:00+02:00", "2024-03-30T12:00:00+01:00", "-P1D", 1,
                 23 * 3600, 0},
        SpanCase{&kBerlin, "2024-03-30T12:00:00+01:00", "2024-03-31T11:30:00+02:00", "PT22H30M", 0,
                 22 * 3600 + 1800, 0},
        SpanCase{&kBerlin, "2024-10-26T12:00:00+02:00", "2024-10-27T12:00:00+01:00", "P1D", 1,
                 25 * 3600, 0},
        // the time of day shown twice is read as its earlier moment: more
        // than a day of hours one way, less than the elapsed time the other
        SpanCase{&kBerlin, "2024-10-26T02:30:00+02:00", "2024-10-27T02:15:00+01:00", "PT24H45M", 0,
                 24 * 3600 + 2700, 0},
        SpanCase{&kBerlin, "2024-10-27T02:15:00+01:00", "2024-10-26T02:30:00+02:00", "-PT23H45M", 0,
                 24 * 3600 + 2700, 0},
        // moments of one date differ by their elapsed time alone, though the
        // later shows the earlier time
        SpanCase{&kNewYork, "2024-11-03T01:30:00-04:00", "2024-11-03T01:15:00-05:00", "PT45M", 0,
                 2700, 0},
        SpanCase{&kBerlin, "2024-10-27T02:00:00+01:00", "2024-10-27T02:00:00.000000001+01:00",
                 "PT0.000000001S", 0, 0, 1},
        // Santiago's day without midnight: its 01:00 stands for the skipped 00:00
        SpanCase{&kSantiago, "2024-09-07T00:00:00-04:00", "2024-09-08T01:00:00-03:00", "P1D", 1,
                 kDay, 0},
        SpanCase{&kSantiago, "2024-09-08T01:00:00-03:00", "2024-09-07T00:00:00-04:00", "-P1DT1H", 1,
                 kDay, 0},
        // Lord Howe's half-hour change; Apia's skipped day
        SpanCase{&kLordHowe, "2024-10-05T12:00:00+10:30", "2024-10-06T12:00:00+11:00", "P1D", 1,
                 23 * 3600 + 1800, 0},
        SpanCase{&kApia, "2011-12-29T12:00:00-10:00", "2011-12-31T12:00:00+14:00", "P2D", 2, kDay,
                 0},
        SpanCase{&kApia, "2011-12-31T12:00:00+14:00", "2011-12-29T12:00:00-10:00", "-P2D", 2, kDay,
                 0}));

TEST(Spans, HaveTheirPartsWithoutSign) {
    const Span span =
        SpanUntil(At("2026-04-19T15:45:30.123456789Z"), At("2024-01-15T10:30:05Z"), kUtc);
    EXPECT_EQ(span.sign, -1);
    EXPECT_EQ((std::vector<std::int64_t>{span.years, span.months, span.days, span.hours,
                                         span.minutes, span.seconds, span.milliseconds,
                                         span.microseconds, span.nanoseconds}),
              (std::vector<std::int64_t>{2, 3, 4, 5, 15, 25, 123, 456, 789}));
}

TEST(SpanText, WritesDurationToString) {
    struct Case {
        Span span;
        const char* text;
    };
    auto with = [](int sign, std::int64_t years, std::int64_t months, std::int64_t days,
                   std::int64_t hours, int minutes, int seconds, int fraction) {
        Span s;
        s.sign = sign;
        s.years = years, s.months = months, s.days = days, s.hours = hours;
        s.minutes = minutes, s.seconds = seconds;
        s.milliseconds = fraction / 1000000, s.microseconds = fraction / 1000 % 1000;
        s.nanoseconds = fraction % 1000;
        return s;
    };
    const Case cases[] = {
        {with(0, 0, 0, 0, 0, 0, 0, 0), "PT0S"},
        {with(1, 0, 1, 1, 0, 0, 0, 0), "P1M1D"},
        {with(-1, 0, 0, 0, 1, 30, 0, 0), "-PT1H30M"},
        {with(1, 0, 0, 0, 0, 0, 1, 500000000), "PT1.5S"},
        {with(1, 0, 0, 0, 0, 0, 0, 100), "PT0.0000001S"},
        {with(1, 0, 0, 0, 0, 0, 0, 999999999), "PT0.999999999S"},
        {with(1, 1, 0, 2, 0, 0, 0, 0), "P1Y2D"},
        {with(1, 0, 0, 1, 0, 0, 5, 0), "P1DT5S"},
        {with(1, 0, 0, 0, 25, 0, 0, 0), "PT25H"},
        {with(-1, 10, 11, 30, 23, 59, 59, 120000000), "-P10Y11M30DT23H59M59.12S"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpanText(c.span), c.text);
}

// A zone whose clocks go back by more than the moments lie apart: at
// 1970-01-01T00:00Z from +00:12:15 to -17:10:58, so the earlier moment
// (23:59:56Z) shows a later date than the later one. Temporal's day
// correction takes the other moment's own date, 1970-01-01, as the
// intermediate one: a day forward against a time of about 24 hours back,
// parts of opposite signs that a duration cannot hold. Where the
// intermediate date lies on the far side of the first moment's date, the
// span is the elapsed time alone, as for moments of one date.
TEST(Spans, AreElapsedTimeWhereTheDatesRunAgainstTheMoments) {
    auto zone = [](std::int64_t seconds) -> std::optional<int> {
        return seconds >= 0 && seconds < 10000000 ? -61858 : 735;
    };
    const Instant later{0, 999999999}, earlier{-4, 0};
    const Span back = SpanUntil(later, earlier, zone);
    EXPECT_EQ(SpanText(back), "-PT4.999999999S");
    EXPECT_EQ(back.wholeDays, 0);
    EXPECT_EQ(back.elapsedSeconds, 4);
    EXPECT_EQ(back.elapsedNanoseconds, 999999999);
    EXPECT_EQ(SpanText(SpanUntil(earlier, later, zone)), "PT4.999999999S");
}

// Where the zone knows no offset, the wall clock is UTC's, as the stamp's
// reading of the local zone falls back to it.
TEST(Spans, TakeUtcWhereTheZoneKnowsNoOffset) {
    auto unknown = [](std::int64_t) -> std::optional<int> { return std::nullopt; };
    EXPECT_EQ(SpanText(SpanUntil(At("2024-01-31T10:00:00Z"), At("2024-03-01T10:00:00Z"), unknown)),
              "P1M1D");
}

} // namespace
} // namespace brezzet::moment
