/*
 * Appends a calendar name or a twelve-hour number for an int argument; one name handler serves the
 * different kinds and letter cases, because the params of the matched handler row choose both.
 */
#include "format/calendar_formatters.h"

#include "format/plain_decimal.h"
#include "lang/calendar_names.h"
#include "text/case.h"

namespace brezzet::format {

namespace {

String NameOf(NameKind kind, int number, LanguageCode language) {
    switch (kind) {
    case NameKind::kDay: return lang::DayName(number, language);
    case NameKind::kShortDay: return lang::ShortDayName(number, language);
    // Months come as 1 to 12; the index wraps so that the int minimum stays
    // out of range.
    case NameKind::kMonth: return lang::MonthName(int(unsigned(number) - 1u), language);
    case NameKind::kShortMonth: return lang::ShortMonthName(int(unsigned(number) - 1u), language);
    }
    return String();
}

} // namespace

void CalendarNameFormatter(const HandlerRequest& r, Output& out) {
    const String name = NameOf(r.params.name, r.value.ReadInt(), r.language);
    if (r.params.letterCase == LetterCase::kAsIs) {
        out += name;
        return;
    }
    // A language of 0 is replaced by the current one to pick the charset for case mapping; the
    // name lookup above gets the 0 unchanged.
    const int charset = LanguageCharset(r.language ? r.language : CurrentLanguage());
    out += r.params.letterCase == LetterCase::kUpper ? text::ToUpper(name, charset)
                                                     : text::ToLower(name, charset);
}

void TwelveHourFormatter(const HandlerRequest& r, Output& out) {
    int hour = r.value.ReadInt() % 12; // truncating: keeps the sign of n
    // Multiples of 12 leave 0, so 0, 12, 24 and -12 become 12, while 13 gives 1 and -13 gives -1.
    if (hour == 0) hour = 12;
    // Only the first character counts: "02" and "05" both select "02", and "2" selects no padding.
    const bool twoDigits = !r.formatText.empty() && r.formatText[0] == '0';
    AppendPlainDecimal(out, twoDigits ? "02" : "", hour);
}

} // namespace brezzet::format
