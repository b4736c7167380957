// The spans a zone's states hold for: every moment of a span has the span's
// state, and a moment just before or after it lies in another span.
#include <gtest/gtest.h>

#include <limits>

#include "zone/time_zone.h"

namespace brezzet::zone {
namespace {

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// A span's state holds at its ends and in between, and its ends lie at a
// change: the span found from the moment before begin (or at end) ends
// there (or starts there).
void CheckSpan(const TimeZone& zone, std::int64_t seconds) {
    const StateSpan span = zone.SpanAt(seconds);
    ASSERT_LE(span.begin, seconds) << zone.Name() << " " << seconds;
    ASSERT_TRUE(seconds < span.end || span.end == kMax) << zone.Name() << " " << seconds;
    EXPECT_EQ(*span.state, zone.At(seconds)) << zone.Name() << " " << seconds;
    for (const std::int64_t inside : {span.begin, span.end - 1, span.begin / 2 + span.end / 2})
        EXPECT_EQ(zone.At(inside), *span.state) << zone.Name() << " " << seconds << " " << inside;
    if (span.begin != kMin) {
        EXPECT_EQ(zone.SpanAt(span.begin - 1).end, span.begin) << zone.Name() << " " << seconds;
    }
    if (span.end != kMax) {
        EXPECT_EQ(zone.SpanAt(span.end).begin, span.end) << zone.Name() << " " << seconds;
    }
}

TEST(StateSpan, HoldsAcrossTheListedChangesAndTheRule) {
    const std::int64_t moments[] = {
        kMin,       kMin + 1,   -62135596800, -2422054408, 0,
        1711846799, 1711846800, 1729990800,   1704067200,  2147483647,
        2147483648, 4102444800, 253402300799, kMax - 1,    kMax,
    };
    for (const char* name :
         {"Europe/Berlin", "America/New_York", "Australia/Lord_Howe", "America/Santiago",
          "Asia/Tokyo", "Africa/Casablanca", "UTC", "Pacific/Chatham"}) {
        const std::optional<TimeZone> zone = FindTimeZone(name);
        ASSERT_TRUE(zone) << name;
        for (const std::int64_t seconds : moments)
            CheckSpan(*zone, seconds);
        // Every day of four years, past the last listed change too.
        for (std::int64_t day = 0; day < 4 * 366; ++day) {
            CheckSpan(*zone, 1704067200 + day * 86400 + 3600 * (day % 24));
            CheckSpan(*zone, 2240524800 + day * 86400 + 3600 * (day % 24));
        }
    }
}

} // namespace
} // namespace brezzet::zone
