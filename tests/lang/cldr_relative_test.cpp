// CLDR's texts of relative time: the words of -2 to 2, the patterns by plural
// form, the plural rules of whole numbers and the grouping of counts.
#include <gtest/gtest.h>

#include "lang/cldr_relative.h"

namespace brezzet {
namespace {

using lang::CldrPluralForm;
using lang::CldrRelativeField;
using lang::CldrRelativeWidth;

// Turns a code such as "de-AT" into its row. Pass only a language that has one: the result is a
// reference and cannot stand for "none".
const lang::CldrRelativeRow& Row(std::string_view code) {
    const lang::CldrRelativeRow* row = lang::CldrRelativeOf(ParseLanguageCode(code));
    EXPECT_NE(row, nullptr) << code;
    return *row;
}

// One call and the text it must give. A negative count lies in the past and a positive one in the
// future; 0 takes the future pattern when written as a number ("in 0 seconds").
struct TextCase {
    const char* language;
    CldrRelativeField field;
    CldrRelativeWidth width;
    // Counted in the field's own unit, but in weeks for a weekday: 3 with kFriday gives "Freitag
    // in 3 Wochen".
    std::int64_t count;
    // True lets a word replace the number where the language has one for that count: -1 day gives
    // "yesterday", not "1 day ago". Counts without a word still use the pattern, as 1234 years
    // does.
    bool numericAuto;
    const char* text;
};

TEST(CldrRelative, TextsOfCountsAsIntlWritesThem) {
    using enum CldrRelativeField;
    using enum CldrRelativeWidth;
    // Grouping differs by row: es-ES leaves 1234 whole but writes 12.345, while de-DE already
    // groups 1.234. The separators of de-AT and fr-FR are no-break spaces, written as escapes
    // because they look like plain ones.
    const TextCase cases[] = {
        {"en-US", kDay, kLong, -1, true, "yesterday"},
        {"en-US", kDay, kLong, -1, false, "1 day ago"},
        {"en-US", kDay, kNarrow, -3, false, "3d ago"},
        {"en-US", kSecond, kLong, 0, true, "now"},
        {"en-US", kSecond, kLong, 0, false, "in 0 seconds"},
        {"en-US", kYear, kLong, 1234, true, "in 1,234 years"},
        {"en-US", kQuarter, kLong, 1, true, "next quarter"},
        {"en-US", kWeek, kShort, 0, true, "this wk."},
        {"de-DE", kDay, kLong, -2, true, "vorgestern"},
        {"de-DE", kDay, kLong, 2, true, "übermorgen"},
        {"de-DE", kYear, kLong, -1234, false, "vor 1.234 Jahren"},
        {"de-AT", kHour, kLong, -2, true, "vor 2 Stunden"},
        // codes of the locale table with data of their own
        {"de-AT", kYear, kLong, -1234, false, "vor 1\u00A0234 Jahren"},
        {"es-MX", kWeek, kShort, -1, true, "sem. pas."},
        {"en-GB", kWeek, kShort, -1, true, "last wk"},
        {"pt-PT", kDay, kNarrow, -3, false, "-3 dias"},
        {"fr-FR", kYear, kLong, 1234, false, "dans 1\u202F234 ans"},
        {"fr-FR", kDay, kNarrow, -3, false, "-3 j"},
        {"es-ES", kYear, kLong, 1234, false, "dentro de 1234 años"},
        {"es-ES", kYear, kLong, 12345, false, "dentro de 12.345 años"},
        {"pl-PL", kYear, kLong, 1234, false, "za 1234 lata"},
        {"cs-CZ", kDay, kLong, -3, false, "před 3 dny"},
        {"cs-CZ", kDay, kLong, -5, false, "před 5 dny"},
        {"ru-RU", kMinute, kLong, -21, false, "21 минуту назад"},
        {"ru-RU", kMinute, kLong, -12, false, "12 минут назад"},
        {"ru-RU", kMinute, kLong, -22, false, "22 минуты назад"},
        {"zh-CN", kDay, kLong, -3, false, "3天前"},
        {"zh-TW", kHour, kLong, 5, false, "5 小時後"},
        {"de-DE", kFriday, kLong, -1, true, "letzten Freitag"},
        {"de-DE", kFriday, kLong, 3, false, "Freitag in 3 Wochen"},
    };
    for (const TextCase& c : cases) {
        // Cases that differ only in width or numericAuto share this message; the expected text
        // tells them apart.
        EXPECT_EQ(
            lang::CldrRelativeTimeText(Row(c.language), c.field, c.width, c.count, c.numericAuto),
            c.text)
            << c.language << " " << int(c.field) << " " << c.count;
    }
}

TEST(CldrRelative, PluralFormsOfWholeNumbers) {
    using enum CldrPluralForm;
    // The values sit at the edges of the rules. Russian 21 ends in 1 and is kOne, but 11 and 112
    // end in 11 and 12 and are kMany; Polish gives kMany for 21. Romanian 119 ends in 19 and is
    // kFew, 120 is not.
    struct {
        const char* language;
        std::uint64_t n;
        CldrPluralForm form;
    } cases[] = {
        {"en-US", 1, kOne},         {"en-US", 0, kOther}, {"en-US", 21, kOther},
        {"cs-CZ", 1, kOne},         {"cs-CZ", 4, kFew},   {"cs-CZ", 5, kOther},
        {"ru-RU", 21, kOne},        {"ru-RU", 11, kMany}, {"ru-RU", 112, kMany},
        {"ru-RU", 102, kFew},       {"pl-PL", 1, kOne},   {"pl-PL", 22, kFew},
        {"pl-PL", 21, kMany},       {"fr-FR", 0, kOne},   {"fr-FR", 1000000, kMany},
        {"fr-FR", 2000001, kOther}, {"ro-RO", 0, kFew},   {"ro-RO", 119, kFew},
        {"ro-RO", 120, kOther},     {"sr-SP", 31, kOne},  {"sr-SP", 13, kOther},
        {"zh-CN", 1, kOther},       {"pt-BR", 0, kOne},   {"es-ES", 1000000, kMany},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lang::CldrPluralOf(Row(c.language), c.n), c.form) << c.language << " " << c.n;
}

TEST(CldrRelative, EveryLanguageHasEveryPatternOfTheFormOther) {
    const lang::CldrRelativeData data = lang::BuiltinCldrRelative();
    // The table's 19 languages first, sorted, then codes of the locale table.
    ASSERT_GT(data.languages.size(), 19u);
    // The strict comparison rejects duplicates as well as disorder. It stops at index 18, so the
    // rows after the table's own may come in any order.
    for (std::size_t i = 1; i < 19; ++i)
        EXPECT_LT(data.languages[i - 1].code, data.languages[i].code);
    for (const lang::CldrRelativeRow& row : data.languages) {
        for (const auto& field : row.texts) {
            for (const lang::CldrRelativeTexts& texts : field) {
                // The form's number is the index into both future and past.
                const int other = int(CldrPluralForm::kOther);
                // "{0}" marks where the count goes, so an empty pattern fails here too.
                EXPECT_NE(lang::CldrRelativeText(texts.future[other]).find("{0}"),
                          std::string_view::npos);
                EXPECT_NE(lang::CldrRelativeText(texts.past[other]).find("{0}"),
                          std::string_view::npos);
            }
        }
    }
}

} // namespace
} // namespace brezzet
