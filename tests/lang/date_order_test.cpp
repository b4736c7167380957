/*
 * Checks which of day, month and year comes first when a date is written in numbers alone, given
 * as a string such as "dmy", together with the yes-or-no answer whether the day precedes the
 * month. Known languages come first, then the character set field and codes the locale table
 * lacks, and last a sweep over every row of that table.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "lang/date_order.h"
#include "lang/locale_table.h"
#include "text/charset.h"

namespace brezzet {
namespace {

struct OrderCase {
    const char* code;
    std::string_view order;
};

TEST(AllNumberDateOrder, FollowsTheLocalesShortDatePattern) {
    const OrderCase cases[] = {
        // the day first: dd/MM/y, d/M/yy, dd.MM.yy
        {"PT-BR", "dmy"},
        {"EN-GB", "dmy"},
        {"EN-AU", "dmy"},
        {"EN-NZ", "dmy"},
        {"EN-IE", "dmy"},
        {"ES-MX", "dmy"},
        {"DE-DE", "dmy"},
        {"FR-FR", "dmy"},
        {"ZH-HK", "dmy"},
        // the month first
        {"EN-US", "mdy"},
        {"ES-PA", "mdy"},
        {"EN-PH", "mdy"},
        // the year first
        {"EN-CA", "ymd"},
        {"FR-CA", "ymd"},
        {"HU-HU", "ymd"},
        {"ZH-CN", "ymd"},
        {"JA-JP", "ymd"},
        {"SV-SE", "ymd"},
    };
    for (const OrderCase& c : cases) {
        LanguageCode code = ParseLanguageCode(c.code);
        EXPECT_EQ(lang::AllNumberDateOrder(code), c.order) << c.code;
        // Year-first rows must give false as well: in "ymd" the month still precedes the day.
        EXPECT_EQ(lang::WritesDayBeforeMonth(code), c.order == "dmy") << c.code;
    }
}

TEST(AllNumberDateOrder, IgnoresTheCharacterSetField) {
    LanguageCode code = ParseLanguageCode("en-GB");
    EXPECT_EQ(lang::AllNumberDateOrder(SetLanguageCharset(code, text::kUtf8)), "dmy");
    EXPECT_EQ(lang::AllNumberDateOrder(SetLanguageCharset(code, 1)), "dmy");
}

TEST(AllNumberDateOrder, IsEmptyForCodesOutsideTheLocaleTable) {
    for (const char* text : {"xx-YY", "de-XX", "en-ZZ"}) {
        EXPECT_EQ(lang::AllNumberDateOrder(ParseLanguageCode(text)), "") << text;
        EXPECT_FALSE(lang::WritesDayBeforeMonth(ParseLanguageCode(text))) << text;
    }
    // Zero gives no order here; it does not stand for the current language as it does in
    // LookupText.
    EXPECT_EQ(lang::AllNumberDateOrder(0), "");
}

TEST(AllNumberDateOrder, CoversEveryCodeOfTheLocaleTable) {
    for (const lang::LocaleTableRow& row : lang::LocaleTable()) {
        std::string_view order = lang::AllNumberDateOrder(row.code);
        // Three characters in which d, m and y are all found can only be one of the six orders,
        // with no letter twice.
        ASSERT_EQ(order.size(), 3u) << LanguageCodeText(row.code).c_str();
        EXPECT_NE(order.find('d'), order.npos);
        EXPECT_NE(order.find('m'), order.npos);
        EXPECT_NE(order.find('y'), order.npos);
    }
}

} // namespace
} // namespace brezzet
