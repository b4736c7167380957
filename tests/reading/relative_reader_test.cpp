// Relative texts read into the clock's amounts, weekday rule and time: the
// English forms, CLDR's texts of a language, and texts that are none.
#include <gtest/gtest.h>

#include "reading/relative_reader.h"

namespace brezzet::reading {
namespace {

using moment::RelativeMoment;
using moment::WeekdayRule;

// Larger units are folded into these three: a year is 12 months, a week 7 days, an hour 3600
// seconds. "1y2mo3w4d ago" is therefore -(12 + 2) = -14 months and -(21 + 4) = -25 days. Months
// stay apart from days because their length varies.
RelativeMoment Amounts(std::int64_t months, std::int64_t days, std::int64_t seconds) {
    RelativeMoment r;
    r.amounts = {months, days, seconds};
    return r;
}

// Weekdays run from 1 for Monday to 7 for Sunday. With kAfter and kBefore the count is of such
// weekdays, so "in 3 Fridays" has 3; with kOfWeek it is the week's distance from this one, -1, 0
// or 1 in the rows below. No second of the day means that the text names no time.
RelativeMoment Weekday(WeekdayRule rule, int weekday, std::int64_t count = 1,
                       std::optional<int> secondOfDay = std::nullopt) {
    RelativeMoment r;
    r.rule = rule, r.weekday = weekday, r.count = count, r.secondOfDay = secondOfDay;
    return r;
}

// Counts the seconds from midnight: 14:30 is 14 * 3600 + 30 * 60 = 52200, and 9:05:07 PM is 21 *
// 3600 + 5 * 60 + 7 = 75907.
RelativeMoment AtTime(RelativeMoment r, int secondOfDay) {
    r.secondOfDay = secondOfDay;
    return r;
}

// A row whose result is {} expects a default RelativeMoment, as for "now", "today" and "this
// year": no amounts and no time.
struct ReadCase {
    const char* language;
    const char* text;
    RelativeMoment read;
};

// Prints the language with the text, because the same text can be read in one language and refused
// in another, as "vorgestern" is.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.language << " \"" << c.text << '"';
}

class Reads : public testing::TestWithParam<ReadCase> {};

// The weekday and the count are compared just where the row has a weekday rule; without one they
// carry no meaning, and the reader may leave anything in them.
TEST_P(Reads, AsTheClocksAmountsRuleAndTime) {
    const ReadCase& c = GetParam();
    const std::optional<RelativeMoment> read =
        ReadRelativeMoment(c.text, ParseLanguageCode(c.language));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->amounts, c.read.amounts);
    // Compared as ints so that a failure shows the two rules as plain numbers.
    EXPECT_EQ(int(read->rule), int(c.read.rule));
    if (c.read.rule != WeekdayRule::kNone) {
        EXPECT_EQ(read->weekday, c.read.weekday);
        EXPECT_EQ(read->count, c.read.count);
    }
    // Both sides are optional, so a time that the reader made up for a text without one fails here
    // too.
    EXPECT_EQ(read->secondOfDay, c.read.secondOfDay);
}

using enum WeekdayRule;
// A bare amount counts forward, so "2h30min" is 7200 + 1800 = 9000 seconds. Case decides between
// two narrow names: "5m ago" is 300 seconds back, "5 M ago" the fifth Monday back. The comma in
// "1,234" groups digits, giving 1234 * 12 = 14808 months.
INSTANTIATE_TEST_SUITE_P(
    English, Reads,
    testing::Values(ReadCase{"en-US", "now", {}}, ReadCase{"en-US", "today", {}},
                    ReadCase{"en-US", "yesterday", Amounts(0, -1, 0)},
                    ReadCase{"en-US", " Tomorrow ", Amounts(0, 1, 0)},
                    ReadCase{"en-US", "yesterday 14:30", AtTime(Amounts(0, -1, 0), 52200)},
                    ReadCase{"en-US", "tomorrow 9:05:07 PM", AtTime(Amounts(0, 1, 0), 75907)},
                    ReadCase{"en-US", "friday", Weekday(kOnOrAfter, 5)},
                    ReadCase{"en-US", "this FRI", Weekday(kOnOrAfter, 5)},
                    ReadCase{"en-US", "next friday 08:00", Weekday(kAfter, 5, 1, 28800)},
                    ReadCase{"en-US", "last\u00a0sunday", Weekday(kBefore, 7)},
                    ReadCase{"en-US", "next week", Amounts(0, 7, 0)},
                    ReadCase{"en-US", "last month", Amounts(-1, 0, 0)},
                    ReadCase{"en-US", "next quarter", Amounts(3, 0, 0)},
                    ReadCase{"en-US", "this year", {}},
                    ReadCase{"en-US", "3 days ago", Amounts(0, -3, 0)},
                    ReadCase{"en-US", "in 3 days", Amounts(0, 3, 0)},
                    ReadCase{"en-US", "+2 weeks", Amounts(0, 14, 0)},
                    ReadCase{"en-US", "-1 fortnight", Amounts(0, -14, 0)},
                    ReadCase{"en-US", "1 day 2 hours ago", Amounts(0, -1, -7200)},
                    ReadCase{"en-US", "2h30min", Amounts(0, 0, 9000)},
                    ReadCase{"en-US", "1y2mo3w4d ago", Amounts(-14, -25, 0)},
                    ReadCase{"en-US", "5 secs", Amounts(0, 0, 5)},
                    // CLDR's English texts besides
                    ReadCase{"en-US", "last wk.", Amounts(0, -7, 0)},
                    ReadCase{"en-US", "in 1,234 yr.", Amounts(14808, 0, 0)},
                    ReadCase{"en-US", "5m ago", Amounts(0, 0, -300)},
                    ReadCase{"en-US", "5 M ago", Weekday(kBefore, 1, 5)},
                    ReadCase{"en-US", "in 3 Fridays", Weekday(kAfter, 5, 3)}));

