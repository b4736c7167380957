// The moment of a civil time in a database zone, read with the zone's state
// kept from one text to the next: always the moment that the search through
// the zone's offsets finds, across daylight saving changes, a zone's skipped
// day, half-hour changes and the ends of the years.
#include <gtest/gtest.h>

#include "moment/shown_zone.h"
#include "zone/time_zone.h"

namespace brezzet::moment {
namespace {

std::optional<Instant> Searched(const MomentText& text, const ShownZone& zone) {
    return InstantInZone(text, zone.Offsets());
}

void ExpectSameInstant(const std::optional<Instant>& kept, const std::optional<Instant>& searched,
                       const char* zoneName, const CivilTime& c) {
    EXPECT_EQ(kept.has_value(), searched.has_value())
        << zoneName << ' ' << c.year << '-' << c.month << '-' << c.day << ' ' << c.hour << ':'
        << c.minute;
    if (kept && searched) {
        EXPECT_EQ(kept->seconds, searched->seconds)
            << zoneName << ' ' << c.year << '-' << c.month << '-' << c.day << ' ' << c.hour << ':'
            << c.minute;
        EXPECT_EQ(kept->nanosecond, searched->nanosecond);
    }
}

// Civil times 7 h 13 min apart through two years of each zone, forward with
// one state kept throughout, then with a state kept from far away: each
// reads as the search reads it (none in a gap, the earlier of two moments in
// an overlap).
TEST(ShownZoneInstant, IsTheSearchsMoment) {
    // Apia skipped 30 December 2011; Lord Howe changes by half an hour;
    // Casablanca's Ramadan changes come and go within weeks.
    const struct {
        const char* zone;
        int fromYear;
    } zones[] = {{"Europe/Berlin", 2023},       {"America/New_York", 2024},  {"Pacific/Apia", 2011},
                 {"Australia/Lord_Howe", 2023}, {"Africa/Casablanca", 2022}, {"UTC", 2024},
                 {"Asia/Kolkata", 2024}};
    for (const auto& z : zones) {
        const std::optional<zone::TimeZone> rules = zone::FindTimeZone(z.zone);
        ASSERT_TRUE(rules.has_value()) << z.zone;
        const ShownZone zone = ShownZone::Named(*rules);
        zone::StateSpan kept;
        std::int64_t start = SecondsFromCivil({z.fromYear, 1, 1, 0, 0, 0});
        for (std::int64_t at = start; at < start + 2 * 366 * kSecondsPerDay;
             at += 7 * 3600 + 13 * 60) {
            MomentText text;
            text.civil = CivilFromSeconds(at);
            text.nanosecond = 250;
            ExpectSameInstant(zone.InstantOf(text, kept), Searched(text, zone), z.zone, text.civil);
            // Every hour of a changing day, too.
            if (text.civil.hour < 7) {
                for (int hour = 0; hour < 24; ++hour) {
                    MomentText inDay = text;
                    inDay.civil.hour = hour;
                    ExpectSameInstant(zone.InstantOf(inDay, kept), Searched(inDay, zone), z.zone,
                                      inDay.civil);
                }
            }
            // A state kept from another year is left for the right one.
            zone::StateSpan far = rules->SpanAt(start - 40 * 366 * kSecondsPerDay);
            ExpectSameInstant(zone.InstantOf(text, far), Searched(text, zone), z.zone, text.civil);
        }
    }
}

// The zone's own offset is not asked of a written offset, an epoch moment or
// UTC; the local zone searches as before.
TEST(ShownZoneInstant, NeedsNoStateForFixedMoments) {
    MomentText offset;
    offset.civil = {2024, 3, 31, 2, 30, 0};
    offset.hasOffset = true;
    offset.offsetSeconds = 3600;
    MomentText epoch;
    epoch.fromEpoch = true;
    epoch.epochSeconds = -5;
    MomentText civil;
    civil.civil = {2024, 3, 31, 2, 30, 0};
    zone::StateSpan kept;
    const ShownZone berlin = ShownZone::Named(*zone::FindTimeZone("Europe/Berlin"));
    EXPECT_EQ(berlin.InstantOf(offset, kept)->seconds, 1711848600);
    EXPECT_EQ(berlin.InstantOf(epoch, kept)->seconds, -5);
    EXPECT_EQ(kept.state, nullptr);
    EXPECT_FALSE(berlin.InstantOf(civil, kept).has_value()); // Berlin skips 02:30 that day
    EXPECT_EQ(ShownZone::Utc().InstantOf(civil, kept)->seconds, 1711852200);
}

} // namespace
} // namespace brezzet::moment
