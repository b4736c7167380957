// A layout is taken apart once by the format tokenizer, the one the writer
// walks, into steps: runs of literal text, runs of blanks, and one reader per
// directive with the field it fills. Reading walks the steps over a text
// from left to right; every step reads as much as it can (no step gives back
// what it has read), and the fields are checked once at the end.
#include "reading/layout.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "format/directive.h"
#include "format/numeral_formatters.h"
#include "format/row_facts.h"
#include "reading/calendar_words.h"
#include "reading/fields.h"
#include "reading/text_cursor.h"
#include "text/ascii.h"
#include "text/case.h"

namespace brezzet::reading {

namespace {

// The fields by argument number less one.
enum Field : int {
    kYear,
    kMonth,
    kDay,
    kHour,
    kMinute,
    kSecond,
    kFraction,
    kOffset,
    kWeekday,
    kMarker,
    kFieldCount
};

enum class Reader : std::uint8_t {
    kText,       // the step's text, ASCII case ignored
    kBlanks,     // one or more blanks
    kNumber,     // d i: digits, at most `width` characters with blanks before them
    kTwelveHour, // tw: as kNumber, an hour 1 to 12
    kMonthName,  // Month MONTH month Mon MON mon
    kDayName,    // Day DAY day Dy DY dy
    kRoman,      // R r
    kAlpha,      // A a
    kOffset,     // s on the offset: Z, +hh:mm, +hhmm, +hh
    kMarker,     // s on the marker: AM, PM, a.m., p.m.
};

struct Step {
    Reader reader = Reader::kText;
    int field = 0;
    int width = 0; // 0: no limit
    std::string_view text;
};

// The reader of an id and the fields it may stand on (bit n: argument n + 1);
// "s" on the marker reads AM or PM instead of an offset.
struct IdRule {
    Reader reader;
    unsigned fields;
};
constexpr unsigned Bit(Field f) {
    return 1u << f;
}
constexpr unsigned kNumberFields = Bit(kYear) | Bit(kMonth) | Bit(kDay) | Bit(kHour) |
                                   Bit(kMinute) | Bit(kSecond) | Bit(kFraction) | Bit(kWeekday);
constexpr unsigned kWholeFields =
    Bit(kYear) | Bit(kMonth) | Bit(kDay) | Bit(kHour) | Bit(kMinute) | Bit(kSecond);
// The rule for what the writer's row writes (the row it runs for the id with
// an int); none for a text that no reader takes back.
std::optional<IdRule> RuleOf(const format::RowFacts& row) {
    switch (row.kind) {
    case format::RowKind::kDecimal: return IdRule{Reader::kNumber, kNumberFields};
    case format::RowKind::kTwelveHour: return IdRule{Reader::kTwelveHour, Bit(kHour)};
    case format::RowKind::kCalendarName:
        if (row.name == format::NameKind::kMonth || row.name == format::NameKind::kShortMonth)
            return IdRule{Reader::kMonthName, Bit(kMonth)};
        return IdRule{Reader::kDayName, Bit(kWeekday)};
    case format::RowKind::kRoman: return IdRule{Reader::kRoman, kWholeFields};
    case format::RowKind::kAlpha: return IdRule{Reader::kAlpha, kWholeFields};
    case format::RowKind::kChoice: return IdRule{Reader::kOffset, Bit(kOffset)};
    case format::RowKind::kOther: break;
    }
    return std::nullopt;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// --- Reading primitives: each reads at the cursor and moves it past what it
// read, or gives none (the cursor then stands anywhere).

// The index of the longest of the names that the text reads at the cursor,
// case folded as the cursor's names are.
std::optional<int> ReadLongestName(TextCursor& cursor, std::span<const std::string_view> names,
                                   bool dotFollows) {
    const std::string_view rest = cursor.Rest();
    std::optional<int> best;
    std::size_t bestLength = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::size_t length = text::FoldedPrefixLength(rest, names[i]);
        if (length > bestLength) best = int(i), bestLength = length;
    }
    if (!best) return best;
    // Without its dot the name's letters are still read: the same month or
    // weekday.
    if (dotFollows && names[std::size_t(*best)].ends_with('.')) --bestLength;
    cursor.Advance(bestLength);
    return best;
}

// A number of digits; with a width at most that many characters, blanks
// before the digits among them. Values beyond any field's range are kept at
// a bound that every check refuses.
struct NumberRead {
    int value = 0;
    int digits = 0;
};
std::optional<NumberRead> ReadNumber(TextCursor& cursor, int width) {
    const std::string_view text = cursor.Text();
    const std::size_t at = cursor.Position();
    const std::size_t limit =
        width > 0 ? std::min(text.size(), at + std::size_t(width)) : text.size();
    std::size_t p = at;
    if (width > 0)
        while (p < limit && IsBlank(text[p]))
            ++p;
    NumberRead read;
    for (; p < limit && text::IsDigit(text[p]); ++p) {
        read.value = read.value < 100000000 ? read.value * 10 + (text[p] - '0') : 1000000000;
        ++read.digits;
    }
    if (read.digits == 0) return std::nullopt;
    cursor.MoveTo(p);
    return read;
}

int RomanDigit(char c) {
    switch (AsciiLower(c)) {
    case 'i': return 1;
    case 'v': return 5;
    case 'x': return 10;
    case 'l': return 50;
    case 'c': return 100;
    case 'd': return 500;
    case 'm': return 1000;
    default: return 0;
    }
}

// The longest roman numeral at the cursor written as the writer writes it,
// any case: the value of a run of numeral letters is read by the
// subtractive rule and kept only when the writer gives that value the same
// letters.
std::optional<int> ReadRoman(TextCursor& cursor) {
    constexpr std::size_t kLongest = 24; // 9999 takes 15 letters
    const std::string_view rest = cursor.Rest();
    std::size_t run = 0;
    while (run < kLongest && run < rest.size() && RomanDigit(rest[run]) != 0)
        ++run;
    for (; run > 0; --run) {
        int value = 0;
        for (std::size_t i = 0; i < run; ++i) {
            const int digit = RomanDigit(rest[i]);
            const int next = i + 1 < run ? RomanDigit(rest[i + 1]) : 0;
            value += digit < next ? -digit : digit;
        }
        if (value <= 0) continue;
        const String written = format::RomanNumeral(value, false);
        bool same = written.size() == run;
        for (std::size_t i = 0; same && i < run; ++i)
            same = written[i] == AsciiLower(rest[i]);
        if (same) {
            cursor.Advance(run);
            return value;
        }
    }
    return std::nullopt;
}

// An alphabetic numeral at the cursor, any case: "a" to "z" for 1 to 26,
// then base 26 with "a" as zero, so no numeral of two or more letters begins
// with "a".
std::optional<int> ReadAlpha(TextCursor& cursor) {
    constexpr std::size_t kLongest = 7; // the writer's longest, for 2^31 - 1
    const std::string_view rest = cursor.Rest();
    std::size_t run = 0;
    while (run < kLongest && run < rest.size() && text::IsAsciiLetter(rest[run]))
        ++run;
    if (run == 0) return std::nullopt;
    if (run > 1 && AsciiLower(rest[0]) == 'a') run = 1;
    std::int64_t k = 0;
    for (std::size_t i = 0; i < run; ++i)
        k = k * 26 + (AsciiLower(rest[i]) - 'a');
    cursor.Advance(run);
    return int(std::min<std::int64_t>(k + 1, 1000000000));
}

// AM or PM, also a.m. or p.m., any case: 0 for AM, 1 for PM.
std::optional<int> ReadMarker(TextCursor& cursor) {
    const char first = AsciiLower(cursor.Peek());
    if (first != 'a' && first != 'p') return std::nullopt;
    cursor.Advance(1);
    const int pm = first == 'p' ? 1 : 0;
    const std::size_t afterLetter = cursor.Position();
    if (cursor.Take('.') && cursor.TakeOneOf("mM") && cursor.Take('.')) return pm;
    cursor.MoveTo(afterLetter);
    if (cursor.TakeOneOf("mM")) return pm;
    return std::nullopt;
}

// The values read, by argument: a field read twice must read the same value.
struct Values {
    std::array<int, kFieldCount> value{};
    unsigned read = 0;
    bool Put(int field, int v) {
        const unsigned bit = 1u << field;
        if (read & bit) return value[std::size_t(field)] == v;
        read |= bit;
        value[std::size_t(field)] = v;
        return true;
    }
    bool Has(int field) const { return (read & (1u << field)) != 0; }
    int Get(int field, int otherwise) const {
        return Has(field) ? value[std::size_t(field)] : otherwise;
    }
};

} // namespace

struct Layout::Steps {
    String text; // the layout, which the steps' texts view
    std::vector<Step> steps;
    std::array<bool, 256> canStart{}; // the bytes the first step can read first
    // The bytes that, standing right before a place, put it inside a number
    // or a word that the first step would read only the rest of.
    std::array<bool, 256> within{};
    // The names of the language last read with when the context brings
    // none; gathered on first use and kept, since a layout reads one line
    // after another in the same language.
    mutable std::shared_ptr<const CalendarWords> words;

