// The moments of a run of lines, worked out from the last one's, against the
// zone's own reading of each: forwards and backwards, across the changes of
// daylight saving time, days, years and 1970, and beyond the zone's last
// change.
#include <gtest/gtest.h>

#include <vector>

#include "moment/shown_zone.h"
#include "runs/moment_cache.h"
#include "zone/time_zone.h"

namespace brezzet::runs {
namespace {

// Instants that walk a run's usual ways: seconds apart, back in time, across
// a change of offset and a day, and far jumps.
std::vector<moment::Instant> Walk() {
    std::vector<moment::Instant> instants;
    const std::int64_t starts[] = {
        1711846800 - 5, // before Berlin's change to summer time, 2024-03-31
        1730595600 - 5, // before New York's change back, 2024-11-03
        1712435400 - 5, // Lord Howe's half-hour change back, 2024-04-07
        -1,             // 1969-12-31T23:59:59Z
        1704067199,     // the last second of 2023 in UTC
        4102444800 - 2, // 2100-01-01, beyond the tables' transitions
        -62135596800,   // 0001-01-01
    };
    for (const std::int64_t start : starts) {
        for (int i = 0; i < 12; ++i)
            instants.push_back({start + i, i * 83333333});
        instants.push_back({start - 86400, 5}); // a day back
        instants.push_back({start + 3600 * 7, 0});
    }
    return instants;
}

TEST(MomentCache, GivesTheZonesOwnMoments) {
    const char* names[] = {"Europe/Berlin", "America/New_York", "Australia/Lord_Howe",
                           "Asia/Kolkata", "UTC"};
    std::vector<moment::ShownZone> zones = {moment::ShownZone::Utc()};
    for (const char* name : names) {
        std::optional<zone::TimeZone> rules = zone::FindTimeZone(name);
        ASSERT_TRUE(rules) << name;
        zones.push_back(moment::ShownZone::Named(std::move(*rules)));
    }
    const std::vector<moment::Instant> walk = Walk();
    for (std::size_t z = 0; z < zones.size(); ++z) {
        ASSERT_TRUE(MomentCache::Serves(zones[z]));
        MomentCache cache(zones[z]);
        // The walk, then the same backwards.
        for (int pass = 0; pass < 2; ++pass) {
            for (std::size_t i = 0; i < walk.size(); ++i) {
                const moment::Instant instant = walk[pass == 0 ? i : walk.size() - 1 - i];
                EXPECT_EQ(cache.At(instant), zones[z].MomentAt(instant))
                    << "zone " << z << ", " << instant.seconds << "." << instant.nanosecond;
            }
        }
    }
}

TEST(MomentCache, ServesUtcAndDatabaseZonesOnly) {
    EXPECT_TRUE(MomentCache::Serves(moment::ShownZone::Utc()));
    EXPECT_TRUE(MomentCache::Serves(moment::ShownZone::Named(*zone::FindTimeZone("Europe/Paris"))));
    EXPECT_FALSE(MomentCache::Serves(moment::ShownZone::Local()));
}

// A daily run forwards and backwards across the ends of months, a leap day,
// a century's lack of one and a year, in UTC, a database zone and the local
// zone with those rules attached: each moment the zone's own.
TEST(MomentCache, FollowsADailyRunAcrossMonths) {
    std::optional<zone::TimeZone> berlin = zone::FindTimeZone("Europe/Berlin");
    ASSERT_TRUE(berlin);
    const moment::ShownZone zones[] = {moment::ShownZone::Utc(), moment::ShownZone::Named(*berlin),
                                       moment::ShownZone::Local(*berlin)};
    const std::int64_t starts[] = {1703030400, -2204668800, 253399622400 - 40 * 86400};
    for (const moment::ShownZone& zone : zones) {
        ASSERT_TRUE(MomentCache::Serves(zone));
        for (const std::int64_t start : starts) {
            for (const int step : {1, -1}) {
                MomentCache cache(zone);
                for (int d = 0; d < 75; ++d) {
                    const moment::Instant instant{start + step * d * 86400 + 7 * 3600, 0};
                    EXPECT_EQ(cache.At(instant), zone.MomentAt(instant)) << instant.seconds;
                }
            }
        }
    }
}

} // namespace
} // namespace brezzet::runs
