// Language profiles: one record per language of names and separators from the
// operating system's locale data, made on first use and kept until exit.
#include "lang/profile.h"

#include <map>

#include "lang/collation.h"
#include "lang/locale_table.h"
#include "platform/platform.h"
#include "text/charset.h"

namespace brezzet::lang {

namespace {

constexpr LanguageCode kCharsetField = 0x0FF00000;
constexpr LanguageCode kCsCz = LanguageCodeOf("CS-CZ"); // Czech order

// Item numbers of the operating system's locale texts.
constexpr unsigned kThousandsItem = 15;    // LOCALE_STHOUSAND
constexpr unsigned kDecimalItem = 14;      // LOCALE_SDECIMAL
// ReadNames adds the array index to these first items. The blocks adjoin: seven days from 0x2A end
// before 0x31, seven short ones before 0x38, twelve months before 0x44.
constexpr unsigned kMonthItem = 0x38;      // LOCALE_SMONTHNAME1, January
constexpr unsigned kShortMonthItem = 0x44; // LOCALE_SABBREVMONTHNAME1
constexpr unsigned kDayItem = 0x2A;        // LOCALE_SDAYNAME1, Monday
constexpr unsigned kShortDayItem = 0x31;   // LOCALE_SABBREVDAYNAME1

// Linear scan for an exact match of language and region; the character-set field is cleared first,
// so callers may pass a code with one. Null when the table has no such row.
const LocaleTableRow* FindRow(LanguageCode language) {
    language &= ~kCharsetField;
    for (const LocaleTableRow& row : LocaleTable())
        if (row.code == language) return &row;
    return nullptr;
}

// N comes from the arrays, so their length decides how many consecutive items are read; index 2 of
// the short months is item 0x46, March.
template <std::size_t N>
void ReadNames(unsigned lcid, unsigned firstItem, std::array<WString, N>& wide,
               std::array<String, N>& utf8) {
    for (std::size_t i = 0; i < N; ++i) {
        wide[i] = platform::LocaleText(lcid, firstItem + unsigned(i));
        utf8[i] = text::WideToUtf8(wide[i]);
    }
}

// Expects the general compare and index functions to be set already: it replaces them only for
// Czech, and a language without a table row returns early with little more than its code.
void Fill(LanguageProfile& profile, LanguageCode language) {
    profile.language = language;
    const LocaleTableRow* row = FindRow(language);
    if (!row) return;
    profile.englishName = row->englishName;
    profile.nativeName = text::FromUtf8(row->nativeName, LanguageCharset(language));
    if (language == kCsCz) {
        profile.compare = CzechCompare;
        profile.indexLetter = CzechIndexLetter;
    }
    unsigned lcid = row->lcid;
    profile.thousandsSeparator = text::WideToUtf8(platform::LocaleText(lcid, kThousandsItem));
    profile.decimalPoint = text::WideToUtf8(platform::LocaleText(lcid, kDecimalItem));
    ReadNames(lcid, kMonthItem, profile.monthNamesW, profile.monthNames);
    ReadNames(lcid, kShortMonthItem, profile.shortMonthNamesW, profile.shortMonthNames);
    ReadNames(lcid, kDayItem, profile.dayNamesW, profile.dayNames);
    ReadNames(lcid, kShortDayItem, profile.shortDayNamesW, profile.shortDayNames);
}

} // namespace

// Code 0 is resolved before the cache is searched, so no record gets tied to "current" and then
// outlives a language change. With the character-set field cleared, EN-US and EN-US UTF-8 share
// one record.
const LanguageProfile& LanguageProfileOf(LanguageCode language) {
    // Node-based, so references handed out stay valid while records are added.
    static std::map<LanguageCode, LanguageProfile> cache;
    if (!language) language = CurrentLanguage();
    language &= ~kCharsetField;
    // try_emplace leaves an existing record untouched, so the locale data is read once per
    // language, even for one that has no row.
    auto [it, added] = cache.try_emplace(language);
    if (added) {
        it->second.compare = GeneralCompare;
        it->second.indexLetter = GeneralIndexLetter;
        Fill(it->second, language);
    }
    return it->second;
}

// Goes to the table on each call and hands over nativeName as the table has it, without the
// conversion Fill applies. An unknown language gives a default LocaleRow.
LocaleRow LocaleIdOf(LanguageCode language) {
    if (!language) language = CurrentLanguage();
    const LocaleTableRow* row = FindRow(language);
    if (!row) return LocaleRow{};
    return LocaleRow{row->lcid, row->englishName, row->nativeName};
}

} // namespace brezzet::lang
