/*
 * Turns instants into wall clocks and read moments into instants, for the local zone by the
 * platform's answers and for UTC by plain calendar arithmetic.
 */
#include "stamp/moment.h"

#include "platform/platform.h"
#include "stamp/wall_time.h"

namespace brezzet::stamp {

std::optional<int> LocalOffsetAt(std::int64_t seconds) {
    platform::LocalTime local;
    if (!platform::LocalTimeAt(seconds, local)) return std::nullopt;
    return local.utcOffset;
}

StampMoment MomentAt(Instant instant, bool utc) {
    StampMoment m;
    m.nanosecond = instant.nanosecond;
    m.epochSeconds = instant.seconds;
    m.utc = utc;
    platform::LocalTime local;
    // When the platform cannot tell the local time, the moment takes the UTC wall clock and zone
    // name, while m.utc stays false.
    if (!utc && platform::LocalTimeAt(instant.seconds, local)) {
        m.civil =
            CivilTime{local.year, local.month, local.day, local.hour, local.minute, local.second};
        m.utcOffset = local.utcOffset;
        m.zoneName = std::move(local.zoneName);
    } else {
        m.civil = CivilFromSeconds(instant.seconds);
        m.zoneName = "UTC";
    }
    return m;
}

Instant ReadClock() {
    platform::SystemInstant now = platform::ReadSystemClock();
    return Instant{now.seconds, now.nanosecond};
}

std::optional<std::int64_t> EarliestMomentOf(const CivilTime& wall, const ZoneOffsetAt& offsetAt) {
    std::vector<WallMoment> moments = MomentsShowing(wall, offsetAt);
    if (moments.empty()) return std::nullopt;
    // Taking the front relies on MomentsShowing listing the earliest moment first.
    return moments.front().seconds;
}

std::optional<Instant> InstantInZone(const MomentText& text, const ZoneOffsetAt& offsetAt) {
    if (text.fromEpoch) return Instant{text.epochSeconds, text.nanosecond};
    std::int64_t asUtc = SecondsFromCivil(text.civil);
    // An offset in the text wins over the zone: 12:00 with an offset of 7200 seconds is 10:00 in
    // UTC.
    if (text.hasOffset) return Instant{asUtc - text.offsetSeconds, text.nanosecond};
    std::optional<std::int64_t> inZone = EarliestMomentOf(text.civil, offsetAt);
    if (!inZone) return std::nullopt;
    return Instant{*inZone, text.nanosecond};
}

std::optional<Instant> InstantOf(const MomentText& text, bool utc) {
    // A constant offset of 0 stands for UTC, so both cases share InstantInZone.
    if (utc) return InstantInZone(text, [](std::int64_t) { return std::optional<int>(0); });
    return InstantInZone(text, LocalOffsetAt);
}

} // namespace brezzet::stamp