    const CalendarWords& WordsOf(const ReadingContext& context) const {
        if (context.words) return *context.words;
        const LanguageCode language = context.language & lang::kLanguageMask;
        if (!words || words->Language() != language)
            words = std::make_shared<const CalendarWords>(language);
        return *words;
    }
};

namespace {

void MarkFirstBytes(Layout::Steps& s) {
    auto& can = s.canStart;
    const Step& first = s.steps.front();
    for (int c = 0; c < 128; ++c) {
        const bool digit = text::IsDigit(char(c)), letter = text::IsAsciiLetter(char(c));
        switch (first.reader) {
        case Reader::kNumber:
        case Reader::kTwelveHour: s.within[std::size_t(c)] = digit; break;
        case Reader::kMonthName:
        case Reader::kDayName:
        case Reader::kRoman:
        case Reader::kAlpha:
        case Reader::kMarker: s.within[std::size_t(c)] = letter; break;
        case Reader::kText:
        case Reader::kBlanks:
        case Reader::kOffset: break;
        }
    }
    auto mark = [&](char c) { can[static_cast<unsigned char>(c)] = true; };
    auto markLetters = [&] {
        for (int c = 0; c < 256; ++c)
            if (text::IsAsciiLetter(char(c)) || c >= 0x80) can[std::size_t(c)] = true;
    };
    switch (first.reader) {
    case Reader::kText:
        mark(first.text[0]);
        mark(AsciiLower(first.text[0]));
        if (first.text[0] >= 'a' && first.text[0] <= 'z') mark(char(first.text[0] - 'a' + 'A'));
        break;
    case Reader::kBlanks: // and the lead bytes of the no-break and typographic spaces
        for (char c : std::string_view(" \t\xC2\xE2\xE3"))
            mark(c);
        break;
    case Reader::kNumber:
    case Reader::kTwelveHour:
        for (char c = '0'; c <= '9'; ++c)
            mark(c);
        if (first.width > 0) {
            mark(' ');
            mark('\t');
        }
        break;
    case Reader::kMonthName:
    case Reader::kDayName: markLetters(); break; // names begin with letters
    case Reader::kRoman:
        for (char c : std::string_view("ivxlcdmIVXLCDM"))
            mark(c);
        break;
    case Reader::kAlpha:
        for (int c = 0; c < 128; ++c)
            if (text::IsAsciiLetter(char(c))) can[std::size_t(c)] = true;
        break;
    case Reader::kOffset:
        for (char c : std::string_view("Zz+-"))
            mark(c);
        break;
    case Reader::kMarker:
        for (char c : std::string_view("aApP"))
            mark(c);
        break;
    }
}

// What a step that does not read expected.
Expected ExpectedBy(Reader reader) {
    switch (reader) {
    case Reader::kText: return Expected::kText;
    case Reader::kBlanks: return Expected::kBlanks;
    case Reader::kNumber:
    case Reader::kTwelveHour: return Expected::kNumber;
    case Reader::kMonthName: return Expected::kMonthName;
    case Reader::kDayName: return Expected::kWeekdayName;
    case Reader::kRoman:
    case Reader::kAlpha: return Expected::kNumeral;
    case Reader::kOffset: return Expected::kOffset;
    case Reader::kMarker: return Expected::kMarker;
    }
    return Expected::kMoment;
}

// Walks the steps over the text from the cursor; false when a step does not
// read (miss, when given, says where and what it expected) or a field read
// twice disagrees.
bool WalkSteps(const Layout::Steps& s, TextCursor& cursor, Values& values,
               const CalendarWords& words, Miss* miss) {
    std::size_t at = cursor.Position();
    auto missed = [&](Expected expected) {
        if (miss) *miss = Miss{at, expected};
        return false;
    };
    for (std::size_t i = 0; i < s.steps.size(); ++i) {
        const Step& step = s.steps[i];
        at = cursor.Position();
        // An abbreviation's dot ("Sep.") that the layout writes itself after
        // the name ("%2:Mon.") is left to the layout's text.
        const bool dotFollows = i + 1 < s.steps.size() && s.steps[i + 1].reader == Reader::kText &&
                                s.steps[i + 1].text.starts_with('.');
        std::optional<int> value;
        switch (step.reader) {
        case Reader::kText:
            for (char c : step.text) { // never '\0', which Peek gives at the end
                if (AsciiLower(cursor.Peek()) != AsciiLower(c)) return missed(Expected::kText);
                cursor.Advance(1);
            }
            continue;
        case Reader::kBlanks:
            if (!cursor.Blanks()) return missed(Expected::kBlanks);
            continue;
        case Reader::kNumber:
        case Reader::kTwelveHour:
            if (std::optional<NumberRead> n = ReadNumber(cursor, step.width)) {
                value = n->value;
                if (step.field == kFraction) { // decimal digits of a second, at most nine
                    if (n->digits > 9) return missed(Expected::kNumber);
                    for (int d = n->digits; d < 9; ++d)
                        *value *= 10;
                }
            }
            break;
        case Reader::kMonthName:
            value = ReadLongestName(cursor, words.LanguageMonths(), dotFollows);
            if (value) *value = *value % 12 + 1;
            break;
        case Reader::kDayName:
            value = ReadLongestName(cursor, words.LanguageWeekdays(), dotFollows);
            if (value) *value %= 7;
            break;
        case Reader::kRoman: value = ReadRoman(cursor); break;
        case Reader::kAlpha: value = ReadAlpha(cursor); break;
        case Reader::kMarker: value = ReadMarker(cursor); break;
        case Reader::kOffset: {
            int seconds = 0;
            if (cursor.Offset(seconds, true)) value = seconds;
            break;
        }
        }
        if (!value) return missed(ExpectedBy(step.reader));
        if (!values.Put(step.field, *value)) return missed(Expected::kValidFields);
    }
    return true;
}

// The fields the values give, for Resolve to check: with a marker the hour
// is a twelve-hour clock's, in the morning or the afternoon.
Fields FieldsOf(const Values& v) {
    Fields f;
    f.civil.year = v.Get(kYear, -1);
    f.civil.month = v.Get(kMonth, -1);
    f.civil.day = v.Get(kDay, -1);
    f.civil.minute = v.Get(kMinute, -1);
    f.civil.second = v.Get(kSecond, -1);
    if (v.Has(kMarker)) {
        const bool pm = v.Get(kMarker, 0) == 1;
        f.hour12 = v.Get(kHour, 0);
        f.periodFrom = pm ? 12 : 0;
        f.periodBefore = pm ? 24 : 12;
    } else {
        f.civil.hour = v.Get(kHour, -1);
    }
    f.nanosecond = v.Get(kFraction, 0);
    f.weekday = v.Get(kWeekday, -1);
    if (v.Has(kOffset)) {
        f.hasOffset = true;
        f.offsetSeconds = v.Get(kOffset, 0);
    }
    return f;
}

} // namespace

std::optional<Layout> CompileLayout(std::string_view layout) {
    auto s = std::make_shared<Layout::Steps>();
    if (layout.find('\0') != std::string_view::npos) return std::nullopt;
    s->text.assign(layout);
    // The ten fields are the arguments; a layout holds no "*", which alone
    // would read a value.
    format::FormatTokenizer tokens(s->text.c_str(), kFieldCount);
    bool marker = false, twelveHour = false, anyField = false;
    // Plain text: runs of blanks, each one step, and the runs between them.
    // A blank is what the cursor takes for one, so that a run mixing a space
    // and a Unicode blank is one step, as the reading of it is.
    auto addText = [&](std::string_view t) {
        while (!t.empty()) {
            const bool blanks = BlankLengthAt(t) > 0;
            std::size_t n = 0;
            while (n < t.size()) {
                const std::size_t blank = BlankLengthAt(t.substr(n));
                if ((blank > 0) != blanks) break;
                n += blank > 0 ? blank : 1;
            }
            Step* last = s->steps.empty() ? nullptr : &s->steps.back();
            if (last && blanks && last->reader == Reader::kBlanks) {
                // one step reads the blanks of both runs
            } else if (last && !blanks && last->reader == Reader::kText &&
                       last->text.data() + last->text.size() == t.data()) {
                last->text = std::string_view(last->text.data(), last->text.size() + n);
            } else {
                s->steps.push_back(
                    {blanks ? Reader::kBlanks : Reader::kText, 0, 0, t.substr(0, n)});
            }
            t.remove_prefix(n);
        }
    };
    for (;;) {
        const format::FormatTokenizer::Chunk chunk = tokens.Next();
        if (chunk == format::FormatTokenizer::Chunk::kEnd) break;
        if (chunk == format::FormatTokenizer::Chunk::kText) {
            addText(tokens.Text());
            continue;
        }
        const format::Directive& d = tokens.Current();
        // Between the "%" and the id only field numbers and a width: no
        // padding, null text, "*", choice or flag but a leading "0".
        if (d.flags != 0) return std::nullopt;
        const std::optional<format::RowFacts> row = format::StandardRowFor(d.id, kIntType);
        const std::optional<IdRule> rule = row ? RuleOf(*row) : std::nullopt;
        if (!rule || d.argument < 0 || d.argument >= kFieldCount) return std::nullopt;
        Step step{rule->reader, d.argument, 0, {}};
        if (rule->reader == Reader::kOffset && d.argument == kMarker)
            step.reader = Reader::kMarker;
        else if (!(rule->fields & (1u << d.argument)))
            return std::nullopt;
        for (char c : d.formatText)
            step.width = std::min(step.width * 10 + (c - '0'), 1000);
        if ((step.reader == Reader::kOffset || step.reader == Reader::kMarker ||
             step.reader == Reader::kMonthName || step.reader == Reader::kDayName ||
             step.reader == Reader::kRoman || step.reader == Reader::kAlpha) &&
            !d.formatText.empty())
            return std::nullopt; // a width these readers have no use for
        twelveHour = twelveHour || step.reader == Reader::kTwelveHour;
        marker = marker || step.reader == Reader::kMarker;
        anyField = true;
        s->steps.push_back(step);
        tokens.EndDirective(row->id.size());
    }
    if (!anyField || (twelveHour && !marker)) return std::nullopt;
    MarkFirstBytes(*s);
    return Layout(std::move(s));
}

std::optional<MomentText> ReadByLayout(const Layout& layout, std::string_view text,
                                       const ReadingContext& context, Miss* miss) {
    auto read = [&](std::string_view given, Miss* missed) -> std::optional<MomentText> {
        Values values;
        TextCursor cursor(given);
        if (!WalkSteps(layout.steps(), cursor, values, layout.steps().WordsOf(context), missed))
            return std::nullopt;
        if (!cursor.AtEnd()) {
            if (missed) *missed = Miss{cursor.Position(), Expected::kEnd};
            return std::nullopt;
        }
        std::optional<MomentText> m = Resolve(FieldsOf(values), context);
        if (!m && missed) *missed = Miss{0, Expected::kValidFields};
        return m;
    };
    // The text as it stands, else without the blanks, CR and LF around it.
    if (std::optional<MomentText> m = read(text, miss)) return m;
    std::string_view trimmed = TrimmedMomentText(text);
    if (trimmed.size() == text.size()) return std::nullopt;
    return read(trimmed, nullptr);
}

std::optional<Found> FindByLayout(const Layout& layout, std::string_view line,
                                  const ReadingContext& context) {
    constexpr std::size_t kSearched = 4096;
    const Layout::Steps& s = layout.steps();
    const CalendarWords& words = s.WordsOf(context);
    const std::size_t starts = std::min(line.size(), kSearched);
    for (std::size_t start = 0; start < starts; ++start) {
        if (!s.canStart[static_cast<unsigned char>(line[start])] ||
            (start > 0 && s.within[static_cast<unsigned char>(line[start - 1])]))
            continue;
        Values values;
        TextCursor cursor(line, start);
        if (!WalkSteps(s, cursor, values, words, nullptr)) continue;
        if (std::optional<MomentText> m = Resolve(FieldsOf(values), context))
            return Found{*m, start, cursor.Position() - start};
    }
    return std::nullopt;
}

} // namespace brezzet::reading