// The grouping mark follows the language: a full stop in German and a narrow no-break space in
// French both give 1234 years, or 14808 months. "Freitag in 3 Wochen" becomes a weekday rule with
// a count of 3 and not 21 days. The Chinese rows name a weekday within a given week, hence
// kOfWeek.
INSTANTIATE_TEST_SUITE_P(
    Languages, Reads,
    testing::Values(ReadCase{"de-DE", "vorgestern", Amounts(0, -2, 0)},
                    ReadCase{"de-DE", "ÜBERMORGEN", Amounts(0, 2, 0)},
                    ReadCase{"de-DE", "gestern 14:30", AtTime(Amounts(0, -1, 0), 52200)},
                    ReadCase{"de-DE", "letzten Freitag", Weekday(kBefore, 5)},
                    ReadCase{"de-DE", "diesen Freitag", Weekday(kOnOrAfter, 5)},
                    ReadCase{"de-DE", "Freitag", Weekday(kOnOrAfter, 5)},
                    ReadCase{"de-DE", "Freitag in 3 Wochen", Weekday(kAfter, 5, 3)},
                    ReadCase{"de-DE", "nächste Woche", Amounts(0, 7, 0)},
                    ReadCase{"de-DE", "vor 1.234 Jahren", Amounts(-14808, 0, 0)},
                    // a German narrow minute, not English's narrow Monday
                    ReadCase{"de-DE", "in 22 m", Amounts(0, 0, 1320)},
                    ReadCase{"fr-FR", "il y a 3 jours", Amounts(0, -3, 0)},
                    ReadCase{"fr-FR", "-3 j", Amounts(0, -3, 0)},
                    ReadCase{"fr-FR", "dans 1\u202f234 ans", Amounts(14808, 0, 0)},
                    ReadCase{"fr-FR", "avant-hier", Amounts(0, -2, 0)},
                    ReadCase{"fr-FR", "le mois dernier", Amounts(-1, 0, 0)},
                    ReadCase{"cs-CZ", "předevčírem", Amounts(0, -2, 0)},
                    ReadCase{"cs-CZ", "minulý pátek", Weekday(kBefore, 5)},
                    ReadCase{"cs-CZ", "před 3 dny", Amounts(0, -3, 0)},
                    ReadCase{"cs-CZ", "tento rok", {}},
                    ReadCase{"zh-CN", "上周五", Weekday(kOfWeek, 5, -1)},
                    ReadCase{"zh-CN", "本周五", Weekday(kOfWeek, 5, 0)},
                    ReadCase{"zh-CN", "下周五", Weekday(kOfWeek, 5, 1)},
                    ReadCase{"zh-CN", "3天前", Amounts(0, -3, 0)},
                    ReadCase{"zh-CN", "3 天前", Amounts(0, -3, 0)},
                    ReadCase{"zh-TW", "上週五", Weekday(kOfWeek, 5, -1)},
                    ReadCase{"zh-TW", "5 小時後", Amounts(0, 0, 18000)},
                    ReadCase{"ru-RU", "21 минуту назад", Amounts(0, 0, -1260)},
                    ReadCase{"tr-TR", "DÜN", Amounts(0, -1, 0)}));

// Some rows give a direction twice, as "+3 days ago" does, or a time to something that takes none,
// as "now 10:00" does. "vorgestern" is read for de-DE above but refused for en-US, so a language's
// words must not leak into another's. Where a short unit has two meanings the reader has to give
// up and not pick one.
TEST(RelativeReader, RefusesTextsThatAreNoneAndTextsOfTwoMeanings) {
    struct {
        const char* language;
        const char* text;
    } cases[] = {
        {"en-US", ""},
        {"en-US", "   "},
        {"en-US", "ago"},
        {"en-US", "in"},
        {"en-US", "next"},
        {"en-US", "3"},
        {"en-US", "3 ago days"},
        {"en-US", "+3 days ago"},
        {"en-US", "in 3 days ago"},
        {"en-US", "3 s"},
        {"en-US", "3 mo"},
        {"en-US", "3 m"},
        {"en-US", "now 10:00"},
        {"en-US", "mon 25:00"},
        {"en-US", "fridays"},
        {"en-US", "next week 10:00"},
        {"en-US", "1234567890 days"},
        {"en-US", "vorgestern"},
        {"de-DE", "Sonntags"},
        // seconds and Mondays in Portuguese, weeks and Sundays in Serbian
        {"pt-BR", "há 14 seg."},
        {"sr-SP", "pre 47 nedelja"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(ReadRelativeMoment(c.text, ParseLanguageCode(c.language)))
            << c.language << " \"" << c.text << '"';
}

} // namespace
} // namespace brezzet::reading
