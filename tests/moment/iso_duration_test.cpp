// -shift:'s ISO 8601 durations and -tz:'s fixed offsets: the texts read and
// their sums, the texts refused, the fraction's nanoseconds carried into the
// seconds, and what SpanText writes for a span read back to the span's other
// end.
#include <gtest/gtest.h>

#include <string>

#include "moment/shift.h"
#include "moment/shown_zone.h"
#include "moment/span.h"
#include "zone_tables.h"

namespace brezzet::moment {
namespace {

using namespace testing_zones;

// An instant as seconds and nanoseconds, "none" for none.
std::string Seconds(const std::optional<Instant>& instant) {
    // An empty instant becomes a text that no moment gives, so a shift that yields nothing shows
    // as a mismatch against the expected moment rather than as a read of an empty optional.
    if (!instant) return "none";
    // The nanoseconds follow as a plain integer without leading zeros, so 5 nanoseconds print as
    // ".5" and half a second as ".500000000". The text serves to compare two instants and is not a
    // decimal fraction.
    return std::to_string(instant->seconds) + "." + std::to_string(instant->nanosecond);
}

struct DurationCase {
    std::string_view text;
    // Months, days, seconds and nanoseconds, in that order: P1M2DT3H is {1, 2, 10800, 0}.
    Shift expected;
};

// GoogleTest finds this by the argument's namespace and prints the text in place of the struct's
// raw bytes.
void PrintTo(const DurationCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class IsoDuration : public testing::TestWithParam<DurationCase> {};

TEST_P(IsoDuration, AddsUpToTheSums) {
    const std::optional<Shift> shift = ReadShift(GetParam().text);
    // Stops here on a refused text, since the next line dereferences the shift.
    ASSERT_TRUE(shift.has_value());
    EXPECT_EQ(*shift, GetParam().expected);
}

// Years add up into months, weeks into days, and hours and minutes into seconds. P1Y2M3W4DT5H6M7S
// gives 12 + 2 = 14 months, 3 * 7 + 4 = 25 days and 18000 + 360 + 7 = 18367 seconds. A leading
// minus negates each part, nanoseconds included. A fraction of an hour is exact: 0.123456789 *
// 3600 is 444.4444404 seconds. The largest hours here, fifteen nines, still fit 64 bits as
// seconds.
INSTANTIATE_TEST_SUITE_P(
    Texts, IsoDuration,
    testing::Values(DurationCase{"P1D", {0, 1, 0, 0}}, DurationCase{"p1d", {0, 1, 0, 0}},
                    DurationCase{"P1M2DT3H", {1, 2, 10800, 0}},
                    DurationCase{"-P1M2DT3H", {-1, -2, -10800, 0}},
                    DurationCase{"+P1Y", {12, 0, 0, 0}}, DurationCase{"-P1W", {0, -7, 0, 0}},
                    DurationCase{"P1Y2M3W4DT5H6M7S", {14, 25, 18367, 0}},
                    DurationCase{"PT1.5S", {0, 0, 1, 500000000}},
                    DurationCase{"PT1,5S", {0, 0, 1, 500000000}},
                    DurationCase{"-PT1.5S", {0, 0, -1, -500000000}},
                    DurationCase{"PT0.000000001S", {0, 0, 0, 1}},
                    DurationCase{"PT1.999999999S", {0, 0, 1, 999999999}},
                    // a fraction of the last amount, whichever it is
                    DurationCase{"PT1.5H", {0, 0, 5400, 0}}, DurationCase{"PT1.5M", {0, 0, 90, 0}},
                    DurationCase{"PT0.123456789H", {0, 0, 444, 444440400}},
                    DurationCase{"PT1H0.5M", {0, 0, 3630, 0}}, DurationCase{"P0D", {}},
                    DurationCase{"PT0S", {}}, DurationCase{"-PT0S", {}},
                    // leading zeros are not digits that count
                    DurationCase{"PT00000000000000000001S", {0, 0, 1, 0}},
                    DurationCase{"P999999999999999D", {0, 999999999999999, 0, 0}},
                    DurationCase{"PT999999999999999H", {0, 0, 3599999999999996400, 0}}));

class InvalidIsoDuration : public testing::TestWithParam<std::string_view> {};

TEST_P(InvalidIsoDuration, IsRefused) {
    EXPECT_EQ(ReadShift(GetParam()), std::nullopt) << '"' << GetParam() << '"';
}

// Refused are a text without an amount, a T with nothing after it, units repeated or out of order,
// a sign or space inside, and sixteen digits that count where fifteen pass. A fraction needs
// digits on both sides of its point, at most nine after it, and may stand only on the last amount,
// never on days or weeks.
INSTANTIATE_TEST_SUITE_P(Texts, InvalidIsoDuration,
                         testing::Values("P", "PT", "-P", "+-P1D", "P1DT", "PT1H1H", "P1D1M",
                                         "P1M1Y", "PT1M1H", "P1Y2M3D4H", "P1H", "PT1D", "P1.5D",
                                         "P1.5W", "PT1.5H30M", "PT1.5H0.5M", "PT1.S", "PT.5S",
                                         "PT1.1234567891S", "P1000000000000000D", "P-1D", "P1D ",
                                         " P1D", "P1DX", "P1M-1D", "PT1HT1M", "P1D2", "PP1D",
                                         "P1DT1H1D"));

// The fraction's nanoseconds carry into the seconds both ways.
TEST(IsoDurationMove, CarriesTheFractionIntoTheSeconds) {
    // Forward, .9 + .2 makes 1.1, so one second carries and .1 stays. Backward, .1 - .2 is below
    // zero, so a second is borrowed and .9 stays.
    const struct {
        const char* moment;
        const char* shift;
        const char* expected;
    } cases[] = {
        {"2024-01-15T10:30:05.900Z", "PT0.2S", "2024-01-15T10:30:06.1Z"},
        {"2024-01-15T10:30:05.100Z", "-PT0.2S", "2024-01-15T10:30:04.9Z"},
        {"2024-01-15T10:30:05Z", "-PT0.000000001S", "2024-01-15T10:30:04.999999999Z"},
        {"2024-01-15T10:30:05.5Z", "P1DT1.5S", "2024-01-16T10:30:07Z"},
    };
    for (const auto& c : cases) {
        const std::optional<Shift> shift = ReadShift(c.shift);
        ASSERT_TRUE(shift.has_value()) << c.shift;
        EXPECT_EQ(Seconds(ShiftBy(At(c.moment), *shift, kUtc)), Seconds(At(c.expected)))
            << c.moment << ' ' << c.shift;
    }
}

// What SpanText writes of a span until another moment, read back and taken
// from the first moment, lands on the other one: across the month ends, the
// changes of offset and with fractions of a second.
TEST(IsoDurationMove, ReadsTheSpansTextBackToTheOtherEnd) {
    // The Berlin rows meet 02:30 on the day it is skipped and on the day it comes twice; the Apia
    // row spans the day that zone left out.
    const struct {
        const TableZone* zone;
        const char* from;
        // May lie before the start, as in the second and fifth rows. The span's text then needs
        // its sign in front, the one place where ReadShift takes one.
        const char* to;
    } cases[] = {
        {&kUtc, "2024-01-31T10:30:05Z", "2025-03-01T00:00:01.5Z"},
        {&kUtc, "2024-03-01T00:00:00Z", "2024-01-31T23:59:59.999999999Z"},
        {&kBerlin, "2024-03-30T01:30:00Z", "2024-03-31T01:30:00Z"},
        {&kBerlin, "2024-10-26T00:30:00Z", "2024-10-27T01:30:00Z"},
        {&kBerlin, "2024-10-27T01:30:00Z", "2024-01-01T00:00:00.25Z"},
        {&kNewYork, "2024-03-09T07:30:00Z", "2024-11-03T06:30:00Z"},
        {&kLordHowe, "2024-04-06T14:45:00Z", "2024-10-05T15:45:00Z"},
        {&kApia, "2011-12-29T10:00:00Z", "2011-12-31T10:00:00Z"},
    };
    for (const auto& c : cases) {
        const Span span = SpanUntil(At(c.from), At(c.to), *c.zone);
        const String text = SpanText(span);
        const std::optional<Shift> shift = ReadShift(text);
        ASSERT_TRUE(shift.has_value()) << text;
        // The shift is applied from the same end and in the same zone as the span was taken. Month
        // lengths differ, so a month on from January 31 is February 29, but a month back from
        // there is January 29.
        EXPECT_EQ(Seconds(ShiftBy(At(c.from), *shift, *c.zone)), Seconds(At(c.to)))
            << c.zone->name << ' ' << c.from << ' ' << text;
    }
}

struct OffsetCase {
    std::string_view text;
    // Empty for a refused text, which keeps it apart from the valid offset 0 of "Z" and "-00:00".
    std::optional<int> seconds;
};

void PrintTo(const OffsetCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class FixedOffset : public testing::TestWithParam<OffsetCase> {};

TEST_P(FixedOffset, ReadsEastPositiveUpTo2359) {
    EXPECT_EQ(ReadFixedOffset(GetParam().text), GetParam().seconds);
}

// Hours take exactly two digits, minutes two or none, with or without the colon: +05:30 is 5 *
// 3600 + 30 * 60 = 19800. Hour 24 and minute 60 are refused, as is a lowercase z, though durations
// accept a lowercase p.
INSTANTIATE_TEST_SUITE_P(
    Texts, FixedOffset,
    testing::Values(OffsetCase{"+05:30", 19800}, OffsetCase{"+0530", 19800},
                    OffsetCase{"+05", 18000}, OffsetCase{"-08:00", -28800},
                    OffsetCase{"-0800", -28800}, OffsetCase{"-08", -28800}, OffsetCase{"Z", 0},
                    OffsetCase{"-00:00", 0}, OffsetCase{"+23:59", 86340},
                    OffsetCase{"-23:59", -86340}, OffsetCase{"+24:00", {}},
                    OffsetCase{"+23:60", {}}, OffsetCase{"+5:30", {}}, OffsetCase{"+05:3", {}},
                    OffsetCase{"+053", {}}, OffsetCase{"+05:", {}}, OffsetCase{"+05:30:00", {}},
                    OffsetCase{"+0530:", {}}, OffsetCase{"05:30", {}}, OffsetCase{"z", {}},
                    OffsetCase{"", {}}, OffsetCase{"+", {}}, OffsetCase{"+05:30 ", {}},
                    OffsetCase{"UTC", {}}, OffsetCase{"+05.30", {}}, OffsetCase{"+05-30", {}}));

// A fixed offset's moment: its wall clock, its offset and the offset as its
// name.
TEST(FixedOffsetZone, ShowsTheMomentNamedAsTheOffset) {
    // All rows show 10:30:05 UTC. The outermost offsets cross midnight: +23:59 gives 10:29 on the
    // next day, -23:59 gives 10:31 on the day before.
    const struct {
        int offset;
        const char* name;
        int hour;
        int minute;
    } cases[] = {{19800, "+05:30", 16, 0},
                 {-28800, "-08:00", 2, 30},
                 {0, "+00:00", 10, 30},
                 {86340, "+23:59", 10, 29},
                 {-86340, "-23:59", 10, 31}};
    for (const auto& c : cases) {
        const ShownZone zone = ShownZone::Fixed(c.offset);
        const ZonedMoment m = zone.MomentAt(At("2024-01-15T10:30:05Z"));
        EXPECT_EQ(m.zoneName, c.name);
        EXPECT_EQ(m.utcOffset, c.offset);
        // Holds for offset 0 too: a fixed zone of zero is named "+00:00" and does not count as
        // UTC, here or in IsUtc below.
        EXPECT_FALSE(m.utc);
        EXPECT_EQ(m.civil.hour, c.hour) << c.name;
        EXPECT_EQ(m.civil.minute, c.minute) << c.name;
        // Asked at the epoch instead of the moment above, as a fixed offset is the same at both.
        EXPECT_EQ(zone.OffsetAt(0), c.offset);
        EXPECT_FALSE(zone.IsUtc());
        EXPECT_EQ(zone.Rules(), nullptr);
    }
}

} // namespace
} // namespace brezzet::moment
