/*
 * Turns a .NET date pattern into text in one left-to-right scan that appends straight to the
 * caller's string. AppendDotNetFormat hands the pattern to Write, which swaps a known one-letter
 * pattern for a fixed one and passes a longer pattern to DotNetWriter::Custom as it is. A refusal
 * can come after part of the text is written, so false travels back up and AppendDotNetFormat cuts
 * the string to its old length. IsDotNetPattern takes the same path into a scratch string, so
 * check and output agree.
 */
#include "foreign/dotnet_format.h"

#include <cstdint>

#include "calendar_texts.h"
#include "moment/civil_time.h"
#include "text_out.h"

namespace brezzet::foreign {

namespace {

using lang::CldrContext;
using lang::CldrWidth;

// What the specifiers read: the wall clock, the offset, and whether the
// moment is shown in UTC.
struct Fields {
    moment::CivilTime civil;
    int nanosecond = 0;
    int utcOffset = 0;
    bool utc = false;
};

// The count of `ch` from `at` on.
std::size_t RunOf(std::string_view pattern, std::size_t at) {
    // Needs at < pattern.size(); the count is then at least 1, which keeps the loop in Custom
    // moving forward.
    std::size_t end = at + 1;
    while (end < pattern.size() && pattern[end] == pattern[at])
        ++end;
    return end - at;
}

// Whether a month name at [at, at + length) takes the form of a date: the
// nearest run of d before it, else after it, is a day number (d or dd).
bool NextToDayNumber(std::string_view pattern, std::size_t at, std::size_t length) {
    std::size_t i = at;
    while (i > 0 && pattern[i - 1] != 'd')
        --i;
    if (i > 0) {
        std::size_t run = 0;
        while (i > 0 && pattern[i - 1] == 'd')
            --i, ++run;
        // A run of three or more is a weekday name and does not decide: in "dddd, MMMM d" the
        // search goes on after the month and finds the single d.
        if (run <= 2) return true;
    }
    std::size_t k = at + length;
    while (k < pattern.size() && pattern[k] != 'd')
        ++k;
    return k < pattern.size() && RunOf(pattern, k) <= 2;
}

// The first character of a UTF-8 text.
std::string_view FirstCharacter(std::string_view text) {
    if (text.empty()) return text;
    std::size_t n = 1;
    // Continuation bytes have the top bits 10, so the cut never splits a well-formed character.
    while (n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        ++n;
    return text.substr(0, n);
}

class DotNetWriter {
  public:
    DotNetWriter(String& out, const Fields& f, LanguageCode language)
        : out_(out), f_(f), c_(f.civil), language_(language), start_(out.size()) {}

    // The custom pattern; false when .NET refuses it.
    bool Custom(std::string_view pattern);

  private:
    void Digits(std::int64_t value, std::size_t count) {
        AppendDigits(out_, static_cast<std::uint64_t>(value), static_cast<int>(count));
    }
    void Offset(std::size_t count) {
        // The sign is taken off first so that the divisions work on a positive count of seconds:
        // -12600 gives "-3", "-03" and "-03:30" for z, zz and zzz.
        const int magnitude = f_.utcOffset < 0 ? -f_.utcOffset : f_.utcOffset;
        out_ += f_.utcOffset < 0 ? '-' : '+';
        Digits(magnitude / 3600, count >= 2 ? 2 : 1);
        if (count >= 3) {
            out_ += ':';
            Digits(magnitude / 60 % 60, 2);
        }
    }
    int Weekday() const {
        return moment::WeekFieldsOf(c_.year, c_.month, c_.day).weekdayFromSunday;
    }

    String& out_;
    // Kept by reference, with c_ pointing into it, so the Fields must outlive the writer.
    const Fields& f_;
    const moment::CivilTime& c_;
    LanguageCode language_;
    std::size_t start_; // where this pattern's text begins
};

bool DotNetWriter::Custom(std::string_view pattern) {
    for (std::size_t i = 0; i < pattern.size();) {
        const char ch = pattern[i];
        // Both the length of the run and the step to the next specifier; cases that consume
        // something other than the whole run set it anew.
        std::size_t n = RunOf(pattern, i);
        switch (ch) {
        case 'd':
            if (n <= 2) {
                Digits(c_.day, n);
            } else {
                out_ += WeekdayName(language_, Weekday(), CldrContext::kStandAlone,
                                    n == 3 ? CldrWidth::kAbbreviated : CldrWidth::kWide);
            }
            break;
        case 'f':
        case 'F': {
            if (n > 7) return false;
            int divisor = 1;
            // The divisor is 10^(9 - n), which cuts the fraction without rounding: 123456789 under
            // fff is divided by 1000000 and gives 123.
            for (std::size_t k = n; k < 9; ++k)
                divisor *= 10;
            int value = f_.nanosecond / divisor;
            std::size_t digits = n;
            if (ch == 'F') {
                // The value and its places shrink together, so leading zeros survive: 050 under
                // FFF becomes 5 in two places, "05".
                while (digits > 0 && value % 10 == 0)
                    value /= 10, --digits;
                // A point before fraction digits that are all zero goes with them.
                if (digits == 0) {
                    // The check against start_ spares a point that stood in out before this
                    // pattern began.
                    if (out_.size() > start_ && out_.back() == '.') out_.pop_back();
                    break;
                }
            }
            Digits(value, digits);
            break;
        }
        case 'g': out_ += EraName(language_); break;
        case 'h': Digits(c_.hour % 12 == 0 ? 12 : c_.hour % 12, n >= 2 ? 2 : 1); break;
        case 'H': Digits(c_.hour, n >= 2 ? 2 : 1); break;
        case 'K':
            // K has no longer forms, so KK writes the offset twice.
            n = 1;
            if (f_.utc) {
                out_ += 'Z';
            } else {
                Offset(3);
            }
            break;
        case 'm': Digits(c_.minute, n >= 2 ? 2 : 1); break;
        case 'M':
            if (n <= 2) {
                Digits(c_.month, n);
            } else {
                const CldrContext context = NextToDayNumber(pattern, i, n)
                                                ? CldrContext::kFormat
                                                : CldrContext::kStandAlone;
                out_ += MonthName(language_, c_.month, context,
                                  n == 3 ? CldrWidth::kAbbreviated : CldrWidth::kWide);
            }
            break;
        case 's': Digits(c_.second, n >= 2 ? 2 : 1); break;
        case 't': {
            const std::string_view designator = AmPmName(language_, c_.hour >= 12);
            out_ += n == 1 ? FirstCharacter(designator) : designator;
            break;
        }
        case 'y':
            if (n <= 2) {
                Digits(c_.year % 100, n);
            } else {
                // The run is a least width, not a cut: 2024 under yyyyy is "02024", and under yyy
                // still "2024".
                Digits(c_.year, n);
            }
            break;
        case 'z': Offset(n); break;
        case ':':
            n = 1;
            out_ += TimeSeparator(language_);
            break;
        case '/':
            n = 1;
            out_ += DateSeparator(language_);
            break;
        case '\'':
        case '"': {
            // A quoted text, in which \ takes the next character as it is.
            std::size_t k = i + 1;
            for (;; ++k) {
                if (k >= pattern.size()) return false;
                if (pattern[k] == ch) break;
                if (pattern[k] == '\\') {
                    if (++k >= pattern.size()) return false;
                }
                out_ += pattern[k];
            }
            // From the opening quote through the closing one: 'T' has k at i + 2 and takes three
            // characters.
            n = k + 1 - i;
            break;
        }
        case '%':
            // The next character alone, as a custom pattern of one.
            if (i + 1 >= pattern.size() || pattern[i + 1] == '%') return false;
            if (!Custom(pattern.substr(i + 1, 1))) return false;
            n = 2;
            break;
        case '\\':
            if (i + 1 >= pattern.size()) return false;
            out_ += pattern[i + 1];
            n = 2;
            break;
        default:
            n = 1;
            out_ += ch;
            break;
        }
        i += n;
    }
    return true;
}

// The moment's fields in UTC.
Fields InUtc(const moment::ZonedMoment& m) {
    return {moment::CivilFromSeconds(m.epochSeconds), m.nanosecond, 0, true};
}

bool Write(String& out, std::string_view pattern, const moment::ZonedMoment& m,
           LanguageCode language) {
    if (pattern.empty()) return false;
    Fields fields{m.civil, m.nanosecond, m.utcOffset, m.utc};
    if (pattern.size() == 1) {
        // The standard patterns, in the invariant culture.
        switch (pattern[0]) {
        case 'o':
        case 'O':
            // The quotes keep - and : literal; an unquoted : would go through TimeSeparator.
            return DotNetWriter(out, fields, 0).Custom("yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK");
        case 'r':
        case 'R':
            // The fields must be replaced before the writer runs, because the GMT in the pattern
            // is plain text and converts nothing.
            fields = InUtc(m);
            return DotNetWriter(out, fields, 0).Custom("ddd, dd MMM yyyy HH':'mm':'ss 'GMT'");
        case 's': return DotNetWriter(out, fields, 0).Custom("yyyy'-'MM'-'dd'T'HH':'mm':'ss");
        case 'u':
            fields = InUtc(m);
            return DotNetWriter(out, fields, 0).Custom("yyyy'-'MM'-'dd HH':'mm':'ss'Z'");
        default: return false;
        }
    }
    return DotNetWriter(out, fields, language).Custom(pattern);
}

} // namespace

bool AppendDotNetFormat(String& out, std::string_view pattern, const moment::ZonedMoment& m,
                        LanguageCode language) {
    const std::size_t start = out.size();
    if (Write(out, pattern, m, language)) return true;
    out.resize(start);
    return false;
}

bool IsDotNetPattern(std::string_view pattern) {
    // Every refusal depends on the pattern alone, so an empty moment and any language give the
    // answer that holds for all.
    String scratch;
    return AppendDotNetFormat(scratch, pattern, moment::ZonedMoment{}, kEnUs);
}

} // namespace brezzet::foreign
