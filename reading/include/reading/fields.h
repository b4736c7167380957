// What every reader of a moment's text fills, and the one check of it: the
// fields as the text writes them, and Resolve, which turns them into the
// moment they name alike for every form, layout and CLDR pattern; a moment
// found in a longer text; and where a reader stopped short of one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "moment/moment_text.h"
#include "reading/reading_context.h"

namespace brezzet::reading {

// The fields of a moment's text as read, -1 where the text gave none.
struct Fields {
    // The date and the time of day.
    moment::CivilTime civil{-1, -1, -1, -1, -1, -1};
    int nanosecond = 0;
    // A twelve-hour clock's hour (1 to 12) in its day period, which begins
    // at the hour periodFrom and ends before periodBefore (am 0-12, pm
    // 12-24, a night 22-4); it stands for civil.hour.
    int hour12 = -1;
    int periodFrom = -1, periodBefore = -1;
    // A weekday written beside the date: 0 Sunday to 6 Saturday.
    int weekday = -1;
    // A written offset, in seconds east of UTC.
    bool hasOffset = false;
    int offsetSeconds = 0;
    // "@SECONDS": seconds since the epoch, in place of the date and time.
    bool fromEpoch = false;
    std::int64_t epochSeconds = 0;
};

// The hour of the day that a twelve-hour clock's hour shows in a day period.
// A period that lies after noon takes hours 1-11 after noon (and 12 is noon);
// one before noon takes 12 as midnight. A period across midnight (a night,
// 22-4) is after noon for the hours from its start on.
inline int HourInPeriod(int hour12, int from, int before) {
    const int morning = hour12 % 12;
    const bool afterNoon = from > before ? morning + 12 >= from : from >= 12;
    return afterNoon ? morning + 12 : morning;
}

// A field as read, or otherwise where the text gave none.
inline int FieldOr(int field, int otherwise) {
    return field >= 0 ? field : otherwise;
}

// The moment the fields name, or none when they name none:
// - a date and time of the years 1 to 9999 (an epoch moment as well), a day
//   that the month has, hours 0 to 23, minutes and seconds 0 to 59;
// - a missing year is the clock's, or the year before when that would put
//   the moment more than a day after the clock (syslog, a layout without a
//   year); a missing month or day is the first, a missing hour, minute or
//   second 0;
// - a twelve-hour clock's hour needs its day period;
// - a weekday written must be the date's.
// Written into m, which is unspecified after false. Inline: the reader of
// every converted line's ISO date calls it, and what that reader leaves
// unread (a weekday, a twelve-hour clock) folds away there.
inline bool Resolve(const Fields& f, const ReadingContext& context, moment::MomentText& m) {
    m.nanosecond = f.nanosecond;
    m.hasOffset = f.hasOffset;
    m.offsetSeconds = f.offsetSeconds;
    m.fromEpoch = f.fromEpoch;
    m.epochSeconds = f.epochSeconds;
    if (f.fromEpoch) {
        m.civil = moment::CivilTime();
        return f.epochSeconds >= moment::kFirstSecond && f.epochSeconds <= moment::kLastSecond;
    }
    moment::CivilTime& c = m.civil;
    c.month = FieldOr(f.civil.month, 1);
    c.day = FieldOr(f.civil.day, 1);
    c.hour = FieldOr(f.civil.hour, 0);
    c.minute = FieldOr(f.civil.minute, 0);
    c.second = FieldOr(f.civil.second, 0);
    if (f.hour12 >= 0) {
        if (f.hour12 < 1 || f.hour12 > 12 || f.periodFrom < 0) return false;
        c.hour = HourInPeriod(f.hour12, f.periodFrom, f.periodBefore);
    }
    if (c.month < 1 || c.month > 12 || c.day < 1 || c.day > 31 || c.hour > 23 || c.minute > 59 ||
        c.second > 59)
        return false;
    if (f.civil.year >= 0) {
        c.year = f.civil.year;
    } else { // the clock's year, or the year before for a moment over a day ahead of it
        c.year = context.clock.year;
        if (SecondsFromCivil(c) > SecondsFromCivil(context.clock) + moment::kSecondsPerDay)
            --c.year;
    }
    if (c.year < 1 || c.year > 9999 || c.day > moment::DaysInMonth(c.year, c.month)) return false;
    if (f.weekday >= 0 &&
        moment::WeekFieldsOf(c.year, c.month, c.day).weekdayFromSunday != f.weekday)
        return false;
    return true;
}

// The same, as a value: none when the fields name no moment.
inline std::optional<moment::MomentText> Resolve(const Fields& fields,
                                                 const ReadingContext& context) {
    moment::MomentText m;
    if (!Resolve(fields, context, m)) return std::nullopt;
    return m;
}

// A moment found in a longer text: the first byte of its text and how many
// bytes it takes.
struct Found {
    moment::MomentText moment;
    std::size_t start = 0;
    std::size_t length = 0;
};

// What a reader expected where it stopped short of a moment.
enum class Expected : std::uint8_t {
    kMoment,      // the start of any moment's text
    kText,        // a layout's literal text
    kBlanks,      // one or more blanks
    kNumber,      // digits
    kMonthName,   // a month's name
    kWeekdayName, // a weekday's name
    kNumeral,     // a roman or alphabetic numeral
    kOffset,      // an offset from UTC
    kMarker,      // AM or PM
    kEnd,         // nothing more: the moment ended here
    kValidFields, // fields in range that agree (the text read, but names no moment)
};

// Where a reader stopped short of a moment, and what it expected there.
struct Miss {
    std::size_t offset = 0;
    Expected expected = Expected::kMoment;
    friend bool operator==(const Miss&, const Miss&) = default;
};

} // namespace brezzet::reading
