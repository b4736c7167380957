/*
 * Turns one piece of a stamp into text. FormatPiece has ArgumentsOf gather the piece's values,
 * then passes pointers to them to the format engine in list order, so moving a value in a list
 * changes what the engine gets at that position. Duration::Between splits a difference into sign
 * and size, the form DurationArguments expects.
 */
#include "stamp/pieces.h"

#include <array>
#include <cstdint>
#include <cstdlib>

#include <brezzet/format.h>

namespace brezzet::stamp {

namespace {

// The span's list is the longest and fills this; a longer one needs it raised, along with the
// count written after the list.
constexpr int kMaxArguments = 14;

// A piece's arguments, built in place.
struct Arguments {
    std::array<Value, kMaxArguments> values;
    int count = 0;
};

// "+01:00", "-03:30", "+00:00"; "Z" for a stamp shown in UTC.
String OffsetText(const moment::ZonedMoment& m, int hours, int minutes) {
    if (m.utc) return "Z";
    char text[] = {m.utcOffset < 0 ? '-' : '+',
                   char('0' + hours / 10 % 10),
                   char('0' + hours % 10),
                   ':',
                   char('0' + minutes / 10),
                   char('0' + minutes % 10),
                   '\0'};
    return text;
}

// A duration's arguments: the parts of its size, the totals with its sign.
Arguments DurationArguments(const Duration& d) {
    const std::int64_t sign = d.negative ? -1 : 1;
    const std::int64_t seconds = d.seconds;
    const int ns = d.nanosecond;
    // For -3723.045 s the list is 1, 2, 3, 45, 45000, -3723, -3723045: the microseconds include
    // the milliseconds, and only the totals are negative.
    return {{Value(int(seconds / 3600)), Value(int(seconds / 60 % 60)), Value(int(seconds % 60)),
             Value(ns / 1000000), Value(ns / 1000), Value(sign * seconds),
             Value(sign * (seconds * 1000 + ns / 1000000))},
            7};
}

// A span's arguments, every part without its sign. The parts below a day
// and the whole days fit an int for spans within the years 1 to 9999.
Arguments SpanArguments(const moment::Span& s) {
    const std::int64_t seconds = s.elapsedSeconds;
    return {{Value(s.sign < 0 ? "-" : ""), Value(int(s.years)), Value(int(s.months)),
             Value(int(s.days)), Value(int(s.hours)), Value(s.minutes), Value(s.seconds),
             Value(s.milliseconds), Value(int(s.wholeDays)), Value(seconds / 3600),
             Value(seconds / 60), Value(seconds),
             Value(seconds * 1000 + s.elapsedNanoseconds / 1000000), Value(moment::SpanText(s))},
            14};
}

Arguments ArgumentsOf(Piece piece, const moment::ZonedMoment& m, const StampDurations& d) {
    int ints[kMaxIntArguments];
    // A count of zero means that the piece's values are not plain ints, so the switch below builds
    // them.
    if (const int count = IntArgumentsOf(piece, m, ints)) {
        Arguments a;
        for (; a.count < count; ++a.count)
            a.values[std::size_t(a.count)] = Value(ints[a.count]);
        return a;
    }
    switch (piece) {
    case Piece::kZone: {
        // The sign travels on its own, so hours and minutes come from the size: -12600 gives "-",
        // 3, 30 and "-03:30".
        int offset = std::abs(m.utcOffset);
        int hours = offset / 3600, minutes = offset / 60 % 60;
        return {{Value(m.utcOffset < 0 ? "-" : "+"), Value(hours), Value(minutes),
                 Value(m.zoneName), Value(OffsetText(m, hours, minutes))},
                5};
    }
    case Piece::kEpoch:
        return {{Value(m.epochSeconds), Value(m.epochSeconds * 1000 + m.nanosecond / 1000000)}, 2};
    case Piece::kElapsed: return DurationArguments(d.elapsed);
    case Piece::kDelta: return DurationArguments(d.delta);
    case Piece::kSpan: return SpanArguments(d.span);
    default: return {};
    }
}

} // namespace

int IntArgumentCount(Piece piece) {
    switch (piece) {
    case Piece::kDate:
    case Piece::kTime:
    case Piece::kFrac: return 3;
    case Piece::kWeek: return 5;
    default: return 0;
    }
}

Duration Duration::Between(moment::Instant from, moment::Instant to) {
    std::int64_t seconds = to.seconds - from.seconds;
    int nanosecond = to.nanosecond - from.nanosecond;
    if (nanosecond < 0) nanosecond += 1000000000, --seconds;
    Duration d;
    d.negative = seconds < 0;
    // The borrow above leaves the nanoseconds counting forward from a lower second, which a size
    // cannot use. From 5.2 s to 3.1 s gives -3 s and 900000000 ns there, and here -2 s and
    // 100000000 ns, stored as 2 s and 100000000 ns with negative set.
    if (d.negative && nanosecond > 0) nanosecond = 1000000000 - nanosecond, ++seconds;
    d.seconds = d.negative ? -seconds : seconds;
    d.nanosecond = nanosecond;
    return d;
}

String FormatPiece(Piece piece, const char* formatText, const moment::ZonedMoment& moment,
                   LanguageCode language, const StampDurations& durations) {
    Arguments a = ArgumentsOf(piece, moment, durations);
    const Value* pointers[kMaxArguments];
    for (int i = 0; i < a.count; ++i)
        pointers[i] = &a.values[std::size_t(i)];
    // A ValueTypeError from a date or time goes on to the caller; from another piece it becomes
    // text in angle brackets in place of the piece.
    if (piece == Piece::kDate || piece == Piece::kTime)
        return FormatValues(language, formatText, pointers, a.count);
    try {
        return FormatValues(language, formatText, pointers, a.count);
    } catch (const ValueTypeError& error) {
        return "<" + String(error.what()) + ">";
    }
}

} // namespace brezzet::stamp
