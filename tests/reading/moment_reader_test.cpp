// The forms of a moment's text beyond ISO 8601 and the typed date, each with
// its near misses, and the longest reading at a line's start.
#include <gtest/gtest.h>

#include "reading/moment_reader.h"

namespace brezzet::reading {
namespace {

// The clock of the cases: 2024-06-01 12:00:00 on the reading zone's wall.
constexpr CivilTime kClock{2024, 6, 1, 12, 0, 0};

ReadingContext Context(const char* language = nullptr, CivilTime clock = kClock) {
    ReadingContext context;
    context.language = language ? ParseLanguageCode(language) : 0;
    context.clock = clock;
    return context;
}

struct FormCase {
    std::string_view text;
    const char* language; // -lang:, nullptr for none
    CivilTime civil;
    int nanosecond = 0;
    std::optional<int> offset = std::nullopt; // seconds east, when written
};

void PrintTo(const FormCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" " << (c.language ? c.language : "");
}

class Form : public testing::TestWithParam<FormCase> {};

TEST_P(Form, Reads) {
    const FormCase& c = GetParam();
    std::optional<MomentText> m = ReadMoment(c.text, Context(c.language));
    ASSERT_TRUE(m.has_value());
    // What a form reads has the numbers that ReadMoment asks of a text
    // before it tries the forms.
    EXPECT_TRUE(MayHoldMoment(c.text));
    MomentText expected;
    expected.civil = c.civil;
    expected.nanosecond = c.nanosecond;
    expected.hasOffset = c.offset.has_value();
    expected.offsetSeconds = c.offset.value_or(0);
    EXPECT_EQ(*m, expected);
    // The whole text is also the longest reading at its start.
    std::optional<Found> found = FindMomentAtStart(c.text, Context(c.language));
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->length, c.text.size());
    EXPECT_EQ(found->moment, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Stamps, Form,
    testing::Values(
        FormCase{"20240115-103005", nullptr, {2024, 1, 15, 10, 30, 5}},
        FormCase{"2024-01-15--10:30:05", nullptr, {2024, 1, 15, 10, 30, 5}},
        FormCase{"20240115T103005", nullptr, {2024, 1, 15, 10, 30, 5}},
        FormCase{"20240115t1030", nullptr, {2024, 1, 15, 10, 30, 0}},
        FormCase{"20240115T103005.123Z", nullptr, {2024, 1, 15, 10, 30, 5}, 123000000, 0},
        FormCase{"20240115T103005,5+0100", nullptr, {2024, 1, 15, 10, 30, 5}, 500000000, 3600},
        FormCase{"20240115T103005-05:30", nullptr, {2024, 1, 15, 10, 30, 5}, 0, -19800},
        FormCase{"20240115T103005+01", nullptr, {2024, 1, 15, 10, 30, 5}, 0, 3600},
        FormCase{"20240229", nullptr, {2024, 2, 29, 0, 0, 0}},
        FormCase{"2024-01-15 10:30", nullptr, {2024, 1, 15, 10, 30, 0}},
        FormCase{"2024-01-15 9:05", nullptr, {2024, 1, 15, 9, 5, 0}},
        FormCase{"2024-01-15 10:30+01:00", nullptr, {2024, 1, 15, 10, 30, 0}, 0, 3600}));

INSTANTIATE_TEST_SUITE_P(
    MailAndLogs, Form,
    testing::Values(
        FormCase{"Mon, 15 Jan 2024 10:30:05 +0100", nullptr, {2024, 1, 15, 10, 30, 5}, 0, 3600},
        FormCase{"15 Jan 2024 10:30 GMT", nullptr, {2024, 1, 15, 10, 30, 0}, 0, 0},
        FormCase{"fri,  5 JAN 2024 10:30:05 pdt", nullptr, {2024, 1, 5, 10, 30, 5}, 0, -25200},
        FormCase{"Fri, 5 Jan 2024 10:30:05 EST", nullptr, {2024, 1, 5, 10, 30, 5}, 0, -18000},
        FormCase{"Mon Jan 15 10:30:05 2024", nullptr, {2024, 1, 15, 10, 30, 5}},
        FormCase{"Fri Jan  5 10:30:05 2024", nullptr, {2024, 1, 5, 10, 30, 5}},
        FormCase{"Mon Jan 15 10:30:05 UTC 2024", nullptr, {2024, 1, 15, 10, 30, 5}, 0, 0},
        FormCase{"15/Jan/2024:10:30:05 +0100", nullptr, {2024, 1, 15, 10, 30, 5}, 0, 3600},
        FormCase{"15/Jan/2024:10:30:05", nullptr, {2024, 1, 15, 10, 30, 5}},
        FormCase{"Jan 15 10:30:05", nullptr, {2024, 1, 15, 10, 30, 5}},
        FormCase{"Jan 15 10:30:05.250", nullptr, {2024, 1, 15, 10, 30, 5}, 250000000},
        // what git, JavaScript, mail with a comment, Go's log, ls -l and date
        // in the language write
        FormCase{"Mon Jan 15 10:30:05 2024 +0100", nullptr, {2024, 1, 15, 10, 30, 5}, 0, 3600},
        FormCase{"Mon Jan 15 2024 10:30:05 GMT+0100 (Central European Standard Time)",
                 nullptr,
                 {2024, 1, 15, 10, 30, 5},
                 0,
                 3600},
        FormCase{"Mon Jan 15 2024 10:30:05 GMT-0500", nullptr, {2024, 1, 15, 10, 30, 5}, 0, -18000},
        FormCase{"Mon, 15 Jan 2024 10:30:05 +0000 (UTC)", nullptr, {2024, 1, 15, 10, 30, 5}, 0, 0},
        FormCase{"2024/01/15 10:30:05.123456", nullptr, {2024, 1, 15, 10, 30, 5}, 123456000},
        FormCase{"Dec 15 02:28", nullptr, {2023, 12, 15, 2, 28, 0}},
        FormCase{"Di 15. Dez 02:23:57 UTC 2026", "de-DE", {2026, 12, 15, 2, 23, 57}, 0, 0},
        FormCase{"Mon 15 Jan 2024 10:30:05 GMT", nullptr, {2024, 1, 15, 10, 30, 5}, 0, 0},
        // The syslog year: the clock's, unless that is more than a day ahead.
        FormCase{"Jun  2 12:00:00", nullptr, {2024, 6, 2, 12, 0, 0}},
        FormCase{"Jun  2 12:00:01", nullptr, {2023, 6, 2, 12, 0, 1}},
        FormCase{"Dec 31 23:59:59", nullptr, {2023, 12, 31, 23, 59, 59}}));

INSTANTIATE_TEST_SUITE_P(
    Words, Form,
    testing::Values(FormCase{"15 January 2024", nullptr, {2024, 1, 15, 0, 0, 0}},
                    FormCase{"15-Jan-2024", nullptr, {2024, 1, 15, 0, 0, 0}},
                    FormCase{"January 15, 2024", nullptr, {2024, 1, 15, 0, 0, 0}},
                    FormCase{"Jan 15 2024 10:30", nullptr, {2024, 1, 15, 10, 30, 0}},
                    FormCase{"Monday, January 15, 2024, 10:30:05.5",
                             nullptr,
                             {2024, 1, 15, 10, 30, 5},
                             500000000},
                    FormCase{"2024 January 15", nullptr, {2024, 1, 15, 0, 0, 0}},
                    FormCase{"15 JANUARY 2024 10:30 pm", nullptr, {2024, 1, 15, 22, 30, 0}},
                    FormCase{"15 January 2024 12:00 a.m.", nullptr, {2024, 1, 15, 0, 0, 0}},
                    FormCase{"15 January 2024 12:00PM", nullptr, {2024, 1, 15, 12, 0, 0}},
                    FormCase{"15\xc2\xa0January\xe2\x80\xaf"
                             "2024",
                             nullptr,
                             {2024, 1, 15, 0, 0, 0}},
                    FormCase{"15. Januar 2024", "de-DE", {2024, 1, 15, 0, 0, 0}},
                    FormCase{"Montag, 15. Januar 2024 10:30", "de-DE", {2024, 1, 15, 10, 30, 0}},
                    FormCase{"15. MÄRZ 2024", "de-DE", {2024, 3, 15, 0, 0, 0}},
                    FormCase{"15 January 2024", "de-DE", {2024, 1, 15, 0, 0, 0}},
                    FormCase{"2024. január 15.", "hu-HU", {2024, 1, 15, 0, 0, 0}},
                    // June's Czech name begins July's: the longer name wins
                    FormCase{"15. červenec 2024", "cs-CZ", {2024, 7, 15, 0, 0, 0}},
                    FormCase{"15. ČERVEN 2024", "cs-CZ", {2024, 6, 15, 0, 0, 0}},
                    FormCase{"mardi 16 janvier 2024", "fr-FR", {2024, 1, 16, 0, 0, 0}},
                    FormCase{"2024. január 15. 10:30", "hu-HU", {2024, 1, 15, 10, 30, 0}},
                    FormCase{"01/15/2024  10:30 PM", nullptr, {2024, 1, 15, 22, 30, 0}},
                    FormCase{"01/15/2024 12:30:05 AM", nullptr, {2024, 1, 15, 0, 30, 5}},
                    FormCase{"Mon 01/15/2024 1:05 p.m.", nullptr, {2024, 1, 15, 13, 5, 0}},
                    FormCase{"15.01.2024 10:30 PM", "de-DE", {2024, 1, 15, 22, 30, 0}}));

// Texts that no form reads.
struct Refused {
    std::string_view text;
    const char* language = nullptr;
};

void PrintTo(const Refused& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class RefusedForm : public testing::TestWithParam<Refused> {};

TEST_P(RefusedForm, IsNone) {
    EXPECT_FALSE(ReadMoment(GetParam().text, Context(GetParam().language)).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    NearMisses, RefusedForm,
    testing::Values(
        // a weekday the date does not have
        Refused{"Tue, 15 Jan 2024 10:30:05 +0100"}, Refused{"Tue Jan 15 10:30:05 2024"},
        Refused{"Tuesday, 15 January 2024"}, Refused{"Dienstag, 15. Januar 2024", "de-DE"},
        // a day the month does not have
        Refused{"29 February 2023"}, Refused{"20230229"}, Refused{"Feb 29 2023"},
        Refused{"31/Apr/2024:10:30:05 +0100"}, Refused{"30 February 2024"},
        // 24:00, and hours beyond the twelve-hour clock
        Refused{"15 January 2024 24:00"}, Refused{"20240115T240000"}, Refused{"Jan 15 24:00:00"},
        Refused{"01/15/2024 13:30 PM"}, Refused{"01/15/2024 0:30 AM"},
        // two-digit years
        Refused{"15 Jan 24"}, Refused{"Mon, 15 Jan 24 10:30:05 +0100"}, Refused{"240115"},
        Refused{"January 15, 24"},
        // a month of another language than -lang:'s and English
        Refused{"15. Januar 2024"}, Refused{"15 janvier 2024", "de-DE"},
        // trailing text
        Refused{"15 January 2024 x"}, Refused{"Jan 15 10:30:05 x"}, Refused{"20240115-103005 x"},
        Refused{"15 January 2024 10:30 CET"}, Refused{"01/15/2024 10:30 PMx"},
        // torn forms
        Refused{"15 January"}, Refused{"January 2024"}, Refused{"Jan 15"}, Refused{"Mon"},
        Refused{"Mon, 15 Jan 2024 10:30:05 +01"}, Refused{"2024011"}, Refused{"202401150"},
        Refused{"20240115-1030"}, Refused{"2024-01-15  10:30"}, Refused{"2024-01-15T10:3"},
        Refused{"Jan 15 10:30:05 2024 extra"}, Refused{"15/Jan/2024:10:30"}, Refused{""}));

// A text refused at once, without a form tried: fewer digits than any form
// reads. Texts with enough digits go on to the forms.
TEST(MayHoldMoment, AsksForTwoNumbersEightDigitsOrEpochSeconds) {
    struct Case {
        std::string_view text;
        bool may;
    };
    const Case cases[] = {
        {"", false},
        {"yesterday", false},
        {"3 days ago", false},
        {"vor 3 Tagen", false},
        {"in 1234567 s", false},
        {"10h", false},
        {"1234567", false},
        {"3 天前", false},
        {"@5", true},
        {"@", true},
        {"20240115", true},
        {"10:30", true},
        {"1 2", true},
        {"yesterday 14:30", true},
        {"15 Jan 2024", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MayHoldMoment(c.text), c.may) << '"' << c.text << '"';
}

// Blanks, CR and LF around a moment's text are passed over; a time alone is
// on the clock's day, by itself only: never at a line's start.
TEST(ReadMoment, PassesOverBlanksAndReadsATimeAlone) {
    struct Case {
        std::string_view text;
        std::optional<CivilTime> civil;
        int nanosecond = 0;
    };
    const Case cases[] = {
        {" 2024-01-15", CivilTime{2024, 1, 15, 0, 0, 0}},
        {"2024-01-15T10:30:05\r\n", CivilTime{2024, 1, 15, 10, 30, 5}},
        {"\t20240115-103005 ", CivilTime{2024, 1, 15, 10, 30, 5}},
        {"\xc2\xa0"
         "15 January 2024\xe2\x80\xaf",
         CivilTime{2024, 1, 15, 0, 0, 0}},
        {"10:30", CivilTime{2024, 6, 1, 10, 30, 0}},
        {" 10:30:05.25\n", CivilTime{2024, 6, 1, 10, 30, 5}, 250000000},
        {"9:05 PM", CivilTime{2024, 6, 1, 21, 5, 0}},
        {"12:00 a.m.", CivilTime{2024, 6, 1, 0, 0, 0}},
        {" ", std::nullopt},
        {"\r\n", std::nullopt},
        {"10", std::nullopt},
        {"24:00", std::nullopt},
        {"10:30 x", std::nullopt},
        {"2024-01-15 \n x", std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<MomentText> m = ReadMoment(c.text, Context());
        ASSERT_EQ(m.has_value(), c.civil.has_value()) << c.text;
        if (!m) continue;
        EXPECT_EQ(m->civil, *c.civil) << c.text;
        EXPECT_EQ(m->nanosecond, c.nanosecond) << c.text;
    }
    for (std::string_view line : {"10:30:05.123 [main] INFO x", "10:30 x", "9:05 PM x"})
        EXPECT_FALSE(FindMomentAtStart(line, Context()).has_value()) << line;
}

// The syslog year across New Year: the clock just after midnight on 1
// January reads the last of December into the year before, the first of
// January into its own.
TEST(SyslogYear, CrossesNewYear) {
    ReadingContext context = Context(nullptr, CivilTime{2025, 1, 1, 0, 5, 0});
    EXPECT_EQ(ReadMoment("Dec 31 23:59:00", context)->civil, (CivilTime{2024, 12, 31, 23, 59, 0}));
    EXPECT_EQ(ReadMoment("Jan  1 00:04:00", context)->civil, (CivilTime{2025, 1, 1, 0, 4, 0}));
    EXPECT_EQ(ReadMoment("Jan  2 00:05:00", context)->civil, (CivilTime{2025, 1, 2, 0, 5, 0}));
    EXPECT_EQ(ReadMoment("Jan  2 00:05:01", context)->civil, (CivilTime{2024, 1, 2, 0, 5, 1}));
    // 29 February in the clock's year when it has none: none; the year
    // before, a leap year, takes it when the clock's would be ahead.
    EXPECT_FALSE(ReadMoment("Feb 29 10:00:00", Context(nullptr, {2025, 3, 15, 0, 0, 0})));
    EXPECT_EQ(ReadMoment("Feb 29 10:00:00", context)->civil, (CivilTime{2024, 2, 29, 10, 0, 0}));
}

// The longest text at a line's start that reads, and how much of it.
struct LineCase {
    std::string_view line;
    std::size_t length; // 0: none
    CivilTime civil = {};
};

TEST(FindMomentAtStart, TakesTheLongestReading) {
    const LineCase cases[] = {
        {"2024-01-15T10:30:05Z GET /", 20, {2024, 1, 15, 10, 30, 5}},
        {"2024-01-15T10:30:05.123456789+01:00 x", 35, {2024, 1, 15, 10, 30, 5}},
        {"2024-01-15 10:30:05 message", 19, {2024, 1, 15, 10, 30, 5}},
        {"2024-01-15 10:30 message", 16, {2024, 1, 15, 10, 30, 0}},
        {"2024-01-15 message", 10, {2024, 1, 15, 0, 0, 0}},
        // A date is read whole or not at all: what would go on with it and
        // does not read refuses it.
        {"2024-01-15T10:30:05.1234567890", 0},
        {"2024-01-15T10:30:05+99:99 x", 0},
        {"2024-01-15 10:30:05 +0100 x", 25, {2024, 1, 15, 10, 30, 5}},
        {"2024-01-15 10:30:05 - x", 19, {2024, 1, 15, 10, 30, 5}},
        {"01/15/2024 10:30 PM +01:00", 0},
        {"Jan 15 10:30:05 host sshd[1]: x", 15, {2024, 1, 15, 10, 30, 5}},
        {"Jan 15 10:30:05 2024 x", 20, {2024, 1, 15, 10, 30, 5}},
        {"15/Jan/2024:10:30:05 +0100] \"GET\"", 26, {2024, 1, 15, 10, 30, 5}},
        {"Mon, 15 Jan 2024 10:30:05 +0100: mail", 31, {2024, 1, 15, 10, 30, 5}},
        {"15 January 2024: release", 15, {2024, 1, 15, 0, 0, 0}},
        {"01/15/2024  10:30 PM    <DIR>  x", 20, {2024, 1, 15, 22, 30, 0}},
        {"01/15/2024 10:30 PMx", 16, {2024, 1, 15, 10, 30, 0}},
        {"20240115-103005.log", 15, {2024, 1, 15, 10, 30, 5}},
        {"@1700000000 x", 11, {2023, 11, 14, 22, 13, 20}},
        // A date that goes on as CLDR writes it is read with its time.
        {"9/5/2024, 9:05:07 PM x", 20, {2024, 9, 5, 21, 5, 7}},
        {"Thursday, September 5, 2024 at 9:05:07 PM y", 41, {2024, 9, 5, 21, 5, 7}},
        {"Tue, 15 Jan 2024 10:30:05 +0100", 0},
        {"no date here", 0},
        {"12345", 0},
        {"", 0},
    };
    // The names gathered once for a run read as those gathered for a text.
    ReadingContext gathered = Context();
    gathered.words = std::make_shared<const CalendarWords>(gathered.language);
    for (const LineCase& c : cases) {
        std::optional<Found> found = FindMomentAtStart(c.line, Context());
        std::optional<Found> again = FindMomentAtStart(c.line, gathered);
        EXPECT_EQ(found.has_value(), again.has_value()) << c.line;
        if (found && again) {
            EXPECT_EQ(found->length, again->length) << c.line;
            EXPECT_EQ(found->moment, again->moment) << c.line;
        }
        if (c.length == 0) {
            EXPECT_FALSE(found.has_value()) << c.line;
            continue;
        }
        ASSERT_TRUE(found.has_value()) << c.line;
        EXPECT_EQ(found->length, c.length) << c.line;
        if (!found->moment.fromEpoch) {
            EXPECT_EQ(found->moment.civil, c.civil) << c.line;
        }
        // The text found reads by itself to the same moment.
        EXPECT_EQ(ReadMoment(c.line.substr(0, found->length), Context()), found->moment) << c.line;
    }
}

// A text that no form reads whole says where the reading stopped: after the
// longest start that a form reads, else at the start.
TEST(ReadMoment, SaysWhereItStopped) {
    const struct {
        std::string_view text;
        Miss miss;
    } cases[] = {
        {"2024-01-15 x", {10, Expected::kEnd}},
        {"Jan 15 10:30:05 host", {15, Expected::kEnd}},
        {"hello", {0, Expected::kMoment}},
        {"", {0, Expected::kMoment}},
    };
    for (const auto& c : cases) {
        Miss miss{99, Expected::kValidFields};
        EXPECT_FALSE(ReadMoment(c.text, Context(), &miss)) << c.text;
        EXPECT_EQ(miss.offset, c.miss.offset) << c.text;
        EXPECT_EQ(int(miss.expected), int(c.miss.expected)) << c.text;
    }
}

} // namespace
} // namespace brezzet::reading
