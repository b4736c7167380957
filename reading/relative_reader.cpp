/*
 * Reads a typed relative moment such as "tomorrow 9:00", "next friday" or "2h30min ago" into
 * amounts to shift by, a weekday with its rule, and a second of the day, without asking any clock.
 * ReadRelativeMoment tries the English forms first and the CLDR texts of ReadRelativePhrase last,
 * and the first reading wins. The English readers take the cursor by value, so one that fails
 * midway leaves the next to start from the same place. Each of them accepts a text only when it
 * reaches the end, which lets a later form have what an earlier one read in part.
 */
#include "reading/relative_reader.h"

#include <array>
#include <cstdlib>

#include "reading/time_of_day.h"
#include "relative_phrases.h"

namespace brezzet::reading {

namespace {

using moment::RelativeMoment;
using moment::WeekdayRule;

// Whether a word ends at the cursor: the text ends, or no letter follows.
bool WordEnds(const TextCursor& in) {
    // A digit ends a word too, which lets "2h30min" split after "h". A byte from 0x80 up counts as
    // part of a letter unless a blank beyond ASCII, such as U+00A0, starts there.
    const char c = in.Peek();
    return c == '\0' || !(text::IsAsciiLetter(c) || static_cast<unsigned char>(c) >= 0x80) ||
           in.AtBlank();
}

// The word, any ASCII case, as a whole word.
bool TakeWord(TextCursor& in, std::string_view word) {
    const std::size_t start = in.Position();
    // The match alone may have moved the cursor, as "in" does in "india", so a failure puts it
    // back and the caller can try another word from the same place.
    if (in.TakeIgnoringAsciiCase(word) && WordEnds(in)) return true;
    in.MoveTo(start);
    return false;
}

bool AtEndAfterBlanks(TextCursor& in) {
    in.Blanks();
    return in.AtEnd();
}

// The English weekdays, full and abbreviated, and their ISO numbers.
constexpr std::array<std::string_view, 17> kWeekdayNames = {
    "monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday", "mon",  "tue",
    "wed",    "thu",     "fri",       "sat",      "sun",    "tues",     "thur",   "thurs"};
// Parallel to kWeekdayNames, index by index: "thurs" is at index 16 and gives 4. A name added
// there needs its number here at the same place.
constexpr std::array<int, 17> kWeekdayNumbers = {1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7, 2, 4, 4};

std::optional<int> Weekday(TextCursor& in) {
    const std::size_t start = in.Position();
    // Name takes the longest match, so "tues" is not cut to "tue" and the order of the table is
    // free. It has moved past the name by the time WordEnds refuses it, as in "sunny", hence the
    // move back.
    if (std::optional<int> i = in.Name(kWeekdayNames); i && WordEnds(in))
        return kWeekdayNumbers[std::size_t(*i)];
    in.MoveTo(start);
    return std::nullopt;
}

// The units of amounts: the words, and -shift:'s letters, which stand in one
// word with their number ("3d", "2h30min").
enum class Unit { kSecond, kMinute, kHour, kDay, kWeek, kFortnight, kMonth, kQuarter, kYear };
struct UnitWord {
    std::string_view word;
    Unit unit;
    bool letter; // only right after the number
};
// A plain "m" is absent, so "22 m" fails in Amounts and is left to the CLDR texts. Quarters are
// absent too and are reached through kNamedUnits only.
constexpr UnitWord kUnitWords[] = {
    {"seconds", Unit::kSecond, false},
    {"second", Unit::kSecond, false},
    {"secs", Unit::kSecond, false},
    {"sec", Unit::kSecond, false},
    {"s", Unit::kSecond, true},
    {"minutes", Unit::kMinute, false},
    {"minute", Unit::kMinute, false},
    {"mins", Unit::kMinute, false},
    {"min", Unit::kMinute, false},
    {"hours", Unit::kHour, false},
    {"hour", Unit::kHour, false},
    {"h", Unit::kHour, true},
    {"days", Unit::kDay, false},
    {"day", Unit::kDay, false},
    {"d", Unit::kDay, true},
    {"weeks", Unit::kWeek, false},
    {"week", Unit::kWeek, false},
    {"w", Unit::kWeek, true},
    {"fortnights", Unit::kFortnight, false},
    {"fortnight", Unit::kFortnight, false},
    {"months", Unit::kMonth, false},
    {"month", Unit::kMonth, false},
    {"mo", Unit::kMonth, true},
    {"years", Unit::kYear, false},
    {"year", Unit::kYear, false},
    {"y", Unit::kYear, true},
};

// n of the unit added to the amounts; false when a sum grows beyond any
// moment of the years 1 to 9999.
bool Add(moment::Shift& s, Unit unit, std::int64_t n) {
    // Amounts passes at most 999999999, so the largest product, 3600 * n, is about 3.6e12 and
    // stays far inside 64 bits.
    switch (unit) {
    case Unit::kSecond: s.seconds += n; break;
    case Unit::kMinute: s.seconds += 60 * n; break;
    case Unit::kHour: s.seconds += 3600 * n; break;
    case Unit::kDay: s.days += n; break;
    case Unit::kWeek: s.days += 7 * n; break;
    case Unit::kFortnight: s.days += 14 * n; break;
    case Unit::kMonth: s.months += n; break;
    case Unit::kQuarter: s.months += 3 * n; break;
    case Unit::kYear: s.months += 12 * n; break;
    }
    // The limits are 10000 years each: 120000 months, 3660000 days of 366-day years, and those
    // days times 86400 seconds. Checking after each addition also keeps a long row of amounts from
    // overflowing. The sum has already changed when this is false, so the caller must drop it.
    return std::abs(s.months) <= 120000 && std::abs(s.days) <= 3660000 &&
           std::abs(s.seconds) <= 316224000000;
}

// "next week", "last month", "this year": the unit's English name alone.
constexpr std::array<std::string_view, 8> kUnitNames = {"second", "minute", "hour",    "day",
                                                        "week",   "month",  "quarter", "year"};
// Parallel to kUnitNames: the index found there picks the unit here.
constexpr std::array<Unit, 8> kNamedUnits = {Unit::kSecond,  Unit::kMinute, Unit::kHour,
                                             Unit::kDay,     Unit::kWeek,   Unit::kMonth,
                                             Unit::kQuarter, Unit::kYear};

// now, today, yesterday, tomorrow, with a time after the last three.
std::optional<RelativeMoment> DayWord(TextCursor in) {
    RelativeMoment r;
    // No time may follow "now": "now 10:00" is refused here, while "today 10:00" goes on to
    // ReadTrailingTime.
    if (TakeWord(in, "now")) return AtEndAfterBlanks(in) ? std::optional(r) : std::nullopt;
    if (TakeWord(in, "yesterday"))
        r.amounts.days = -1;
    else if (TakeWord(in, "tomorrow"))
        r.amounts.days = 1;
    else if (!TakeWord(in, "today"))
        return std::nullopt;
    if (!ReadTrailingTime(in, r.secondOfDay)) return std::nullopt;
    return r;
}

// [this|next|last] WEEKDAY [time]; this|next|last UNIT.
std::optional<RelativeMoment> WeekdayOrUnit(TextCursor in) {
    RelativeMoment r;
    int step = 0;
    bool named = true;
    if (TakeWord(in, "next"))
        step = 1;
    else if (TakeWord(in, "last"))
        step = -1;
    else if (!TakeWord(in, "this"))
        named = false;
    if (named && !in.Blanks()) return std::nullopt;
    if (std::optional<int> weekday = Weekday(in)) {
        // A bare weekday and one after "this" both have step 0, so both may mean the current day;
        // "next" and "last" exclude it.
        r.rule = step > 0   ? WeekdayRule::kAfter
                 : step < 0 ? WeekdayRule::kBefore
                            : WeekdayRule::kOnOrAfter;
        r.weekday = *weekday;
        if (!ReadTrailingTime(in, r.secondOfDay)) return std::nullopt;
        return r;
    }
    if (!named) return std::nullopt;
    const std::optional<int> unit = in.Name(kUnitNames);
    if (!unit || !WordEnds(in) || !AtEndAfterBlanks(in)) return std::nullopt;
    // The result needs no check, since one step is at most 12 months. "next quarter" adds 3
    // months, and "this year" leaves all amounts at zero.
    Add(r.amounts, kNamedUnits[std::size_t(*unit)], step);
    return r;
}

// [+|-|in] N UNIT ... [ago]: every amount back with ago or "-", else on.
std::optional<RelativeMoment> Amounts(TextCursor in) {
    int sign = in.Sign();
    bool inWord = false;
    if (sign != 0)
        in.Blanks();
    else if (TakeWord(in, "in"))
        inWord = in.Blanks();
    // After a sign or "in" and its blanks a missing number is let through here; the loop then
    // reads nothing and the test for zero amounts refuses the text.
    if (inWord == false && sign == 0 && !in.AtDigit()) return std::nullopt;
    RelativeMoment r;
    int amounts = 0;
    while (in.AtDigit()) {
        int n = 0;
        // Nine digits at most, so the value fits an int.
        if (!in.Number(1, 9, 0, 999999999, n)) return std::nullopt;
        const bool blank = in.Blanks();
        std::array<std::string_view, std::size(kUnitWords)> words;
        for (std::size_t i = 0; i < words.size(); ++i)
            words[i] = kUnitWords[i].word;
        const std::optional<int> i = in.Name(words);
        if (!i) return std::nullopt;
        const UnitWord& unit = kUnitWords[std::size_t(*i)];
        // "3d" is read but "3 d" is not, as a letter unit must touch its number. A digit may
        // follow the unit directly, starting the next amount.
        if ((unit.letter && blank) || !(WordEnds(in) || in.AtDigit())) return std::nullopt;
        if (!Add(r.amounts, unit.unit, n)) return std::nullopt;
        ++amounts;
        // Blanks are given up again unless another number follows them, so "2h 30min" continues
        // the loop and the cursor otherwise rests right after the last unit.
        const std::size_t end = in.Position();
        in.Blanks();
        if (!in.AtDigit()) in.MoveTo(end);
    }
    if (amounts == 0) return std::nullopt;
    const std::size_t end = in.Position();
    in.Blanks();
    const bool ago = TakeWord(in, "ago");
    if (!ago) in.MoveTo(end);
    // The direction may be given only once: "-3 days ago" and "in 3 days ago" are refused.
    if (ago && (sign != 0 || inWord)) return std::nullopt;
    if (!AtEndAfterBlanks(in)) return std::nullopt;
    // One direction holds for the whole row: "2h30min ago" sums to 7200 + 1800 = 9000 seconds and
    // becomes -9000, not -2 hours plus 30 minutes.
    if (ago || sign < 0) r.amounts = {-r.amounts.months, -r.amounts.days, -r.amounts.seconds};
    return r;
}

} // namespace

// The blanks skipped to test for the end are given back, because a time needs at least one before
// it: "today10:00" is refused. The cursor is not restored on failure, which the callers here allow
// for by working on copies.
bool ReadTrailingTime(TextCursor& in, std::optional<int>& secondOfDay) {
    const std::size_t start = in.Position();
    if (AtEndAfterBlanks(in)) return true;
    in.MoveTo(start);
    if (!in.Blanks()) return false;
    moment::CivilTime civil;
    int nanosecond = 0;
    // The result has whole seconds only, so a fraction other than zero is refused. With the
    // twelve-hour form allowed, "3:30 pm" gives 15 * 3600 + 30 * 60 = 55800.
    if (!ReadTimeOfDay(in, civil, nanosecond, true) || nanosecond != 0) return false;
    if (!AtEndAfterBlanks(in)) return false;
    secondOfDay = civil.hour * 3600 + civil.minute * 60 + civil.second;
    return true;
}

std::optional<RelativeMoment> ReadRelativeMoment(std::string_view text, LanguageCode language) {
    TextCursor in(text);
    in.Blanks();
    if (in.AtEnd()) return std::nullopt;
    if (std::optional<RelativeMoment> r = DayWord(in)) return r;
    if (std::optional<RelativeMoment> r = WeekdayOrUnit(in)) return r;
    if (std::optional<RelativeMoment> r = Amounts(in)) return r;
    // CLDR's texts: the language's, then English's ("in 22 m" is minutes in
    // German, Mondays in English's narrow texts); a text that reads as two
    // moments in a language is none.
    if (language != 0 && (language & lang::kPrimaryMask) != (kEnUs & lang::kPrimaryMask)) {
        // Any language that shares its primary part with kEnUs skips this step and is read with
        // the kEnUs texts below. An ambiguous reading returns here with no moment, so English
        // cannot settle it.
        const PhraseReading read = ReadRelativePhrase(in, language);
        if (read.moment || read.ambiguous) return read.moment;
    }
    return ReadRelativePhrase(in, kEnUs).moment;
}

} // namespace brezzet::reading
