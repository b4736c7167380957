/*
 * Picks the words and separators of a date or time in one language, with English constants behind
 * them. A nonzero language is looked up first, and a missing or unusable answer falls through to
 * the English text, so callers need no failure check. DayPeriodName falls back through AmPmName,
 * which does its own lookup, and the two separator functions share one scan of a CLDR pattern. Era
 * names come from a table in the code instead. No state changes between calls.
 */
#include "calendar_texts.h"

namespace brezzet::foreign {

namespace {

using lang::CldrContext;
using lang::CldrField;
using lang::CldrWidth;

constexpr std::string_view kMonths[12] = {"January",   "February", "March",    "April",
                                          "May",       "June",     "July",     "August",
                                          "September", "October",  "November", "December"};
constexpr std::string_view kWeekdays[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};

// The abbreviated English names are the first three letters.
std::string_view EnglishName(std::string_view name, CldrWidth width) {
    // "September" becomes "Sep" and "May" stays whole; every width but kAbbreviated gets the full
    // name.
    return width == CldrWidth::kAbbreviated ? name.substr(0, 3) : name;
}

// The language letters of a code (its region and character set left out).
constexpr int kLetters = 0xFFC00;

} // namespace

// The month must be 1 to 12: it is used as an index, less one, without a check.
std::string_view MonthName(LanguageCode language, int month, CldrContext context, CldrWidth width) {
    if (language != 0) {
        const lang::CldrNames names = lang::CldrMonthNames(language, context, width);
        // A list of another length, an empty one included, is not indexed; the English name serves
        // instead.
        if (names.size() == 12) return names[month - 1];
    }
    return EnglishName(kMonths[month - 1], width);
}

// The weekday must be 0 to 6 and, unlike the month, is the index as it stands.
std::string_view WeekdayName(LanguageCode language, int weekday, CldrContext context,
                             CldrWidth width) {
    if (language != 0) {
        const lang::CldrNames names = lang::CldrWeekdayNames(language, context, width);
        if (names.size() == 7) return names[weekday];
    }
    return EnglishName(kWeekdays[weekday], width);
}

std::string_view AmPmName(LanguageCode language, bool pm) {
    if (language != 0) {
        const lang::CldrDayPeriods periods = lang::CldrDayPeriodsOf(language);
        const auto kind = pm ? lang::CldrDayPeriodKind::kPm : lang::CldrDayPeriodKind::kAm;
        for (std::size_t i = 0; i < periods.size(); ++i) {
            const lang::CldrDayPeriod p = periods[i];
            if (p.kind == kind && p.abbreviated) return p.name;
        }
    }
    return pm ? "PM" : "AM";
}

std::string_view DayPeriodName(LanguageCode language, int hour, int minute, int second) {
    if (language != 0) {
        const lang::CldrDayPeriods periods = lang::CldrDayPeriodsOf(language);
        // 12:00:00 is exact and 12:00:01 is not, so a second later only a range can match.
        const bool exact = minute == 0 && second == 0;
        for (std::size_t i = 0; i < periods.size(); ++i) {
            const lang::CldrDayPeriod p = periods[i];
            // Plain am and pm are left to AmPmName at the end, so they cannot hide a more specific
            // period.
            if (!p.abbreviated || p.kind == lang::CldrDayPeriodKind::kAm ||
                p.kind == lang::CldrDayPeriodKind::kPm) {
                continue;
            }
            // Midnight and noon name their instant only; the others a range
            // of hours, which may cross midnight.
            const bool holds = p.from == p.before  ? exact && hour == p.from % 24
                               : p.from < p.before ? hour >= p.from && hour < p.before
                                                   : hour >= p.from || hour < p.before;
            // The first entry that holds wins, so the order of the data decides overlaps. With
            // from 21 and before 6, hours 23 and 3 both hold and 6 does not. The % 24 above lets a
            // midnight given as 24 match hour 0.
            if (holds) return p.name;
        }
    }
    return AmPmName(language, hour >= 12);
}

std::string_view EraName(LanguageCode language) {
    // CLDR's abbreviated names of the era (eraAbbr), as the languages of the
    // translation table write them; English as .NET's en-US writes it.
    struct Era {
        LanguageCode code;
        std::string_view name;
    };
    static constexpr Era kEras[] = {
        {LanguageCodeOf("CA-ES"), "dC"},      {LanguageCodeOf("CS-CZ"), "n. l."},
        {LanguageCodeOf("DE-DE"), "n. Chr."}, {LanguageCodeOf("ES-ES"), "d. C."},
        {LanguageCodeOf("FI-FI"), "jKr."},    {LanguageCodeOf("FR-FR"), "ap. J.-C."},
        {LanguageCodeOf("HU-HU"), "i. sz."},  {LanguageCodeOf("IT-IT"), "d.C."},
        {LanguageCodeOf("NL-NL"), "n.Chr."},  {LanguageCodeOf("PL-PL"), "n.e."},
        {LanguageCodeOf("PT-BR"), "d.C."},    {LanguageCodeOf("RO-RO"), "d.Hr."},
        {LanguageCodeOf("RU-RU"), "н. э."},   {LanguageCodeOf("SK-SK"), "po Kr."},
        {LanguageCodeOf("SR-SP"), "n. e."},   {LanguageCodeOf("TR-TR"), "MS"},
        {LanguageCodeOf("ZH-CN"), "公元"},    {LanguageCodeOf("ZH-TW"), "西元"},
    };
    // Drops the character set bits, which would otherwise keep a code from equalling its table
    // entry.
    constexpr int kCodeMask = (1 << kCharsetShift) - 1;
    if (language != 0) {
        // The language's own region first, else the first of its letters.
        for (const Era& era : kEras) {
            if (era.code == (language & kCodeMask)) return era.name;
        }
        // Runs only after the exact pass has failed; by letters alone ZH-TW would stop at the
        // ZH-CN entry and get the wrong name.
        for (const Era& era : kEras) {
            if ((era.code & kLetters) == (language & kLetters)) return era.name;
        }
    }
    return "A.D.";
}

namespace {

// The literal text between two fields of the pattern, the first of which
// is one of `first`.
std::string_view SeparatorIn(LanguageCode language, lang::CldrPattern which, std::string_view first,
                             std::string_view fallback) {
    if (language == 0) return fallback;
    const lang::CldrPatternView pattern = lang::CldrPatternOf(language, which);
    // Fields before the first wanted one are passed over, such as a day period written ahead of
    // the hour.
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (first.find(char(pattern[i].field)) == std::string_view::npos) continue;
        for (std::size_t k = i + 1; k < pattern.size(); ++k) {
            const lang::CldrPatternItem& item = pattern[k];
            if (item.field == CldrField::kLiteral) return pattern.Text(item);
            // Blanks are skipped, but another field means the two stand without a literal between
            // them, and the fallback is used.
            if (item.field != CldrField::kBlank) break;
        }
        // Only the first wanted field counts; a literal after a later one is not tried.
        break;
    }
    return fallback;
}

} // namespace

// Year, month or day may come first, so each of their letters can start the search.
std::string_view DateSeparator(LanguageCode language) {
    return SeparatorIn(language, lang::CldrPattern::kNumericDate, "yMLd", "/");
}

std::string_view TimeSeparator(LanguageCode language) {
    return SeparatorIn(language, lang::CldrPattern::kTimeShort, "Hh", ":");
}

} // namespace brezzet::foreign
