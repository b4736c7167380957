#include "moment/shown_zone.h"

#include <limits>

namespace brezzet::moment {

namespace {

// Whether the span's state holds from a day before the moment to a day after
// it, with an offset of less than a day (a larger one the search takes to be
// unknown).
bool HoldsAround(const zone::StateSpan& span, std::int64_t seconds) {
    return span.state && span.state->utcOffset > -kSecondsPerDay &&
           span.state->utcOffset < kSecondsPerDay && span.begin <= seconds - kSecondsPerDay &&
           (seconds + kSecondsPerDay < span.end ||
            span.end == std::numeric_limits<std::int64_t>::max());
}

} // namespace

std::optional<int> ShownZone::OffsetAt(std::int64_t seconds) const {
    switch (kind_) {
    case Kind::kLocal: return LocalOffsetAt(seconds);
    case Kind::kUtc: return 0;
    case Kind::kNamed: return rules_->At(seconds).utcOffset;
    }
    return std::nullopt;
}

ZonedMoment ShownZone::MomentAt(Instant instant) const {
    if (kind_ != Kind::kNamed) return moment::MomentAt(instant, kind_ == Kind::kUtc);
    zone::ZoneState state = rules_->At(instant.seconds);
    return MomentInOffset(instant, state.utcOffset, std::move(state.abbreviation));
}

std::optional<Instant> ShownZone::InstantOf(const MomentText& text, zone::StateSpan& kept) const {
    if (std::optional<Instant> fixed = FixedInstantOf(text)) return fixed;
    if (kind_ == Kind::kUtc) return Instant{SecondsFromCivil(text.civil), text.nanosecond};
    if (rules_) {
        const std::int64_t asUtc = SecondsFromCivil(text.civil);
        if (!HoldsAround(kept, asUtc)) kept = rules_->SpanAt(asUtc);
        if (HoldsAround(kept, asUtc))
            return Instant{asUtc - kept.state->utcOffset, text.nanosecond};
    }
    return InstantInZone(text, Offsets());
}

} // namespace brezzet::moment
