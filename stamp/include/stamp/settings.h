// The settings of a stamp: options that apply to the whole stamp wherever
// they stand in the option list (-utc, -tz:, -lang:, -at:, -file:, -start:,
// -shift:, -until:, -since:, -from:, -in:), and what the stamp's moment and
// the readers of a moment's text take from them. The option table's readers
// (settings.cpp) read them before the walk.
#pragma once

#include <optional>
#include <vector>

#include "lang/lookup.h"
#include "moment/day_set.h"
#include "moment/moment.h"
#include "moment/shift.h"
#include "moment/shown_zone.h"
#include "moment/start.h"
#include "reading/layout.h"
#include "reading/reading_context.h"

namespace brezzet::stamp {

// The other end of the span that -span: shows: -until:MOMENT or
// -since:MOMENT.
struct SpanEnd {
    moment::Instant other;
    bool since = false; // the stamp since the other end, else until it
};

struct StampSettings {
    moment::ShownZone zone = moment::ShownZone::Local(); // -utc or -tz:, the later; else local
    std::optional<moment::ShownZone> from;  // -from:, the zone of dates read without an offset
    LanguageCode language = 0;              // -lang:, without character set; 0 when not given
    std::optional<moment::Instant> moment;  // -at: or -file:, the later, when it names a moment
    std::optional<moment::StartUnit> start; // -start:
    std::optional<moment::Shift> shift;     // -shift:
    std::optional<SpanEnd> spanEnd;         // -until: or -since:, the later, when it reads
    std::optional<reading::Layout> layout;  // -in:, when it compiles: read before the forms

    // A run of stamps: -every:'s step, its ends -to: and -count:, and the
    // days -skip: leaves out; business days count against the workweek, the
    // skipped days with Saturday and Sunday unless -skip: names a weekday.
    std::optional<moment::Shift> every;
    std::optional<moment::Instant> to;
    std::optional<std::int64_t> count;
    moment::DaySet skip;
    moment::DaySet workweek = moment::DaySet().Workweek();
};

// A moment's text, read by the layout of -in: and then by the forms, in the
// settings' zone and language (-at:'s reading, also -until:'s, -since:'s and
// -to:'s).
std::optional<moment::Instant> ReadAtMoment(const String& text, const StampSettings& settings,
                                            moment::Instant clockReading);

// What a stamp shows for one reading of the clock: the settings' own moment
// when they name one, else the reading, taken back to the start of its unit
// and shifted, on the wall clock of the settings' zone.
moment::ZonedMoment StampMomentOf(const StampSettings& settings, moment::Instant clockReading);

// The zone that dates read without an offset are in: -from:'s, else the
// stamp's.
const moment::ShownZone& ReadingZoneOf(const StampSettings& settings);

// What the readers of a moment's text need: the settings' language with its
// names and the clock's reading on the wall clock of the zone texts are read
// in.
reading::ReadingContext ReadingContextOf(const StampSettings& settings,
                                         moment::Instant clockReading);

// A moment's text read as -at: reads it: by the layout of -in:, then by the
// forms, in the settings' zone and language, against the clock's reading.
std::optional<moment::Instant> ReadSettingMoment(const String& text, const StampSettings& settings,
                                                 moment::Instant clockReading);

// True for a language of the translation tables (en-US included) and for a
// language of the locale table; the character-set field is not compared.
bool IsStampLanguage(LanguageCode code);

} // namespace brezzet::stamp
