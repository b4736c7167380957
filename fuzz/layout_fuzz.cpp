// Exact layouts: the input up to its first newline is a layout, the rest is
// the text it reads, and its first bytes choose a moment and a language.
// Any text through ReadByLayout and FindByLayout: a moment read has every
// field in range, and a match lies in the line where it reads as a whole.
// Round trip: the format engine writes the moment with the layout (the
// offset written as "Z", the marker as a choice of AM and PM); when every
// directive is followed by the end or a separator that no reader takes, the
// written text reads back to the moment's fields, and the line search finds
// it at the start.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <brezzet/format.h>

#include "format/directive.h"
#include "lang/lookup.h"
#include "reading/layout.h"

namespace brezzet {
namespace {

using moment::CivilTime;
using moment::MomentText;

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

void CheckRange(const MomentText& m) {
    const CivilTime& c = m.civil;
    Check(!m.fromEpoch && m.nanosecond >= 0 && m.nanosecond <= 999999999);
    Check(c.year >= 1 && c.year <= 9999 && c.month >= 1 && c.month <= 12 && c.day >= 1 &&
          c.day <= moment::DaysInMonth(c.year, c.month));
    Check(c.hour >= 0 && c.hour <= 23 && c.minute >= 0 && c.minute <= 59 && c.second >= 0 &&
          c.second <= 59);
    Check(m.offsetSeconds >= -86340 && m.offsetSeconds <= 86340 &&
          (m.hasOffset || m.offsetSeconds == 0));
}

// Takes bytes from the front of the input, zero when it runs out.
struct Bytes {
    std::string_view rest;
    unsigned Take() {
        if (rest.empty()) return 0;
        const unsigned b = static_cast<unsigned char>(rest[0]);
        rest.remove_prefix(1);
        return b;
    }
    unsigned Take16() { return Take() << 8 | Take(); }
};

// The writer's format for a layout, and whether its text must read back:
// each directive followed by the end or a separator, widths that hold the
// moment's fields, the fraction in nine digits, the year, month and day in
// it, and a marker only with an hour read by tw.
struct Writer {
    std::string format;
    bool mustRead = true;
    std::array<bool, 10> fields{};
    bool numeralOnTime = false;
    bool writable = true;
};

bool IsSeparator(char c) {
    return c == '-' || c == '/' || c == ':' || c == '_' || c == ',' || c == '|' || c == '#' ||
           c == ';' || c == '=' || c == '@' || c == '!' || c == ' ' || c == '.';
}

Writer WriterOf(const std::string& layout) {
    Writer w;
    const Value zero(0);
    std::array<const Value*, 10> args;
    args.fill(&zero);
    format::FormatTokenizer tokens(layout.c_str(), args.data(), 10);
    bool afterDirective = false, hourNotByTw = false, marker = false;
    for (;;) {
        const format::FormatTokenizer::Chunk chunk = tokens.Next();
        if (chunk == format::FormatTokenizer::Chunk::kEnd) break;
        if (chunk == format::FormatTokenizer::Chunk::kText) {
            const std::string_view t = tokens.Text();
            if (afterDirective && !IsSeparator(t[0])) w.mustRead = false;
            afterDirective = false;
            for (char c : t)
                w.format += c == '%' ? std::string("%%") : std::string(1, c);
            continue;
        }
        if (afterDirective) w.mustRead = false;
        afterDirective = true;
        const format::Directive& d = tokens.Current();
        const int field = d.argument;
        // Only the readers' ids reach here: the layout compiled.
        std::string_view id = d.id;
        static constexpr std::string_view kIds[] = {
            "Month", "MONTH", "month", "Mon", "MON", "mon", "Day", "DAY", "day", "Dy",
            "DY",    "dy",    "tw",    "d",   "i",   "R",   "r",   "A",   "a",   "s"};
        for (std::string_view known : kIds)
            if (id.substr(0, known.size()) == known) {
                id = known;
                break;
            }
        tokens.EndDirective(id.size());
        w.fields[std::size_t(field)] = true;
        const std::string number = std::to_string(field + 1) + ":";
        if (id == "s") {
            w.format += field == 7 ? "Z" : "%" + number + "[0:AM;PM]s`";
            marker = marker || field == 9;
            continue;
        }
        const std::string_view width = d.formatText;
        w.format += "%" + number + std::string(width) + std::string(id) + "`";
        int n = 0;
        for (char digit : width)
            n = std::min(n * 10 + (digit - '0'), 1000);
        if (field == 3 && id != "tw") hourNotByTw = true; // 0-23, not 1-12
        if ((id == "R" || id == "r" || id == "A" || id == "a") && field >= 3)
            w.numeralOnTime = true;
        if (field == 6 && width != "09") w.mustRead = false;
        if (width.size() > 2) w.mustRead = false; // widths the writer's printf may refuse
        if (width.size() > 3) w.writable = false; // a text of up to gigabytes
        if (n > 0 && field == 0 && n < 4) w.mustRead = false;
        if (n > 0 && field >= 1 && field <= 5 && n < 2) w.mustRead = false;
    }
    if (!w.fields[0] || !w.fields[1] || !w.fields[2] || (marker && (hourNotByTw || !w.fields[3])))
        w.mustRead = false;
    return w;
}

} // namespace
} // namespace brezzet

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brezzet;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    if (newline == std::string_view::npos) return 0;
    const std::string layoutText(input.substr(0, newline));
    const std::string_view text = input.substr(newline + 1);

    Bytes bytes{text};
    static const std::vector<LanguageCode> languages = [] {
        std::vector<LanguageCode> known = lang::KnownLanguages();
        known.push_back(0);
        return known;
    }();
    reading::ReadingContext context;
    context.language = languages[bytes.Take() % languages.size()];
    context.clock = {int(1 + bytes.Take16() % 9999), 1 + int(bytes.Take() % 12),
                     1 + int(bytes.Take() % 28),     int(bytes.Take() % 24),
                     int(bytes.Take() % 60),         int(bytes.Take() % 60)};

    std::optional<reading::Layout> layout = reading::CompileLayout(layoutText);
    if (!layout) return 0;
    if (std::optional<MomentText> m = reading::ReadByLayout(*layout, text, context)) CheckRange(*m);
    if (std::optional<reading::Found> found = reading::FindByLayout(*layout, text, context)) {
        CheckRange(found->moment);
        Check(found->start < 4096 && found->start + found->length <= text.size());
        std::optional<MomentText> whole =
            reading::ReadByLayout(*layout, text.substr(found->start, found->length), context);
        Check(whole.has_value() && *whole == found->moment);
    }

    // The round trip, at a moment drawn from the next bytes.
    const Writer writer = WriterOf(layoutText);
    if (!writer.writable) return 0;
    CivilTime c;
    c.year = int(1000 + bytes.Take16() % 9000);
    c.month = int(1 + bytes.Take() % 12);
    c.day = int(1 + bytes.Take() % unsigned(moment::DaysInMonth(c.year, c.month)));
    const int low = writer.numeralOnTime ? 1 : 0; // a numeral has no zero
    c.hour = int(low + bytes.Take() % unsigned(24 - low));
    c.minute = int(low + bytes.Take() % unsigned(60 - low));
    c.second = int(low + bytes.Take() % unsigned(60 - low));
    const int nanosecond = int((bytes.Take16() << 14 | bytes.Take16()) % 1000000000u);
    const int weekday = moment::WeekFieldsOf(c.year, c.month, c.day).weekdayFromSunday;
    const std::array<Value, 10> values = {c.year,   c.month,    c.day, c.hour,  c.minute,
                                          c.second, nanosecond, 0,     weekday, c.hour / 12};
    std::array<const Value*, 10> args;
    for (std::size_t i = 0; i < args.size(); ++i)
        args[i] = &values[i];
    const String written =
        FormatValues(context.language, writer.format.c_str(), args.data(), int(args.size()));
    std::optional<MomentText> read = reading::ReadByLayout(*layout, written, context);
    if (read) CheckRange(*read);
    if (!writer.mustRead) return 0;
    Check(read.has_value());
    const std::array<bool, 10>& f = writer.fields;
    Check(read->civil.year == c.year && read->civil.month == c.month && read->civil.day == c.day);
    Check(read->civil.hour == (f[3] ? c.hour : 0) && read->civil.minute == (f[4] ? c.minute : 0) &&
          read->civil.second == (f[5] ? c.second : 0));
    Check(read->nanosecond == (f[6] ? nanosecond : 0));
    Check(read->hasOffset == f[7] && read->offsetSeconds == 0);
    std::optional<reading::Found> found = reading::FindByLayout(*layout, written, context);
    Check(found && found->start == 0 && found->length == written.size() && found->moment == *read);
    return 0;
}
