#include "reading/time_of_day.h"

namespace brezzet::reading {

using moment::CivilTime;

namespace {

// "AM", "PM", "a.m." or "p.m." in any case, not followed by a letter: 0 for
// AM, 12 for PM; -1 (and no move) when none stands there.
int ReadDayHalf(TextCursor& in) {
    std::size_t start = in.Position();
    int half = in.TakeIgnoringAsciiCase("a") ? 0 : in.TakeIgnoringAsciiCase("p") ? 12 : -1;
    if (half >= 0) {
        bool dotted = in.Take('.');
        if (in.TakeIgnoringAsciiCase("m") && (!dotted || in.Take('.')) &&
            !text::IsAsciiLetter(in.Peek()))
            return half;
    }
    in.MoveTo(start);
    return -1;
}

} // namespace

bool ReadTimeOfDay(TextCursor& in, CivilTime& c, int& nanosecond, bool twelveHour) {
    if (!in.Number(1, 2, 0, 23, c.hour) || !in.Take(':') || !in.Number(2, 2, 0, 59, c.minute))
        return false;
    std::size_t end = in.Position();
    if (in.Take(':')) {
        if (!in.Number(2, 2, 0, 59, c.second)) {
            in.MoveTo(end);
            c.second = 0;
            return true;
        }
        end = in.Position();
        if ((in.Take('.') || in.Take(',')) && in.FractionDigits(nanosecond)) end = in.Position();
        in.MoveTo(end);
    }
    if (!twelveHour) return true;
    in.Blanks();
    int half = ReadDayHalf(in);
    if (half < 0 || c.hour < 1 || c.hour > 12) {
        in.MoveTo(end);
        return true;
    }
    c.hour = c.hour % 12 + half;
    return true;
}

} // namespace brezzet::reading
