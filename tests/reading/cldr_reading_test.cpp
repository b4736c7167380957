// Dates as CLDR writes them, read back: a table per family of languages
// (names in the genitive, dotted abbreviations, words between the parts,
// dotted times, Chinese dates with day periods, English with NNBSP before the
// marker), the blanks people and programs put in, and the texts to refuse.
#include <gtest/gtest.h>

#include "reading/cldr_reading.h"
#include "reading/name_match.h"

namespace brezzet::reading {
namespace {

// The context of a language, as the readers take it.
ReadingContext In(LanguageCode language) {
    ReadingContext context;
    context.language = language;
    return context;
}

using namespace std::string_view_literals;

struct CldrCase {
    const char (&language)[6];
    std::string_view text;
    CivilTime civil;
};

void PrintTo(const CldrCase& c, std::ostream* os) {
    *os << c.language << " \"" << c.text << '"';
}

class CldrReading : public testing::TestWithParam<CldrCase> {};

TEST_P(CldrReading, ReadsTheMoment) {
    const CldrCase& c = GetParam();
    std::optional<MomentText> m = ReadCldrMoment(c.text, In(LanguageCodeOf(c.language)));
    ASSERT_TRUE(m.has_value());
    MomentText expected;
    expected.civil = c.civil;
    EXPECT_EQ(*m, expected);
}

constexpr CivilTime kEvening{2024, 9, 5, 21, 5, 7};
constexpr CivilTime kEveningMinute{2024, 9, 5, 21, 5, 0};
constexpr CivilTime kDay{2024, 9, 5, 0, 0, 0};

// Month names in the genitive, Cyrillic abbreviations, glue words.
INSTANTIATE_TEST_SUITE_P(
    Slavic, CldrReading,
    testing::Values(CldrCase{"CS-CZ", "5. září 2024 v 21:05:07", kEvening},
                    CldrCase{"CS-CZ", "čtvrtek 5. září 2024 v 21:05:07", kEvening},
                    CldrCase{"CS-CZ", "5. 9. 2024 21:05:07", kEvening},
                    CldrCase{"CS-CZ", "ČTVRTEK 5. ZÁŘÍ 2024", kDay},
                    CldrCase{"CS-CZ", "5.\u00a0září\u00a02024", kDay},
                    CldrCase{"CS-CZ", "5. července 2024", {2024, 7, 5, 0, 0, 0}},
                    CldrCase{"CS-CZ", "5. června 2024", {2024, 6, 5, 0, 0, 0}},
                    CldrCase{"PL-PL", "5 wrz 2024, 21:05:07", kEvening},
                    CldrCase{"PL-PL", "czwartek, 5 września 2024 21:05:07", kEvening},
                    CldrCase{"PL-PL", "5.09.2024, 21", {2024, 9, 5, 21, 0, 0}},
                    CldrCase{"SK-SK", "5. septembra 2024 o 21:05:07", kEvening},
                    CldrCase{"RU-RU", "5 сент. 2024 г., 21:05:07", kEvening},
                    CldrCase{"RU-RU", "четверг, 5 СЕНТЯБРЯ 2024 г. в 21:05", kEveningMinute},
                    CldrCase{"SR-SP", "5. septembar 2024.", kDay},
                    CldrCase{"SR-SP", "četvrtak, 5. septembar 2024. 21:05", kEveningMinute}));

// "de", "del", "a las", "a les", "à", "alle ore", "às", "la"; apostrophes
// typed plain or typographic; dotted abbreviations.
INSTANTIATE_TEST_SUITE_P(
    Romance, CldrReading,
    testing::Values(CldrCase{"ES-ES", "5 de septiembre de 2024 a las 21:05:07", kEvening},
                    CldrCase{"ES-ES", "jueves, 5 de septiembre de 2024, 21:05:07", kEvening},
                    CldrCase{"ES-ES", "5 sept 2024, 21:05", kEveningMinute},
                    CldrCase{"FR-FR", "5 sept. 2024, 21:05:07", kEvening},
                    CldrCase{"FR-FR", "jeudi 5 septembre 2024 à 21:05", kEveningMinute},
                    CldrCase{"FR-FR", "05/09/2024 21 h", {2024, 9, 5, 21, 0, 0}},
                    CldrCase{"CA-ES", "dijous, 5 de setembre del 2024, a les 21:05:07", kEvening},
                    CldrCase{"CA-ES", "5 d’abr. 2024", {2024, 4, 5, 0, 0, 0}},
                    CldrCase{"CA-ES", "5 d'abril del 2024", {2024, 4, 5, 0, 0, 0}},
                    CldrCase{"IT-IT", "giovedì 5 settembre 2024 alle ore 21:05", kEveningMinute},
                    CldrCase{"PT-BR", "5 de set. de 2024, 21:05", kEveningMinute},
                    CldrCase{"PT-BR", "5 de setembro de 2024 às 21:05", kEveningMinute},
                    CldrCase{"RO-RO", "joi, 5 septembrie 2024 la 21:05", kEveningMinute}));

// Dotted numbers (hu-HU's 2024. 09. 05.), Finnish dotted times, "um",
// "om", "klo", "Uhr", a weekday last.
INSTANTIATE_TEST_SUITE_P(
    GermanicUralicTurkic, CldrReading,
    testing::Values(CldrCase{"DE-DE", "Donnerstag, 5. September 2024 um 21:05:07", kEvening},
                    CldrCase{"DE-DE", "05.09.2024, 21 Uhr", {2024, 9, 5, 21, 0, 0}},
                    CldrCase{"DE-DE", "5. Sept. 2024", kDay},
                    CldrCase{"NL-NL", "donderdag 5 september 2024 om 21:05", kEveningMinute},
                    CldrCase{"FI-FI", "5.9.2024 klo 21.05.07", kEvening},
                    CldrCase{"FI-FI", "5. syyskuuta 2024 klo 21.05.07", kEvening},
                    CldrCase{"FI-FI", "torstai 5. syyskuuta 2024", kDay},
                    CldrCase{"HU-HU", "2024. 09. 05.", kDay},
                    CldrCase{"HU-HU", "2024. 09. 05. 21:05:07", kEvening},
                    CldrCase{"HU-HU", "2024. szept. 5. 21:05:07", kEvening},
                    CldrCase{"HU-HU", "2024. szeptember 5., csütörtök 21:05:07", kEvening},
                    CldrCase{"HU-HU", "2024. 09. 05. du. 9:05", kEveningMinute},
                    CldrCase{"TR-TR", "5 Eylül 2024 Perşembe 21:05", kEveningMinute},
                    CldrCase{"TR-TR", "5 EYLÜL 2024", kDay}));

// Twelve-hour clocks: 12 AM is midnight, 12 PM noon; the marker after a
// U+202F, a blank or nothing.
INSTANTIATE_TEST_SUITE_P(
    English, CldrReading,
    testing::Values(CldrCase{"EN-US", "Thursday, September 5, 2024 at 9:05:07\u202fPM", kEvening},
                    CldrCase{"EN-US", "Thursday, September 5, 2024 at 9:05:07 pm", kEvening},
                    CldrCase{"EN-US", "Sep 5, 2024, 9:05PM", kEveningMinute},
                    CldrCase{"EN-US", "Sep 5, 2024, 12:30\u202fAM", {2024, 9, 5, 0, 30, 0}},
                    CldrCase{"EN-US", "9/5/2024, 12\u202fPM", {2024, 9, 5, 12, 0, 0}},
                    CldrCase{"EN-US", "September 5, 2024", kDay}));

// 年月日, day periods before the hour: the flexible ones after noon put the
// hours after noon, 凌晨 and 午夜 12 is midnight, 中午 12 is noon.
INSTANTIATE_TEST_SUITE_P(
    Chinese, CldrReading,
    testing::Values(CldrCase{"ZH-TW", "2024年9月5日 星期四 晚上9:05:07", kEvening},
                    CldrCase{"ZH-TW", "2024年9月5日 週四 晚上9:05:07", kEvening},
                    CldrCase{"ZH-TW", "2024/9/5 下午9時", {2024, 9, 5, 21, 0, 0}},
                    CldrCase{"ZH-TW", "2024/9/5 上午12:30", {2024, 9, 5, 0, 30, 0}},
                    CldrCase{"ZH-TW", "2024/9/5 下午12:30", {2024, 9, 5, 12, 30, 0}},
                    CldrCase{"ZH-TW", "2024/9/5 凌晨12:30", {2024, 9, 5, 0, 30, 0}},
                    CldrCase{"ZH-TW", "2024/9/5 中午12:30", {2024, 9, 5, 12, 30, 0}},
                    CldrCase{"ZH-TW", "2024/9/5 清晨6:30", {2024, 9, 5, 6, 30, 0}},
                    CldrCase{"ZH-CN", "2024年9月5日星期四 21:05:07", kEvening},
                    CldrCase{"ZH-CN", "2024/9/5 21时", {2024, 9, 5, 21, 0, 0}}));

TEST(CldrReading, FractionOfTheSeconds) {
    // Hungarian and Slovak Windows: "%DATE% %TIME%".
    std::optional<MomentText> m =
        ReadCldrMoment("2024. 09. 05.  9:05:07,12", In(LanguageCodeOf("HU-HU")));
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->civil, (CivilTime{2024, 9, 5, 9, 5, 7}));
    EXPECT_EQ(m->nanosecond, 120000000);
    m = ReadCldrMoment("5. 9. 2024 21:05:07.123456789", In(LanguageCodeOf("SK-SK")));
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->nanosecond, 123456789);
    EXPECT_FALSE(ReadCldrMoment("5. 9. 2024 21:05:07,1234567890", In(LanguageCodeOf("SK-SK"))));
    EXPECT_FALSE(ReadCldrMoment("5. 9. 2024 21:05:07,", In(LanguageCodeOf("SK-SK"))));
    EXPECT_FALSE(ReadCldrMoment("5. 9. 2024 21:05,12", In(LanguageCodeOf("SK-SK")))); // no seconds
}

