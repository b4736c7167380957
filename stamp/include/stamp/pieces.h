// The pieces that options append to the stamp. Each turns the stamp's one
// reading into its arguments, in a fixed order, and formats them with the
// piece's format text.
#pragma once

#include <cstdint>

#include "lang/lookup.h"
#include "moment/moment.h"
#include "moment/span.h"

namespace brezzet::stamp {

enum class Piece {
    kDate,  // -date:  year, month, day
    kTime,  // -time:  hour, minute, second
    kFrac,  // -frac:  milliseconds, microseconds, nanoseconds
    kZone,  // -zone:  sign, offset hours, offset minutes, zone name, "+hh:mm" or "Z"
    kEpoch, // -epoch: seconds and milliseconds since 1970-01-01T00:00:00Z (int64)
    kWeek,  // -week:  ISO year, ISO week, ISO weekday, weekday from Sunday, day of year
    // -elapsed: and -delta:, a duration: hours (not wrapped at 24), minutes,
    // seconds, milliseconds, microseconds, total seconds and total
    // milliseconds (int64); the parts show its size, the totals its sign too
    kElapsed,
    kDelta,
    // -span:  sign ("-" or ""), years, months, days, hours, minutes, seconds,
    // milliseconds, whole days, total hours, minutes, seconds and
    // milliseconds (int64), the ISO 8601 duration
    kSpan,
};

// A duration of -elapsed: or -delta:: its size in whole seconds and
// nanoseconds, and its sign. From a count of nanoseconds of the monotonic
// clock it is never negative (a negative count is none); between two moments
// it is the later less the earlier, and negative when the second comes first.
struct Duration {
    std::int64_t seconds = 0; // of the size
    int nanosecond = 0;       // of the size, 0 to 999999999
    bool negative = false;

    Duration() = default;
    Duration(std::int64_t nanoseconds) // NOLINT: a count of nanoseconds is a duration
        : seconds(nanoseconds > 0 ? nanoseconds / 1000000000 : 0),
          nanosecond(nanoseconds > 0 ? int(nanoseconds % 1000000000) : 0) {}
    static Duration Between(moment::Instant from, moment::Instant to);
    friend bool operator==(const Duration&, const Duration&) = default;
};

// The durations the pieces show besides the moment: of -elapsed: and -delta:
// since the program started and since the previous line arrived (since the
// start for the first line and for a single stamp), or under -convert since
// the first and the previous converted line's moment; and the span of -span:.
struct StampDurations {
    Duration elapsed;
    Duration delta;
    moment::Span span = {};
};

// The arguments of a piece that passes ints alone (date, time, fraction,
// week) into arguments, and their count; 0 for the other pieces.
inline constexpr int kMaxIntArguments = 5;
int IntArgumentCount(Piece piece);
// (Inline: a converted line takes its time piece's arguments from here.)
inline int IntArgumentsOf(Piece piece, const moment::ZonedMoment& m,
                          int (&arguments)[kMaxIntArguments]) {
    const moment::CivilTime& c = m.civil;
    switch (piece) {
    case Piece::kDate:
        arguments[0] = c.year, arguments[1] = c.month, arguments[2] = c.day;
        return 3;
    case Piece::kTime:
        arguments[0] = c.hour, arguments[1] = c.minute, arguments[2] = c.second;
        return 3;
    case Piece::kFrac:
        arguments[0] = m.nanosecond / 1000000, arguments[1] = m.nanosecond / 1000;
        arguments[2] = m.nanosecond;
        return 3;
    case Piece::kWeek: {
        const moment::WeekFields w = moment::WeekFieldsOf(c.year, c.month, c.day);
        arguments[0] = w.isoYear, arguments[1] = w.isoWeek, arguments[2] = w.isoWeekday;
        arguments[3] = w.weekdayFromSunday, arguments[4] = w.dayOfYear;
        return 5;
    }
    default: return 0;
    }
}

// The piece's text in the language. The date and time pieces pass ints only;
// the others pass texts and int64s too, which a directive can read as a type
// they cannot convert to: that piece's text is then the conversion error in
// angle brackets, and the stamp goes on.
String FormatPiece(Piece piece, const char* formatText, const moment::ZonedMoment& moment,
                   LanguageCode language, const StampDurations& durations = {});

} // namespace brezzet::stamp
