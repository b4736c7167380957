#include "format/text_formatters.h"

#include <climits>
#include <cstdint>

#include "format/integer_text.h"
#include "format/number_text.h"
#include "lang/lookup.h"
#include "text/ascii.h"
#include "text/charset.h"

namespace brezzet::format {

namespace {

using text::IsDigit;

void SkipBlanks(std::string_view f, std::size_t& i) {
    while (i < f.size() && static_cast<unsigned char>(f[i]) <= 32)
        ++i;
}

// A run of decimal digits; a number beyond the int range is held at INT_MAX,
// an orderly result in place of a failure for an unreadable number.
int ReadWidth(std::string_view f, std::size_t& i) {
    std::int64_t v = 0;
    while (i < f.size() && IsDigit(f[i])) {
        v = v * 10 + (f[i] - '0');
        if (v > INT_MAX) v = INT_MAX;
        ++i;
    }
    return int(v);
}

// Digits as a 32-bit int that wraps on overflow, 0 when there are none.
int ReadWrappingNumber(std::string_view f, std::size_t& i) {
    std::uint32_t v = 0;
    while (i < f.size() && IsDigit(f[i]))
        v = v * 10u + std::uint32_t(f[i++] - '0');
    return int(v);
}

} // namespace

void TextFormatter(const HandlerRequest& request, Output& out) {
    const Value& value = request.value;
    const String* direct = value.IfString();
    String converted = direct ? String() : value.ReadString();
    std::string_view s = direct ? std::string_view(*direct) : std::string_view(converted);
    if (request.formatText.empty()) {
        out += s;
        return;
    }

    // Lengths and cuts count characters as the engine's widths do.
    const std::size_t length = text::CharacterCount(s);
    std::string_view f = request.formatText;
    std::size_t i = 0;
    bool left = false;
    bool hasWidth = false, hasPrecision = false;
    int width = 0, precision = 0;
    SkipBlanks(f, i);
    if (i < f.size() && f[i] == '-') {
        left = true;
        ++i;
        SkipBlanks(f, i);
    }
    if (i < f.size() && IsDigit(f[i])) {
        hasWidth = true;
        width = ReadWidth(f, i);
        SkipBlanks(f, i);
    }
    if (i < f.size() && f[i] == '.') {
        ++i;
        SkipBlanks(f, i);
        if (i < f.size() && IsDigit(f[i])) {
            hasPrecision = true;
            precision = ReadWidth(f, i);
        }
    }

    std::size_t shown = length;
    String cut;
    if (hasPrecision && std::size_t(precision) < length) {
        cut = text::CutToCharacters(s, std::size_t(precision));
        s = cut;
        shown = std::size_t(precision);
    }
    // The padding is as wide as asked: a width near INT_MAX makes a text of
    // that many characters.
    const std::size_t spaces =
        hasWidth && std::size_t(width) > shown ? std::size_t(width) - shown : 0;
    if (!left) out.Append(spaces, ' ');
    out += s;
    if (left) out.Append(spaces, ' ');
}

namespace {

// The text the choice list gives for n; a view into the list.
std::string_view ChooseText(std::string_view f, int n) {
    int key = n;
    std::size_t i = 0;
    for (;;) {
        const int number = ReadWrappingNumber(f, i);
        if (i >= f.size()) return {};
        const char c = f[i];
        if (c == '%') {
            // A modulus; a wrapped negative modulus acts by its size, and
            // -1, 0 and 1 give 0 (which also keeps INT_MIN % -1 away).
            key = number > 1 || number < -1 ? n % number : 0;
            ++i;
            continue;
        }
        if (c == ',' || c == ':') {
            if (key == number) {
                const std::size_t colon = f.find(':', i);
                if (colon == std::string_view::npos) return {};
                const std::size_t end = f.find(';', colon + 1);
                return f.substr(colon + 1, end == std::string_view::npos ? std::string_view::npos
                                                                         : end - colon - 1);
            }
            if (c == ':') {
                i = f.find(';', i);
                if (i == std::string_view::npos) return {};
            }
            ++i;
            continue;
        }
        return f.substr(i); // the default text
    }
}

} // namespace

void NumberChoiceFormatter(const HandlerRequest& request, Output& out) {
    out += ChooseText(request.formatText, request.value.ReadInt());
}

String StandardValueText(const Value& value) {
    if (value.IsNullValue()) return String();
    switch (value.TypeNumber()) {
    case kIntType:
    case kBoolType: return IntegerText(value.ReadInt());
    case kDoubleType: return NumberText(*value.IfDouble(), 10, NumberStyle(), 0);
    case kInt64Type: return Int64Text(*value.IfInt64());
    case kStringType: return *value.IfString();
    case kWStringType: return value.ReadString();
    case kDateType: return DefaultDateText(value.ReadDate());
    case kTimeType: return DefaultTimeText(value.ReadTime(), true);
    default: return String();
    }
}

void ValueTextFormatter(const HandlerRequest& request, Output& out) {
    const String s = StandardValueText(request.value);
    if (s.empty())
        out += request.formatText;
    else
        out += s;
}

void DateDefaultFormatter(const HandlerRequest& request, Output& out) {
    out += DefaultDateText(request.value.ReadDate());
}

void TimeDefaultFormatter(const HandlerRequest& request, Output& out) {
    out += DefaultTimeText(request.value.ReadTime(), true);
}

int DayOfWeek(int year, int month, int day) {
    // Days since 1 March of year 0 by the proleptic Gregorian calendar, with
    // the year starting in March so that the leap day comes last; floor
    // division keeps negative years right. Out-of-range months and days
    // still give some weekday and never fail.
    std::int64_t y = std::int64_t(year) - (month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t m = month > 2 ? month - 3 : month + 9;
    const std::int64_t dayOfYear = (153 * m + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    const std::int64_t days = era * 146097 + dayOfEra; // 0 is 1 March of year 0, a Wednesday
    const std::int64_t w = (days + 3) % 7;
    return int(w < 0 ? w + 7 : w);
}

String DefaultDateText(const Date& date) {
    if (date.IsNull()) return String();
    // The arguments are ints, so the directives of the date format text can
    // only reach the numeric handlers: this never comes back here.
    return FormatValues(lang::DateFormatText(), Value(int(date.year)), Value(int(date.month)),
                        Value(int(date.day)), Value(DayOfWeek(date.year, date.month, date.day)));
}

String DefaultTimeText(const Time& time, bool seconds) {
    if (time.IsNull()) return String();
    String out = DefaultDateText(time);
    if (seconds)
        out += FormatValues(" %02d:%02d:%02d", Value(int(time.hour)), Value(int(time.minute)),
                            Value(int(time.second)));
    else
        out += FormatValues(" %02d:%02d", Value(int(time.hour)), Value(int(time.minute)));
    return out;
}

} // namespace brezzet::format
