/*
 * Gathers the month and weekday names and the date order that a reader of dates needs for one
 * language, from fixed English lists, the translation table and CLDR. Each result is built on the
 * first call that asks for it and kept in the object, so later calls return the stored one. The
 * table's names feed both the mixed English list and the language's own list. All name lists are
 * made of whole runs of 12 months or 7 weekdays, so a name's index modulo the run length gives its
 * value.
 */
#include "reading/calendar_words.h"

#include <array>

#include "lang/calendar_names.h"
#include "lang/cldr_dates.h"
#include "lang/date_order.h"
#include "text/charset.h"

namespace brezzet::reading {

namespace {

using namespace std::string_view_literals;

// Full names, then short ones, in the same month order: "Jun" at index 17 gives 17 % 12 = 5, as
// "June" does. "May" stands in both runs to keep each at 12.
constexpr std::array kEnglishMonths{
    "January"sv, "February"sv, "March"sv,     "April"sv,   "May"sv,      "June"sv,
    "July"sv,    "August"sv,   "September"sv, "October"sv, "November"sv, "December"sv,
    "Jan"sv,     "Feb"sv,      "Mar"sv,       "Apr"sv,     "May"sv,      "Jun"sv,
    "Jul"sv,     "Aug"sv,      "Sep"sv,       "Oct"sv,     "Nov"sv,      "Dec"sv};
// Sunday comes first, so "Tue" at index 9 gives 9 % 7 = 2.
constexpr std::array kEnglishWeekdays{
    "Sunday"sv, "Monday"sv, "Tuesday"sv, "Wednesday"sv, "Thursday"sv, "Friday"sv, "Saturday"sv,
    "Sun"sv,    "Mon"sv,    "Tue"sv,     "Wed"sv,       "Thu"sv,      "Fri"sv,    "Sat"sv};

// Where the runs of the translation table's names start in TableNames.
constexpr std::size_t kTableMonths = 0, kTableWeekdays = 24, kTableSize = 38;

} // namespace

std::span<const std::string_view> CalendarWords::EnglishMonths() {
    return kEnglishMonths;
}

std::span<const std::string_view> CalendarWords::EnglishWeekdays() {
    return kEnglishWeekdays;
}

CalendarWords::CalendarWords(LanguageCode language) : language_(language & lang::kLanguageMask) {}

std::string_view CalendarWords::ScanOrder() const {
    if (scanOrder_) return *scanOrder_;
    LanguageCode code = language_ ? language_ : kEnUs;
    // The reference is to the stored string, so the correction below is kept too: "mdy" can become
    // "dmy", while "ymd" does not end in "y" and stays.
    String& order = scanOrder_.emplace(lang::DateScanOrderOf(code));
    // Where the language's locale writes the day before the month, a date
    // with the year last is read day first, whatever order the translation
    // table (or the English it falls back to) gives; year-first orders stay.
    if (order.size() == 3 && order.back() == 'y' && lang::WritesDayBeforeMonth(code)) order = "dmy";
    return order;
}

const std::vector<String>& CalendarWords::TableNames() const {
    if (table_) return *table_;
    std::vector<String>& texts = table_.emplace();
    // The names in UTF-8, as the texts to read come.
    const LanguageCode utf8 = SetLanguageCharset(language_ ? language_ : kEnUs, text::kUtf8);
    texts.reserve(kTableSize);
    for (int m = 0; m < 12; ++m)
        texts.push_back(lang::MonthName(m, utf8));
    for (int m = 0; m < 12; ++m)
        texts.push_back(lang::ShortMonthName(m, utf8));
    for (int d = 0; d < 7; ++d)
        texts.push_back(lang::DayName(d, utf8));
    for (int d = 0; d < 7; ++d)
        texts.push_back(lang::ShortDayName(d, utf8));
    return texts;
}

const CalendarWords::Names& CalendarWords::Words() const {
    if (words_) return *words_;
    Names& n = words_.emplace();
    n.months.assign(kEnglishMonths.begin(), kEnglishMonths.end());
    n.weekdays.assign(kEnglishWeekdays.begin(), kEnglishWeekdays.end());
    // No language, or English, needs only the lists above, and the table is not built for it.
    if (!language_ || language_ == (kEnUs & lang::kLanguageMask)) return n;
    const std::vector<String>& table = TableNames();
    // Appended after 24 English names, the table's sixth month lands at index 29, and 29 % 12 is
    // again 5.
    n.months.insert(n.months.end(), table.begin() + kTableMonths, table.begin() + kTableWeekdays);
    n.weekdays.insert(n.weekdays.end(), table.begin() + kTableWeekdays, table.end());
    return n;
}

const CalendarWords::Names& CalendarWords::Own() const {
    if (own_) return *own_;
    Names& n = own_.emplace();
    const std::vector<String>& table = TableNames();
    n.months.assign(table.begin() + kTableMonths, table.begin() + kTableWeekdays);
    n.weekdays.assign(table.begin() + kTableWeekdays, table.end());
    const LanguageCode language = language_ ? language_ : kEnUs;
    // Four CLDR runs follow the table's two, giving 72 months and 42 weekdays in all.
    for (lang::CldrContext context : {lang::CldrContext::kFormat, lang::CldrContext::kStandAlone})
        for (lang::CldrWidth width : {lang::CldrWidth::kWide, lang::CldrWidth::kAbbreviated}) {
            const lang::CldrNames months = lang::CldrMonthNames(language, context, width);
            // A list that is short or empty is filled up with empty names; otherwise every later
            // run would shift and its names would give wrong months.
            for (std::size_t m = 0; m < 12; ++m)
                n.months.push_back(m < months.size() ? months[m] : std::string_view());
            const lang::CldrNames days = lang::CldrWeekdayNames(language, context, width);
            for (std::size_t d = 0; d < 7; ++d)
                n.weekdays.push_back(d < days.size() ? days[d] : std::string_view());
        }
    return n;
}

} // namespace brezzet::reading
