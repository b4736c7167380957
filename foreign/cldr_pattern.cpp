/*
 * Writes a moment's date and time by walking the items of a language's CLDR pattern and appending
 * the text of each to the caller's string. Numbers come straight from the civil time, while names
 * come from the calendar texts, with their English fallback. A date-time pattern holds
 * placeholders for its date and its time, which are filled by calling the same function again with
 * the patterns that PartsOf pairs with the style.
 */
#include "cldr_pattern.h"

#include "calendar_texts.h"
#include "moment/civil_time.h"
#include "text_out.h"

namespace brezzet::foreign {

namespace {

using lang::CldrContext;
using lang::CldrField;
using lang::CldrPattern;
using lang::CldrWidth;

// The date and time patterns that a date-time pattern of a style joins.
struct Parts {
    CldrPattern date, time;
};

// Full and long styles differ only in their date; both take the medium time. Every pattern not
// listed gets the medium pair.
Parts PartsOf(CldrPattern which) {
    switch (which) {
    case CldrPattern::kDateTimeFull:
    case CldrPattern::kAtTimeFull: return {CldrPattern::kDateFull, CldrPattern::kTimeMedium};
    case CldrPattern::kDateTimeLong:
    case CldrPattern::kAtTimeLong: return {CldrPattern::kDateLong, CldrPattern::kTimeMedium};
    case CldrPattern::kDateTimeShort:
    case CldrPattern::kAtTimeShort: return {CldrPattern::kNumericDate, CldrPattern::kTimeShort};
    default: return {CldrPattern::kDateMedium, CldrPattern::kTimeMedium};
    }
}

// Counts from Sunday as 0, the index that WeekdayName expects.
int WeekdayOf(const moment::CivilTime& c) {
    return moment::WeekFieldsOf(c.year, c.month, c.day).weekdayFromSunday;
}

} // namespace

// Appends without clearing what the string already holds. A pattern without items adds nothing, as
// there is no English pattern to fall back on.
void AppendCldrPattern(String& out, LanguageCode language, CldrPattern which,
                       const moment::ZonedMoment& m) {
    const lang::CldrPatternView pattern = lang::CldrPatternOf(language, which);
    const moment::CivilTime& c = m.civil;
    for (const lang::CldrPatternItem& item : pattern) {
        const int width = item.width;
        const auto name = [&](bool wide) {
            return wide ? CldrWidth::kWide : CldrWidth::kAbbreviated;
        };
        switch (item.field) {
        case CldrField::kLiteral: out += pattern.Text(item); break;
        case CldrField::kBlank: out += ' '; break;
        // The nested call ends only if the part's own pattern has no date or time placeholder,
        // since PartsOf would map kDateMedium to itself again.
        case CldrField::kTime: AppendCldrPattern(out, language, PartsOf(which).time, m); break;
        case CldrField::kDate: AppendCldrPattern(out, language, PartsOf(which).date, m); break;
        case CldrField::kYear:
            // Only width 2 cuts the century, so 2024 passes 24; width 1 still takes the whole
            // year.
            if (width == 2) {
                AppendDigits(out, c.year % 100, 2);
            } else {
                AppendDigits(out, c.year, width);
            }
            break;
        case CldrField::kMonth:
        case CldrField::kStandAloneMonth:
            // Widths 1 and 2 give the number, 3 the abbreviated name, 4 and above the wide one.
            if (width <= 2) {
                AppendDigits(out, c.month, width);
            } else {
                // Some languages inflect a month beside a day, so the pattern's choice of form has
                // to reach the lookup.
                const CldrContext context = item.field == CldrField::kMonth
                                                ? CldrContext::kFormat
                                                : CldrContext::kStandAlone;
                out += MonthName(language, c.month, context, name(width >= 4));
            }
            break;
        case CldrField::kDay: AppendDigits(out, c.day, width); break;
        case CldrField::kWeekday:
            out += WeekdayName(language, WeekdayOf(c), CldrContext::kFormat, name(width >= 4));
            break;
        case CldrField::kStandAloneWeekday:
            out += WeekdayName(language, WeekdayOf(c), CldrContext::kStandAlone, name(width >= 4));
            break;
        case CldrField::kAmPm: out += AmPmName(language, c.hour >= 12); break;
        case CldrField::kDayPeriod:
            // Minute and second are needed because noon and midnight match only on the exact hour.
            out += DayPeriodName(language, c.hour, c.minute, c.second);
            break;
        case CldrField::kHour23: AppendDigits(out, c.hour, width); break;
        case CldrField::kHour12:
            // Hours 0 and 12 both give 12, and 13 gives 1.
            AppendDigits(out, c.hour % 12 == 0 ? 12 : c.hour % 12, width);
            break;
        case CldrField::kMinute: AppendDigits(out, c.minute, width); break;
        case CldrField::kSecond: AppendDigits(out, c.second, width); break;
        }
    }
}

} // namespace brezzet::foreign
