#include "stamp/moment.h"

#include <algorithm>
#include <vector>

#include "platform/platform.h"

namespace brezzet::stamp {

namespace {

// A civil time stands for moments within a day of itself read as UTC, since
// offsets stay within a day: the offsets in force a day before, at and a day
// after it are tried, and any other offset found at a candidate moment. Zones
// change their offset a few times a year at most, so a handful suffices.
constexpr std::size_t kMaxOffsetsTried = 8;

} // namespace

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
    const std::int64_t asUtc = SecondsFromCivil(wall);
    std::vector<int> offsets;
    auto note = [&](std::optional<int> offset) {
        if (offset && offsets.size() < kMaxOffsetsTried &&
            std::find(offsets.begin(), offsets.end(), *offset) == offsets.end())
            offsets.push_back(*offset);
    };
    note(offsetAt(asUtc - kSecondsPerDay));
    note(offsetAt(asUtc));
    note(offsetAt(asUtc + kSecondsPerDay));
    std::optional<std::int64_t> earliest;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        std::int64_t candidate = asUtc - offsets[i];
        std::optional<int> actual = offsetAt(candidate);
        if (actual == offsets[i]) {
            if (!earliest || candidate < *earliest) earliest = candidate;
        } else {
            note(actual);
        }
    }
    return earliest;
}

std::optional<Instant> InstantInZone(const MomentText& text, const ZoneOffsetAt& offsetAt) {
    if (text.fromEpoch) return Instant{text.epochSeconds, text.nanosecond};
    std::int64_t asUtc = SecondsFromCivil(text.civil);
    if (text.hasOffset) return Instant{asUtc - text.offsetSeconds, text.nanosecond};
    std::optional<std::int64_t> inZone = EarliestMomentOf(text.civil, offsetAt);
    if (!inZone) return std::nullopt;
    return Instant{*inZone, text.nanosecond};
}

std::optional<Instant> InstantOf(const MomentText& text, bool utc) {
    if (utc) return InstantInZone(text, [](std::int64_t) { return std::optional<int>(0); });
    return InstantInZone(text, LocalOffsetAt);
}

} // namespace brezzet::stamp
