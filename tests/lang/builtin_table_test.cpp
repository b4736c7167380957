// Structure and content checks of the built-in translation table.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "lang/translations.h"

namespace brezzet {
namespace {

using brezzet::LanguageCode;
using lang::kBuiltinTranslations;
using lang::TranslationEntry;

// Sizes the arrays below and fixes the number of rows expected under each key.
constexpr int kLanguageCount = 18;

// Built independently of the table: letters 'A' = 1, character set UTF-8.
constexpr LanguageCode Code(std::string_view t) {
    // Packs four letters into five bits each and skips the dash at t[2]. For "EN-US" that is 5 *
    // 32768 + 14 * 1024 + 21 * 32 + 19 = 178867. The character set 255 sits above them in bits 20
    // to 27.
    return ((t[0] - 'A' + 1) << 15) | ((t[1] - 'A' + 1) << 10) | ((t[3] - 'A' + 1) << 5) |
           (t[4] - 'A' + 1) | (255 << 20);
}
// The mask drops the character set and leaves the 20 letter bits.
static_assert((Code("EN-US") & 0xFFFFF) == 178867);
static_assert(Code("CA-ES") == 0x0FF184B3);

// The order matters: tests match a key's rows to these names by index, and the text arrays below
// follow it too.
constexpr std::array<std::string_view, kLanguageCount> kLanguages = {
    "CA-ES", "CS-CZ", "DE-DE", "ES-ES", "FI-FI", "FR-FR", "HU-HU", "IT-IT", "NL-NL",
    "PL-PL", "PT-BR", "RO-RO", "RU-RU", "SK-SK", "SR-SP", "TR-TR", "ZH-CN", "ZH-TW"};

// An unknown name fails the test but still returns a valid index, so the caller can go on without
// reading out of bounds.
int LanguageIndex(std::string_view name) {
    for (int i = 0; i < kLanguageCount; ++i)
        if (kLanguages[i] == name) return i;
    ADD_FAILURE() << "unknown language " << name;
    return 0;
}

// The expected keys in table order. A \v separates a context from the English text, which keeps
// equal words such as the long and the short May apart; a \a separates a setting's name from its
// default. Inserting or moving a key also shifts the positions used by the calendar test at the
// end.
const std::vector<std::string> kKeys = {
    "Empty drive",
    "Aborted by user.",
    "date\vSunday",
    "date\vMonday",
    "date\vTuesday",
    "date\vWednesday",
    "date\vThursday",
    "date\vFriday",
    "date\vSaturday",
    "date\vSu",
    "date\vMo",
    "date\vTu",
    "date\vWe",
    "date\vTh",
    "date\vFr",
    "date\vSa",
    "date\vJanuary",
    "date\vFebruary",
    "date\vMarch",
    "date\vApril",
    "date\vMay",
    "date\vJune",
    "date\vJuly",
    "date\vAugust",
    "date\vSeptember",
    "date\vOctober",
    "date\vNovember",
    "date\vDecember",
    "sdate\vJan",
    "sdate\vFeb",
    "sdate\vMar",
    "sdate\vApr",
    "sdate\vMay",
    "sdate\vJun",
    "sdate\vJul",
    "sdate\vAug",
    "sdate\vSep",
    "sdate\vOct",
    "sdate\vNov",
    "sdate\vDec",
    "Invalid number !",
    "Invalid date !",
    "Invalid time !",
    "Null value not allowed.",
    "Number must be between %d and %d.",
    "Number must be between %g and %g.",
    "Date must be between ",
    "range\v and ",
    "Time must be between ",
    "Please enter no more than %d characters.",
    "date-format\a%2:02d/%3:02d/%1:4d",
    "date-scan\amdy",
    "date-filter\aA/\a .-",
    "Invalid language specification.",
    "%s:%d: ",
    "invalid day number.",
    "invalid month number.",
    "invalid year number.",
    "invalid hour number.",
    "invalid minute number.",
    "invalid second number.",
    "invalid character '%c' following date/time.",
    "invalid day number %d - February in year %d has only %d days.",
    "invalid day number %d - %month has only %d days.",
    "exceeded valid range (lower bound: %`).",
    "exceeded valid range (upper bound: %`).",
    "Invalid date/time: digit expected, found character",
    "Invalid date/time:",
};

// The table read back as keys with their rows; the walk stops at the first
// row with language 0, whose index and text are kept.
struct Parsed {
    // A key and the rows that follow it up to the next key marker.
    struct Key {
        std::string key;
        std::vector<TranslationEntry> rows;
    };
    std::vector<Key> keys;
    std::size_t endIndex = 0;
    const char* endText = nullptr;
    // Rows here would belong to no key; the structure test expects none.
    std::size_t rowsBeforeFirstKey = 0;
};

// The table is walked once, on first use, and the result stays for the whole run, so pointers into
// it that FindKey returns remain valid.
const Parsed& Table() {
    static const Parsed parsed = [] {
        Parsed p;
        std::size_t i = 0;
        // The index is declared outside the loop because the position and text of the end row are
        // read from it afterwards. The table carries no size here, so the zero language is what
        // stops the walk.
        for (; kBuiltinTranslations[i].language != 0; ++i) {
            const TranslationEntry& e = kBuiltinTranslations[i];
            if (e.language == lang::kKeyMarker)
                p.keys.push_back({e.text ? e.text : "", {}});
            else if (p.keys.empty())
                ++p.rowsBeforeFirstKey;
            else
                p.keys.back().rows.push_back(e);
        }
        p.endIndex = i;
        p.endText = kBuiltinTranslations[i].text;
        return p;
    }();
    return parsed;
}

// Returns null after recording a failure, so callers assert on the pointer before using it.
const Parsed::Key* FindKey(std::string_view key) {
    for (const auto& k : Table().keys)
        if (k.key == key) return &k;
    ADD_FAILURE() << "key missing: " << key;
    return nullptr;
}

// A missing translation may be a null pointer or an empty string; both read as empty here.
std::string_view Text(const TranslationEntry& e) {
    return e.text ? e.text : "";
}

// The English part: after the first context or default separator.
std::string_view EnglishPart(std::string_view key) {
    // Turns "date\vMay" into "May" and "range\v and " into " and ", blanks included. A key without
    // a separator is its own English text.
    std::size_t at = key.find_first_of("\v\a");
    return at == std::string_view::npos ? key : key.substr(at + 1);
}

// The \a occurs in the three date-format, date-scan and date-filter keys, whose rows hold settings
// instead of translated words.
bool IsDateSetting(std::string_view key) {
    return key.find('\a') != std::string_view::npos;
}

// Strict UTF-8: no stray continuation bytes, no overlong forms, no
// surrogates, nothing above U+10FFFF, no truncated sequence.
bool IsValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = s[i];
        int extra;
        char32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        }
        // Lead bytes start at C2 because C0 and C1 could only begin overlong forms; that is why
        // the overlong check below leaves out two-byte sequences. Bytes above F4 would exceed
        // U+10FFFF.
        if (c >= 0xC2 && c <= 0xDF)
            extra = 1, cp = c & 0x1F;
        else if (c >= 0xE0 && c <= 0xEF)
            extra = 2, cp = c & 0x0F;
        else if (c >= 0xF0 && c <= 0xF4)
            extra = 3, cp = c & 0x07;
        else
            return false;
        // i + extra is the index of the sequence's last byte, so this rejects a sequence cut off
        // by the end of the text before the loop reads it.
        if (i + extra >= s.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            unsigned char n = s[i + k];
            if ((n & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: E2 82 AC grows from 2 to 0x82 to 0x20AC.
            cp = (cp << 6) | (n & 0x3F);
        }
        if ((extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000)) return false;
        if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return false;
        i += extra + 1;
    }
    return true;
}

// Counts without overlap, since the search resumes behind each match. The searched text must not
// be empty, or the loop would not advance.
int CountOf(std::string_view text, std::string_view what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string_view::npos;
         at = text.find(what, at + what.size()))
        ++n;
    return n;
}

