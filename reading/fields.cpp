#include "reading/fields.h"

namespace brezzet::reading {

namespace {

// The hour of the day that a twelve-hour clock's hour shows in a day period.
// A period that lies after noon takes hours 1-11 after noon (and 12 is noon);
// one before noon takes 12 as midnight. A period across midnight (a night,
// 22-4) is after noon for the hours from its start on.
int HourInPeriod(int hour12, int from, int before) {
    const int morning = hour12 % 12;
    const bool afterNoon = from > before ? morning + 12 >= from : from >= 12;
    return afterNoon ? morning + 12 : morning;
}

int Or(int field, int otherwise) {
    return field >= 0 ? field : otherwise;
}

} // namespace

std::optional<moment::MomentText> Resolve(const Fields& f, const ReadingContext& context) {
    moment::MomentText m;
    m.nanosecond = f.nanosecond;
    m.hasOffset = f.hasOffset;
    m.offsetSeconds = f.offsetSeconds;
    if (f.fromEpoch) {
        if (f.epochSeconds < moment::kFirstSecond || f.epochSeconds > moment::kLastSecond)
            return std::nullopt;
        m.fromEpoch = true;
        m.epochSeconds = f.epochSeconds;
        return m;
    }
    moment::CivilTime& c = m.civil;
    c.month = Or(f.civil.month, 1);
    c.day = Or(f.civil.day, 1);
    c.hour = Or(f.civil.hour, 0);
    c.minute = Or(f.civil.minute, 0);
    c.second = Or(f.civil.second, 0);
    if (f.hour12 >= 0) {
        if (f.hour12 < 1 || f.hour12 > 12 || f.periodFrom < 0) return std::nullopt;
        c.hour = HourInPeriod(f.hour12, f.periodFrom, f.periodBefore);
    }
    if (c.month < 1 || c.month > 12 || c.day < 1 || c.day > 31 || c.hour > 23 || c.minute > 59 ||
        c.second > 59)
        return std::nullopt;
    if (f.civil.year >= 0) {
        c.year = f.civil.year;
    } else { // the clock's year, or the year before for a moment over a day ahead of it
        c.year = context.clock.year;
        if (SecondsFromCivil(c) > SecondsFromCivil(context.clock) + moment::kSecondsPerDay)
            --c.year;
    }
    if (c.year < 1 || c.year > 9999 || c.day > moment::DaysInMonth(c.year, c.month))
        return std::nullopt;
    if (f.weekday >= 0 &&
        moment::WeekFieldsOf(c.year, c.month, c.day).weekdayFromSunday != f.weekday)
        return std::nullopt;
    return m;
}

} // namespace brezzet::reading
