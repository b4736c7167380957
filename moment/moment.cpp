/*
 * Turns an instant into a wall clock with its offset and zone name, and a read text back into an
 * instant. Offsets are seconds east of UTC: added to reach the civil time, subtracted to return.
 * The platform layer supplies the local zone and the clock.
 */
#include "moment/moment.h"

#include "moment/wall_time.h"
#include "platform/platform.h"

namespace brezzet::moment {

std::optional<int> LocalOffsetAt(std::int64_t seconds) {
    platform::LocalTime local;
    if (!platform::LocalTimeAt(seconds, local)) return std::nullopt;
    return local.utcOffset;
}

ZonedMoment MomentInOffset(Instant instant, int utcOffset, String zoneName) {
    ZonedMoment m;
    m.civil = CivilFromSeconds(instant.seconds + utcOffset);
    m.nanosecond = instant.nanosecond;
    m.epochSeconds = instant.seconds;
    m.utcOffset = utcOffset;
    m.zoneName = std::move(zoneName);
    return m;
}

ZonedMoment MomentAt(Instant instant, bool utc) {
    platform::LocalTime local;
    // A local time the platform cannot tell is shown with offset 0 as "UTC" too, but utc stays
    // false there: it records what was asked for.
    if (utc || !platform::LocalTimeAt(instant.seconds, local)) {
        ZonedMoment m = MomentInOffset(instant, 0, "UTC");
        m.utc = utc;
        return m;
    }
    ZonedMoment m;
    m.civil = CivilTime{local.year, local.month, local.day, local.hour, local.minute, local.second};
    m.nanosecond = instant.nanosecond;
    m.epochSeconds = instant.seconds;
    m.utcOffset = local.utcOffset;
    m.zoneName = std::move(local.zoneName);
    return m;
}

Instant ReadClock() {
    platform::SystemInstant now = platform::ReadSystemClock();
    return Instant{now.seconds, now.nanosecond};
}

std::optional<Instant> FixedInstantOf(const MomentText& text) {
    if (text.fromEpoch) return Instant{text.epochSeconds, text.nanosecond};
    // 12:00 at +05:30 is 12:00 less 19800 seconds, 06:30 UTC.
    if (text.hasOffset)
        return Instant{SecondsFromCivil(text.civil) - text.offsetSeconds, text.nanosecond};
    return std::nullopt;
}

std::optional<Instant> InstantInZone(const MomentText& text, const ZoneOffsetAt& offsetAt) {
    // A text with its own epoch or offset never asks the zone.
    if (std::optional<Instant> fixed = FixedInstantOf(text)) return fixed;
    // Shown twice, the civil time means the earlier moment; skipped by the clocks, it gives none
    // instead of moving on.
    std::optional<std::int64_t> inZone = EarliestMomentOf(text.civil, offsetAt);
    if (!inZone) return std::nullopt;
    return Instant{*inZone, text.nanosecond};
}

std::optional<Instant> InstantOf(const MomentText& text, bool utc) {
    if (utc) return InstantInZone(text, [](std::int64_t) { return std::optional<int>(0); });
    return InstantInZone(text, LocalOffsetAt);
}

} // namespace brezzet::moment
