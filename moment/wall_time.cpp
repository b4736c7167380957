#include "moment/wall_time.h"

#include <algorithm>

namespace brezzet::moment {

namespace {

// Offsets stay within a day of UTC; a zone that gives a larger one is taken
// to know none, which keeps every sum below far from overflow.
std::optional<int> OffsetOf(const ZoneOffsetAt& offsetAt, std::int64_t seconds) {
    std::optional<int> offset = offsetAt(seconds);
    if (offset && (*offset <= -kSecondsPerDay || *offset >= kSecondsPerDay)) return std::nullopt;
    return offset;
}

// A civil time stands for moments within a day of itself read as UTC, since
// offsets stay within a day: the offsets in force a day before, at and a day
// after it are tried, and any other offset found at a candidate moment. That
// finds every moment where an offset, once in force, stays for two days or
// more (then the two days around the civil time hold one change at most), as
// the changes of daylight saving time and of a zone's standard time do; a
// handful of offsets suffices.
constexpr std::size_t kMaxOffsetsTried = 8;

// The change of offset that skips a civil time: the first moment after the
// skip, and the offset in force before it.
struct Skip {
    std::int64_t end;
    int offsetBefore;
};

// The wall clock t + offset(t) runs forward except where the clocks go back,
// and it is before the civil time a day earlier and after it a day later, so
// halving the span between finds a moment whose wall clock is after the
// civil time while the second before it is before: the change that skips it.
std::optional<Skip> SkipOf(const CivilTime& wall, const ZoneOffsetAt& offsetAt) {
    const std::int64_t asUtc = SecondsFromCivil(wall);
    std::int64_t before = asUtc - kSecondsPerDay, after = asUtc + kSecondsPerDay;
    std::optional<int> offsetBefore = OffsetOf(offsetAt, before);
    if (!offsetBefore || !OffsetOf(offsetAt, after)) return std::nullopt;
    while (after - before > 1) {
        std::int64_t middle = before + (after - before) / 2;
        std::optional<int> offset = OffsetOf(offsetAt, middle);
        if (!offset) return std::nullopt;
        if (middle + *offset > asUtc) {
            after = middle;
        } else {
            before = middle;
            offsetBefore = offset;
        }
    }
    // Only a zone of more offsets in a day than are tried could show it.
    if (before + *offsetBefore == asUtc) return std::nullopt;
    return Skip{after, *offsetBefore};
}

} // namespace

std::optional<WallClock> WallClockAt(std::int64_t seconds, const ZoneOffsetAt& offsetAt) {
    if (seconds < kFirstSecond - kSecondsPerDay || seconds > kLastSecond + kSecondsPerDay)
        return std::nullopt;
    std::optional<int> offset = OffsetOf(offsetAt, seconds);
    if (!offset) return std::nullopt;
    std::int64_t wall = seconds + *offset;
    if (wall < kFirstSecond || wall > kLastSecond) return std::nullopt;
    return WallClock{CivilFromSeconds(wall), *offset};
}

std::vector<WallMoment> MomentsShowing(const CivilTime& wall, const ZoneOffsetAt& offsetAt) {
    const std::int64_t asUtc = SecondsFromCivil(wall);
    std::vector<int> offsets;
    auto note = [&](std::optional<int> offset) {
        if (offset && offsets.size() < kMaxOffsetsTried &&
            std::find(offsets.begin(), offsets.end(), *offset) == offsets.end())
            offsets.push_back(*offset);
    };
    note(OffsetOf(offsetAt, asUtc - kSecondsPerDay));
    note(OffsetOf(offsetAt, asUtc));
    note(OffsetOf(offsetAt, asUtc + kSecondsPerDay));
    std::vector<WallMoment> moments;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        std::int64_t candidate = asUtc - offsets[i];
        std::optional<int> actual = OffsetOf(offsetAt, candidate);
        if (actual == offsets[i])
            moments.push_back({candidate, offsets[i]});
        else
            note(actual);
    }
    std::sort(moments.begin(), moments.end(),
              [](const WallMoment& a, const WallMoment& b) { return a.seconds < b.seconds; });
    return moments;
}

std::optional<std::int64_t> EarliestMomentOf(const CivilTime& wall, const ZoneOffsetAt& offsetAt) {
    std::vector<WallMoment> moments = MomentsShowing(wall, offsetAt);
    if (moments.empty()) return std::nullopt;
    return moments.front().seconds;
}

std::optional<std::int64_t> ResolveWallTime(const CivilTime& wall, const ZoneOffsetAt& offsetAt,
                                            std::optional<int> preferredOffset,
                                            SkippedTime skipped) {
    // The preferred offset first: where it shows the civil time, that moment
    // is the answer, whatever else shows it.
    if (preferredOffset) {
        std::int64_t candidate = SecondsFromCivil(wall) - *preferredOffset;
        if (OffsetOf(offsetAt, candidate) == preferredOffset) return candidate;
    }
    std::vector<WallMoment> moments = MomentsShowing(wall, offsetAt);
    if (!moments.empty()) return moments.front().seconds;
    std::optional<Skip> skip = SkipOf(wall, offsetAt);
    if (!skip) return std::nullopt;
    if (skipped == SkippedTime::kEndOfSkip) return skip->end;
    return SecondsFromCivil(wall) - skip->offsetBefore;
}

} // namespace brezzet::moment
