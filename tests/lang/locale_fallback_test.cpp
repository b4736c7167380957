// Locale texts on a machine without the C library's locales: the POSIX side
// serves the texts generated from CLDR for every locale of the table. Each
// test points the C library at an empty locale folder (LOCPATH, which also
// keeps it from the locale archive) before the first locale is opened.
#include <gtest/gtest.h>

#include <cstdlib>

#include "lang/locale_table.h"
#include "lang/profile.h"
#include "platform/platform.h"

// With LOCPATH set, glibc's newlocale keeps its search path when the locale
// is missing: a leak of the C library's, not of the program's.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:__argz_add_sep\n";
}

namespace brezzet {
namespace {

class NoInstalledLocales : public ::testing::Test {
  protected:
    void SetUp() override { setenv("LOCPATH", "/nonexistent/brezzet-locales", 1); }
};

struct TextCase {
    unsigned lcid;
    unsigned item;
    const char16_t* text;
};

// Items: 14 decimal point, 15 thousands separator, 0x2A Monday .. 0x30
// Sunday, 0x31 Monday short, 0x38 January .. 0x43, 0x44 January short.
const TextCase kTexts[] = {
    {0x0409, 14, u"."},        {0x0409, 15, u","},        {0x0409, 0x38, u"January"},
    {0x0409, 0x4F, u"Dec"},    {0x0409, 0x30, u"Sunday"}, {0x0409, 0x31, u"Mon"},
    {0x0407, 14, u","},        {0x0407, 15, u"."},        {0x0407, 0x3A, u"März"},
    {0x0407, 0x46, u"Mär"},    {0x0407, 0x2A, u"Montag"}, {0x0407, 0x37, u"So"},
    {0x0807, 15, u"\u2019"},   {0x0807, 14, u"."}, // German (Switzerland)
    {0x040C, 15, u"\u202F"},   {0x040C, 0x44, u"janv."},  {0x040C, 0x2A, u"lundi"},
    {0x0419, 15, u"\u00A0"},   {0x0419, 0x38, u"январь"}, {0x0419, 0x31, u"пн"},
    {0x0404, 0x38, u"1月"},    {0x0404, 0x2A, u"星期一"}, {0x0404, 0x31, u"週一"},
    {0x0411, 0x2A, u"月曜日"}, {0x0401, 0x38, u"يناير"},  {0x081A, 0x38, u"januar"},
    {0x0C1A, 0x38, u"јануар"}, {0x044C, 14, u"."},  // the last row of the table
    {0x047C, 14, u""},         {0x047C, 0x38, u""}, // Mohawk: CLDR has no data
    {0x7FFF, 14, u""},         {0x0407, 0x50, u""}, // no such locale; an item not served
};

TEST_F(NoInstalledLocales, LocaleTextsComeFromTheBuiltInData) {
    for (const TextCase& c : kTexts)
        EXPECT_EQ(platform::LocaleText(c.lcid, c.item), c.text)
            << std::hex << c.lcid << " item " << c.item;
}

// Every row whose language CLDR knows gets separators and twelve names.
TEST_F(NoInstalledLocales, EveryRowWithCldrDataHasAllItems) {
    int withData = 0;
    for (const lang::LocaleTableRow& row : lang::LocaleTable()) {
        if (platform::LocaleText(row.lcid, 0x38).empty()) continue;
        ++withData;
        for (unsigned item : {14u, 15u, 0x2Au, 0x30u, 0x31u, 0x37u, 0x43u, 0x4Fu})
            EXPECT_FALSE(platform::LocaleText(row.lcid, item).empty())
                << std::hex << row.lcid << " item " << item;
    }
    EXPECT_EQ(withData, 171 - 12);
}

TEST_F(NoInstalledLocales, ProfilesTakeTheBuiltInTexts) {
    const lang::LanguageProfile& de = lang::LanguageProfileOf(brezzet::LanguageCodeOf("DE-DE"));
    EXPECT_EQ(de.decimalPoint, ",");
    EXPECT_EQ(de.thousandsSeparator, ".");
    EXPECT_EQ(de.monthNames[2], "März");
    EXPECT_EQ(de.dayNames[0], "Montag");
    const lang::LanguageProfile& ar = lang::LanguageProfileOf(brezzet::LanguageCodeOf("AR-SA"));
    EXPECT_EQ(ar.englishName, "Arabic");
    EXPECT_EQ(ar.monthNames[0], "يناير");
}

} // namespace
} // namespace brezzet
