// Month and weekday names in a language, looked up by their English keys.
#pragma once

#include "lang/lookup.h"

namespace brezzet::lang {

// Weekdays 0 = Sunday to 6 = Saturday, months 0 = January to 11 = December;
// any other index gives the empty text. Language 0 is the current language.
// A name without a translation comes out in English.
String DayName(int day, LanguageCode language);
String ShortDayName(int day, LanguageCode language);
String MonthName(int month, LanguageCode language);
String ShortMonthName(int month, LanguageCode language);

} // namespace brezzet::lang