struct RefusedCase {
    const char (&language)[6];
    std::string_view text;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.language << " \"" << c.text << '"';
}

class CldrRefused : public testing::TestWithParam<RefusedCase> {};

TEST_P(CldrRefused, IsNotRead) {
    const RefusedCase& c = GetParam();
    EXPECT_FALSE(ReadCldrMoment(c.text, In(LanguageCodeOf(c.language))).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CldrRefused,
    testing::Values(RefusedCase{"EN-US", "9/5/24"},              // a two-digit year
                    RefusedCase{"CS-CZ", "5. 9. 24 21:05"},      // the same
                    RefusedCase{"EN-US", "Sep 5, 02024"},        // five digits
                    RefusedCase{"CS-CZ", "středa 5. září 2024"}, // a Wednesday
                    RefusedCase{"ZH-TW", "2024年9月5日 星期三"}, // the same
                    RefusedCase{"HU-HU", "2024. szeptember 5., szerda"},
                    RefusedCase{"CS-CZ", "31. září 2024"}, // no such day
                    RefusedCase{"EN-US", "Feb 29, 2023"},
                    RefusedCase{"CS-CZ", "5. září 2024 v 24:00"}, // no such hour
                    RefusedCase{"EN-US", "Sep 5, 2024, 13:05 PM"},
                    RefusedCase{"EN-US", "Sep 5, 2024, 9:5 PM"}, // one-digit minute
                    RefusedCase{"CS-CZ", "5. września 2024"},    // Polish month
                    RefusedCase{"CS-CZ", "5. září 2024 x"},      // trailing text
                    RefusedCase{"CS-CZ", " 5. září 2024"},       // leading blank
                    RefusedCase{"CS-CZ", "5.září 2024"},         // a blank missing
                    RefusedCase{"CS-CZ", "5. září"},             // no year
                    RefusedCase{"FI-FI", "5.9.2024 klo"},        // no time after
                    RefusedCase{"FR-FR", ""}, RefusedCase{"ZH-TW", "2024/9/5 晚上"}));

TEST(CldrReading, ARegionReadsItsLanguagesData) {
    const CivilTime day{2024, 9, 5, 0, 0, 0};
    std::optional<MomentText> m = ReadCldrMoment("5. September 2024", In(LanguageCodeOf("DE-AT")));
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->civil, day);
    EXPECT_FALSE(ReadCldrMoment("5. September 2024", In(LanguageCodeOf("XX-XX"))).has_value());
}

