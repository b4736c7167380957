#include "format/calendar_formatters.h"

#include <cstdio>

#include "lang/calendar_names.h"
#include "text/case.h"

namespace format {

namespace {

using NameOperation = String (*)(int index, lang::LanguageCode language);

enum class Case { kAsIs, kUpper, kLower };

int ArgumentNumber(const FormatRequest& request) {
    const int* direct = request.value.IfInt();
    return direct ? *direct : request.value.ReadInt();
}

// Months come as 1 to 12; the index wraps so that the int minimum stays out
// of range.
int MonthIndex(const FormatRequest& request) {
    return int(unsigned(ArgumentNumber(request)) - 1u);
}

String Cased(String name, Case letterCase, lang::LanguageCode language) {
    if (letterCase == Case::kAsIs) return name;
    int charset = lang::LanguageCharset(language ? language : lang::CurrentLanguage());
    return letterCase == Case::kUpper ? text::ToUpper(name, charset) : text::ToLower(name, charset);
}

String Name(NameOperation operation, int index, Case letterCase, const FormatRequest& request) {
    return Cased(operation(index, request.language), letterCase, request.language);
}

} // namespace

String MonthFormatter(const FormatRequest& r) {
    return Name(lang::MonthName, MonthIndex(r), Case::kAsIs, r);
}
String MonthUpperFormatter(const FormatRequest& r) {
    return Name(lang::MonthName, MonthIndex(r), Case::kUpper, r);
}
String MonthLowerFormatter(const FormatRequest& r) {
    return Name(lang::MonthName, MonthIndex(r), Case::kLower, r);
}
String MonFormatter(const FormatRequest& r) {
    return Name(lang::ShortMonthName, MonthIndex(r), Case::kAsIs, r);
}
String MonUpperFormatter(const FormatRequest& r) {
    return Name(lang::ShortMonthName, MonthIndex(r), Case::kUpper, r);
}
String MonLowerFormatter(const FormatRequest& r) {
    return Name(lang::ShortMonthName, MonthIndex(r), Case::kLower, r);
}
String DayFormatter(const FormatRequest& r) {
    return Name(lang::DayName, ArgumentNumber(r), Case::kAsIs, r);
}
String DayUpperFormatter(const FormatRequest& r) {
    return Name(lang::DayName, ArgumentNumber(r), Case::kUpper, r);
}
String DayLowerFormatter(const FormatRequest& r) {
    return Name(lang::DayName, ArgumentNumber(r), Case::kLower, r);
}
String DyFormatter(const FormatRequest& r) {
    return Name(lang::ShortDayName, ArgumentNumber(r), Case::kAsIs, r);
}
String DyUpperFormatter(const FormatRequest& r) {
    return Name(lang::ShortDayName, ArgumentNumber(r), Case::kUpper, r);
}
String DyLowerFormatter(const FormatRequest& r) {
    return Name(lang::ShortDayName, ArgumentNumber(r), Case::kLower, r);
}

String TwelveHourFormatter(const FormatRequest& request) {
    int hour = ArgumentNumber(request) % 12; // truncating: keeps the sign of n
    if (hour == 0) hour = 12;
    bool twoDigits = !request.formatText.empty() && request.formatText[0] == '0';
    char buf[16];
    int n = std::snprintf(buf, sizeof buf, twoDigits ? "%02d" : "%d", hour);
    return String(buf, std::size_t(n));
}

} // namespace format
