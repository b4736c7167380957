#include "stamp/stamp_span.h"

namespace brezzet::stamp {

moment::Span StampSpanOf(const StampSettings& settings, const moment::ZonedMoment& stamp,
                         moment::Instant clockReading) {
    const moment::Instant from{stamp.epochSeconds, stamp.nanosecond};
    const moment::ZoneOffsetAt offsets = settings.zone.Offsets();
    if (!settings.spanEnd) return moment::SpanUntil(from, clockReading, offsets);
    if (settings.spanEnd->since) return moment::SpanSince(from, settings.spanEnd->other, offsets);
    return moment::SpanUntil(from, settings.spanEnd->other, offsets);
}

moment::RelativeAmount StampRelativeOf(const StampSettings& settings,
                                       const moment::ZonedMoment& stamp,
                                       moment::Instant clockReading) {
    const moment::Instant at{stamp.epochSeconds, stamp.nanosecond};
    return moment::RelativeAmountOf(at, settings.spanEnd ? settings.spanEnd->other : clockReading,
                                    settings.zone.Offsets());
}

} // namespace brezzet::stamp
