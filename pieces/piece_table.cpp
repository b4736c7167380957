// The piece table: a row for each piece a stamp can show. Adding a piece is
// a row here (and its option's row, with the help line, in the command's
// option table).
#include <cstdlib>

#include "foreign/dotnet_format.h"
#include "foreign/gnu_format.h"
#include "lang/cldr_relative.h"
#include "pieces/piece.h"

namespace brezzet::pieces {

namespace {

using Ints = int (&)[kMaxIntArguments];

void DateInts(const moment::ZonedMoment& m, Ints a) {
    a[0] = m.civil.year, a[1] = m.civil.month, a[2] = m.civil.day;
}

void TimeInts(const moment::ZonedMoment& m, Ints a) {
    a[0] = m.civil.hour, a[1] = m.civil.minute, a[2] = m.civil.second;
}

void FracInts(const moment::ZonedMoment& m, Ints a) {
    a[0] = m.nanosecond / 1000000, a[1] = m.nanosecond / 1000, a[2] = m.nanosecond;
}

void WeekInts(const moment::ZonedMoment& m, Ints a) {
    const moment::WeekFields w = moment::WeekFieldsOf(m.civil.year, m.civil.month, m.civil.day);
    a[0] = w.isoYear, a[1] = w.isoWeek, a[2] = w.isoWeekday;
    a[3] = w.weekdayFromSunday, a[4] = w.dayOfYear;
}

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

PieceArguments ZoneArguments(const moment::ZonedMoment& m, const StampDurations&) {
    const int offset = std::abs(m.utcOffset);
    const int hours = offset / 3600, minutes = offset / 60 % 60;
    return {{Value(m.utcOffset < 0 ? "-" : "+"), Value(hours), Value(minutes), Value(m.zoneName),
             Value(OffsetText(m, hours, minutes))},
            5};
}

PieceArguments EpochArguments(const moment::ZonedMoment& m, const StampDurations&) {
    return {{Value(m.epochSeconds), Value(m.epochSeconds * 1000 + m.nanosecond / 1000000)}, 2};
}

// A duration's arguments: the parts of its size, the totals with its sign.
PieceArguments DurationArguments(const Duration& d) {
    const std::int64_t sign = d.negative ? -1 : 1;
    const std::int64_t seconds = d.seconds;
    const int ns = d.nanosecond;
    return {{Value(int(seconds / 3600)), Value(int(seconds / 60 % 60)), Value(int(seconds % 60)),
             Value(ns / 1000000), Value(ns / 1000), Value(sign * seconds),
             Value(sign * (seconds * 1000 + ns / 1000000))},
            7};
}

PieceArguments ElapsedArguments(const moment::ZonedMoment&, const StampDurations& d) {
    return DurationArguments(d.elapsed);
}

PieceArguments DeltaArguments(const moment::ZonedMoment&, const StampDurations& d) {
    return DurationArguments(d.delta);
}

// A span's arguments, every part without its sign. The parts below a day
// and the whole days fit an int for spans within the years 1 to 9999.
PieceArguments SpanArguments(const moment::ZonedMoment&, const StampDurations& d) {
    const moment::Span& s = d.span;
    const std::int64_t seconds = s.elapsedSeconds;
    return {{Value(s.sign < 0 ? "-" : ""), Value(int(s.years)), Value(int(s.months)),
             Value(int(s.days)), Value(int(s.hours)), Value(s.minutes), Value(s.seconds),
             Value(s.milliseconds), Value(int(s.wholeDays)), Value(seconds / 3600),
             Value(seconds / 60), Value(seconds),
             Value(seconds * 1000 + s.elapsedNanoseconds / 1000000), Value(moment::SpanText(s)),
             Value(int(s.businessDays))},
            15};
}

// Whether the kept key holds the numbers; it holds them afterwards.
bool Keep(PieceKey& kept, std::int64_t a, std::int64_t b = 0, std::int64_t c = 0) {
    const bool same = kept.values[0] == a && kept.values[1] == b && kept.values[2] == c;
    kept.values[0] = a, kept.values[1] = b, kept.values[2] = c;
    return same;
}

bool KeepDay(const moment::ZonedMoment& m, const StampDurations&, PieceKey& kept) {
    return Keep(kept, m.civil.year, m.civil.month, m.civil.day);
}

bool KeepTime(const moment::ZonedMoment& m, const StampDurations&, PieceKey& kept) {
    return Keep(kept, m.civil.hour, m.civil.minute, m.civil.second);
}

bool KeepFrac(const moment::ZonedMoment& m, const StampDurations&, PieceKey& kept) {
    return Keep(kept, m.nanosecond);
}

bool KeepZone(const moment::ZonedMoment& m, const StampDurations&, PieceKey& kept) {
    const bool same = Keep(kept, m.utcOffset, m.utc);
    if (m.zoneName == kept.text) return same;
    kept.text = m.zoneName;
    return false;
}

bool KeepEpoch(const moment::ZonedMoment& m, const StampDurations&, PieceKey& kept) {
    return Keep(kept, m.epochSeconds, m.nanosecond / 1000000);
}

bool KeepDuration(const Duration& d, PieceKey& kept) {
    return Keep(kept, d.seconds, d.nanosecond, d.negative);
}

bool KeepElapsed(const moment::ZonedMoment&, const StampDurations& d, PieceKey& kept) {
    return KeepDuration(d.elapsed, kept);
}

bool KeepDelta(const moment::ZonedMoment&, const StampDurations& d, PieceKey& kept) {
    return KeepDuration(d.delta, kept);
}

// The pieces of other programs' format texts, each the whole stamp: GNU
// date's +FORMAT (the text after the "+"; %n the platform's line end) and
// .NET's date and time patterns (-format:, checked by the command before).
void GnuWrites(String& out, std::string_view text, const moment::ZonedMoment& m,
               LanguageCode language) {
    foreign::AppendGnuFormat(out, text, m, foreign::GnuSettings{language});
}

void DotNetWrites(String& out, std::string_view text, const moment::ZonedMoment& m,
                  LanguageCode language) {
    foreign::AppendDotNetFormat(out, text, m, language);
}

// -relative:'s texts of the amount in the language: long, short and narrow,
// each with the language's words for -2 to 2 ("yesterday") and always as a
// count ("1 day ago"); then the count and the unit's English name.
PieceArguments RelativeArguments(const moment::ZonedMoment&, const StampDurations& d,
                                 LanguageCode language) {
    static constexpr const char* kUnitNames[] = {"year", "month",  "week",  "day",
                                                 "hour", "minute", "second"};
    static constexpr lang::CldrRelativeField kFields[] = {
        lang::CldrRelativeField::kYear,  lang::CldrRelativeField::kMonth,
        lang::CldrRelativeField::kWeek,  lang::CldrRelativeField::kDay,
        lang::CldrRelativeField::kHour,  lang::CldrRelativeField::kMinute,
        lang::CldrRelativeField::kSecond};
    const int unit = int(d.relative.unit);
    PieceArguments a;
    const lang::CldrRelativeRow* row = lang::CldrRelativeOf(language);
    if (!row) row = lang::CldrRelativeOf(kEnUs);
    for (lang::CldrRelativeWidth width :
         {lang::CldrRelativeWidth::kLong, lang::CldrRelativeWidth::kShort,
          lang::CldrRelativeWidth::kNarrow}) {
        for (bool numericAuto : {true, false})
            a.values[std::size_t(a.count++)] = Value(lang::CldrRelativeTimeText(
                *row, kFields[unit], width, d.relative.count, numericAuto));
    }
    a.values[std::size_t(a.count++)] = Value(d.relative.count);
    a.values[std::size_t(a.count++)] = Value(kUnitNames[unit]);
    return a;
}

bool KeepRelative(const moment::ZonedMoment&, const StampDurations& d, PieceKey& kept) {
    return Keep(kept, d.relative.count, int(d.relative.unit));
}

// option, int arguments and their function, other arguments, key, needs,
// whether conversion errors show.
constexpr Piece kPieces[] = {
    // year, month, day
    {"-date:", 3, DateInts, nullptr, KeepDay, PieceNeeds::kMoment, false},
    // hour, minute, second
    {"-time:", 3, TimeInts, nullptr, KeepTime, PieceNeeds::kMoment, false},
    // milliseconds, microseconds, nanoseconds
    {"-frac:", 3, FracInts, nullptr, KeepFrac},
    // sign, offset hours, offset minutes, zone name, "+hh:mm" or "Z"
    {"-zone:", 0, nullptr, ZoneArguments, KeepZone},
    // seconds and milliseconds since 1970-01-01T00:00:00Z (int64)
    {"-epoch:", 0, nullptr, EpochArguments, KeepEpoch},
    // ISO year, ISO week, ISO weekday, weekday from Sunday, day of year
    {"-week:", 5, WeekInts, nullptr, KeepDay},
    // a duration: hours (not wrapped at 24), minutes, seconds, milliseconds,
    // microseconds, total seconds and total milliseconds (int64); the parts
    // show its size, the totals its sign too
    {"-elapsed:", 0, nullptr, ElapsedArguments, KeepElapsed, PieceNeeds::kDurations},
    {"-delta:", 0, nullptr, DeltaArguments, KeepDelta, PieceNeeds::kDurations},
    // sign ("-" or ""), years, months, days, hours, minutes, seconds,
    // milliseconds, whole days, total hours, minutes, seconds and
    // milliseconds (int64), the ISO 8601 duration, business days; built
    // every time
    {"-span:", 0, nullptr, SpanArguments, nullptr, PieceNeeds::kSpan},

    // Other programs' format texts, the whole stamp; built every time.
    {"+", 0, nullptr, nullptr, nullptr, PieceNeeds::kMoment, true, GnuWrites},
    {"-format:", 0, nullptr, nullptr, nullptr, PieceNeeds::kMoment, true, DotNetWrites},
    // the moment relative to -until:'s or -since:'s or the clock: its texts
    // long, long always numeric, short, short always, narrow, narrow always;
    // the signed count (int64) and the unit ("year" ... "second")
    {"-relative:", 0, nullptr, nullptr, KeepRelative, PieceNeeds::kRelative, true, nullptr,
     RelativeArguments},
};

} // namespace

const Piece* PieceOf(std::string_view option) {
    for (const Piece& piece : kPieces)
        if (piece.option == option) return &piece;
    return nullptr;
}

} // namespace brezzet::pieces