TEST(BuiltinTableStructure, KeysInOrderEachFollowedByTheEighteenLanguagesInOrder) {
    const Parsed& t = Table();
    EXPECT_EQ(t.rowsBeforeFirstKey, 0u);
    // ASSERT rather than EXPECT, because the loop indexes the table's keys by the expected count;
    // the row count below is asserted for the same reason.
    ASSERT_EQ(t.keys.size(), kKeys.size());
    for (std::size_t k = 0; k < kKeys.size(); ++k) {
        SCOPED_TRACE("key " + std::to_string(k + 1));
        EXPECT_EQ(t.keys[k].key, kKeys[k]);
        ASSERT_EQ(t.keys[k].rows.size(), std::size_t(kLanguageCount));
        for (int l = 0; l < kLanguageCount; ++l)
            EXPECT_EQ(t.keys[k].rows[l].language, Code(kLanguages[l])) << kLanguages[l];
    }
    // A key takes one marker row and 18 language rows, so the 68 keys put the end row at index 68
    // * 19 = 1292.
    EXPECT_EQ(t.endIndex, kKeys.size() * (kLanguageCount + 1));
    EXPECT_EQ(t.endText, nullptr);
}

TEST(BuiltinTableStructure, EveryCodeCarriesUtf8AndNoHighBits) {
    for (const auto& k : Table().keys)
        for (const auto& e : k.rows) {
            // The character set has to be 255 in each row, and the next check keeps the bits above
            // it clear, so a code equals what Code builds.
            EXPECT_EQ((e.language >> 20) & 0xFF, 255) << k.key;
            EXPECT_EQ(e.language >> 28, 0) << k.key;
        }
}

