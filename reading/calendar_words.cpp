#include "reading/calendar_words.h"

#include <array>

#include "lang/calendar_names.h"
#include "text/charset.h"

namespace brezzet::reading {

namespace {

using namespace std::string_view_literals;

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

CalendarWords::CalendarWords(LanguageCode language) : language_(language & lang::kLanguageMask) {}

std::string_view CalendarWords::ScanOrder() const {
    if (!scanOrder_) scanOrder_ = lang::DateScanOrderOf(language_ ? language_ : kEnUs);
    return *scanOrder_;
}

const CalendarWords::Names& CalendarWords::Gathered() const {
    if (names_) return *names_;
    Names& n = names_.emplace();
    n.months.assign(kEnglishMonths.begin(), kEnglishMonths.end());
    n.weekdays.assign(kEnglishWeekdays.begin(), kEnglishWeekdays.end());
    if (!language_ || language_ == (kEnUs & lang::kLanguageMask)) return n;
    // The language's names in UTF-8, as the texts to read come.
    LanguageCode utf8 = SetLanguageCharset(language_, text::kUtf8);
    n.texts.reserve(12 * 2 + 7 * 2);
    for (int m = 0; m < 12; ++m)
        n.texts.push_back(lang::MonthName(m, utf8));
    for (int m = 0; m < 12; ++m)
        n.texts.push_back(lang::ShortMonthName(m, utf8));
    for (int d = 0; d < 7; ++d)
        n.texts.push_back(lang::DayName(d, utf8));
    for (int d = 0; d < 7; ++d)
        n.texts.push_back(lang::ShortDayName(d, utf8));
    for (std::size_t i = 0; i < n.texts.size(); ++i)
        (i < 24 ? n.months : n.weekdays).push_back(n.texts[i]);
    return n;
}

} // namespace brezzet::reading
