// Dates in words, in the -lang: language or English: 15 January 2024,
// 15. Januar 2024, 15-Jan-2024, January 15, 2024, 2024. január 15., each
// with an optional weekday first and an optional time after.
#include "forms.h"
#include "reading/time_of_day.h"

namespace brezzet::reading {

namespace {

// What stands between two parts: a "." or "," after the first, then blanks or
// a "-" or "/"; at least one of them.
bool ReadPartSeparator(TextCursor& in) {
    std::size_t start = in.Position();
    in.TakeOneOf(".,");
    if (!in.Blanks()) in.TakeOneOf("-/");
    return in.Position() > start;
}

bool ReadMonthName(TextCursor& in, const CalendarWords& words, int& month) {
    if (!AtNameStart(in)) return false;
    std::optional<int> index = in.Name(words.Months());
    if (!index) return false;
    month = *index % 12 + 1;
    return true;
}

bool ReadDay(TextCursor& in, int& day) {
    return in.Number(1, 2, 1, 31, day);
}

bool ReadYear(TextCursor& in, int& year) {
    return in.Number(4, 4, 1, 9999, year);
}

// The three orders: day month year, month day year, year month day.
bool ReadDayFirst(TextCursor& in, const CalendarWords& words, CivilTime& c) {
    return ReadDay(in, c.day) && ReadPartSeparator(in) && ReadMonthName(in, words, c.month) &&
           ReadPartSeparator(in) && ReadYear(in, c.year);
}

bool ReadMonthFirst(TextCursor& in, const CalendarWords& words, CivilTime& c) {
    return ReadMonthName(in, words, c.month) && ReadPartSeparator(in) && ReadDay(in, c.day) &&
           ReadPartSeparator(in) && ReadYear(in, c.year);
}

bool ReadYearFirst(TextCursor& in, const CalendarWords& words, CivilTime& c) {
    if (!ReadYear(in, c.year) || !ReadPartSeparator(in) || !ReadMonthName(in, words, c.month) ||
        !ReadPartSeparator(in) || !ReadDay(in, c.day))
        return false;
    in.Take('.');
    return true;
}

} // namespace

bool ReadWordDate(TextCursor& in, const CalendarWords& words, Fields& f) {
    std::size_t start = in.Position();
    if (AtNameStart(in)) {
        // A weekday first, with a "." or "," after it, then blanks.
        if (std::optional<int> index = in.Name(words.Weekdays())) {
            in.TakeOneOf(".,");
            if (in.Blanks())
                f.weekday = *index % 7, start = in.Position();
            else
                in.MoveTo(start);
        }
    }
    // The order that reads furthest.
    using Order = bool (*)(TextCursor&, const CalendarWords&, CivilTime&);
    std::size_t end = 0;
    CivilTime date;
    for (Order order : {ReadDayFirst, ReadMonthFirst, ReadYearFirst}) {
        TextCursor attempt = in;
        CivilTime c;
        if (order(attempt, words, c) && attempt.Position() > end)
            end = attempt.Position(), date = c;
    }
    if (end == 0) return false;
    in.MoveTo(end);
    f.civil = date;
    // A time after blanks, a "," allowed before them.
    in.Take(',');
    if (!in.Blanks() || !ReadTimeOfDay(in, f.civil, f.nanosecond, true)) {
        in.MoveTo(end);
        f.civil = date;
        f.nanosecond = 0;
    }
    return true;
}

bool ReadLocalDateForm(TextCursor& in, const CalendarWords& words, Fields& f,
                       std::size_t& abbreviation) {
    // Weekday day month, each name with an optional ".", then the time, the
    // zone and the year (Di 15. Dez 02:23:57 UTC 2026) or the year, the time
    // and the zone (lun. 15 janv. 2024 10:30:05 UTC).
    CivilTime& c = f.civil;
    abbreviation = 0;
    if (!AtNameStart(in)) return false;
    std::optional<int> weekday = in.Name(words.Weekdays());
    if (!weekday) return false;
    f.weekday = *weekday % 7;
    in.Take('.');
    if (!in.Blanks() || !ReadDay(in, c.day)) return false;
    in.Take('.');
    if (!in.Blanks() || !ReadMonthName(in, words, c.month)) return false;
    in.Take('.');
    if (!in.Blanks()) return false;
    // UTC or a zone of mail, or an abbreviation, read in the zone once the
    // date is known.
    auto zone = [&] {
        if (!in.Blanks()) return false;
        if (ReadZoneName(in, f.offsetSeconds)) return f.hasOffset = true;
        std::size_t length = AbbreviationLength(in.Rest());
        if (length == 0) return false;
        abbreviation = in.Position();
        in.Advance(length);
        return true;
    };
    std::size_t at = in.Position();
    if (ReadYear(in, c.year) && !in.AtDigit() && in.Peek() != ':')
        return in.Blanks() && ReadClockTime(in, c, false) && zone();
    in.MoveTo(at);
    return ReadClockTime(in, c, false) && zone() && in.Blanks() && ReadYear(in, c.year);
}

} // namespace brezzet::reading
