#include "moment/civil_time.h"

namespace brezzet::moment {

CivilTime CivilFromSeconds(std::int64_t seconds) {
    std::int64_t days = FloorDiv(seconds, kSecondsPerDay);
    int secondOfDay = int(seconds - days * kSecondsPerDay);
    std::int64_t shifted = days + kDaysBeforeEpoch;
    std::int64_t cycle = FloorDiv(shifted, kDaysPer400Years);
    std::int64_t dayOfCycle = shifted - cycle * kDaysPer400Years; // 0 to 146096
    // The year within the cycle: 365 days a year, less the leap days passed
    // (the last day of the cycle belongs to year 399).
    std::int64_t yearOfCycle =
        (dayOfCycle - dayOfCycle / 1460 + dayOfCycle / 36524 - dayOfCycle / 146096) / 365;
    int dayOfYear = int(dayOfCycle - (yearOfCycle * 365 + yearOfCycle / 4 - yearOfCycle / 100));
    int marchMonth = (5 * dayOfYear + 2) / 153;
    CivilTime c;
    c.day = dayOfYear - (153 * marchMonth + 2) / 5 + 1;
    c.month = marchMonth < 10 ? marchMonth + 3 : marchMonth - 9;
    c.year = int(yearOfCycle + cycle * 400 + (c.month <= 2 ? 1 : 0));
    c.hour = secondOfDay / 3600;
    c.minute = secondOfDay / 60 % 60;
    c.second = secondOfDay % 60;
    return c;
}

WeekFields WeekFieldsOf(int year, int month, int day) {
    std::int64_t days = DaysFromCivil(year, month, day);
    WeekFields w;
    // 1970-01-01 was a Thursday.
    w.weekdayFromSunday = int(FloorMod(days + 4, 7));
    w.isoWeekday = w.weekdayFromSunday == 0 ? 7 : w.weekdayFromSunday;
    w.dayOfYear = int(days - DaysFromCivil(year, 1, 1)) + 1;
    // A week belongs to the year that holds its Thursday.
    std::int64_t thursday = days - w.isoWeekday + 4;
    w.isoYear = CivilFromSeconds(thursday * kSecondsPerDay).year;
    w.isoWeek = int((thursday - DaysFromCivil(w.isoYear, 1, 1)) / 7) + 1;
    return w;
}

} // namespace brezzet::moment