TEST(CldrReading, NoLanguageReadsEnglish) {
    EXPECT_EQ(ReadCldrMoment("September 5, 2024", In(0)),
              ReadCldrMoment("September 5, 2024", In(kEnUs)));
    EXPECT_TRUE(ReadCldrMoment("September 5, 2024", In(0)).has_value());
}

struct StartCase {
    const char (&language)[6];
    std::string_view moment; // the start that reads
    std::string_view rest;   // what follows it in the line
    CivilTime civil;
};

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.language << " \"" << c.moment << "\" + \"" << c.rest << '"';
}

class CldrAtStart : public testing::TestWithParam<StartCase> {};

TEST_P(CldrAtStart, ReadsTheLongestStart) {
    const StartCase& c = GetParam();
    std::string line = std::string(c.moment) + std::string(c.rest);
    std::optional<Found> found = FindCldrMomentAtStart(line, In(LanguageCodeOf(c.language)));
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->length, c.moment.size());
    EXPECT_EQ(found->moment.civil, c.civil);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CldrAtStart,
    testing::Values(StartCase{"PL-PL", "5 wrz 2024, 21:05:07", " started", kEvening},
                    // The seconds make a longer reading than the time without them.
                    StartCase{"CS-CZ", "5. září 2024 v 21:05:07", ": done", kEvening},
                    // The glue word without a time after it is not taken.
                    StartCase{"CS-CZ", "5. září 2024", " v pondělí", kDay},
                    StartCase{"ZH-TW", "2024/9/5 下午9時", " 完成", {2024, 9, 5, 21, 0, 0}},
                    StartCase{"EN-US", "Sep 5, 2024, 9:05\u202fPM", " GET /", kEveningMinute},
                    StartCase{"HU-HU", "2024. 09. 05. 21:05:07", "", kEvening}));

