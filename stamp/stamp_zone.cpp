/*
 * Rests on one test of the kind: UTC has offset 0, any other kind asks for the local offset.
 */
#include "stamp/stamp_zone.h"

namespace brezzet::stamp {

std::optional<int> StampZone::OffsetAt(std::int64_t seconds) const {
    if (kind_ == Kind::kUtc) return 0;
    return LocalOffsetAt(seconds);
}

StampMoment StampZone::MomentAt(Instant instant) const {
    return stamp::MomentAt(instant, kind_ == Kind::kUtc);
}

} // namespace brezzet::stamp
