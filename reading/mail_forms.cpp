// The dates that programs write in English: mail and HTTP headers, C's ctime
// and date in the C locale, web server logs and syslog.
#include <array>

#include "forms.h"

namespace brezzet::reading {

namespace {

using namespace std::string_view_literals;

// An English month or weekday name: its number (month 1-12, weekday 0-6).
bool ReadMonth(TextCursor& in, int& month) {
    if (!AtNameStart(in)) return false;
    std::optional<int> index = in.Name(CalendarWords::EnglishMonths());
    if (!index) return false;
    month = *index % 12 + 1;
    return true;
}

bool ReadWeekday(TextCursor& in, int& weekday) {
    if (!AtNameStart(in)) return false;
    std::optional<int> index = in.Name(CalendarWords::EnglishWeekdays());
    if (!index) return false;
    weekday = *index % 7;
    return true;
}

// A mail's zone: +hhmm, or a name of UTC and of the North American zones.
constexpr std::array kZoneNames{"UT"sv,  "GMT"sv, "Z"sv,   "EST"sv, "EDT"sv, "CST"sv,
                                "CDT"sv, "MST"sv, "MDT"sv, "PST"sv, "PDT"sv, "UTC"sv};
constexpr int kZoneHours[] = {0, 0, 0, -5, -4, -6, -5, -7, -6, -8, -7, 0};

bool ReadMailZone(TextCursor& in, Fields& m) {
    if (in.Offset(m.offsetSeconds, false)) return m.hasOffset = true;
    std::optional<int> index = in.Name(kZoneNames);
    if (!index || text::IsAsciiLetter(in.Peek())) return false;
    m.offsetSeconds = kZoneHours[*index] * 3600;
    return m.hasOffset = true;
}

} // namespace

bool ReadMailForm(TextCursor& in, Fields& f) {
    // [Mon, ]15 Jan 2024 10:30[:05] +0100
    CivilTime& c = f.civil;
    if (ReadWeekday(in, f.weekday)) {
        in.Blanks();
        if (!in.Take(',') || !(in.Blanks() || in.AtDigit())) return false;
    }
    return in.Number(1, 2, 1, 31, c.day) && in.Blanks() && ReadMonth(in, c.month) && in.Blanks() &&
           in.Number(4, 4, 1, 9999, c.year) && in.Blanks() && ReadClockTime(in, c, true) &&
           in.Blanks() && ReadMailZone(in, f);
}

bool ReadCtimeForm(TextCursor& in, Fields& f) {
    // [Mon ]Jan 15 10:30:05 [UTC ]2024
    CivilTime& c = f.civil;
    if (ReadWeekday(in, f.weekday) && !in.Blanks()) return false;
    if (!ReadMonth(in, c.month) || !in.Blanks() || !in.Number(1, 2, 1, 31, c.day) || !in.Blanks() ||
        !ReadClockTime(in, c, false) || !in.Blanks())
        return false;
    if (in.TakeIgnoringAsciiCase("UTC") || in.TakeIgnoringAsciiCase("GMT")) {
        f.hasOffset = true;
        if (!in.Blanks()) return false;
    }
    return in.Number(4, 4, 1, 9999, c.year);
}

bool ReadCommonLogForm(TextCursor& in, Fields& f) {
    // 15/Jan/2024:10:30:05 +0100
    CivilTime& c = f.civil;
    if (!in.Number(1, 2, 1, 31, c.day) || !in.Take('/') || !ReadMonth(in, c.month) ||
        !in.Take('/') || !in.Number(4, 4, 1, 9999, c.year) || !in.Take(':') ||
        !ReadClockTime(in, c, false))
        return false;
    std::size_t end = in.Position();
    in.Blanks();
    if (in.Offset(f.offsetSeconds, false))
        f.hasOffset = true;
    else
        in.MoveTo(end), f.offsetSeconds = 0;
    return true;
}

bool ReadSyslogForm(TextCursor& in, Fields& f) {
    // Jan 15 10:30:05[.123456], the year the clock's
    CivilTime& c = f.civil;
    if (!ReadMonth(in, c.month) || !in.Blanks() || !in.Number(1, 2, 1, 31, c.day) || !in.Blanks() ||
        !ReadClockTime(in, c, false))
        return false;
    ReadOptionalFraction(in, f.nanosecond, false);
    return true; // no year: Resolve gives the clock's
}

} // namespace brezzet::reading
