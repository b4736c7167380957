// The span that a -span: piece shows: between the moment a stamp shows and
// the other end that the settings name, on the wall clock of the settings'
// zone.
#pragma once

#include "moment/span.h"
#include "stamp/settings.h"

namespace brezzet::stamp {

// stamp.until(other) under -until:, stamp.since(other) under -since:, and
// without either stamp.until(clockReading), the age of the stamp's moment
// (zero for a stamp of the clock itself). The stamp's moment is whatever the
// stamp shows, the clock's, the settings' or a line's, after -start: and
// -shift:.
moment::Span StampSpanOf(const StampSettings& settings, const moment::ZonedMoment& stamp,
                         moment::Instant clockReading);

// The amount that a -relative: piece shows: the stamp's moment against the
// other moment of -until: or -since:, else against the clock's reading, on
// the wall clock of the settings' zone.
// The reference's date on the wall clock of the settings' zone (UTC's date
// where the zone knows no offset).
moment::CivilDate ReferenceDateOf(const StampSettings& settings, moment::Instant reference);

moment::RelativeAmount StampRelativeOf(const StampSettings& settings,
                                       const moment::ZonedMoment& stamp,
                                       moment::Instant clockReading);

} // namespace brezzet::stamp
