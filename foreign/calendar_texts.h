// The calendar texts of a language that the engines write: month and weekday
// names, am and pm, the era, the day period of an hour, and the separators
// of the short date and time. Language 0 stands for none: the English texts
// of the C locale (and of .NET's en-US); a language without CLDR data has
// them too.
#pragma once

#include <string_view>

#include <brezzet/language.h>

#include "lang/cldr_dates.h"

namespace brezzet::foreign {

// January is month 1.
std::string_view MonthName(LanguageCode language, int month, lang::CldrContext context,
                           lang::CldrWidth width);
// Sunday is weekday 0.
std::string_view WeekdayName(LanguageCode language, int weekday, lang::CldrContext context,
                             lang::CldrWidth width);
// The abbreviated name of am or pm ("AM", "PM").
std::string_view AmPmName(LanguageCode language, bool pm);
// The name of the flexible day period of CLDR that holds the time (Chinese
// 下午), else am or pm.
std::string_view DayPeriodName(LanguageCode language, int hour, int minute, int second);
// The abbreviated name of the common era ("A.D.").
std::string_view EraName(LanguageCode language);
// The text between the first two numbers of the short date ("/", "." in
// German) and between the hour and the minute of the short time (":", "."
// in Finnish), its blanks left out.
std::string_view DateSeparator(LanguageCode language);
std::string_view TimeSeparator(LanguageCode language);

} // namespace brezzet::foreign