TEST(BuiltinTableContent, EmptyDriveIsTranslatedOnlyForFourLanguages) {
    const auto* k = FindKey("Empty drive");
    ASSERT_NE(k, nullptr);
    // The comparison works both ways: a text missing for one of these four fails, and so does a
    // text appearing for another language.
    const std::set<std::string_view> translated = {"NL-NL", "PT-BR", "SK-SK", "ZH-CN"};
    for (int l = 0; l < kLanguageCount; ++l)
        EXPECT_EQ(!Text(k->rows[l]).empty(), translated.count(kLanguages[l]) == 1) << kLanguages[l];
}

TEST(BuiltinTableContent, AtMostFourMissingTranslationsPerLanguageAndNoneForPortuguese) {
    std::array<int, kLanguageCount> empty{};
    // The loop also stops at the end of a key's rows, so a short key, which the structure test
    // reports, is not read past its end.
    for (const auto& k : Table().keys)
        for (int l = 0; l < kLanguageCount && l < int(k.rows.size()); ++l)
            if (Text(k.rows[l]).empty()) ++empty[l];
    for (int l = 0; l < kLanguageCount; ++l)
        EXPECT_LE(empty[l], 4) << kLanguages[l];
    EXPECT_EQ(empty[LanguageIndex("PT-BR")], 0);
}

// A key with its expected texts, in the order of kLanguages.
struct ExactRow {
    const char* key;
    std::array<const char*, kLanguageCount> texts;
};

// English has the same word for the long and the short name, so a mix-up of the two contexts shows
// up here: Catalan has "Maig" and "Mai", Finnish "Toukokuu" and "Tou".
const ExactRow kExactRows[] = {
    {"date\vMay",
     {"Maig", "Květen", "Mai", "Mayo", "Toukokuu", "Mai", "Május", "Maggio", "Mei", "Maj", "Maio",
      "Mai", "Май", "Máj", "Maj", "Mayıs", "五月", "五月"}},
    {"sdate\vMay",
     {"Mai", "Kvě", "Mai", "May", "Tou", "Mai", "Máj", "Mag", "Mei", "Maj", "Mai", "Mai", "Май",
      "Máj", "Maj", "May", "五月", "五月"}},
};

TEST(BuiltinTableContent, MayRowsAreExact) {
    for (const auto& row : kExactRows) {
        const auto* k = FindKey(row.key);
        ASSERT_NE(k, nullptr);
        for (int l = 0; l < kLanguageCount; ++l)
            EXPECT_EQ(Text(k->rows[l]), std::string_view(row.texts[l]))
                << EnglishPart(row.key) << " " << kLanguages[l];
    }
}

// The three setting rows shared by a group of languages.
struct DateSettings {
    std::vector<std::string_view> languages;
    const char* format;
    const char* scanOrder;
    const char* filter;
};

// Arguments 1, 2 and 3 of the format are year, month and day, so "%3:02d.%2:02d.%1:4d" writes
// 23.09.2014. A year given as 04d is padded with zeros, one given as 4d with blanks.
const DateSettings kDateSettings[] = {
    {{"CA-ES"}, "%3:02d/%2:02d/%1:4d", "dmy", "A/\a .-"},
    {{"CS-CZ", "PL-PL", "RU-RU", "SK-SK", "SR-SP", "TR-TR"},
     "%3:02d.%2:02d.%1:04d",
     "dmy",
     ".\r /,"},
    {{"DE-DE"}, "%3:02d.%2:02d.%1:4d", "dmy", "A/\r .-"},
    {{"ES-ES"}, "%3:02d/%2:02d/%1:4d", "dmy", "A/ .-"},
    {{"FI-FI"}, "%3:02d.%2:02d.%1:04d", "dmy", ".\r ,-/"},
    {{"FR-FR"}, "%3:02d/%2:02d/%1:04d", "dmy", "/\r .,"},
    {{"HU-HU"}, "%1:04d.%2:02d.%3:02d.", "ymd", "A.\r .-"},
    {{"IT-IT"}, "%3:02d/%2:02d/%1:04d", "dmy", "/\a .,"},
    {{"NL-NL"}, "%3:02d/%2:02d/%1:4d", "dmy", "A/\r .-"},
    {{"PT-BR"}, "%2:02d/%3:02d/%1:4d", "mdy", "A/\a .-"},
    {{"RO-RO"}, "%3:02d/%2:02d/%1:04d", "dmy", ".\r -/"},
    {{"ZH-CN", "ZH-TW"}, "%1:04d/%2:02d/%3:02d", "ymd", "A/\r .-"},
};

