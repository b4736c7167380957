// The moments of a request's settings, as a run asks for them
// (runs/moments.h): a single stamp, -lines and -convert.
#pragma once

#include <optional>

#include "runs/moments.h"
#include "stamp/settings.h"

namespace brezzet::stamp {

class SettingsMoments final : public runs::LineMoments {
  public:
    // For a single stamp and -lines: the settings must outlive the moments.
    explicit SettingsMoments(const StampSettings& settings) : settings_(settings) {}

    // For -convert: each line names its own moment (an -at: or -file: moment
    // has no part), and its date is read against one reading of the clock,
    // taken now.
    static SettingsMoments ForConvert(const StampSettings& settings);

    SettingsMoments(const SettingsMoments&) = delete;
    SettingsMoments& operator=(const SettingsMoments&) = delete;

    moment::ZonedMoment MomentAt(moment::Instant clockReading) const override;
    moment::Span SpanOf(const moment::ZonedMoment& stamp,
                        moment::Instant clockReading) const override;
    moment::RelativeAmount RelativeOf(const moment::ZonedMoment& stamp,
                                      moment::Instant clockReading) const override;

    // -convert's (of ForConvert's moments only).
    runs::DateReading Dates() const override;
    const moment::ShownZone* PlainZone() const override;
    moment::Instant ClockReading() const override { return clock_; }

  private:
    struct Converting {};
    SettingsMoments(Converting, const StampSettings& settings);

    std::optional<StampSettings> own_; // -convert's, without the settings' moment
    const StampSettings& settings_;
    moment::Instant clock_;
    std::optional<reading::ReadingContext> context_;
    // The reference of -relative: and its date on the zone's wall clock, kept
    // from the last stamp (the same for every line of a run).
    mutable std::optional<std::pair<moment::Instant, moment::CivilDate>> reference_;
    // The last stamp's date and its amount by the dates alone, against that
    // reference: the lines of one date, most of a log, ask it once.
    mutable std::optional<std::pair<moment::CivilDate, moment::RelativeAmount>> calendar_;
};

} // namespace brezzet::stamp
