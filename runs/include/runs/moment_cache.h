// Moments of a run on the wall clock of UTC or a zone with state rules (a
// database zone, the local zone with its rules attached), worked out from the
// last one: the zone's state is looked up again only when a moment leaves the
// span of the last one, and the date only on another day of the wall clock;
// UTC is one state for ever. The moments are those that ShownZone::MomentAt
// gives.
#pragma once

#include <cstdint>
#include <limits>

#include "moment/civil_time.h"
#include "moment/moment.h"
#include "moment/shown_zone.h"
#include "zone/time_zone.h"
#include "zone/zone_state.h"

namespace brezzet::runs {

class MomentCache {
  public:
    // Whether the cache can show moments in the zone: UTC, a database zone or
    // the local zone with its rules attached (without them the local zone's
    // rules are the C library's, asked moment by moment).
    static bool Serves(const moment::ShownZone& zone) { return zone.IsUtc() || zone.StateRules(); }

    // The zone must be served and outlive the cache.
    explicit MomentCache(const moment::ShownZone& zone) : zone_(zone) {}

    // The instant on the zone's wall clock, valid until the next call.
    // (Inline: it is most of a converted line's moment.)
    const moment::ZonedMoment& At(moment::Instant instant);

  private:
    const moment::ShownZone& zone_;
    zone::StateSpan span_;       // of the last moment's state
    moment::ZonedMoment moment_; // the last one
    bool dated_ = false;         // moment_'s date is of day_
    std::int64_t day_ = 0;
};

inline const moment::ZonedMoment& MomentCache::At(moment::Instant instant) {
    if (zone_.IsUtc()) {
        if (!moment_.utc) moment_ = moment::MomentAt(instant, true);
    } else if (!span_.state || instant.seconds < span_.begin ||
               (instant.seconds >= span_.end &&
                span_.end != std::numeric_limits<std::int64_t>::max())) {
        span_ = zone_.StateRules()->SpanAt(instant.seconds);
        moment_.utcOffset = span_.state->utcOffset;
        moment_.zoneName = span_.state->abbreviation;
    }
    const std::int64_t wall = instant.seconds + moment_.utcOffset;
    const std::int64_t day = wall >= 0 ? wall / 86400 : (wall - 86399) / 86400;
    if (!dated_ || day != day_) {
        // The day after or before within the month keeps its year and month
        // (every month has 28 days), as in a daily run; else the calendar
        // works the date out.
        if (dated_ && day == day_ + 1 && moment_.civil.day < 28)
            ++moment_.civil.day;
        else if (dated_ && day == day_ - 1 && moment_.civil.day > 1)
            --moment_.civil.day;
        else
            moment_.civil = moment::CivilFromSeconds(wall);
        day_ = day;
        dated_ = true;
    }
    const auto second = unsigned(wall - day * 86400); // unsigned divides faster
    moment_.civil.hour = int(second / 3600);
    moment_.civil.minute = int(second / 60 % 60);
    moment_.civil.second = int(second % 60);
    moment_.nanosecond = instant.nanosecond;
    moment_.epochSeconds = instant.seconds;
    return moment_;
}

} // namespace brezzet::runs
