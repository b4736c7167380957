// The CLDR calendar texts of the table's languages: names by context and
// width, day periods with their hours, patterns as fields, literals and
// blanks, and the shape every language's data must have.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "lang/cldr_dates.h"

namespace brezzet {
namespace {

using lang::CldrContext;
using lang::CldrDayPeriodKind;
using lang::CldrField;
using lang::CldrPattern;
using lang::CldrWidth;

// kFormat picks the form a name takes inside a date, kStandAlone the form it has by itself: Czech
// January is "ledna" in the first and "leden" in the second.
constexpr CldrContext kFormat = CldrContext::kFormat;
constexpr CldrContext kStandAlone = CldrContext::kStandAlone;
constexpr CldrWidth kWide = CldrWidth::kWide;
constexpr CldrWidth kAbbreviated = CldrWidth::kAbbreviated;

// The text may carry a character-set field after the language, as "cs-CZ UTF-8" does in the
// fallback test.
LanguageCode Code(std::string_view text) {
    return ParseLanguageCode(text);
}

// The languages of the translation table, en-US among them.
constexpr const char* kTableLanguages[] = {
    "ca-ES", "cs-CZ", "de-DE", "en-US", "es-ES", "fi-FI", "fr-FR", "hu-HU", "it-IT", "nl-NL",
    "pl-PL", "pt-BR", "ro-RO", "ru-RU", "sk-SK", "sr-SP", "tr-TR", "zh-CN", "zh-TW",
};

// One expected name. `month` decides which list is asked and so what `index` may be: 0 to 11 for
// months, 0 to 6 for weekdays. For example {"fi-FI", false, kStandAlone, kWide, 4, "torstai"} asks
// for the Finnish Thursday.
struct NameCase {
    const char* language;
    bool month; // else weekday
    CldrContext context;
    CldrWidth width;
    int index; // month 0 = January, weekday 0 = Sunday
    const char* name;
};

// The genitive of a date against the nominative of a heading, abbreviations
// with their dots, and the names that only CLDR has (Catalan "de setembre").
const NameCase kNames[] = {
    {"cs-CZ", true, kFormat, kWide, 8, "září"},
    {"cs-CZ", true, kFormat, kWide, 0, "ledna"},
    {"cs-CZ", true, kStandAlone, kWide, 0, "leden"},
    {"pl-PL", true, kFormat, kWide, 8, "września"},
    {"pl-PL", true, kStandAlone, kWide, 8, "wrzesień"},
    {"pl-PL", true, kFormat, kAbbreviated, 8, "wrz"},
    {"fi-FI", true, kFormat, kWide, 8, "syyskuuta"},
    {"fi-FI", true, kStandAlone, kWide, 8, "syyskuu"},
    {"sk-SK", true, kFormat, kWide, 8, "septembra"},
    {"ru-RU", true, kFormat, kWide, 8, "сентября"},
    {"ru-RU", true, kFormat, kAbbreviated, 8, "сент."},
    {"hu-HU", true, kFormat, kAbbreviated, 8, "szept."},
    {"fr-FR", true, kFormat, kAbbreviated, 8, "sept."},
    {"es-ES", true, kFormat, kAbbreviated, 8, "sept"},
    {"ca-ES", true, kFormat, kWide, 8, "de setembre"},
    {"ca-ES", true, kFormat, kWide, 3, "d’abril"},
    {"ca-ES", true, kStandAlone, kWide, 8, "setembre"},
    {"tr-TR", true, kFormat, kAbbreviated, 8, "Eyl"},
    {"zh-TW", true, kFormat, kWide, 8, "9月"},
    {"en-US", true, kFormat, kWide, 11, "December"},
    {"fi-FI", false, kStandAlone, kWide, 4, "torstai"},
    {"fi-FI", false, kFormat, kWide, 4, "torstaina"},
    {"hu-HU", false, kFormat, kWide, 4, "csütörtök"},
    {"tr-TR", false, kFormat, kWide, 4, "Perşembe"},
    {"pt-BR", false, kFormat, kWide, 4, "quinta-feira"},
    {"zh-TW", false, kFormat, kWide, 4, "星期四"},
    {"zh-CN", false, kFormat, kAbbreviated, 0, "周日"},
    {"en-US", false, kFormat, kAbbreviated, 6, "Sat"},
    {"sr-SP", false, kFormat, kWide, 4, "četvrtak"},
};

TEST(CldrDates, NamesByContextAndWidth) {
    for (const NameCase& c : kNames) {
        const lang::CldrNames names =
            c.month ? lang::CldrMonthNames(Code(c.language), c.context, c.width)
                    : lang::CldrWeekdayNames(Code(c.language), c.context, c.width);
        // The size has to hold before the subscript below, because a language without data gives
        // an empty list. Being an ASSERT, a failure here ends the whole test, so later rows are
        // not tried.
        ASSERT_EQ(names.size(), c.month ? 12u : 7u) << c.language;
        EXPECT_EQ(names[c.index], c.name) << c.language << " " << c.index;
    }
}

// A region the table lacks gets its language's names, as the translations do;
// the character-set field plays no part; a language without data has none.
TEST(CldrDates, LanguageFallback) {
    // de-AT is not in kTableLanguages, so this name can only come through the language part, from
    // the German data.
    EXPECT_EQ(lang::CldrMonthNames(Code("de-AT"), kFormat, kWide)[8], "September");
    EXPECT_EQ(lang::CldrMonthNames(Code("cs-CZ UTF-8"), kFormat, kWide)[8], "září");
    // zh-TW is in the table itself. Its abbreviated September is the same text as the wide one in
    // kNames.
    EXPECT_EQ(lang::CldrMonthNames(Code("zh-TW"), kFormat, kAbbreviated)[8], "9月");
    // pt-BR is the only Portuguese entry of the table, so pt-PT has to count as covered through
    // it.
    EXPECT_TRUE(lang::HasCldrDates(Code("pt-PT")));
    EXPECT_FALSE(lang::HasCldrDates(Code("ja-JP")));
    // Missing data shows as empty lists and views, not as a failure, so a caller has to look at
    // the size before it indexes.
    EXPECT_TRUE(lang::CldrMonthNames(Code("ja-JP"), kFormat, kWide).empty());
    EXPECT_TRUE(lang::CldrWeekdayNames(Code("ja-JP"), kFormat, kWide).empty());
    EXPECT_TRUE(lang::CldrDayPeriodsOf(Code("ja-JP")).empty());
    EXPECT_TRUE(lang::CldrPatternOf(Code("ja-JP"), CldrPattern::kDateLong).empty());
    // 0 stands for "no data" and cannot be mistaken for a real answer, which is the letter 'h' or
    // 'H'.
    EXPECT_EQ(lang::CldrHourCycle(Code("ja-JP")), 0);
}

// One expected day period with its hours, counted from `from` up to but not including `before`:
// zh-TW's 5 to 8 ends where 8 to 12 begins. A `from` above `before` runs over midnight, so the
// Czech 22 to 4 covers the hours 22, 23 and 0 to 3. Equal values name a moment, as noon does with
// 12 and 12.
struct PeriodCase {
    const char* language;
    const char* name;
    // The name alone does not identify a period: zh-TW uses "上午" both for kAm, 0 to 12, and for
    // kMorning2, 8 to 12.
    CldrDayPeriodKind kind;
    int from;
    int before;
};

// The flexible zh-TW rows, kNight1 to kEvening1, join without a gap from 0 to 24, while kAm and
// kPm split the same day at 12. A changed hour in one flexible row therefore normally means
// changing its neighbour too.
const PeriodCase kPeriods[] = {
    // zh-TW's times of day (timeStyle) show the flexible periods.
    {"zh-TW", "上午", CldrDayPeriodKind::kAm, 0, 12},
    {"zh-TW", "下午", CldrDayPeriodKind::kPm, 12, 24},
    {"zh-TW", "凌晨", CldrDayPeriodKind::kNight1, 0, 5},
    {"zh-TW", "清晨", CldrDayPeriodKind::kMorning1, 5, 8},
    {"zh-TW", "上午", CldrDayPeriodKind::kMorning2, 8, 12},
    {"zh-TW", "中午", CldrDayPeriodKind::kAfternoon1, 12, 13},
    {"zh-TW", "下午", CldrDayPeriodKind::kAfternoon2, 13, 19},
    {"zh-TW", "晚上", CldrDayPeriodKind::kEvening1, 19, 24},
    {"zh-TW", "午夜", CldrDayPeriodKind::kMidnight, 0, 0},
    {"zh-CN", "早上", CldrDayPeriodKind::kMorning1, 5, 8},
    {"en-US", "AM", CldrDayPeriodKind::kAm, 0, 12},
    {"en-US", "PM", CldrDayPeriodKind::kPm, 12, 24},
    {"en-US", "noon", CldrDayPeriodKind::kNoon, 12, 12},
    {"cs-CZ", "v noci", CldrDayPeriodKind::kNight1, 22, 4},
    {"hu-HU", "de.", CldrDayPeriodKind::kAm, 0, 12},
    {"hu-HU", "délelőtt", CldrDayPeriodKind::kMorning2, 9, 12},
    {"hu-HU", "hajnal", CldrDayPeriodKind::kNight2, 4, 6},
};

TEST(CldrDates, DayPeriodsWithTheirHours) {
    for (const PeriodCase& c : kPeriods) {
        const lang::CldrDayPeriods periods = lang::CldrDayPeriodsOf(Code(c.language));
        int found = 0;
        for (std::size_t i = 0; i < periods.size(); ++i) {
            const lang::CldrDayPeriod p = periods[i];
            // Both kind and name must match. Other rows are passed over, since one kind may have
            // several rows when its names differ by width.
            if (p.kind != c.kind || p.name != c.name) continue;
            ++found;
            EXPECT_EQ(int(p.from), c.from) << c.language << " " << c.name;
            EXPECT_EQ(int(p.before), c.before) << c.language << " " << c.name;
        }
        // Zero means that the period is missing or has another name. Two would mean the same name
        // stored twice for one kind, where a single row should carry both widths.
        EXPECT_EQ(found, 1) << c.language << " " << c.name;
    }
}

// Hungarian morning2 is "de." abbreviated and "délelőtt" wide: two rows;
// Chinese names are the same in both widths: one row for both.
TEST(CldrDates, DayPeriodWidths) {
    // std::tuple deduces const char* for the string literals whatever their length. All three
    // elements thus have one type, which a loop over a braced list needs.
    for (const auto& [language, name, abbreviated, wide] :
         {std::tuple{"hu-HU", "de.", true, false}, std::tuple{"hu-HU", "délelőtt", false, true},
          std::tuple{"zh-TW", "晚上", true, true}}) {
        const lang::CldrDayPeriods periods = lang::CldrDayPeriodsOf(Code(language));
        bool seen = false;
        for (std::size_t i = 0; i < periods.size(); ++i) {
            const lang::CldrDayPeriod p = periods[i];
            // Hungarian "de." is also the name of kAm, whose row has width flags of its own.
            // Leaving kAm out keeps only the morning2 row for that name.
            if (p.name != name || p.kind == CldrDayPeriodKind::kAm) continue;
            seen = true;
            EXPECT_EQ(p.abbreviated, abbreviated) << language << " " << name;
            EXPECT_EQ(p.wide, wide) << language << " " << name;
        }
        // Without this the test would pass when no row has the name, because the checks inside the
        // loop would never run.
        EXPECT_TRUE(seen) << language << " " << name;
    }
}

// A pattern written back as text: fields as their letters, a blank as "_",
// literal texts in quotes, {0} and {1} for the time and the date.
std::string Render(const lang::CldrPatternView& pattern) {
    std::string out;
    for (const lang::CldrPatternItem& item : pattern) {
        switch (item.field) {
        // An item does not hold its literal text itself; the view it belongs to has to look it up.
        case CldrField::kLiteral: out += "'" + std::string(pattern.Text(item)) + "'"; break;
        // All kinds of blank come out alike: the U+202F before "г." in ru-RU and the one before
        // AM/PM in en-US are both written "_" in kPatterns.
        case CldrField::kBlank: out += "_"; break;
        case CldrField::kTime: out += "{0}"; break;
        case CldrField::kDate: out += "{1}"; break;
        // The value of these fields is their pattern letter, so repeating it `width` times
        // restores the notation: a month of width 4 gives "MMMM". A new field whose value is not a
        // letter needs a case of its own above.
        default: out += std::string(item.width, char(item.field));
        }
    }
    return out;
}

// `items` is in the notation of Render. "d'.'_M'.'_y" stands for seven items: day, dot, blank,
// month, dot, blank, year.
struct PatternCase {
    const char* language;
    CldrPattern pattern;
    const char* items;
};

// Words are separate literals with blank items between them, so the Spanish "a las" appears as
// 'a'_'las'. The kAtTime and kDateTime patterns are distinct entries and may differ: es-ES has
// those words in kAtTimeLong but only a comma in kDateTimeLong.
const PatternCase kPatterns[] = {
    {"es-ES", CldrPattern::kDateLong, "d_'de'_MMMM_'de'_y"},
    {"es-ES", CldrPattern::kAtTimeLong, "{1}_'a'_'las'_{0}"},
    {"es-ES", CldrPattern::kAtTimeFull, "{1}','_{0}"},
    {"es-ES", CldrPattern::kDateTimeLong, "{1}','_{0}"},
    {"ca-ES", CldrPattern::kDateLong, "d_MMMM_'del'_y"},
    {"ca-ES", CldrPattern::kAtTimeLong, "{1}','_'a'_'les'_{0}"},
    {"cs-CZ", CldrPattern::kDateMedium, "d'.'_M'.'_y"},
    {"cs-CZ", CldrPattern::kAtTimeLong, "{1}_'v'_{0}"},
    {"hu-HU", CldrPattern::kDateMedium, "y'.'_MMM_d'.'"},
    {"hu-HU", CldrPattern::kDateFull, "y'.'_MMMM_d'.,'_EEEE"},
    {"hu-HU", CldrPattern::kTwoDigitDate, "y'.'_MM'.'_dd'.'"},
    {"fi-FI", CldrPattern::kTimeMedium, "H'.'mm'.'ss"},
    {"fi-FI", CldrPattern::kAtTimeMedium, "{1}_'klo'_{0}"},
    {"fi-FI", CldrPattern::kDateFull, "cccc_d'.'_MMMM_y"},
    // U+202F before "г." and before AM/PM, U+2009 between the date and the time.
    {"ru-RU", CldrPattern::kDateLong, "d_MMMM_y_'г.'"},
    {"en-US", CldrPattern::kTimeMedium, "h':'mm':'ss_a"},
    {"en-US", CldrPattern::kHour12Minute, "h':'mm_a"},
    {"zh-TW", CldrPattern::kAtTimeShort, "{1}_{0}"},
    {"zh-TW", CldrPattern::kDateFull, "y'年'M'月'd'日'_EEEE"},
    {"zh-TW", CldrPattern::kTimeMedium, "Bh':'mm':'ss"},
    {"zh-CN", CldrPattern::kHour, "H'时'"},
    {"zh-CN", CldrPattern::kDateFull, "y'年'M'月'd'日'EEEE"},
    {"de-DE", CldrPattern::kTwoDigitDate, "dd'.'MM'.'y"},
    {"de-DE", CldrPattern::kNumericDate, "d'.'M'.'y"},
    {"de-DE", CldrPattern::kHour, "HH_'Uhr'"},
    {"fr-FR", CldrPattern::kHour, "HH_'h'"},
    {"pt-BR", CldrPattern::kDateMedium, "d_'de'_MMM_'de'_y"},
    {"pt-BR", CldrPattern::kAtTimeLong, "{1}_'às'_{0}"},
    {"it-IT", CldrPattern::kAtTimeFull, "{1}_'alle'_'ore'_{0}"},
    {"sr-SP", CldrPattern::kDateMedium, "d'.'_M'.'_y'.'"},
    {"tr-TR", CldrPattern::kDateFull, "d_MMMM_y_EEEE"},
    {"nl-NL", CldrPattern::kNumericDate, "d'-'M'-'y"},
};

TEST(CldrDates, PatternsAsFieldsLiteralsAndBlanks) {
    for (const PatternCase& c : kPatterns) {
        // The pattern is reported by its number, the same one that the shape test below prints as
        // `i`.
        EXPECT_EQ(Render(lang::CldrPatternOf(Code(c.language), c.pattern)), c.items)
            << c.language << " " << int(c.pattern);
    }
}

// zh-TW and zh-CN share their language and still differ, so the answer cannot be taken from the
// language part alone.
TEST(CldrDates, HourCycleOfTheRegion) {
    EXPECT_EQ(lang::CldrHourCycle(Code("en-US")), 'h');
    EXPECT_EQ(lang::CldrHourCycle(Code("zh-TW")), 'h');
    EXPECT_EQ(lang::CldrHourCycle(Code("zh-CN")), 'H');
    EXPECT_EQ(lang::CldrHourCycle(Code("de-DE")), 'H');
}

// Counts the items whose field is one of `fields`. Asking for {kHour23, kHour12} finds one hour
// whichever clock the pattern uses. The listed fields must be distinct, or an item would be
// counted twice.
int Count(const lang::CldrPatternView& pattern, std::initializer_list<CldrField> fields) {
    int n = 0;
    for (const lang::CldrPatternItem& item : pattern) {
        for (CldrField f : fields)
            n += item.field == f;
    }
    return n;
}

// What a reader walking the data relies on, for every language: all names
// there, distinct within a list; am and pm; each date pattern with one year,
// month and day, each time pattern with one hour and minute, each date-time
// pattern with one date and one time; blanks and literals never twice in a
// row, and no blank inside a literal.
TEST(CldrDates, EveryLanguageHasTheWholeShape) {
    using P = CldrPattern;
    for (const char* language : kTableLanguages) {
        const LanguageCode code = Code(language);
        // The checks below make no sense without data, so the test stops here, for the remaining
        // languages as well.
        ASSERT_TRUE(lang::HasCldrDates(code)) << language;
        for (CldrContext context : {kFormat, kStandAlone}) {
            for (CldrWidth width : {kWide, kAbbreviated}) {
                // With two contexts and two widths this looks at eight lists for a language, four
                // of months and four of weekdays.
                for (const lang::CldrNames names : {lang::CldrMonthNames(code, context, width),
                                                    lang::CldrWeekdayNames(code, context, width)}) {
                    std::set<std::string_view> distinct;
                    for (std::size_t i = 0; i < names.size(); ++i) {
                        EXPECT_FALSE(names[i].empty()) << language;
                        distinct.insert(names[i]);
                    }
                    // The set drops repeated names, so twelve months with one name used twice
                    // would leave 11 against 12.
                    EXPECT_EQ(distinct.size(), names.size()) << language;
                }
            }
        }
        const lang::CldrDayPeriods periods = lang::CldrDayPeriodsOf(code);
        bool am = false, pm = false;
        for (std::size_t i = 0; i < periods.size(); ++i) {
            const lang::CldrDayPeriod p = periods[i];
            // The flags gather over all rows, since the abbreviated am and pm may stand anywhere
            // in the list.
            am |= p.kind == CldrDayPeriodKind::kAm && p.abbreviated;
            pm |= p.kind == CldrDayPeriodKind::kPm && p.abbreviated;
            EXPECT_LE(p.from, 24) << language;
            // 24 is allowed because a period that lasts to the end of the day has it as `before`.
            // The order of `from` and `before` is not checked, as a night such as 22 to 4 is
            // valid.
            EXPECT_LE(p.before, 24) << language;
            // A row marked for neither width could not be chosen by width at all.
            EXPECT_TRUE(p.abbreviated || p.wide) << language;
        }
        EXPECT_TRUE(am && pm) << language;
        EXPECT_NE(lang::CldrHourCycle(code), 0) << language;

        for (int i = 0; i < lang::kCldrPatternCount; ++i) {
            // The cast relies on the patterns being numbered from 0 to kCldrPatternCount - 1
            // without gaps.
            const P which = P(i);
            const lang::CldrPatternView pattern = lang::CldrPatternOf(code, which);
            ASSERT_FALSE(pattern.empty()) << language << " " << i;
            // The comparisons depend on the order of the enumerators: the date styles come first,
            // up to kDateMedium, while the numeric and two-digit dates lie outside that range and
            // are named one by one. A pattern added to the enum falls into whichever branch its
            // position gives it.
            if (which <= P::kDateMedium || which == P::kNumericDate || which == P::kTwoDigitDate) {
                EXPECT_EQ(Count(pattern, {CldrField::kYear}), 1) << language << " " << i;
                // A language may use either form of the month in a date, but not both in one
                // pattern.
                EXPECT_EQ(Count(pattern, {CldrField::kMonth, CldrField::kStandAloneMonth}), 1)
                    << language << " " << i;
                EXPECT_EQ(Count(pattern, {CldrField::kDay}), 1) << language << " " << i;
            } else if (which >= P::kDateTimeFull && which <= P::kAtTimeShort) {
                EXPECT_EQ(Count(pattern, {CldrField::kDate}), 1) << language << " " << i;
                EXPECT_EQ(Count(pattern, {CldrField::kTime}), 1) << language << " " << i;
            } else {
                // Whatever is neither a date nor a date-time pattern ends up here and must have an
                // hour, on either clock.
                EXPECT_EQ(Count(pattern, {CldrField::kHour23, CldrField::kHour12}), 1)
                    << language << " " << i;
                // The patterns not named here show the hour without minutes, such as "HH_'Uhr'"
                // for German kHour, and must then have no minute field. A new pattern with minutes
                // has to be added to this list.
                const bool minute = which == P::kTimeMedium || which == P::kTimeShort ||
                                    which == P::kHourMinute || which == P::kHourMinuteSecond ||
                                    which == P::kHour12Minute || which == P::kHour12MinuteSecond;
                EXPECT_EQ(Count(pattern, {CldrField::kMinute}), minute ? 1 : 0)
                    << language << " " << i;
            }
            for (std::size_t k = 0; k < pattern.size(); ++k) {
                const lang::CldrPatternItem& item = pattern[k];
                if (k > 0 &&
                    (item.field == CldrField::kBlank || item.field == CldrField::kLiteral)) {
                    // Only equal neighbours are refused. A literal next to a blank is normal, as
                    // in "{1}','_{0}", and the first item has nothing before it to compare with.
                    EXPECT_NE(pattern[k - 1].field, item.field) << language << " " << i;
                }
                if (item.field != CldrField::kLiteral) continue;
                const std::string_view text = pattern.Text(item);
                EXPECT_FALSE(text.empty()) << language << " " << i;
                // Three of these blanks take more than one byte in UTF-8, so they are searched for
                // as strings and not as single characters. One found inside a literal means that
                // the text was not split into literal, blank, literal.
                for (std::string_view blank : {" ", "\u00A0", "\u202F", "\u2009"}) {
                    EXPECT_EQ(text.find(blank), text.npos) << language << " " << i;
                }
            }
        }
    }
}

} // namespace
} // namespace brezzet
