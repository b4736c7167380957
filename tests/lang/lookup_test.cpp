/*
 * Checks how a text key and a language code lead to a text: the exact language first, then another
 * region of the same language, then the English held in the key itself. The selected language, the
 * default character set and the registered translation modules are shared by the whole process, so
 * the order of the tests matters. The first test needs a process in which no language was
 * selected, and the last adds a module that stays registered. Between them the fixture returns to
 * en-US around each of its tests.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "lang/calendar_names.h"
#include "lang/lookup.h"
#include "lang/translations.h"
#include "parsed_code.h"
#include "text/charset.h"

namespace brezzet {
namespace {

using brezzet::LanguageCode;

// Must run before anything selects a language (each test of this file also
// runs in a process of its own under CTest).
TEST(LookupBeforeSelect, GivesEnglishAndEnUsDateSettings) {
    // Zero means that nothing has been selected yet. The check is an ASSERT because after any
    // selection the expectations below would test another state.
    ASSERT_EQ(brezzet::CurrentLanguage(), 0);
    EXPECT_EQ(lang::LookupText(0, "date\vMay"), "May");
    EXPECT_EQ(lang::LookupText(0, "sdate\vMay"), "May");
    EXPECT_STREQ(lang::CurrentLanguageText("date\vMay"), "May");
    // Naming a language in a lookup does not select it: the date settings read next are still
    // those of en-US.
    EXPECT_EQ(lang::LookupText(Code("de-DE"), "date\vMay"), "Mai");
    EXPECT_STREQ(lang::DateFormatText(), "%2:02d/%3:02d/%1:4d");
    EXPECT_STREQ(lang::DateScanOrder(), "mdy");
    EXPECT_STREQ(lang::DateFilterText(), "A/\a .-");
}

class LookupTest : public ::testing::Test {
  protected:
    // Selecting en-US also resets the default character set and the date settings, so a test that
    // ends in German cannot change what language 0 means in the next one.
    void SetUp() override { brezzet::SelectLanguage(brezzet::kEnUs); }
    void TearDown() override { brezzet::SelectLanguage(brezzet::kEnUs); }
};

struct LookupCase {
    const char* language;
    const char* key;
    const char* expected;
};

// A single '\v' ends the context of a key and '\a' starts its English default; doubled, either
// stands for itself. So "a\v\vb\vc" has the context "a\v\vb" and the English "c", and in
// "setting\a\a\adefault" the first two '\a' are one literal character and the third is the
// separator.
TEST_F(LookupTest, FindsTranslationsWithFallbacks) {
    const LookupCase cases[] = {
        {"en-US", "date\vMay", "May"},
        {"en-US", "sdate\vMay", "May"},
        {"de-DE", "date\vMay", "Mai"},
        {"de-DE", "sdate\vMay", "Mai"},
        {"de-DE UTF-8", "date\vMarch", "März"},
        {"cs-CZ", "date\vMay", "Květen"},
        {"cs-CZ", "sdate\vMay", "Kvě"},
        {"hu-HU", "sdate\vMay", "Máj"},
        {"zh-TW", "date\vMay", "五月"},
        {"de-AT", "date\vMay", "Mai"}, // same language, other region
        {"en-GB", "date\vMay", "May"}, // language the table lacks
        {"ja-JP", "sdate\vMay", "May"},
        {"fr-FR", "Empty drive", "Empty drive"}, // no FR-FR translation
        {"en-US", "date-format\a%2:02d/%3:02d/%1:4d", "%2:02d/%3:02d/%1:4d"},
        {"fr-FR", "date-format\a%2:02d/%3:02d/%1:4d", "%3:02d/%2:02d/%1:04d"},
        // the English default after '\a' is not part of the key's identity
        {"fr-FR", "date-format\aother", "%3:02d/%2:02d/%1:04d"},
        // keys no module holds give their English text
        {"de-DE", "date\vFoo", "Foo"},
        {"de-DE", "plain", "plain"},
        {"de-DE", "a\v\vb\vc", "c"},
        {"de-DE", "x\v\vy", "x\vy"},
        {"de-DE", "x\a\ay", "x\ay"},
        {"de-DE", "setting\a\a\adefault", "default"},
        {"de-DE", "", ""},
    };
    for (const LookupCase& c : cases)
        EXPECT_EQ(lang::LookupText(Code(c.language), c.key), c.expected)
            << c.language << " " << c.key;
}

TEST_F(LookupTest, LanguageZeroIsTheCurrentLanguage) {
    EXPECT_EQ(lang::LookupText(0, "date\vMay"), "May");
    // The same key is asked again after the switch, so zero has to be resolved at each call and an
    // earlier English answer must not be reused.
    brezzet::SelectLanguage(Code("de-DE UTF-8"));
    EXPECT_EQ(lang::LookupText(0, "date\vMay"), "Mai");
    EXPECT_STREQ(lang::CurrentLanguageText("date\vMarch"), "März");
}

TEST_F(LookupTest, ConvertsIntoTheLanguagesCharset) {
    if (text::CharsetByName("windows-1252") == 0) GTEST_SKIP() << "8-bit character sets missing";
    LanguageCode de1252 = Code("de-DE windows-1252");
    // In windows-1252 the ä is the single byte 0xE4, so the word takes four bytes where UTF-8
    // needs five.
    EXPECT_EQ(lang::LookupText(de1252, "date\vMarch"), "M\xE4rz");
    EXPECT_EQ(lang::LookupText(de1252, "sdate\vMay"), "Mai");
    // Characters the set lacks become 0x1F.
    EXPECT_EQ(lang::LookupText(Code("ru-RU windows-1252"), "date\vMay"), "\x1F\x1F\x1F");
    // Untranslated keys stay as they are.
    EXPECT_EQ(lang::LookupText(de1252, "date\vFoo"), "Foo");

    brezzet::SelectLanguage(de1252);
    const char* first = lang::CurrentLanguageText("date\vMarch");
    EXPECT_STREQ(first, "M\xE4rz");
    // EXPECT_EQ on two char pointers compares addresses: the converted text is kept after the
    // first call and handed out again, not converted into a new buffer.
    EXPECT_EQ(lang::CurrentLanguageText("date\vMarch"), first);
}

TEST_F(LookupTest, SelectLanguageSetsCharsetAndDateSettings) {
    EXPECT_EQ(brezzet::CurrentLanguage(), brezzet::kEnUs);
    EXPECT_EQ(text::DefaultCharset(), text::kUtf8);

    // The character set travels inside the language code, so selecting the code must make the same
    // number the default character set.
    LanguageCode de1252 = brezzet::SetLanguageCharset(Code("de-DE"), text::kWindows1250 + 2);
    brezzet::SelectLanguage(de1252);
    EXPECT_EQ(brezzet::CurrentLanguage(), de1252);
    EXPECT_EQ(text::DefaultCharset(), text::kWindows1250 + 2);
    EXPECT_STREQ(lang::DateFormatText(), "%3:02d.%2:02d.%1:4d");

    // The text form of kEnUs names no character set; selecting it still has to bring back UTF-8
    // instead of leaving the German choice in force.
    brezzet::SelectLanguage(brezzet::kEnUs);
    EXPECT_EQ(text::DefaultCharset(), text::kUtf8);
    EXPECT_STREQ(lang::DateFormatText(), "%2:02d/%3:02d/%1:4d");
    EXPECT_STREQ(lang::DateScanOrder(), "mdy");
    EXPECT_STREQ(lang::DateFilterText(), "A/\a .-");
}

// In a format the number after '%' picks the value: 1 is the year, 2 the month, 3 the day. The
// scan order spells the same sequence in letters, so "%1:04d.%2:02d.%3:02d." goes with "ymd".
struct DateSettingsCase {
    const char* language;
    const char* format;
    const char* scan;
    const char* filter;
};

// These settings are separate from AllNumberDateOrder: en-GB falls back to the English "mdy" here
// but has "dmy" there. de-AT takes the German settings through the region fallback.
TEST_F(LookupTest, DateSettingsFollowTheLanguage) {
    const DateSettingsCase cases[] = {
        {"ca-ES UTF-8", "%3:02d/%2:02d/%1:4d", "dmy", "A/\a .-"},
        {"cs-CZ UTF-8", "%3:02d.%2:02d.%1:04d", "dmy", ".\r /,"},
        {"de-DE UTF-8", "%3:02d.%2:02d.%1:4d", "dmy", "A/\r .-"},
        {"es-ES UTF-8", "%3:02d/%2:02d/%1:4d", "dmy", "A/ .-"},
        {"fi-FI UTF-8", "%3:02d.%2:02d.%1:04d", "dmy", ".\r ,-/"},
        {"fr-FR UTF-8", "%3:02d/%2:02d/%1:04d", "dmy", "/\r .,"},
        {"hu-HU UTF-8", "%1:04d.%2:02d.%3:02d.", "ymd", "A.\r .-"},
        {"it-IT UTF-8", "%3:02d/%2:02d/%1:04d", "dmy", "/\a .,"},
        {"nl-NL UTF-8", "%3:02d/%2:02d/%1:4d", "dmy", "A/\r .-"},
        {"pt-BR UTF-8", "%2:02d/%3:02d/%1:4d", "mdy", "A/\a .-"},
        {"ro-RO UTF-8", "%3:02d/%2:02d/%1:04d", "dmy", ".\r -/"},
        {"tr-TR UTF-8", "%3:02d.%2:02d.%1:04d", "dmy", ".\r /,"},
        {"zh-TW UTF-8", "%1:04d/%2:02d/%3:02d", "ymd", "A/\r .-"},
        {"de-AT UTF-8", "%3:02d.%2:02d.%1:4d", "dmy", "A/\r .-"},
        {"en-GB UTF-8", "%2:02d/%3:02d/%1:4d", "mdy", "A/\a .-"},
        {"en-US", "%2:02d/%3:02d/%1:4d", "mdy", "A/\a .-"},
    };
    for (const DateSettingsCase& c : cases) {
        brezzet::SelectLanguage(Code(c.language));
        EXPECT_STREQ(lang::DateFormatText(), c.format) << c.language;
        EXPECT_STREQ(lang::DateScanOrder(), c.scan) << c.language;
        EXPECT_STREQ(lang::DateFilterText(), c.filter) << c.language;
    }
}

TEST_F(LookupTest, CurrentLanguageTextKeepsItsPointer) {
    // Callers may hold on to the pointer, so a repeated call, a new selection of the same language
    // and a key without translation must all leave the address unchanged.
    const char* may = lang::CurrentLanguageText("date\vMay");
    EXPECT_STREQ(may, "May");
    EXPECT_EQ(lang::CurrentLanguageText("date\vMay"), may);
    // Switching among known languages flushes nothing.
    brezzet::SelectLanguage(brezzet::kEnUs);
    EXPECT_EQ(lang::CurrentLanguageText("date\vMay"), may);
    const char* unknown = lang::CurrentLanguageText("date\vFoo");
    EXPECT_STREQ(unknown, "Foo");
    EXPECT_EQ(lang::CurrentLanguageText("date\vFoo"), unknown);
}

struct KeyCase {
    const char* key;
    std::size_t englishOffset; // where the English part starts in the key
    const char* english;
};

TEST(TextKey, EnglishPartAndEnglishText) {
    const KeyCase cases[] = {
        {"plain", 0, "plain"},
        {"date\vMay", 5, "May"},
        {"date-scan\amdy", 10, "mdy"},
        {"a\v\vb\vc", 5, "c"},
        {"x\v\vy", 0, "x\vy"},
        {"x\a\ay", 0, "x\ay"},
        {"c\vd\v\ve", 2, "d\ve"},
        {"c\vd\ve", 2, "d\ve"},
        {"end\v", 4, ""},
        {"", 0, ""},
    };
    for (const KeyCase& c : cases) {
        // The result points into the caller's key, nothing is copied: for "date\vMay" it is the
        // key plus 5. Doubled separators are still doubled at this stage; only EnglishText reduces
        // them.
        EXPECT_EQ(lang::SkipTextContext(c.key), c.key + c.englishOffset) << c.key;
        EXPECT_STREQ(lang::EnglishText(c.key), c.english) << c.key;
    }
}

TEST(TextKey, EnglishTextCopiesOnlyDoubledSeparators) {
    const char* key = "date\vMay";
    // Without a doubled separator the result lies inside the key and lives only as long as the key
    // does.
    EXPECT_EQ(lang::EnglishText(key), key + 5);
    char buffer[] = "x\v\vy";
    const char* copy = lang::EnglishText(buffer);
    EXPECT_NE(copy, buffer);
    // "gone" and its terminator take five bytes, exactly the size of the buffer. Overwriting the
    // key shows that the copy does not refer to it.
    std::strcpy(buffer, "gone");
    EXPECT_STREQ(copy, "x\vy"); // outlives the key
    // The key now sits at another address but has the same content, and the earlier copy comes
    // back, so copies are found by content.
    EXPECT_EQ(lang::EnglishText("x\v\vy"), copy);
}

TEST(KnownLanguages, BuiltinTableOrder) {
    const char* expected[] = {"EN-US",       "NL-NL UTF-8", "PT-BR UTF-8", "SK-SK UTF-8",
                              "ZH-CN UTF-8", "CA-ES UTF-8", "CS-CZ UTF-8", "DE-DE UTF-8",
                              "ES-ES UTF-8", "FI-FI UTF-8", "FR-FR UTF-8", "HU-HU UTF-8",
                              "IT-IT UTF-8", "PL-PL UTF-8", "RO-RO UTF-8", "RU-RU UTF-8",
                              "SR-SP UTF-8", "TR-TR UTF-8", "ZH-TW UTF-8"};
    std::vector<LanguageCode> known = lang::KnownLanguages();
    // An ASSERT, because the loop below indexes expected by the size of known and would read past
    // its end if there were more languages.
    ASSERT_EQ(known.size(), std::size(expected));
    EXPECT_EQ(known[0], brezzet::kEnUs);
    for (std::size_t i = 0; i < known.size(); ++i)
        EXPECT_EQ(brezzet::LanguageCodeText(known[i]), expected[i]) << i;
    // HasLanguage asks the same of one language, its charset ignored.
    for (LanguageCode language : known) {
        EXPECT_TRUE(lang::HasLanguage(language)) << brezzet::LanguageCodeText(language);
        EXPECT_TRUE(lang::HasLanguage(brezzet::SetLanguageCharset(language, 1252)));
    }
    EXPECT_FALSE(lang::HasLanguage(brezzet::ParseLanguageCode("xx-YY")));
    // HasLanguage does not follow the region fallback: de-AT is unknown here although a lookup in
    // it gives German text.
    EXPECT_FALSE(lang::HasLanguage(brezzet::ParseLanguageCode("de-AT")));
}

// en-US's calendar names are the keys' English, given without a lookup.
TEST(CalendarNames, EnUsNamesAreTheEnglishOfTheTable) {
    const char* months[] = {"January", "February", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};
    const char* shortMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const char* days[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                          "Thursday", "Friday", "Saturday"};
    const char* shortDays[] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
    // The second code differs from kEnUs only in its character set field and must still be taken
    // for en-US.
    for (LanguageCode enUs : {brezzet::kEnUs, brezzet::SetLanguageCharset(brezzet::kEnUs, 1252)}) {
        for (int m = 0; m < 12; ++m) {
            EXPECT_EQ(lang::MonthName(m, enUs), months[m]);
            EXPECT_EQ(lang::ShortMonthName(m, enUs), shortMonths[m]);
        }
        for (int d = 0; d < 7; ++d) {
            EXPECT_EQ(lang::DayName(d, enUs), days[d]);
            EXPECT_EQ(lang::ShortDayName(d, enUs), shortDays[d]);
        }
        // Months count from 0, so 12 is the first index past December and gives an empty name.
        EXPECT_EQ(lang::MonthName(12, enUs), "");
    }
}

// Registers a second module, so it runs after the KnownLanguages test.
TEST(RegisterTranslations, LaterModulesFillWhatEarlierOnesLack) {
    const LanguageCode qq = brezzet::ParseLanguageCode("qq-QQ");
    // A kKeyMarker row opens a key, the rows after it give that key's translations up to the next
    // marker, and the row with language 0 and a null text ends the table.
    static const lang::TranslationEntry table[] = {
        {lang::kKeyMarker, "date\vMay"},
        {qq, "Qmay"},
        {brezzet::ParseLanguageCode("de-DE UTF-8"), "Nicht gefunden"},
        {lang::kKeyMarker, "test\vWidget"},
        {qq, ""}, // dropped
        {qq, nullptr},
        {lang::kKeyMarker, "test\vDoubled\v\vkey"},
        {qq, "Qdoubled"},
        {0, nullptr},
    };
    lang::RegisterTranslations(table, "extra");

    EXPECT_EQ(lang::LookupText(qq, "date\vMay"), "Qmay");
    EXPECT_EQ(lang::LookupText(brezzet::kEnUs, "date\vMay"), "May");
    // German already has "Mai" from an earlier module, so the later "Nicht gefunden" is not used:
    // the first module that has a translation wins.
    EXPECT_EQ(lang::LookupText(brezzet::ParseLanguageCode("de-DE"), "date\vMay"), "Mai");
    // The empty row and the null row both count as no translation, so qq gets the English part of
    // the key.
    EXPECT_EQ(lang::LookupText(qq, "test\vWidget"), "Widget");
    EXPECT_EQ(lang::LookupText(brezzet::kEnUs, "test\vDoubled\v\vkey"), "Doubled\vkey");
    // The lookup matches the key with its separators still doubled; they are reduced only when the
    // English text itself is given, as in the line above.
    EXPECT_EQ(lang::LookupText(qq, "test\vDoubled\v\vkey"), "Qdoubled");
    std::vector<LanguageCode> known = lang::KnownLanguages();
    EXPECT_EQ(known.back(), qq);
    EXPECT_TRUE(lang::HasLanguage(qq)); // a module's language is known too
}

} // namespace
} // namespace brezzet