TEST(BuiltinTableContent, DateSettingsRowsAreExactForEveryLanguage) {
    const auto* format = FindKey("date-format\a%2:02d/%3:02d/%1:4d");
    const auto* scan = FindKey("date-scan\amdy");
    const auto* filter = FindKey("date-filter\aA/\a .-");
    ASSERT_TRUE(format && scan && filter);
    int covered = 0;
    for (const auto& s : kDateSettings)
        for (auto name : s.languages) {
            int l = LanguageIndex(name);
            ++covered;
            EXPECT_EQ(Text(format->rows[l]), std::string_view(s.format)) << name;
            EXPECT_EQ(Text(scan->rows[l]), std::string_view(s.scanOrder)) << name;
            EXPECT_EQ(Text(filter->rows[l]), std::string_view(s.filter)) << name;
        }
    // Counts the names handled above, so a language left out of kDateSettings is noticed even
    // though its rows were never compared.
    EXPECT_EQ(covered, kLanguageCount);
}

TEST(BuiltinTableContent, TextsAreWellFormedUtf8WithoutStrayControlBytes) {
    for (const auto& k : Table().keys)
        for (int l = 0; l < int(k.rows.size()); ++l) {
            std::string_view text = Text(k.rows[l]);
            EXPECT_TRUE(IsValidUtf8(text)) << k.key << " " << kLanguages[l];
            if (IsDateSetting(k.key)) continue; // the entry filters hold \a and \r
            // Read as unsigned, the bytes of multi-byte characters are 0x80 or more and pass; as
            // signed chars they could be negative and fail the comparison.
            for (unsigned char c : text)
                EXPECT_GE(c, 0x20) << EnglishPart(k.key) << " " << kLanguages[l];
        }
}

TEST(BuiltinTableContent, TranslationsKeepPlaceholdersAndEdgeBlanks) {
    const std::string_view placeholders[] = {"%d", "%s", "%g", "%c", "%`", "%month"};
    for (const auto& k : Table().keys) {
        if (IsDateSetting(k.key)) continue; // checked exactly above
        std::string_view english = EnglishPart(k.key);
        for (int l = 0; l < int(k.rows.size()); ++l) {
            std::string_view text = Text(k.rows[l]);
            // Missing translations are allowed here and counted elsewhere. Skipping them also
            // protects front() and back() below, which need a non-empty text.
            if (text.empty()) continue;
            SCOPED_TRACE(std::string(english) + " / " + std::string(kLanguages[l]));
            for (auto p : placeholders)
                EXPECT_EQ(CountOf(text, p), CountOf(english, p)) << p;
            // The total number of percent signs catches a directive that is not in the list, for
            // instance one mistyped in translation.
            EXPECT_EQ(CountOf(text, "%"), CountOf(english, "%"));
            // Edge blanks carry meaning because texts are fragments: "Date must be between " and "
            // and " need theirs to stay apart from the values next to them.
            EXPECT_EQ(text.front() == ' ', english.front() == ' ');
            EXPECT_EQ(text.back() == ' ', english.back() == ' ');
        }
    }
}

// Copy-and-paste slips show up as two equal names in one calendar group.
TEST(BuiltinTableContent, CalendarNamesOfOneGroupDifferWithinALanguage) {
    // Pairs of first and last position, counted from 1 and inclusive: long day names, short day
    // names, long months, short months. Groups stay separate because a long and a short name may
    // be equal, as "May" is in English.
    const std::pair<int, int> groups[] = {{3, 9}, {10, 16}, {17, 28}, {29, 40}}; // key positions
    const Parsed& t = Table();
    ASSERT_EQ(t.keys.size(), kKeys.size());
    for (auto [first, last] : groups)
        for (int l = 0; l < kLanguageCount; ++l) {
            std::set<std::string_view> seen;
            for (int k = first; k <= last; ++k) {
                std::string_view text = Text(t.keys[k - 1].rows[l]);
                EXPECT_FALSE(text.empty()) << EnglishPart(kKeys[k - 1]) << " " << kLanguages[l];
                // insert reports false in its second member when the name is already in the set,
                // that is, when an earlier key of the group has the same text.
                EXPECT_TRUE(seen.insert(text).second)
                    << "'" << text << "' twice in " << kLanguages[l];
            }
        }
}

} // namespace
} // namespace brezzet
