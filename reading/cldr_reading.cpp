#include "reading/cldr_reading.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "lang/cldr_dates.h"
#include "moment/civil_time.h"
#include "reading/fields.h"
#include "reading/name_match.h"
#include "reading/reading_context.h"
#include "reading/text_cursor.h"

namespace brezzet::reading {

namespace {

using lang::CldrContext;
using lang::CldrField;
using lang::CldrPattern;
using lang::CldrPatternView;
using lang::CldrWidth;

// One field or text of a pattern, with the date and the time of a date-time
// pattern put in their places.
struct Step {
    CldrField field;
    std::uint8_t width;
    std::string_view text;
};

// The longest pattern a date and a time give together is far below this.
constexpr std::size_t kMaxSteps = 64;

struct Plan {
    std::array<Step, kMaxSteps> steps;
    std::size_t size = 0;
};

// Appends a pattern's items, the date and time of a date-time pattern
// replaced by the given patterns. False when the plan would overflow.
bool Append(Plan& plan, const CldrPatternView& pattern, const CldrPatternView* date,
            const CldrPatternView* time) {
    for (const lang::CldrPatternItem& item : pattern) {
        if (item.field == CldrField::kDate || item.field == CldrField::kTime) {
            const CldrPatternView* inner = item.field == CldrField::kDate ? date : time;
            if (!inner || !Append(plan, *inner, nullptr, nullptr)) return false;
            continue;
        }
        if (plan.size == kMaxSteps) return false;
        std::string_view text = item.field == CldrField::kLiteral ? pattern.Text(item) : "";
        plan.steps[plan.size++] = Step{item.field, item.width, text};
    }
    return true;
}

// A name that matches at the cursor: its length in the text and its value.
struct NameMatch {
    std::size_t length;
    int value;
};

// Every name of the runs (of `run` names each) that matches at the cursor,
// longest first, each length and value once.
std::size_t NamesAt(const TextCursor& in, std::span<const std::string_view> names, std::size_t run,
                    std::array<NameMatch, 16>& out) {
    std::size_t count = 0;
    const char32_t first = FoldedFirst(in.Rest());
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!MayMatchName(first, names[i])) continue;
        std::size_t length = MatchNameAt(in, names[i]);
        if (length == 0) continue;
        NameMatch found{length, int(i % run)};
        bool seen = std::any_of(out.begin(), out.begin() + count, [&](const NameMatch& m) {
            return m.length == found.length && m.value == found.value;
        });
        if (!seen && count < out.size()) out[count++] = found;
    }
    std::sort(out.begin(), out.begin() + count,
              [](const NameMatch& a, const NameMatch& b) { return a.length > b.length; });
    return count;
}

// A reading: the moment and where in the text it ends.
struct Reading {
    MomentText moment;
    std::size_t end = 0;
};

// Of two readings, the one that reads further; of two as long, the first.
void KeepLonger(std::optional<Reading>& best, const std::optional<Reading>& read) {
    if (read && (!best || read->end > best->end)) best = read;
}

class Walker {
  public:
    // A walker that reads the whole text, or with `prefix` the longest start
    // of it.
    Walker(LanguageCode language, const CalendarWords& words, const ReadingContext& context,
           bool prefix)
        : language_(language), words_(words), context_(context), prefix_(prefix) {}