TEST(CldrAtStart, NothingAtTheStart) {
    EXPECT_FALSE(FindCldrMomentAtStart("hello 5. září 2024", In(LanguageCodeOf("CS-CZ"))));
    EXPECT_FALSE(FindCldrMomentAtStart("", In(LanguageCodeOf("CS-CZ"))));
    // A weekday that does not fall on the date reads nothing.
    EXPECT_FALSE(FindCldrMomentAtStart("středa 5. září 2024 x", In(LanguageCodeOf("CS-CZ"))));
}

struct NameCase {
    std::string_view text;
    std::size_t pos;
    std::string_view name;
    std::size_t length; // 0: no match
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" at " << c.pos << " \"" << c.name << '"';
}

class NameMatch : public testing::TestWithParam<NameCase> {};

TEST_P(NameMatch, MatchesAsPeopleType) {
    const NameCase& c = GetParam();
    EXPECT_EQ(MatchNameAt(TextCursor(c.text, c.pos), c.name), c.length);
}

INSTANTIATE_TEST_SUITE_P(
    Names, NameMatch,
    testing::Values(NameCase{"září 2024", 0, "září", 7}, // two-byte letters
                    NameCase{"ZÁŘÍ 2024", 0, "září", 7}, // capitals beyond ASCII
                    NameCase{"СЕНТЯБРЯ", 0, "сентября", 16}, NameCase{"x Sept.", 2, "sept.", 5},
                    NameCase{"Sep", 0, "sept.", 0},             // the whole name or nothing
                    NameCase{"a.\u202fm.", 0, "a.\u00a0m.", 7}, // any blank for a blank
                    NameCase{"a.   m.", 0, "a. m.", 7},         // a run of them
                    NameCase{"a.m.", 0, "a. m.", 0},
                    NameCase{"v\u3000\u2009noci", 0, "v noci", 11}, // but at least one
                    NameCase{"d'abril", 0, "d’abril", 7},           // a plain apostrophe
                    NameCase{"d’abril", 0, "d'abril", 9}, NameCase{"晚上9", 0, "晚上", 6},
                    NameCase{"\xff\xfe", 0, "\xff", 1}, // bytes stand for themselves
                    NameCase{"\xc3", 0, "\xc3\xa1", 0}, NameCase{"abc", 3, "a", 0},
                    NameCase{"abc", 0, "", 0}));

} // namespace
} // namespace brezzet::reading
