#include "stamp/pieces.h"

#include <array>
#include <cstdint>
#include <cstdlib>

#include "format/format.h"

namespace stamp {

namespace {

using format::Value;

constexpr std::size_t kMaxArguments = 5;

struct Arguments {
    std::array<Value, kMaxArguments> values;
    int count = 0;
    void Add(Value v) { values[std::size_t(count++)] = std::move(v); }
};

// "+01:00", "-03:30", "+00:00"; "Z" for a stamp shown in UTC.
String OffsetText(const StampMoment& m, int hours, int minutes) {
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

Arguments ArgumentsOf(Piece piece, const StampMoment& m) {
    Arguments a;
    const CivilTime& c = m.civil;
    switch (piece) {
    case Piece::kDate: a.Add(c.year), a.Add(c.month), a.Add(c.day); break;
    case Piece::kTime: a.Add(c.hour), a.Add(c.minute), a.Add(c.second); break;
    case Piece::kFrac:
        a.Add(m.nanosecond / 1000000), a.Add(m.nanosecond / 1000), a.Add(m.nanosecond);
        break;
    case Piece::kZone: {
        int offset = std::abs(m.utcOffset);
        int hours = offset / 3600, minutes = offset / 60 % 60;
        a.Add(m.utcOffset < 0 ? "-" : "+"), a.Add(hours), a.Add(minutes);
        a.Add(m.zoneName), a.Add(OffsetText(m, hours, minutes));
        break;
    }
    case Piece::kEpoch:
        a.Add(m.epochSeconds), a.Add(m.epochSeconds * 1000 + m.nanosecond / 1000000);
        break;
    case Piece::kWeek: {
        WeekFields w = WeekFieldsOf(c.year, c.month, c.day);
        a.Add(w.isoYear), a.Add(w.isoWeek), a.Add(w.isoWeekday), a.Add(w.weekdayFromSunday);
        a.Add(w.dayOfYear);
        break;
    }
    }
    return a;
}

} // namespace

String FormatPiece(Piece piece, const char* formatText, const StampMoment& moment,
                   lang::LanguageCode language) {
    Arguments a = ArgumentsOf(piece, moment);
    const Value* pointers[kMaxArguments];
    for (int i = 0; i < a.count; ++i)
        pointers[i] = &a.values[std::size_t(i)];
    if (piece == Piece::kDate || piece == Piece::kTime)
        return format::FormatValues(language, formatText, pointers, a.count);
    try {
        return format::FormatValues(language, formatText, pointers, a.count);
    } catch (const format::ValueTypeError& error) {
        return "<" + String(error.what()) + ">";
    }
}

} // namespace stamp
