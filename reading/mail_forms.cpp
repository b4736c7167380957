// The dates that programs write in English: mail and HTTP headers, C's ctime
// and date in the C locale, git, JavaScript, Go's log, web server logs,
// syslog and ls -l.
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
bool ReadMailZone(TextCursor& in, Fields& m) {
    if (in.Offset(m.offsetSeconds, false)) return m.hasOffset = true;
    return m.hasOffset = ReadZoneName(in, m.offsetSeconds);
}

// One blank or none, then a comment in parentheses that names the zone, as
// mail and JavaScript write it after the offset ("(UTC)", "(Central European
// Standard Time)"); passed over, nothing taken when none closes.
void SkipZoneComment(TextCursor& in) {
    std::size_t start = in.Position();
    in.Take(' ');
    if (in.Take('(')) {
        std::string_view rest = in.Rest();
        std::size_t close = rest.find(')');
        if (close != rest.npos && rest.substr(0, close).find_first_of("()\r\n") == rest.npos) {
            in.Advance(close + 1);
            return;
        }
    }
    in.MoveTo(start);
}

} // namespace

bool ReadMailForm(TextCursor& in, Fields& f) {
    // [Mon, ]15 Jan 2024 10:30[:05] +0100
    CivilTime& c = f.civil;
    if (ReadWeekday(in, f.weekday)) {
        in.Blanks();
        if (!in.Take(',') || !(in.Blanks() || in.AtDigit())) return false;
    }
    if (!in.Number(1, 2, 1, 31, c.day) || !in.Blanks() || !ReadMonth(in, c.month) || !in.Blanks() ||
        !in.Number(4, 4, 1, 9999, c.year) || !in.Blanks() || !ReadClockTime(in, c, true) ||
        !in.Blanks() || !ReadMailZone(in, f))
        return false;
    SkipZoneComment(in);
    return true;
}

bool ReadCtimeForm(TextCursor& in, Fields& f) {
    // [Mon ]Jan 15 10:30:05 [UTC ]2024[ +0100], the last as git writes it
    CivilTime& c = f.civil;
    if (ReadWeekday(in, f.weekday) && !in.Blanks()) return false;
    if (!ReadMonth(in, c.month) || !in.Blanks() || !in.Number(1, 2, 1, 31, c.day) || !in.Blanks() ||
        !ReadClockTime(in, c, false) || !in.Blanks())
        return false;
    bool named = in.TakeIgnoringAsciiCase("UTC") || in.TakeIgnoringAsciiCase("GMT");
    if (named) {
        f.hasOffset = true;
        if (!in.Blanks()) return false;
    }
    if (!in.Number(4, 4, 1, 9999, c.year)) return false;
    std::size_t end = in.Position();
    if (!named && in.Take(' ') && in.Offset(f.offsetSeconds, false))
        f.hasOffset = true;
    else
        in.MoveTo(end), f.offsetSeconds = 0;
    return true;
}

bool ReadScriptForm(TextCursor& in, Fields& f) {
    // Mon Jan 15 2024 10:30:05 GMT+0100 (Central European Standard Time), as
    // JavaScript's Date.prototype.toString writes it
    CivilTime& c = f.civil;
    if (!ReadWeekday(in, f.weekday) || !in.Take(' ') || !ReadMonth(in, c.month) || !in.Take(' ') ||
        !in.Digits(2, 1, 31, c.day) || !in.Take(' ') || !in.Number(4, 4, 1, 9999, c.year) ||
        !in.Take(' ') || !ReadClockTime(in, c, false) || !in.Take(' ') ||
        !in.TakeIgnoringAsciiCase("GMT") || in.Peek() == ':' || !in.Offset(f.offsetSeconds, false))
        return false;
    f.hasOffset = true;
    SkipZoneComment(in);
    return true;
}

bool ReadSlashedForm(TextCursor& in, Fields& f) {
    // 2024/01/15 10:30:05[.123456], as Go's log and nginx's error log write it
    CivilTime& c = f.civil;
    if (!in.Digits(4, 1, 9999, c.year) || !in.Take('/') || !in.Digits(2, 1, 12, c.month) ||
        !in.Take('/') || !in.Digits(2, 1, 31, c.day) || !in.Take(' ') ||
        !ReadClockTime(in, c, false))
        return false;
    ReadOptionalFraction(in, f.nanosecond, false);
    return true;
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
    // Jan 15 10:30:05[.123456], the year the clock's; without the seconds
    // as ls -l writes a recent file's time (Dec 15 02:28)
    CivilTime& c = f.civil;
    if (!ReadMonth(in, c.month) || !in.Blanks() || !in.Number(1, 2, 1, 31, c.day) || !in.Blanks() ||
        !ReadClockTime(in, c, true))
        return false;
    ReadOptionalFraction(in, f.nanosecond, false);
    return true; // no year: Resolve gives the clock's
}

} // namespace brezzet::reading
