#include "zone/posix_tz.h"

#include <algorithm>
#include <limits>

#include "text/ascii.h"
#include "zone/calendar.h"

namespace brezzet::zone::detail {

namespace {

constexpr int kMaxOffsetHours = 24;
constexpr int kMaxRuleHours = 167;
constexpr std::size_t kMinAbbreviation = 3;

// A cursor over the text. A read takes what it asks for and moves on, or
// reports false, which ends the reading.
class Cursor {
  public:
    explicit Cursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    char Next() const { return AtEnd() ? '\0' : text_[pos_]; }
    bool Take(char c) {
        if (Next() != c || AtEnd()) return false;
        ++pos_;
        return true;
    }
    char TakeAny() { return text_[pos_++]; }

    // 1 to maxDigits digits, the number within [low, high].
    bool Number(int maxDigits, int low, int high, int& value) {
        value = 0;
        int digits = 0;
        for (; digits < maxDigits && text::IsDigit(Next()); ++digits)
            value = value * 10 + (TakeAny() - '0');
        return digits > 0 && value >= low && value <= high;
    }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

bool IsQuotedAbbreviationChar(char c) {
    return text::IsAsciiLetter(c) || text::IsDigit(c) || c == '+' || c == '-';
}

// Three or more letters, or "<", three or more letters, digits, "+" and "-",
// and ">".
bool ReadAbbreviation(Cursor& in, std::string& out) {
    out.clear();
    bool quoted = in.Take('<');
    while (quoted ? IsQuotedAbbreviationChar(in.Next()) : text::IsAsciiLetter(in.Next()))
        out += in.TakeAny();
    return out.size() >= kMinAbbreviation && (!quoted || in.Take('>'));
}

// [+|-]hh[:mm[:ss]] as seconds: hours up to maxHours (one or two digits, three
// for a rule's times), minutes and seconds of one or two digits below 60.
bool ReadDuration(Cursor& in, int maxHours, int& seconds) {
    int sign = in.Take('-') ? -1 : (in.Take('+'), 1);
    int hours, minutes = 0, secs = 0;
    if (!in.Number(maxHours >= 100 ? 3 : 2, 0, maxHours, hours)) return false;
    if (in.Take(':')) {
        if (!in.Number(2, 0, 59, minutes)) return false;
        if (in.Take(':') && !in.Number(2, 0, 59, secs)) return false;
    }
    seconds = sign * (hours * 3600 + minutes * 60 + secs);
    return true;
}

// The offset as TZ writes it, hours west of UTC, as seconds east.
bool ReadOffset(Cursor& in, int& utcOffset) {
    int west;
    if (!ReadDuration(in, kMaxOffsetHours, west)) return false;
    utcOffset = -west;
    return true;
}

// Jn, n or Mm.w.d, then optionally "/" and a time.
bool ReadRuleDate(Cursor& in, RuleDate& date) {
    bool read;
    if (in.Take('J')) {
        date.form = RuleDate::Form::Julian;
        read = in.Number(3, 1, 365, date.day);
    } else if (in.Take('M')) {
        date.form = RuleDate::Form::MonthWeekDay;
        read = in.Number(2, 1, 12, date.month) && in.Take('.') && in.Number(1, 1, 5, date.week) &&
               in.Take('.') && in.Number(1, 0, 6, date.day);
    } else {
        date.form = RuleDate::Form::ZeroBased;
        read = in.Number(3, 0, 365, date.day);
    }
    date.time = 7200;
    return read && (!in.Take('/') || ReadDuration(in, kMaxRuleHours, date.time));
}

// The first day of the year's change, as days from 1970-01-01.
std::int64_t DayOfChange(std::int64_t year, const RuleDate& date) {
    switch (date.form) {
    case RuleDate::Form::Julian:
        return DaysFromCivil(year, 1, 1) + date.day - 1 + (date.day >= 60 && IsLeapYear(year));
    case RuleDate::Form::ZeroBased: return DaysFromCivil(year, 1, 1) + date.day;
    case RuleDate::Form::MonthWeekDay: break;
    }
    std::int64_t first = DaysFromCivil(year, date.month, 1);
    std::int64_t day = first + FloorMod(date.day - WeekdayOfDay(first), 7) + 7 * (date.week - 1);
    // Week 5 is the last such weekday, which may be in the fourth week.
    return day < first + DaysInMonth(year, date.month) ? day : day - 7;
}

// The moment of the year's change, read on the wall clock of utcOffset.
std::int64_t MomentOfChange(std::int64_t year, const RuleDate& date, int utcOffset) {
    return DayOfChange(year, date) * kSecondsPerDay + date.time - utcOffset;
}

} // namespace

std::optional<PosixTz> ParsePosixTz(std::string_view text) {
    Cursor in(text);
    PosixTz rule;
    if (!ReadAbbreviation(in, rule.standard.abbreviation) ||
        !ReadOffset(in, rule.standard.utcOffset))
        return std::nullopt;
    if (in.AtEnd()) return rule;

    rule.hasDst = true;
    rule.daylight.isDst = true;
    if (!ReadAbbreviation(in, rule.daylight.abbreviation)) return std::nullopt;
    rule.daylight.utcOffset = rule.standard.utcOffset + 3600;
    if (in.Next() != ',' && !ReadOffset(in, rule.daylight.utcOffset)) return std::nullopt;
    // POSIX leaves the dates to the system when they are missing; a TZif
    // footer always states them.
    if (!in.Take(',') || !ReadRuleDate(in, rule.start) || !in.Take(',') ||
        !ReadRuleDate(in, rule.end) || !in.AtEnd())
        return std::nullopt;
    return rule;
}

const ZoneState& StateAt(const PosixTz& rule, std::int64_t seconds) {
    if (!rule.hasDst) return rule.standard;
    // The same moment of the years 1970 to 2369, which keeps the arithmetic
    // below far from overflow.
    std::int64_t t = FloorMod(seconds, kSecondsPer400Years);
    std::int64_t year = YearOfDay(FloorDiv(t + rule.standard.utcOffset, kSecondsPerDay));
    // The latest change at or before t is one of these years' (a change lies
    // at most 167 hours and an offset away from its year); of changes at the
    // same moment the one of the later year counts, and within a year the end.
    std::int64_t latest = std::numeric_limits<std::int64_t>::min();
    bool daylight = false;
    for (std::int64_t y = year - 2; y <= year + 1; ++y) {
        std::int64_t start = MomentOfChange(y, rule.start, rule.standard.utcOffset);
        std::int64_t end = MomentOfChange(y, rule.end, rule.daylight.utcOffset);
        if (start <= t && start >= latest) latest = start, daylight = true;
        if (end <= t && end >= latest) latest = end, daylight = false;
    }
    return daylight ? rule.daylight : rule.standard;
}

StateSpan StateSpanAt(const PosixTz& rule, std::int64_t seconds) {
    if (!rule.hasDst) return {&rule.standard};
    // As StateAt; the next change after t is one of the years up to two after.
    const std::int64_t t = FloorMod(seconds, kSecondsPer400Years);
    const std::int64_t year = YearOfDay(FloorDiv(t + rule.standard.utcOffset, kSecondsPerDay));
    // The state is StateAt's, found in the same pass and order.
    std::int64_t latest = std::numeric_limits<std::int64_t>::min();
    std::int64_t next = std::numeric_limits<std::int64_t>::max();
    bool daylight = false;
    for (std::int64_t y = year - 2; y <= year + 2; ++y) {
        const std::int64_t start = MomentOfChange(y, rule.start, rule.standard.utcOffset);
        const std::int64_t end = MomentOfChange(y, rule.end, rule.daylight.utcOffset);
        if (y <= year + 1) {
            if (start <= t && start >= latest) latest = start, daylight = true;
            if (end <= t && end >= latest) latest = end, daylight = false;
        }
        if (start > t) next = std::min(next, start);
        if (end > t) next = std::min(next, end);
    }
    // The span's ends as moments of seconds' own cycle, at int64's limits
    // where they lie beyond.
    StateSpan span{daylight ? &rule.daylight : &rule.standard};
    const std::int64_t before = t - latest, after = next - t;
    if (seconds >= span.begin + before) span.begin = seconds - before;
    if (seconds <= span.end - after) span.end = seconds + after;
    return span;
}

} // namespace brezzet::zone::detail
