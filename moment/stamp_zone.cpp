/*
 * Gives a stamp's offset and shown moment: a named zone looks up its rules at the instant, while
 * local time asks the shared moment functions and UTC has offset zero.
 */
#include "moment/stamp_zone.h"

namespace brezzet::moment {

std::optional<int> StampZone::OffsetAt(std::int64_t seconds) const {
    switch (kind_) {
    case Kind::kLocal: return LocalOffsetAt(seconds);
    case Kind::kUtc: return 0;
    case Kind::kNamed: return rules_->At(seconds).utcOffset;
    }
    return std::nullopt;
}

StampMoment StampZone::MomentAt(Instant instant) const {
    if (kind_ != Kind::kNamed) return moment::MomentAt(instant, kind_ == Kind::kUtc);
    zone::ZoneState state = rules_->At(instant.seconds);
    return MomentInOffset(instant, state.utcOffset, std::move(state.abbreviation));
}

} // namespace brezzet::moment
