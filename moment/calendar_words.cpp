/*
 * Collects the names that months and weekdays go by in a date: the English ones, then those of one
 * other language in UTF-8. The constructor also picks the scan order for that language's dates;
 * with no language, or with English, the lists stay English only.
 */
#include "moment/calendar_words.h"

#include <array>

#include "lang/calendar_names.h"
#include "text/charset.h"

namespace brezzet::moment {

namespace {

using namespace std::string_view_literals;

// Full names, then short ones, both from January, so an index modulo 12 is the month: "May" at 4
// and at 16 gives 4 both times.
constexpr std::array kEnglishMonths{
    "January"sv, "February"sv, "March"sv,     "April"sv,   "May"sv,      "June"sv,
    "July"sv,    "August"sv,   "September"sv, "October"sv, "November"sv, "December"sv,
    "Jan"sv,     "Feb"sv,      "Mar"sv,       "Apr"sv,     "May"sv,      "Jun"sv,
    "Jul"sv,     "Aug"sv,      "Sep"sv,       "Oct"sv,     "Nov"sv,      "Dec"sv};
constexpr std::array kEnglishWeekdays{
    "Sunday"sv, "Monday"sv, "Tuesday"sv, "Wednesday"sv, "Thursday"sv, "Friday"sv, "Saturday"sv,
    "Sun"sv,    "Mon"sv,    "Tue"sv,     "Wed"sv,       "Thu"sv,      "Fri"sv,    "Sat"sv};

} // namespace

std::span<const std::string_view> CalendarWords::EnglishMonths() {
    return kEnglishMonths;
}

std::span<const std::string_view> CalendarWords::EnglishWeekdays() {
    return kEnglishWeekdays;
}

CalendarWords::CalendarWords(LanguageCode language) {
    language &= lang::kLanguageMask;
    LanguageCode english = kEnUs & lang::kLanguageMask;
    scanOrder_ = lang::DateScanOrderOf(language ? language : kEnUs);
    months_.assign(kEnglishMonths.begin(), kEnglishMonths.end());
    weekdays_.assign(kEnglishWeekdays.begin(), kEnglishWeekdays.end());
    if (!language || language == english) return;
    // The language's names in UTF-8, as the texts to read come.
    LanguageCode utf8 = SetLanguageCharset(language, text::kUtf8);
    // Room for all 38 names at once, and the lists take from texts_ only after it is filled, so no
    // growth moves a string already handed out.
    texts_.reserve(12 * 2 + 7 * 2);
    for (int m = 0; m < 12; ++m)
        texts_.push_back(lang::MonthName(m, utf8));
    for (int m = 0; m < 12; ++m)
        texts_.push_back(lang::ShortMonthName(m, utf8));
    for (int d = 0; d < 7; ++d)
        texts_.push_back(lang::DayName(d, utf8));
    for (int d = 0; d < 7; ++d)
        texts_.push_back(lang::ShortDayName(d, utf8));
    for (std::size_t i = 0; i < texts_.size(); ++i)
        (i < 24 ? months_ : weekdays_).push_back(texts_[i]);
}

} // namespace brezzet::moment
