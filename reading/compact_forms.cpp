// Compact date-times and ISO 8601's basic format, so that a file named by
// such a text can be read back: 20240115-103005, 2024-01-15--10:30:05,
// 20240115T103005[.123][Z|+0100|+01:00|+01], 20240115; and the extended date
// with a typed time after one space: 2024-01-15 10:30, 2024-01-15 9:05 PM.
#include "forms.h"
#include "reading/time_of_day.h"

namespace brezzet::reading {

namespace {

// Exactly count digits with no digit after them.
bool Whole(TextCursor& in, int count, int low, int high, int& value) {
    return in.Digits(count, low, high, value) && !in.AtDigit();
}

// An offset when one reads, else nothing taken.
void ReadOptionalOffset(TextCursor& in, Fields& m, bool hoursAlone) {
    std::size_t start = in.Position();
    if (in.Offset(m.offsetSeconds, hoursAlone))
        m.hasOffset = true;
    else
        in.MoveTo(start), m.offsetSeconds = 0;
}

} // namespace

bool ReadBasicForm(TextCursor& in, Fields& f) {
    CivilTime& c = f.civil;
    int date = 0;
    if (!Whole(in, 8, 0, 99999999, date)) return false;
    c.year = date / 10000, c.month = date / 100 % 100, c.day = date % 100;
    if (c.year < 1 || c.month < 1 || c.month > 12 || c.day < 1) return false;
    std::size_t end = in.Position();
    char separator = in.TakeOneOf("-Tt");
    if (!separator) return true;
    // hhmmss; after "T" also hhmm.
    int time = 0;
    bool read = Whole(in, 6, 0, 235959, time);
    if (!read && separator != '-') {
        in.MoveTo(end + 1);
        read = Whole(in, 4, 0, 2359, time);
        time *= 100;
    }
    if (!read) {
        in.MoveTo(end);
        return true;
    }
    c.hour = time / 10000, c.minute = time / 100 % 100, c.second = time % 100;
    if (c.hour > 23 || c.minute > 59 || c.second > 59) {
        c.hour = c.minute = c.second = 0;
        in.MoveTo(end);
        return true;
    }
    ReadOptionalFraction(in, f.nanosecond, true);
    if (separator != '-') ReadOptionalOffset(in, f, true);
    return true;
}

bool ReadExtendedForm(TextCursor& in, Fields& f) {
    CivilTime& c = f.civil;
    if (!in.Digits(4, 1, 9999, c.year) || !in.Take('-') || !in.Digits(2, 1, 12, c.month) ||
        !in.Take('-') || !Whole(in, 2, 1, 31, c.day))
        return false;
    std::size_t end = in.Position();
    if (in.Take('-')) {
        // The date, "--", the time.
        if (!in.Take('-') || !ReadClockTime(in, c, false)) {
            in.MoveTo(end);
            c.hour = c.minute = c.second = 0;
            return true;
        }
        ReadOptionalFraction(in, f.nanosecond, false);
    } else if (!in.Take(' ') || !ReadTimeOfDay(in, c, f.nanosecond, true)) {
        // A time as typed: h:mm, seconds, fraction and AM/PM optional.
        in.MoveTo(end);
        c.hour = c.minute = c.second = 0;
        f.nanosecond = 0;
        return true;
    }
    ReadOptionalOffset(in, f, false);
    return true;
}

} // namespace brezzet::reading
