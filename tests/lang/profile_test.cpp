// Language profiles, the locale table, the collation pairs and the locale
// texts of the platform layer.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <locale.h>
#endif

#include "lang/collation.h"
#include "lang/locale_table.h"
#include "lang/profile.h"
#include "platform/platform.h"

namespace brezzet {
namespace {

using brezzet::LanguageCode;

// The code of a text such as "DE-DE".
constexpr LanguageCode Code(const char* t) {
    // Packs five bits a letter with A as 1: "DE-DE" gives 4 << 15 | 5 << 10 | 4 << 5 | 5, which is
    // 136325. The text must be five characters with capital letters; t[2] is skipped unread and
    // nothing is checked.
    return (t[0] - 'A' + 1) << 15 | (t[1] - 'A' + 1) << 10 | (t[3] - 'A' + 1) << 5 |
           (t[4] - 'A' + 1);
}

// Values of the character set field as SetLanguageCharset takes them.
constexpr int kUtf8 = 255;
constexpr int kWindows1252 = 22;
constexpr int kIso8859_2 = 2;

// True when the C library can open the locale, so its own texts are used.
// Windows carries the locale data of every locale itself.
#ifdef _WIN32
bool Installed(const char*) {
    return true;
}
#else
bool Installed(const char* name) {
    // A null base asks for a new locale object, and the full mask makes the call fail unless each
    // category can be loaded. The handle serves as a probe and has to be freed again.
    locale_t handle = newlocale(LC_ALL_MASK, name, locale_t(nullptr));
    if (!handle) return false;
    freelocale(handle);
    return true;
}
#endif

TEST(LanguageProfile, EnUsRecord) {
    const lang::LanguageProfile& p = lang::LanguageProfileOf(brezzet::kEnUs);
    // The record carries the code it was made for, without a character set field.
    EXPECT_EQ(p.language, brezzet::kEnUs);
    EXPECT_EQ(p.englishName, "English");
    EXPECT_EQ(p.nativeName, "English");
    EXPECT_EQ(p.thousandsSeparator, ",");
    EXPECT_EQ(p.decimalPoint, ".");
    EXPECT_EQ(p.monthNames[0], "January");
    EXPECT_EQ(p.monthNames[11], "December");
    EXPECT_EQ(p.shortMonthNames[0], "Jan");
    EXPECT_EQ(p.shortMonthNames[8], "Sep");
    // Day lists start on Monday, unlike tm_wday of the C library, which counts from Sunday as 0.
    // Month lists start at January, so index 4 is May.
    EXPECT_EQ(p.dayNames[0], "Monday");
    EXPECT_EQ(p.dayNames[6], "Sunday");
    EXPECT_EQ(p.shortDayNames[0], "Mon");
    EXPECT_EQ(p.shortDayNames[6], "Sun");
    EXPECT_EQ(p.monthNamesW[4], u"May");
    EXPECT_EQ(p.shortMonthNamesW[11], u"Dec");
    EXPECT_EQ(p.dayNamesW[2], u"Wednesday");
    EXPECT_EQ(p.shortDayNamesW[5], u"Sat");
    // Compares function addresses: the record holds the collation pair as plain pointers.
    EXPECT_EQ(p.compare, &lang::GeneralCompare);
    EXPECT_EQ(p.indexLetter, &lang::GeneralIndexLetter);
}

TEST(LanguageProfile, CharsetFieldIsDropped) {
    // Keeps the address, since the test is about identity: requests that differ in nothing but the
    // character set must share one record.
    const lang::LanguageProfile* plain = &lang::LanguageProfileOf(brezzet::kEnUs);
    for (int charset : {kUtf8, kWindows1252, 1}) {
        const lang::LanguageProfile& p =
            lang::LanguageProfileOf(brezzet::SetLanguageCharset(brezzet::kEnUs, charset));
        EXPECT_EQ(&p, plain) << charset;
        EXPECT_EQ(p.language, brezzet::kEnUs) << charset;
    }
    // A character set in the request does not reach the native name either.
    const lang::LanguageProfile& de =
        lang::LanguageProfileOf(brezzet::SetLanguageCharset(Code("DE-DE"), kWindows1252));
    // Names stay UTF-8 whatever set was asked for. "Deutsch" is ASCII and would look the same in
    // windows-1252; the Czech name below has letters that would come out as other bytes in ISO
    // 8859-2.
    EXPECT_EQ(de.nativeName, "Deutsch");
    const lang::LanguageProfile& cs =
        lang::LanguageProfileOf(brezzet::SetLanguageCharset(Code("CS-CZ"), kIso8859_2));
    EXPECT_EQ(cs.nativeName, "čeština");
    EXPECT_EQ(&cs, &lang::LanguageProfileOf(Code("CS-CZ")));
}

TEST(LanguageProfile, ZeroIsTheCurrentLanguage) {
    // Code 0 depends on process-wide state, so the language is selected here instead of relying on
    // what an earlier test left.
    brezzet::SelectLanguage(brezzet::kEnUs);
    EXPECT_EQ(&lang::LanguageProfileOf(0), &lang::LanguageProfileOf(brezzet::kEnUs));
    EXPECT_EQ(lang::LocaleIdOf(0).lcid, 0x0409u);
}

TEST(LanguageProfile, UnknownLanguageGetsOneEmptyRecord) {
    // Holds a reference across the creation of more records. Storage that moves its elements when
    // it grows would leave this reference dangling.
    const lang::LanguageProfile& first = lang::LanguageProfileOf(Code("XX-XX"));
    // Records added later must not move the first one.
    for (const char* other : {"DE-DE", "FR-FR", "JA-JP", "RU-RU", "ES-MX", "YY-YY"})
        lang::LanguageProfileOf(Code(other));
    const lang::LanguageProfile& second = lang::LanguageProfileOf(Code("XX-XX"));
    EXPECT_EQ(&first, &second);
    // An unknown code is still remembered in its record; that is how the second request finds the
    // same one instead of adding another.
    EXPECT_EQ(first.language, Code("XX-XX"));
    EXPECT_EQ(first.englishName, "");
    EXPECT_EQ(first.nativeName, "");
    EXPECT_EQ(first.thousandsSeparator, "");
    EXPECT_EQ(first.decimalPoint, "");
    EXPECT_EQ(first.monthNames[0], "");
    EXPECT_EQ(first.dayNamesW[0], u"");
    // The collation pair is set even when the texts are empty, so callers can use it without a
    // null check.
    EXPECT_EQ(first.compare, &lang::GeneralCompare);
    EXPECT_EQ(first.indexLetter, &lang::GeneralIndexLetter);
    // LCID 0 means that the table has no row for the code.
    EXPECT_EQ(lang::LocaleIdOf(Code("XX-XX")).lcid, 0u);
}

TEST(LanguageProfile, CzechUsesTheCzechPair) {
    const lang::LanguageProfile& cs = lang::LanguageProfileOf(Code("CS-CZ"));
    EXPECT_EQ(cs.compare, &lang::CzechCompare);
    EXPECT_EQ(cs.indexLetter, &lang::CzechIndexLetter);
    // Slovak is a check on the choice itself: the neighbouring language keeps the general pair.
    EXPECT_EQ(lang::LanguageProfileOf(Code("SK-SK")).compare, &lang::GeneralCompare);
}

// Expected table row for a code; LCID 0 with empty names stands for a code without a row. EN-XX
// and DE-AU show that a known language with an unknown region finds nothing, whereas the
// translation lookup falls back to another region.
struct RowCase {
    const char* code;
    unsigned lcid;
    const char* englishName;
    const char* nativeName;
};

// First rows win: ES-ES, SR-SP, AZ-AZ, UZ-UZ, SE-* and BS-BA have later rows too.
const RowCase kRows[] = {
    {"EN-US", 0x0409, "English", "English"},
    {"DE-DE", 0x0407, "German", "Deutsch"},
    {"ZH-TW", 0x0404, "Chinese", "中文(繁體)"},
    {"ZH-CN", 0x0804, "Chinese", "中文(简体)"},
    {"ES-ES", 0x040A, "Spanish", "español"},
    {"SR-SP", 0x081A, "Serbian", "srpski"},
    {"SR-BA", 0x181A, "Serbian", "srpski"},
    {"BS-BA", 0x141A, "Bosnian", "bosanski"},
    {"AZ-AZ", 0x042C, "Azerbaijani", "azərbaycan"},
    {"SE-NO", 0x043B, "Northern Sami", "davvisámegiella"},
    {"SE-FI", 0x0C3B, "Northern Sami", "davvisámegiella"},
    {"DI-MV", 0x0465, "Divehi", "ދިވެހިބަސް"},
    {"KO-IN", 0x0457, "Konkani", "कोंकणी"},
    {"NS-ZA", 0x046C, "Northern Sotho", "Sesotho sa Leboa"},
    {"MO-CA", 0x047C, "Mohawk", "Kanien'kéha"},
    {"EN-CB", 0x2409, "English", "English"},
    {"ML-IN", 0x044C, "Malayalam", "മലയാളം"},
    {"EN-XX", 0, "", ""},
    {"DE-AU", 0, "", ""},
};

TEST(LocaleTable, FirstRowOfACodeWins) {
    for (const RowCase& c : kRows) {
        LanguageCode code = Code(c.code);
        // Asks twice, with and without a character set field, because the field has to be dropped
        // before the table is searched.
        for (LanguageCode request : {code, brezzet::SetLanguageCharset(code, kWindows1252)}) {
            lang::LocaleRow row = lang::LocaleIdOf(request);
            EXPECT_EQ(row.lcid, c.lcid) << c.code;
            EXPECT_EQ(row.englishName, c.englishName) << c.code;
            EXPECT_EQ(row.nativeName, c.nativeName) << c.code;
        }
        // The profile must take its names from the same row as the direct lookup.
        const lang::LanguageProfile& p = lang::LanguageProfileOf(code);
        EXPECT_EQ(p.englishName, c.englishName) << c.code;
        EXPECT_EQ(p.nativeName, c.nativeName) << c.code;
    }
}

TEST(LocaleTable, HoldsAllRowsInOrder) {
    auto table = lang::LocaleTable();
    // Fatal, since table[85] below would otherwise read past the end of a shorter table.
    ASSERT_EQ(table.size(), 171u);
    EXPECT_EQ(table.front().code, Code("AR-SA"));
    EXPECT_EQ(table.front().lcid, 0x0401u);
    EXPECT_EQ(table[85].code, Code("ES-ES")); // the second ES-ES row, never found
    EXPECT_EQ(table[85].lcid, 0x0C0Au);
    EXPECT_EQ(table.back().code, Code("ML-IN"));
    EXPECT_EQ(table.back().lcid, 0x044Cu);
    for (const lang::LocaleTableRow& row : table) {
        // Four letters of five bits fill the low 20 bits. A row with a character set field could
        // not be matched, as requests are searched without one.
        EXPECT_EQ(row.code & ~0xFFFFF, 0) << row.englishName;
        // 0 is the answer for a missing row, so no row may use it.
        EXPECT_NE(row.lcid, 0u) << row.englishName;
        EXPECT_LE(row.lcid, 0xFFFFu) << row.englishName;
        // Both names are C strings and must have a first character; an empty name would look like
        // an unknown language.
        EXPECT_NE(*row.englishName, '\0');
        EXPECT_NE(*row.nativeName, '\0') << row.englishName;
    }
}

// Expected results for a against b under both orders. Czech treats "ch" as one letter between h
// and i: "ch" against "h" is -1 by plain letters and 1 in Czech, while against "i" it is -1 in
// both. Capitals sort before small letters, so "Chata" comes before "chata".
struct CompareCase {
    const char* a;
    const char* b;
    int general;
    int czech;
};

const CompareCase kCompares[] = {
    {"ch", "h", -1, 1},       {"ch", "i", -1, -1},        {"chata", "hrad", -1, 1},
    {"hz", "ch", 1, -1},      {"cz", "ch", 1, -1},        {"chleba", "iglu", -1, -1},
    {"Chata", "Hrad", -1, 1}, {"Chata", "chata", -1, -1}, {"CHATA", "Chata", -1, -1},
    {"abc", "abc", 0, 0},     {"ab", "abc", -1, -1},      {"c", "ch", -1, -1},
    {"", "a", -1, -1},        {"čas", "zima", 1, 1},
};

TEST(Collation, GeneralAndCzechOrder) {
    for (const CompareCase& c : kCompares) {
        // The results are exactly -1, 0 or 1, not just some number of the right sign.
        EXPECT_EQ(lang::GeneralCompare(c.a, c.b), c.general) << c.a << " " << c.b;
        // Swapping the arguments must flip the sign; sorting needs that symmetry.
        EXPECT_EQ(lang::GeneralCompare(c.b, c.a), -c.general) << c.b << " " << c.a;
        EXPECT_EQ(lang::CzechCompare(c.a, c.b), c.czech) << c.a << " " << c.b;
        EXPECT_EQ(lang::CzechCompare(c.b, c.a), -c.czech) << c.b << " " << c.a;
    }
}

TEST(Collation, IndexLetters) {
    // Czech files "chleba" and "CHATA" alike under "Ch", with a small h. A lone "c" stays "C", so
    // the pair test must cope with a text that ends after one letter. Text that does not begin
    // with a cased letter gets the empty string.
    const struct {
        const char* text;
        const char* general;
        const char* czech;
    } cases[] = {
        {"apple", "A", "A"},  {"Zebra", "Z", "Z"}, {"chleba", "C", "Ch"},
        {"CHATA", "C", "Ch"}, {"中文", "", ""}, // no case: not filed under a letter
        {"1st", "", ""},      {"", "", ""},        {" a", "", ""},
        {"\xff", "", ""}, // not UTF-8
        {"c", "C", "C"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lang::GeneralIndexLetter(c.text), c.general) << c.text;
        EXPECT_EQ(lang::CzechIndexLetter(c.text), c.czech) << c.text;
    }
}

// United States English reads the same from an installed locale and from
// the built-in texts that stand in when it is missing.
TEST(LocaleText, EnUsItems) {
    // Items are consecutive, so the ends of each range are enough here: 0x2A + 6 is Sunday at
    // 0x30, 0x38 + 11 is December at 0x43, and 0x44 + 11 is its short form at 0x4F.
    const struct {
        unsigned item;
        const char16_t* text;
    } cases[] = {
        {14, u"."},          {15, u","},     {0x2A, u"Monday"}, {0x2F, u"Saturday"},
        {0x30, u"Sunday"},   {0x31, u"Mon"}, {0x37, u"Sun"},    {0x38, u"January"},
        {0x43, u"December"}, {0x44, u"Jan"}, {0x4F, u"Dec"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::LocaleText(0x0409, c.item), c.text) << c.item;
}

// Missing data is reported as an empty text.
TEST(LocaleText, UnknownLcidOrItemIsEmpty) {
    EXPECT_EQ(platform::LocaleText(0x0409, 0x50), u""); // LOCALE_SPOSITIVESIGN: empty for en-US
    EXPECT_EQ(platform::LocaleText(0x7FFF, 14), u"");   // no such locale
#ifndef _WIN32
    // Windows serves every item (0x1001 is the English language name) and
    // reads LCID 0 as the user's default locale.
    EXPECT_EQ(platform::LocaleText(0x0409, 0x1001), u""); // an item not served
    // 0 is what the locale table answers for an unknown code, so passing it on must give empty
    // texts.
    EXPECT_EQ(platform::LocaleText(0, 0x38), u"");
#endif
}

TEST(LocaleText, InstalledGermanLocale) {
    // Without the installed locale the built-in texts would answer, and the test would say nothing
    // about the C library's.
    if (!Installed("de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    EXPECT_EQ(platform::LocaleText(0x0407, 14), u",");
    EXPECT_EQ(platform::LocaleText(0x0407, 15), u".");
    EXPECT_EQ(platform::LocaleText(0x0407, 0x38), u"Januar");
    EXPECT_EQ(platform::LocaleText(0x0407, 0x3A), u"März");
    EXPECT_EQ(platform::LocaleText(0x0407, 0x2A), u"Montag");
    EXPECT_EQ(platform::LocaleText(0x0407, 0x30), u"Sonntag");
    // The same texts must arrive in the profile, where Monday has index 0 and March index 2,
    // converted from UTF-16 to UTF-8.
    const lang::LanguageProfile& de = lang::LanguageProfileOf(Code("DE-DE"));
    EXPECT_EQ(de.dayNames[0], "Montag");
    EXPECT_EQ(de.monthNames[2], "März");
}

TEST(LocaleText, InstalledRussianLocaleGivesStandAloneMonths) {
    if (!Installed("ru_RU.UTF-8")) GTEST_SKIP() << "ru_RU.UTF-8 is not installed";
#ifdef _WIN32
    // The case of the first letter is the system's locale data's own choice.
    std::u16string month = platform::LocaleText(0x0419, 0x38);
    std::u16string day = platform::LocaleText(0x0419, 0x2A);
    // Either case passes, but it must be the nominative "январь", not the genitive "января" used
    // inside a date.
    EXPECT_TRUE(month == u"Январь" || month == u"январь");
    EXPECT_TRUE(day == u"Понедельник" || day == u"понедельник");
#else
    // The capital letter shows where the text came from: the built-in data spells this month with
    // a small letter.
    EXPECT_EQ(platform::LocaleText(0x0419, 0x38), u"Январь");
    EXPECT_EQ(platform::LocaleText(0x0419, 0x2A), u"Понедельник");
#endif
}

} // namespace
} // namespace brezzet
