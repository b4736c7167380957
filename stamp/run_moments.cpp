/*
 * Answers a run's questions about moments from one set of settings, leaving the calculations to
 * StampMomentOf, StampSpanOf and their like. RelativeOf keeps its last reference date and calendar
 * amount, so stamps that share them skip the calendar work.
 */
#include "stamp/run_moments.h"

#include "stamp/stamp_span.h"

namespace brezzet::stamp {

SettingsMoments::SettingsMoments(Converting, const StampSettings& settings)
    : own_(settings), settings_(*own_), clock_(moment::ReadClock()) {
    // Without a set moment, StampMomentOf uses the clock reading passed to MomentAt, so each call
    // can have its own.
    own_->moment.reset();
    context_ = ReadingContextOf(settings_, clock_);
}

SettingsMoments SettingsMoments::ForConvert(const StampSettings& settings) {
    return SettingsMoments(Converting{}, settings);
}

moment::ZonedMoment SettingsMoments::MomentAt(moment::Instant clockReading) const {
    return StampMomentOf(settings_, clockReading);
}

moment::Span SettingsMoments::SpanOf(const moment::ZonedMoment& stamp,
                                     moment::Instant clockReading) const {
    return StampSpanOf(settings_, stamp, clockReading);
}

moment::RelativeAmount SettingsMoments::RelativeOf(const moment::ZonedMoment& stamp,
                                                   moment::Instant clockReading) const {
    const moment::Instant reference = settings_.spanEnd ? settings_.spanEnd->other : clockReading;
    if (!reference_ || reference_->first.seconds != reference.seconds ||
        reference_->first.nanosecond != reference.nanosecond) {
        reference_.emplace(reference, ReferenceDateOf(settings_, reference));
        // The kept amount is keyed by the stamp's date alone, so a new reference makes it stale.
        calendar_.reset();
    }
    if (std::optional<moment::RelativeAmount> near =
            moment::ElapsedRelativeAmount({stamp.epochSeconds, stamp.nanosecond}, reference))
        return *near;
    const moment::CivilDate date = moment::DateOf(stamp.civil);
    if (!calendar_ || calendar_->first != date)
        calendar_.emplace(date, moment::CalendarRelativeAmount(date, reference_->second));
    return calendar_->second;
}

runs::DateReading SettingsMoments::Dates() const {
    // The result points into this object's settings, so the object must outlive it.
    return {settings_.layout ? &*settings_.layout : nullptr, ReadingZoneOf(settings_), *context_};
}

const moment::ShownZone* SettingsMoments::PlainZone() const {
    // A start unit or shift changes the moment itself, so the zone alone cannot give the stamp.
    return settings_.start || settings_.shift ? nullptr : &settings_.zone;
}

} // namespace brezzet::stamp
