#include "relative_phrases.h"

#include <algorithm>
#include <array>
#include <span>

#include "lang/cldr_dates.h"
#include "lang/cldr_relative.h"
#include "reading/name_match.h"
#include "text/ascii.h"

namespace brezzet::reading {

namespace {

using lang::CldrRelativeField;
using moment::RelativeMoment;
using moment::WeekdayRule;

constexpr int kFirstWeekday = int(CldrRelativeField::kSunday);

bool IsWeekday(int field) {
    return field >= kFirstWeekday;
}

// 1 Monday to 7 Sunday, of a weekday field (Sunday first).
int IsoWeekdayOf(int field) {
    const int fromSunday = field - kFirstWeekday;
    return fromSunday == 0 ? 7 : fromSunday;
}

// count of the unit field on the amounts; false beyond the calendar.
bool AddUnits(RelativeMoment& r, int field, std::int64_t count) {
    switch (CldrRelativeField(field)) {
    case CldrRelativeField::kYear: r.amounts.months = 12 * count; break;
    case CldrRelativeField::kQuarter: r.amounts.months = 3 * count; break;
    case CldrRelativeField::kMonth: r.amounts.months = count; break;
    case CldrRelativeField::kWeek: r.amounts.days = 7 * count; break;
    case CldrRelativeField::kDay: r.amounts.days = count; break;
    case CldrRelativeField::kHour: r.amounts.seconds = 3600 * count; break;
    case CldrRelativeField::kMinute: r.amounts.seconds = 60 * count; break;
    default: r.amounts.seconds = count; break;
    }
    return true;
}

// The text from its first character that is not a blank.
std::string_view WithoutLeadingBlanks(std::string_view text) {
    while (std::size_t n = BlankLengthAt(text))
        text.remove_prefix(n);
    return text;
}

// The cursor past the blanks a text's own blank at its start or end stands
// for; the text without them.
std::string_view Trimmed(std::string_view text) {
    text = WithoutLeadingBlanks(text);
    for (std::size_t end = text.size(); end > 0;) {
        std::size_t start = end - 1;
        while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
            --start;
        if (BlankLengthAt(text.substr(start, end - start)) == 0) break;
        text = text.substr(0, start);
        end = start;
    }
    return text;
}

// Whether a text that begins with the byte may spell one that begins with
// the other: a quick test before the whole match, for ASCII letters alone (a
// letter beyond ASCII can fold to one: Turkish "İ" is "i").
bool MayStartAlike(char text, char name) {
    const auto t = static_cast<unsigned char>(text), n = static_cast<unsigned char>(name);
    if (t >= 0x80 || n >= 0x80) return true;
    return text::ToAsciiLower(text) == text::ToAsciiLower(name) || text::IsDigit(text) ||
           BlankLengthAt(std::string_view(&text, 1)) > 0;
}

// The text at the cursor, whole, or nothing for an empty text; false when it
// does not stand there.
bool TakeText(TextCursor& in, std::string_view text) {
    if (text.empty()) return true;
    const std::size_t n = MatchNameAt(in, text);
    if (n == 0) return false;
    in.Advance(n);
    return true;
}

// A count as the language writes it: digits, grouped by three with its
// separator (any blank where that is a blank) or not at all; 1 to 9 digits.
bool Count(TextCursor& in, std::string_view separator, std::int64_t& count) {
    int digits = 0;
    count = 0;
    for (int group = 0;; ++group) {
        int run = 0;
        for (; in.AtDigit(); ++run, ++digits) {
            if (digits == 9) return false;
            count = count * 10 + (in.Peek() - '0');
            in.Advance(1);
        }
        if (run == 0 || (group > 0 && run != 3)) return false;
        const std::size_t end = in.Position();
        std::size_t length = 0;
        if (BlankLengthAt(separator) == separator.size() && !separator.empty())
            length = in.BlankLength();
        else if (in.Rest().starts_with(separator) && !separator.empty())
            length = separator.size();
        if (length == 0) return true;
        in.Advance(length);
        // A separator joins groups of three only; else it was no part.
        TextCursor ahead = in;
        int next = 0;
        while (ahead.AtDigit())
            ahead.Advance(1), ++next;
        if (next < 3 || run > 3) {
            in.MoveTo(end);
            return true;
        }
    }
}

// The candidates a language's texts give, and whether two differ. A text
// read with its blanks where the language's text has them (exactly) goes
// before one read with blanks added or left out ("5m ago" is minutes, "5 M
// ago" Mondays); of two of the same kind that differ, neither.
class Candidates {
  public:
    void Offer(const RelativeMoment& r, bool exact) {
        Kind& kind = exact ? exact_ : loose_;
        if (kind.found && !(*kind.found == r)) kind.ambiguous = true;
        kind.found = r;
    }
    PhraseReading Result() const {
        const Kind& kind = exact_.found ? exact_ : loose_;
        if (kind.ambiguous) return {true, std::nullopt};
        return {false, kind.found};
    }

