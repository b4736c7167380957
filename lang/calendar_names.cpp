#include "lang/calendar_names.h"

namespace brezzet::lang {

namespace {

// The lookup keys of the calendar names, in four groups.
constexpr const char* kCalendarNameKeys[38] = {
    "date\vSunday",   "date\vMonday",   "date\vTuesday",   "date\vWednesday", "date\vThursday",
    "date\vFriday",   "date\vSaturday", "date\vSu",        "date\vMo",        "date\vTu",
    "date\vWe",       "date\vTh",       "date\vFr",        "date\vSa",        "date\vJanuary",
    "date\vFebruary", "date\vMarch",    "date\vApril",     "date\vMay",       "date\vJune",
    "date\vJuly",     "date\vAugust",   "date\vSeptember", "date\vOctober",   "date\vNovember",
    "date\vDecember", "sdate\vJan",     "sdate\vFeb",      "sdate\vMar",      "sdate\vApr",
    "sdate\vMay",     "sdate\vJun",     "sdate\vJul",      "sdate\vAug",      "sdate\vSep",
    "sdate\vOct",     "sdate\vNov",     "sdate\vDec",
};

// Where each group starts in the key array: MonthName(4) reads 14 + 4 = 18, "date\vMay", while
// ShortMonthName(4) reads 26 + 4 = 30, "sdate\vMay".
constexpr unsigned kDays = 0, kShortDays = 7, kMonths = 14, kShortMonths = 26;

String NameOf(unsigned group, unsigned count, int index, LanguageCode language) {
    if (unsigned(index) >= count) return String();
    const char* key = kCalendarNameKeys[group + unsigned(index)];
    // en-US's names are the built-in keys' own English, which no translation
    // file changes: given without a lookup.
    if ((language & kLanguageMask) == (kEnUs & kLanguageMask)) return String(SkipTextContext(key));
    String name = LookupText(language, key);
    return name.empty() ? String(SkipTextContext(key)) : name;
}

} // namespace

String DayName(int day, LanguageCode language) {
    return NameOf(kDays, 7, day, language);
}
String ShortDayName(int day, LanguageCode language) {
    return NameOf(kShortDays, 7, day, language);
}
String MonthName(int month, LanguageCode language) {
    return NameOf(kMonths, 12, month, language);
}
String ShortMonthName(int month, LanguageCode language) {
    return NameOf(kShortMonths, 12, month, language);
}

} // namespace brezzet::lang