    // Reads the rest of the text by the plan from the step `at` on.
    std::optional<Reading> Walk(const Plan& plan, std::size_t at, TextCursor in,
                                Fields fields) const {
        for (; at < plan.size; ++at) {
            const Step& step = plan.steps[at];
            switch (step.field) {
            case CldrField::kBlank: {
                // "9:05PM": a day period may follow the time without one.
                bool optional = at + 1 < plan.size && IsPeriod(plan.steps[at + 1].field);
                if (!in.Blanks() && !optional) return std::nullopt;
                break;
            }
            case CldrField::kLiteral: {
                std::size_t length = MatchNameAt(in, step.text);
                if (length == 0) return std::nullopt;
                in.Advance(length);
                break;
            }
            case CldrField::kYear:
                if (!in.Number(4, 4, 1, 9999, fields.civil.year)) return std::nullopt;
                break;
            case CldrField::kDay:
                if (!in.Number(1, 2, 1, 31, fields.civil.day)) return std::nullopt;
                break;
            case CldrField::kHour23:
                if (!in.Number(1, 2, 0, 23, fields.civil.hour)) return std::nullopt;
                break;
            case CldrField::kHour12:
                if (!in.Number(1, 2, 1, 12, fields.hour12)) return std::nullopt;
                break;
            case CldrField::kMinute:
                if (!in.Number(2, 2, 0, 59, fields.civil.minute)) return std::nullopt;
                break;
            case CldrField::kSecond:
                if (!in.Number(2, 2, 0, 59, fields.civil.second)) return std::nullopt;
                // A fraction as Windows' %TIME% adds it ("21:05:07,12").
                if ((in.Peek() == '.' || in.Peek() == ',') &&
                    in.Position() + 1 < in.Text().size() &&
                    text::IsDigit(in.Text()[in.Position() + 1])) {
                    in.Advance(1);
                    if (!in.FractionDigits(fields.nanosecond)) return std::nullopt;
                }
                break;
            case CldrField::kMonth:
            case CldrField::kStandAloneMonth:
                if (step.width <= 2) {
                    if (!in.Number(1, 2, 1, 12, fields.civil.month)) return std::nullopt;
                    break;
                }
                return Names(plan, at, in, fields, words_.CldrMonths(), 12);
            case CldrField::kWeekday:
            case CldrField::kStandAloneWeekday:
                return Names(plan, at, in, fields, words_.CldrWeekdays(), 7);
            case CldrField::kAmPm:
            case CldrField::kDayPeriod:
                return Periods(plan, at, in, fields, step.field == CldrField::kDayPeriod);
            default: return std::nullopt;
            }
        }
        if (!prefix_ && !in.AtEnd()) return std::nullopt;
        // A pattern's date gives its year, month and day in full.
        if (fields.civil.year < 0 || fields.civil.month < 0 || fields.civil.day < 0)
            return std::nullopt;
        std::optional<MomentText> m = Resolve(fields, context_);
        if (!m) return std::nullopt;
        return Reading{*m, in.Position()};
    }

  private:
    static bool IsPeriod(CldrField field) {
        return field == CldrField::kAmPm || field == CldrField::kDayPeriod;
    }

    // Each name of the runs (12 months or 7 weekdays) that matches, longest
    // first, then the rest of the plan; the month from 1, the weekday from 0
    // (Sunday).
    std::optional<Reading> Names(const Plan& plan, std::size_t at, const TextCursor& in,
                                 Fields fields, std::span<const std::string_view> names,
                                 std::size_t run) const {
        std::array<NameMatch, 16> found;
        std::size_t count = NamesAt(in, names, run, found);
        std::optional<Reading> best;
        for (std::size_t i = 0; i < count; ++i) {
            if (run == 12)
                fields.civil.month = found[i].value + 1;
            else
                fields.weekday = found[i].value;
            TextCursor after = in;
            after.Advance(found[i].length);
            std::optional<Reading> read = Walk(plan, at + 1, after, fields);
            if (read && !prefix_) return read;
            KeepLonger(best, read);
        }
        return best;
    }

    // A day period's name: am or pm, or with `flexible` any period.
    std::optional<Reading> Periods(const Plan& plan, std::size_t at, const TextCursor& in,
                                   Fields fields, bool flexible) const {
        lang::CldrDayPeriods periods = lang::CldrDayPeriodsOf(language_);
        std::array<std::size_t, 32> order{};
        std::array<std::size_t, 32> lengths{};
        std::size_t count = 0;
        for (std::size_t i = 0; i < periods.size() && count < order.size(); ++i) {
            lang::CldrDayPeriod period = periods[i];
            bool amPm = period.kind == lang::CldrDayPeriodKind::kAm ||
                        period.kind == lang::CldrDayPeriodKind::kPm;
            if (!amPm && !flexible) continue;
            if (std::size_t length = MatchNameAt(in, period.name)) {
                order[count] = i;
                lengths[count++] = length;
            }
        }
        // Longest first; among names of one length, the order of the data.
        std::optional<Reading> best;
        for (std::size_t pass = 0; pass < count; ++pass) {
            std::size_t next = count;
            for (std::size_t i = 0; i < count; ++i)
                if (lengths[i] != 0 && (next == count || lengths[i] > lengths[next])) next = i;
            lang::CldrDayPeriod period = periods[order[next]];
            std::size_t length = lengths[next];
            lengths[next] = 0;
            fields.periodFrom = period.from;
            fields.periodBefore = period.before;
            TextCursor after = in;
            after.Advance(length);
            std::optional<Reading> read = Walk(plan, at + 1, after, fields);
            if (read && !prefix_) return read;
            KeepLonger(best, read);
        }
        return best;
    }

    LanguageCode language_;
    const CalendarWords& words_;
    const ReadingContext& context_;
    bool prefix_;
};

constexpr CldrPattern kDates[] = {CldrPattern::kDateFull, CldrPattern::kDateLong,
                                  CldrPattern::kDateMedium, CldrPattern::kNumericDate,
                                  CldrPattern::kTwoDigitDate};
