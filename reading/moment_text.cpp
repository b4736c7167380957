#include "reading/moment_text.h"

#include "forms.h"
#include "reading/fields.h"
#include "reading/text_cursor.h"
#include "text/ascii.h"

namespace brezzet::reading {

using moment::kFirstSecond;
using moment::kLastSecond;

namespace {

// What follows is read when it reads, else left unread: each reader below
// reads as far as it can.

// "." (or with comma also ",") and 1 to 9 digits, as nanoseconds.
void ReadFraction(TextCursor& in, int& nanosecond, bool comma) {
    std::size_t start = in.Position();
    if (!(in.Take('.') || (comma && in.Take(','))) || !in.FractionDigits(nanosecond))
        in.MoveTo(start), nanosecond = 0;
}

// One or more digits as a number of seconds, no larger than limit.
bool ReadSeconds(TextCursor& in, std::int64_t limit, std::int64_t& value) {
    value = 0;
    if (!in.AtDigit()) return false;
    for (; in.AtDigit(); in.Advance(1)) {
        value = value * 10 + (in.Peek() - '0');
        if (value > limit) return false;
    }
    return true;
}

// "Z", or a sign, hours 00-23 and minutes 00-59 with or without ":".
void ReadOffset(TextCursor& in, Fields& m) {
    // "Z", the usual offset of a log, without the cursor's call.
    if (in.Take('Z')) {
        m.hasOffset = true;
        m.offsetSeconds = 0;
        return;
    }
    std::size_t start = in.Position();
    if (in.Offset(m.offsetSeconds, false))
        m.hasOffset = true;
    else
        in.MoveTo(start), m.offsetSeconds = 0;
}

// Every field has its fixed width and place, so the shape is checked in one
// pass and the values are then read where they stand: the date; "T", "t" or
// a blank and hh:mm with optional :ss, a fraction after "." or "," (after
// the seconds); an offset or a zone's name, after one blank or none, where a
// time stands, else a fraction and Z or an offset right after the date, as
// the date alone has always read them. The date's values are checked with
// the other fields, by Resolve.
bool ReadCivil(TextCursor& in, Fields& m) {
    CivilTime& c = m.civil;
    const std::size_t start = in.Position();
    if (!in.TakeShape("0000-00-00")) return false;
    c.year = in.DigitsAt(start, 4);
    c.month = in.DigitsAt(start + 5, 2);
    c.day = in.DigitsAt(start + 8, 2);
    const std::size_t date = in.Position();
    if (const char separator = in.Peek();
        separator == 'T' || separator == ' ' || separator == 't') {
        in.Advance(1);
        const std::size_t time = in.Position();
        // hh:mm:ss, the common case, in one pass; else hh:mm.
        const bool seconds = in.TakeShape("00:00:00");
        bool read = seconds || in.TakeShape("00:00");
        if (read) {
            c.hour = in.DigitsAt(time, 2);
            c.minute = in.DigitsAt(time + 3, 2);
            c.second = seconds ? in.DigitsAt(time + 6, 2) : 0;
            if (seconds) ReadFraction(in, m.nanosecond, true);
            read = c.hour <= 23 && c.minute <= 59 && c.second <= 59;
        }
        if (read) {
            // "Z", the usual offset of a log, without the cursor's call.
            if (in.Take('Z'))
                m.hasOffset = true, m.offsetSeconds = 0;
            else
                ReadZoneAfterTime(in, m);
            return true;
        }
        in.MoveTo(date);
        c.hour = c.minute = c.second = 0;
        m.nanosecond = 0;
    }
    ReadFraction(in, m.nanosecond, false);
    ReadOffset(in, m);
    return true;
}

bool ReadEpoch(TextCursor& in, Fields& m) {
    bool negative = in.Take('-');
    std::int64_t whole;
    if (!ReadSeconds(in, negative ? -kFirstSecond : kLastSecond, whole)) return false;
    ReadFraction(in, m.nanosecond, false);
    m.fromEpoch = true;
    m.epochSeconds = negative ? -whole : whole;
    if (negative && m.nanosecond > 0) {
        // -1.25 seconds are -2 seconds and 750000000 nanoseconds.
        m.epochSeconds -= 1;
        m.nanosecond = 1000000000 - m.nanosecond;
    }
    return true;
}

} // namespace

bool ReadIsoOrEpochFields(TextCursor& in, Fields& fields) {
    return in.Take('@') ? ReadEpoch(in, fields) : ReadCivil(in, fields);
}

std::optional<std::size_t> ReadIsoOrEpoch(TextCursor& in, MomentText& m) {
    // Both forms write their year: the context's clock is never asked.
    static const ReadingContext kNoContext;
    const std::size_t start = in.Position();
    Fields f;
    if (!ReadIsoOrEpochFields(in, f)) return std::nullopt;
    if (!Resolve(f, kNoContext, m)) return std::nullopt;
    return in.Position() - start;
}

std::optional<MomentText> ReadMomentText(std::string_view text) {
    TextCursor in(text);
    MomentText m;
    if (!ReadIsoOrEpoch(in, m) || !in.AtEnd()) return std::nullopt;
    return m;
}

} // namespace brezzet::reading