  private:
    struct Kind {
        std::optional<RelativeMoment> found;
        bool ambiguous = false;
    };
    Kind exact_, loose_;
};

// The word of offset of the field, when the text reads as it (the index has
// matched its first characters with the text's).
void TryWord(const TextCursor& at, std::string_view word, int field, int offset,
             std::string_view weekWord, Candidates& out) {
    if (word.empty() || !MayStartAlike(at.Peek(), word[0])) return;
    TextCursor in = at;
    if (!TakeText(in, word)) return;
    RelativeMoment r;
    const bool daily = field == int(CldrRelativeField::kDay) || IsWeekday(field);
    if (daily ? !ReadTrailingTime(in, r.secondOfDay) : !(in.Blanks(), in.AtEnd())) return;
    if (!IsWeekday(field)) {
        AddUnits(r, field, offset);
    } else {
        r.weekday = IsoWeekdayOf(field);
        // A phrase that begins with the week's own word names a day of that
        // week (Chinese 上周五, 本周五, 下周五).
        if (!weekWord.empty() && word.starts_with(weekWord) && word.size() > weekWord.size()) {
            r.rule = WeekdayRule::kOfWeek;
            r.count = offset;
        } else {
            r.rule = offset < 0   ? WeekdayRule::kBefore
                     : offset > 0 ? WeekdayRule::kAfter
                                  : WeekdayRule::kOnOrAfter;
        }
    }
    out.Offer(r, true);
}

// A count read after the text before it: its value, where it ends, and
// where the text goes on after the blanks that follow it.
struct CountAt {
    std::int64_t count = 0;
    std::size_t end = 0, rest = 0;
};

// The counts after the texts before them at one cursor, remembered for the
// patterns that share such a text (Czech "před {0} dny", "před {0} týdny"
// and a dozen more): one match and one count for them all.
class CountsAfter {
  public:
    CountsAfter(const TextCursor& at, std::string_view separator)
        : at_(at), separator_(separator) {}

    // The count after `before` and blanks; none when the text does not go so.
    const std::optional<CountAt>& After(std::string_view before) {
        for (std::size_t i = 0; i < used_; ++i)
            if (entries_[i].before == before) return entries_[i].read;
        Entry& entry = entries_[next_];
        next_ = (next_ + 1) % entries_.size();
        if (used_ < entries_.size()) ++used_;
        entry.before = before;
        entry.read.reset();
        TextCursor in = at_;
        CountAt read;
        if (!TakeText(in, before)) return entry.read;
        in.Blanks();
        if (!Count(in, separator_, read.count)) return entry.read;
        read.end = in.Position();
        in.Blanks();
        read.rest = in.Position();
        entry.read.emplace(read);
        return entry.read;
    }

