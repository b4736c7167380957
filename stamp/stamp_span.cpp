/*
 * Measures how far a stamp lies from a second moment, which is the configured span end or, without
 * one, the clock reading. The span and the relative amount are computed separately, but both take
 * the second moment's calendar date from ReferenceDateOf, so that days are counted between dates
 * of the settings' zone.
 */
#include "stamp/stamp_span.h"

#include "moment/wall_time.h"

namespace brezzet::stamp {

namespace {

moment::Span SpanOf(const StampSettings& settings, const moment::ZonedMoment& stamp,
                    moment::Instant clockReading) {
    const moment::Instant from{stamp.epochSeconds, stamp.nanosecond};
    const moment::ZoneOffsetAt offsets = settings.zone.Offsets();
    if (!settings.spanEnd) return moment::SpanUntil(from, clockReading, offsets);
    if (settings.spanEnd->since) return moment::SpanSince(from, settings.spanEnd->other, offsets);
    return moment::SpanUntil(from, settings.spanEnd->other, offsets);
}

} // namespace

moment::Span StampSpanOf(const StampSettings& settings, const moment::ZonedMoment& stamp,
                         moment::Instant clockReading) {
    moment::Span span = SpanOf(settings, stamp, clockReading);
    // The business days from the stamp's date to the other end's, on the
    // zone's wall clock, with the span's sign.
    const moment::Instant other = settings.spanEnd ? settings.spanEnd->other : clockReading;
    span.businessDays = moment::BusinessDaysBetween(
        moment::DayNumberOf(moment::DateOf(stamp.civil)),
        moment::DayNumberOf(ReferenceDateOf(settings, other)), settings.workweek);
    // The count above runs from the stamp to the other end in both cases, while SpanSince measures
    // the opposite way; 5 business days become -5 here to match its sign.
    if (settings.spanEnd && settings.spanEnd->since) span.businessDays = -span.businessDays;
    return span;
}

moment::CivilDate ReferenceDateOf(const StampSettings& settings, moment::Instant reference) {
    if (std::optional<moment::WallClock> wall =
            moment::WallClockAt(reference.seconds, settings.zone.Offsets()))
        return moment::DateOf(wall->civil);
    // Without a wall clock for the zone, the date comes from the bare epoch seconds, that is, the
    // UTC date.
    return moment::DateOf(moment::CivilFromSeconds(reference.seconds));
}

moment::RelativeAmount StampRelativeOf(const StampSettings& settings,
                                       const moment::ZonedMoment& stamp,
                                       moment::Instant clockReading) {
    const moment::Instant reference = settings.spanEnd ? settings.spanEnd->other : clockReading;
    return moment::RelativeAmountOf({stamp.epochSeconds, stamp.nanosecond},
                                    moment::DateOf(stamp.civil), reference,
                                    ReferenceDateOf(settings, reference));
}

} // namespace brezzet::stamp