constexpr CldrPattern kTimes[] = {
    CldrPattern::kTimeMedium,   CldrPattern::kTimeShort,         CldrPattern::kHour,
    CldrPattern::kHourMinute,   CldrPattern::kHourMinuteSecond,  CldrPattern::kHour12,
    CldrPattern::kHour12Minute, CldrPattern::kHour12MinuteSecond};
constexpr CldrPattern kDateTimes[] = {CldrPattern::kAtTimeFull,     CldrPattern::kAtTimeLong,
                                      CldrPattern::kAtTimeMedium,   CldrPattern::kAtTimeShort,
                                      CldrPattern::kDateTimeFull,   CldrPattern::kDateTimeLong,
                                      CldrPattern::kDateTimeMedium, CldrPattern::kDateTimeShort};

bool SamePattern(const CldrPatternView& a, const CldrPatternView& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].field != b[i].field || a[i].width != b[i].width) return false;
        if (a[i].field == CldrField::kLiteral && a.Text(a[i]) != b.Text(b[i])) return false;
    }
    return true;
}

// The patterns of the list, each distinct one once.
template <std::size_t N>
std::size_t DistinctPatterns(LanguageCode language, const CldrPattern (&names)[N],
                             std::array<CldrPatternView, N>& out) {
    std::size_t count = 0;
    for (CldrPattern name : names) {
        CldrPatternView view = lang::CldrPatternOf(language, name);
        if (view.empty()) continue;
        bool seen = std::any_of(out.begin(), out.begin() + count,
                                [&](const CldrPatternView& v) { return SamePattern(v, view); });
        if (!seen) out[count++] = view;
    }
    return count;
}

// Every pattern of the language, the dates alone first, then each date-time
// join with each date and time: the first that reads the whole text, or with
// a prefix walker the one that reads the longest start.
std::optional<Reading> ReadByPatterns(std::string_view text, const ReadingContext& context,
                                      bool prefix) {
    if (text.empty()) return std::nullopt;
    const LanguageCode language = context.language ? context.language : kEnUs;
    if (!lang::HasCldrDates(language)) return std::nullopt;
    WordsOf words(context);
    Walker walker(language, words.Get(), context, prefix);
    std::array<CldrPatternView, std::size(kDates)> dates;
    std::array<CldrPatternView, std::size(kTimes)> times;
    std::array<CldrPatternView, std::size(kDateTimes)> joins;
    std::size_t dateCount = DistinctPatterns(language, kDates, dates);
    std::size_t timeCount = DistinctPatterns(language, kTimes, times);
    std::size_t joinCount = DistinctPatterns(language, kDateTimes, joins);

    std::optional<Reading> best;
    // True when the walk is over: a whole text read.
    auto tryPlan = [&](const CldrPatternView& pattern, const CldrPatternView* date,
                       const CldrPatternView* time) {
        Plan plan;
        if (!Append(plan, pattern, date, time)) return false;
        KeepLonger(best, walker.Walk(plan, 0, TextCursor(text), Fields{}));
        return best && !prefix;
    };
    for (std::size_t d = 0; d < dateCount; ++d)
        if (tryPlan(dates[d], nullptr, nullptr)) return best;
    // A join that begins with the date reads only where the date alone reads
    // a start of the text: the other dates are not walked again with every
    // time (most texts that read nothing stop here).
    std::array<bool, std::size(kDates)> dateStarts{};
    Walker starts(language, words.Get(), context, true);
    for (std::size_t d = 0; d < dateCount; ++d) {
        Plan plan;
        dateStarts[d] = Append(plan, dates[d], nullptr, nullptr) &&
                        starts.Walk(plan, 0, TextCursor(text), Fields{}).has_value();
    }
    for (std::size_t j = 0; j < joinCount; ++j) {
        bool dateFirst = joins[j][0].field == CldrField::kDate;
        for (std::size_t d = 0; d < dateCount; ++d) {
            if (dateFirst && !dateStarts[d]) continue;
            for (std::size_t t = 0; t < timeCount; ++t)
                if (tryPlan(joins[j], &dates[d], &times[t])) return best;
        }
    }
    return best;
}

} // namespace

std::optional<MomentText> ReadCldrMoment(std::string_view text, const ReadingContext& context) {
    std::optional<Reading> read = ReadByPatterns(text, context, false);
    if (!read) return std::nullopt;
    return read->moment;
}

std::optional<Found> FindCldrMomentAtStart(std::string_view line, const ReadingContext& context) {
    std::optional<Reading> read = ReadByPatterns(line, context, true);
    if (!read) return std::nullopt;
    return Found{read->moment, 0, read->end};
}

} // namespace brezzet::reading