  private:
    struct Entry {
        std::string_view before;
        std::optional<CountAt> read;
    };
    const TextCursor& at_;
    std::string_view separator_;
    std::array<Entry, 4> entries_{};
    std::size_t next_ = 0, used_ = 0;
};

// The first character, folded, after the text's first blanks (0 where it
// has none, or they end it): where a word with a blank can match, its first
// word has taken the text up to them.
char32_t AfterFirstBlanks(const TextCursor& at) {
    TextCursor in = at;
    while (!in.AtEnd() && !in.AtBlank())
        in.Advance(1);
    if (!in.Blanks()) return 0;
    return FoldedFirst(in.Rest());
}

// The first character, folded, after the count a pattern would read and the
// blanks that follow it ("d" of "před 3 dny", "天" of "3 天前", 0 at the
// text's end): no text before a pattern's count holds a digit, so that count
// stands at the text's first digit. None when no count reads there.
std::optional<char32_t> AfterCount(const TextCursor& at, std::string_view separator) {
    const std::string_view rest = at.Rest();
    const std::size_t digit = std::find_if(rest.begin(), rest.end(), text::IsDigit) - rest.begin();
    if (digit == rest.size()) return std::nullopt;
    TextCursor in(at.Text(), at.Position() + digit);
    std::int64_t count = 0;
    if (!Count(in, separator, count)) return std::nullopt;
    in.Blanks();
    return FoldedFirst(in.Rest());
}

// A future or past pattern of the field, with any count (the index has
// matched its first character and the one after its count with the text's).
void TryPattern(const TextCursor& at, std::string_view pattern, int field, int sign,
                std::string_view separator, CountsAfter& counts, Candidates& out) {
    const std::size_t slot = pattern.find("{0}");
    if (slot == pattern.npos) return;
    const std::string_view before = Trimmed(pattern.substr(0, slot));
    if (before.empty() ? !at.AtDigit() : !MayStartAlike(at.Peek(), before[0])) return;
    const std::optional<CountAt>& read = counts.After(before);
    if (!read) return;
    const std::int64_t count = read->count;
    const std::size_t countEnd = read->end;
    TextCursor in(at.Text(), read->rest);
    const std::string_view after = Trimmed(pattern.substr(slot + 3));
    if (!after.empty() && !MayStartAlike(in.Peek(), after[0])) return;
    if (!TakeText(in, after)) return;
    in.Blanks();
    if (!in.AtEnd()) return;
    // Exactly: the pattern's own blanks around the count, and no others.
    TextCursor exact = at;
    std::int64_t again = 0;
    const bool exactly = TakeText(exact, pattern.substr(0, slot)) && !exact.AtBlank() &&
                         Count(exact, separator, again) && exact.Position() == countEnd &&
                         TakeText(exact, pattern.substr(slot + 3)) &&
                         (exact.Blanks(), exact.AtEnd());
    RelativeMoment r;
    if (IsWeekday(field)) {
        if (count == 0) return;
        r.weekday = IsoWeekdayOf(field);
        r.rule = sign > 0 ? WeekdayRule::kAfter : WeekdayRule::kBefore;
        r.count = count;
    } else {
        AddUnits(r, field, sign * count);
    }
    out.Offer(r, exactly);
}

// A weekday's name of the language's calendar: the first on or after today.
void TryWeekdayNames(const TextCursor& at, char32_t first, LanguageCode language, Candidates& out) {
    for (lang::CldrContext context : {lang::CldrContext::kFormat, lang::CldrContext::kStandAlone})
        for (lang::CldrWidth width : {lang::CldrWidth::kWide, lang::CldrWidth::kAbbreviated}) {
            const lang::CldrNames names = lang::CldrWeekdayNames(language, context, width);
            for (std::size_t day = 0; day < names.size(); ++day) {
                if (names[day].empty() || !MayMatchName(first, names[day]) ||
                    !MayStartAlike(at.Peek(), names[day][0]))
                    continue;
                TextCursor in = at;
                RelativeMoment r;
                if (!TakeText(in, names[day])) continue;
                // A name runs into no letter ("Sonntags" is not "Sonntag").
                if (!in.AtEnd() && !in.AtBlank()) continue;
                if (!ReadTrailingTime(in, r.secondOfDay)) continue;
                r.rule = WeekdayRule::kOnOrAfter;
                r.weekday = day == 0 ? 7 : int(day);
                out.Offer(r, true);
            }
        }
}

} // namespace

PhraseReading ReadRelativePhrase(const TextCursor& at, LanguageCode language) {
    const lang::CldrRelativeRow* row = lang::CldrRelativeOf(language);
    if (!row) return {};
    const lang::CldrRelativeData data = lang::BuiltinCldrRelative();
    const std::string_view separator = lang::CldrRelativeText(row->groupSeparator);
    Candidates out;
    const char32_t first = FoldedFirst(at.Rest());
    CountsAfter counts(at, separator);
    const std::optional<char32_t> afterCount = AfterCount(at, separator);
    const char32_t afterBlanks = AfterFirstBlanks(at);
    // The texts that may begin here: those of the text's first character,
    // the patterns that begin with a count where a digit stands, and those
    // that begin with a blank or an apostrophe.
    const std::span<const lang::CldrRelativeStart> starts =
        data.starts.subspan(row->firstStart, row->startCount);
    auto tryKey = [&](std::uint16_t key) {
        const auto [from, to] =
            std::equal_range(starts.begin(), starts.end(), lang::CldrRelativeStart{key, 0, 0},
                             [](const lang::CldrRelativeStart& a,
                                const lang::CldrRelativeStart& b) { return a.key < b.key; });
        for (auto s = from; s != to; ++s) {
            const int cell = s->slot / lang::kCldrSlotsPerWidth,
                      k = s->slot % lang::kCldrSlotsPerWidth;
            const int field = cell / lang::kCldrRelativeWidthCount;
            const int width = cell % lang::kCldrRelativeWidthCount;
            const lang::CldrRelativeTexts& texts = row->texts[field][width];
            if (k < 5) {
                // A word with a blank goes on after it with the text's character.
                if (s->after != lang::kCldrAnyFirst && s->after != afterBlanks) continue;
                const lang::CldrRelativeTexts& week =
                    row->texts[int(CldrRelativeField::kWeek)][width];
                TryWord(at, lang::CldrRelativeText(texts.relative[k]), field, k - 2,
                        k >= 1 && k <= 3 ? lang::CldrRelativeText(week.relative[k]) : "", out);
                continue;
            }
            const int form = (k - 5) % lang::kCldrPluralFormCount;
            const int sign = k < 5 + lang::kCldrPluralFormCount ? 1 : -1;
            const std::uint16_t pattern = sign > 0 ? texts.future[form] : texts.past[form];
            // A pattern goes on after its count with the text's character.
            if (!afterCount || (s->after != lang::kCldrAnyFirst && s->after != *afterCount))
                continue;
            TryPattern(at, lang::CldrRelativeText(pattern), field, sign, separator, counts, out);
        }
    };
    // Keys are characters below U+10000; a text that begins beyond has none.
    if (first != lang::kCldrCountFirst && first < lang::kCldrAnyFirst) tryKey(std::uint16_t(first));
    if (at.AtDigit()) tryKey(lang::kCldrCountFirst);
    tryKey(lang::kCldrAnyFirst);
    TryWeekdayNames(at, first, language, out);
    return out.Result();
}

} // namespace brezzet::reading
