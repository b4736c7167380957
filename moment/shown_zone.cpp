/*
 * Answers for one zone, be it local, UTC, named or of a fixed offset, which offset holds at an
 * instant, how the instant is shown and which instant a written wall time means. Local time starts
 * without rules and asks the C library; WithLocalRules gives a second zone that answers from
 * parsed rules within their reach. InstantOf keeps the last span of constant offset with its
 * caller, so that neighbouring times skip the lookup.
 */
#include "moment/shown_zone.h"

#include <limits>

#include "platform/platform.h"

namespace brezzet::moment {

namespace {

// Whether the span's state holds from a day before the moment to a day after
// it, with an offset of less than a day (a larger one the search takes to be
// unknown).
bool HoldsAround(const zone::StateSpan& span, std::int64_t seconds) {
    // A wall time read as UTC lies less than a day from its real instant, so a state holding a day
    // either way is the only candidate. The greatest 64-bit value as the end stands for a span
    // without end.
    return span.state && span.state->utcOffset > -kSecondsPerDay &&
           span.state->utcOffset < kSecondsPerDay && span.begin <= seconds - kSecondsPerDay &&
           (seconds + kSecondsPerDay < span.end ||
            span.end == std::numeric_limits<std::int64_t>::max());
}

// "+05:30", "-08:00"; "+00:00" for offset zero.
String OffsetName(int utcOffset) {
    // The digits come from the size, as dividing a negative offset would give negative digits:
    // -12600 gives 12600, hours 3, minutes 30, so "-03:30". Odd seconds are dropped.
    const int size = utcOffset < 0 ? -utcOffset : utcOffset;
    const int hours = size / 3600, minutes = size / 60 % 60;
    const char name[] = {utcOffset < 0 ? '-' : '+',
                         char('0' + hours / 10),
                         char('0' + hours % 10),
                         ':',
                         char('0' + minutes / 10),
                         char('0' + minutes % 10),
                         '\0'};
    return name;
}

// The moments the local zone's attached rules answer for: beyond them,
// hundreds of millions of years away, the C library answers (and fails where
// its year overflows).
bool WithinLocalRules(std::int64_t seconds) {
    constexpr std::int64_t kReach = std::int64_t(1) << 55;
    return seconds > -kReach && seconds < kReach;
}

bool IsDigitAt(std::string_view text, std::size_t i) {
    return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

// Does no bounds check: both positions must have passed IsDigitAt.
int TwoDigitsAt(std::string_view text, std::size_t i) {
    return (text[i] - '0') * 10 + (text[i + 1] - '0');
}

} // namespace

std::optional<int> ReadFixedOffset(std::string_view text) {
    if (text == "Z") return 0;
    if (text.size() < 3 || (text[0] != '+' && text[0] != '-') || !IsDigitAt(text, 1) ||
        !IsDigitAt(text, 2))
        return std::nullopt;
    const int hours = TwoDigitsAt(text, 1);
    int minutes = 0;
    std::size_t at = 3;
    // The colon counts only in the six-character form: "+05:30" reads its minutes from 4, "+0530"
    // from 3, and "+05" has none. "+05:3" fails, since its colon is then taken for a digit.
    if (at < text.size() && text[at] == ':' && text.size() == 6) ++at;
    if (at < text.size()) {
        if (text.size() != at + 2 || !IsDigitAt(text, at) || !IsDigitAt(text, at + 1))
            return std::nullopt;
        minutes = TwoDigitsAt(text, at);
    }
    if (hours > 23 || minutes > 59) return std::nullopt;
    const int size = hours * 3600 + minutes * 60;
    return text[0] == '-' ? -size : size;
}

// Read once, by a run: kept away from the code every stamp runs.
[[gnu::cold]] std::optional<zone::TimeZone> LocalZoneRules() {
    const std::string path = platform::LocalZoneFile();
    std::string bytes;
    if (path.empty() || !platform::ReadWholeFile(path, bytes)) return std::nullopt;
    return zone::ParseLocalTzif(bytes, path);
}

[[gnu::cold]] std::optional<ShownZone> ShownZone::WithLocalRules() const {
    // Empty also when rules are already attached, so the file is not read again; this zone itself
    // stays unchanged.
    if (kind_ != Kind::kLocal || rules_) return std::nullopt;
    std::optional<zone::TimeZone> rules = LocalZoneRules();
    if (!rules) return std::nullopt;
    return Local(std::move(*rules));
}

std::optional<int> ShownZone::OffsetAt(std::int64_t seconds) const {
    switch (kind_) {
    case Kind::kLocal:
        if (rules_ && WithinLocalRules(seconds)) return rules_->At(seconds).utcOffset;
        return LocalOffsetAt(seconds);
    case Kind::kUtc: return 0;
    case Kind::kNamed: return rules_->At(seconds).utcOffset;
    case Kind::kFixed: return fixedOffset_;
    }
    return std::nullopt;
}

ZonedMoment ShownZone::MomentAt(Instant instant) const {
    if (!rules_) {
        if (kind_ == Kind::kFixed)
            return MomentInOffset(instant, fixedOffset_, OffsetName(fixedOffset_));
        return moment::MomentAt(instant, kind_ == Kind::kUtc);
    }
    if (kind_ == Kind::kLocal && !WithinLocalRules(instant.seconds))
        return moment::MomentAt(instant, false);
    const zone::ZoneState& state = rules_->At(instant.seconds);
    return MomentInOffset(instant, state.utcOffset, state.abbreviation);
}

std::optional<Instant> ShownZone::InstantOf(const MomentText& text, zone::StateSpan& kept) const {
    if (std::optional<Instant> fixed = FixedInstantOf(text)) return fixed;
    if (kind_ == Kind::kUtc) return Instant{SecondsFromCivil(text.civil), text.nanosecond};
    if (rules_) {
        const std::int64_t asUtc = SecondsFromCivil(text.civil);
        // The lookup uses the wall time as if it were UTC, which may miss the real instant's span;
        // hence the second check. With offset 3600, wall second 1000000 gives 996400, provided the
        // state holds from 913600 to past 1086400.
        if (!HoldsAround(kept, asUtc)) kept = rules_->SpanAt(asUtc);
        if (HoldsAround(kept, asUtc))
            return Instant{asUtc - kept.state->utcOffset, text.nanosecond};
    }
    // Near a change of offset a wall time may occur twice or not at all, so the full search
    // decides.
    return InstantInZone(text, Offsets());
}

} // namespace brezzet::moment
