// Typed dates for -at:: %DATE% and %TIME% as each scan order gives them, with
// and without weekday words and times, and a table of texts to refuse.
#include <gtest/gtest.h>

#include "reading/typed_date.h"

namespace brezzet::reading {
namespace {

using namespace std::string_view_literals;

// Runs tables of texts through ReadTypedMomentText and compares the whole result. An accepted row
// pairs a text and a scan order with the civil time and nanosecond it must give, while a refused
// row has to give no value at all. Two parameterized fixtures, one for each kind of row, connect
// the tables to the test bodies. The rows share no state, so a row can be added or moved without
// affecting the outcome of another.
struct TypedCase {
    // A view is enough here because the rows are built from string literals, which live as long as
    // the program.
    std::string_view text;
    // Gives the sequence of the date's fields, one letter each: with "ydm", 2024/15/01 is 15
    // January.
    std::string_view order;
    // Filled in the order year, month, day, hour, minute, second. A text without a time expects
    // midnight.
    CivilTime civil;
    // The fraction scaled to nine digits: .12 gives 120000000 and ,5 gives 500000000. Rows without
    // a fraction leave it out and get zero.
    int nanosecond = 0;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TypedCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const TypedCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" " << c.order;
}

// Has no members, as it only ties the suite name to the row type. The instantiations below must
// use the same name.
class TypedDate : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedDate, IsRead) {
    const TypedCase& c = GetParam();
    std::optional<MomentText> m = ReadTypedMomentText(c.text, c.order);
    // ASSERT rather than EXPECT, since the comparison at the end dereferences the optional.
    ASSERT_TRUE(m.has_value());
    // Fields not set here keep their defaults, so a reader that filled in anything else that
    // equality compares would fail the test too.
    MomentText expected;
    expected.civil = c.civil;
    expected.nanosecond = c.nanosecond;
    EXPECT_EQ(*m, expected);
}

// Fields may have one digit or two, and a weekday word may stand before the date or after it. Two
// blanks are accepted before a one-digit hour, as in "2024  9:05:07.12". The last three rows hold
// the edges: a leap day, the final second of year 9999 and the first day of year 1.
INSTANTIATE_TEST_SUITE_P(
    MonthFirst, TypedDate,
    testing::Values(
        TypedCase{"01/15/2024", "mdy", {2024, 1, 15, 0, 0, 0}},
        TypedCase{"1/5/2024", "mdy", {2024, 1, 5, 0, 0, 0}},
        TypedCase{"Mon 01/15/2024", "mdy", {2024, 1, 15, 0, 0, 0}},
        TypedCase{"Mon, 01/15/2024", "mdy", {2024, 1, 15, 0, 0, 0}},
        TypedCase{"01/15/2024 Mon", "mdy", {2024, 1, 15, 0, 0, 0}},
        TypedCase{"01/15/2024 10:30", "mdy", {2024, 1, 15, 10, 30, 0}},
        TypedCase{"01/15/2024 Mon 10:30", "mdy", {2024, 1, 15, 10, 30, 0}},
        TypedCase{"Mon 01/15/2024  9:05:07.12", "mdy", {2024, 1, 15, 9, 5, 7}, 120000000},
        TypedCase{"seg 01/15/2024 23:59:59.999999999", "mdy", {2024, 1, 15, 23, 59, 59}, 999999999},
        TypedCase{"01-15-2024", "mdy", {2024, 1, 15, 0, 0, 0}},
        TypedCase{"01.15.2024", "mdy", {2024, 1, 15, 0, 0, 0}},
        TypedCase{"01,15,2024", "mdy", {2024, 1, 15, 0, 0, 0}},
        TypedCase{"01 15 2024 0:00", "mdy", {2024, 1, 15, 0, 0, 0}},
        TypedCase{"01\t15\t2024\t10:30", "mdy", {2024, 1, 15, 10, 30, 0}},
        TypedCase{"02/29/2024", "mdy", {2024, 2, 29, 0, 0, 0}},
        TypedCase{"12/31/9999 23:59:59", "mdy", {9999, 12, 31, 23, 59, 59}},
        TypedCase{"1/1/0001", "mdy", {1, 1, 1, 0, 0, 0}}));

// A comma may begin the fraction as well as a dot, and a weekday word may end in a dot or contain
// letters beyond ASCII. One dot may also follow the year when dots separate the fields; after
// slashes the refused table rejects it.
INSTANTIATE_TEST_SUITE_P(
    DayFirst, TypedDate,
    testing::Values(TypedCase{"15.01.2024", "dmy", {2024, 1, 15, 0, 0, 0}},
                    TypedCase{"Di 16.01.2024", "dmy", {2024, 1, 16, 0, 0, 0}},
                    TypedCase{"16.01.2024  9:05:07,12", "dmy", {2024, 1, 16, 9, 5, 7}, 120000000},
                    TypedCase{
                        "lun. 15/01/2024 10:30:05,5", "dmy", {2024, 1, 15, 10, 30, 5}, 500000000},
                    TypedCase{"\xd0\x9f\xd0\xbd 15.01.2024", "dmy", {2024, 1, 15, 0, 0, 0}},
                    TypedCase{"pon. 15.1.2024", "dmy", {2024, 1, 15, 0, 0, 0}},
                    TypedCase{"Çar 17.01.2024", "dmy", {2024, 1, 17, 0, 0, 0}},
                    TypedCase{"15-01-2024 10:30", "dmy", {2024, 1, 15, 10, 30, 0}},
                    TypedCase{"15.01.2024.", "dmy", {2024, 1, 15, 0, 0, 0}},
                    TypedCase{"29/02/2024", "dmy", {2024, 2, 29, 0, 0, 0}}));

// The closing dot must not hide a time behind it, so one row has both. The last row uses an order
// outside the three common ones, which a reader that knew just those would fail.
INSTANTIATE_TEST_SUITE_P(
    YearFirst, TypedDate,
    testing::Values(TypedCase{"2024.01.15.", "ymd", {2024, 1, 15, 0, 0, 0}},
                    TypedCase{"2024.01.15. 10:30:05", "ymd", {2024, 1, 15, 10, 30, 5}},
                    TypedCase{"2024.01.15", "ymd", {2024, 1, 15, 0, 0, 0}},
                    TypedCase{"2024/01/15 \xe5\x91\xa8\xe4\xb8\x80", "ymd", {2024, 1, 15, 0, 0, 0}},
                    TypedCase{"2024/01/15 \xe5\x91\xa8\xe4\xb8\x80 10:30:05.12",
                              "ymd",
                              {2024, 1, 15, 10, 30, 5},
                              120000000},
                    TypedCase{"2024/01/15 \xe9\x80\xb1\xe4\xb8\x80", "ymd", {2024, 1, 15, 0, 0, 0}},
                    TypedCase{"h\xc3\xa9tf\xc5\x91 2024.01.15.", "ymd", {2024, 1, 15, 0, 0, 0}},
                    TypedCase{"2024/1/5", "ymd", {2024, 1, 5, 0, 0, 0}},
                    TypedCase{"2024-1-5 7:05", "ymd", {2024, 1, 5, 7, 5, 0}},
                    // another order of the three letters
                    TypedCase{"2024/15/01", "ydm", {2024, 1, 15, 0, 0, 0}}));

// Needs no expected value, because the only right answer is none. The fault may lie in the text or
// in the order.
struct RefusedCase {
    std::string_view text;
    std::string_view order;
};

// The quotes matter most here: they make an empty text, or a blank at either end, visible in a
// failure.
void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" " << c.order;
}

// A fixture takes one parameter type, so these rows need their own.
class RefusedTypedDate : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedTypedDate, IsNone) {
    // Any value fails, even a plausible date.
    EXPECT_EQ(ReadTypedMomentText(GetParam().text, GetParam().order), std::nullopt);
}

// The order is binding: 2024/01/15 is refused under "mdy" instead of being tried as year first,
// and 01/15/2024 under "dmy" because 15 is no month. Days are checked against the month and year,
// so 02/29/2023 fails where 02/29/2024 is read.
INSTANTIATE_TEST_SUITE_P(
    Dates, RefusedTypedDate,
    testing::Values(
        // no date
        RefusedCase{"", "mdy"}, RefusedCase{"Mon", "mdy"}, RefusedCase{"10:30", "mdy"},
        RefusedCase{" 9:05:07,12", "dmy"}, RefusedCase{"01/15", "mdy"},
        // the fields' digits and ranges
        RefusedCase{"01/15/24", "mdy"}, RefusedCase{"01/15/02024", "mdy"},
        RefusedCase{"001/15/2024", "mdy"}, RefusedCase{"01/015/2024", "mdy"},
        RefusedCase{"13/01/2024", "mdy"}, RefusedCase{"01/15/2024", "dmy"},
        RefusedCase{"15.13.2024", "dmy"}, RefusedCase{"32.01.2024", "dmy"},
        RefusedCase{"02/30/2024", "mdy"}, RefusedCase{"02/29/2023", "mdy"},
        RefusedCase{"04/31/2024", "mdy"}, RefusedCase{"00/10/2024", "mdy"},
        RefusedCase{"10/00/2024", "mdy"}, RefusedCase{"01/15/0000", "mdy"},
        RefusedCase{"2024/01/15", "mdy"}, RefusedCase{"24/01/15", "ymd"},
        RefusedCase{"\xef\xbc\x92\xef\xbc\x90\xef\xbc\x92\xef\xbc\x94/01/15", "ymd"},
        // separators: one of ours, the same both times, one each
        RefusedCase{"01/15-2024", "mdy"}, RefusedCase{"15.01/2024", "dmy"},
        RefusedCase{"01//15/2024", "mdy"}, RefusedCase{"01  15  2024", "mdy"},
        RefusedCase{"01_15_2024", "mdy"}, RefusedCase{"01:15:2024", "mdy"},
        RefusedCase{"01152024", "mdy"}, RefusedCase{"01/15/2024.", "mdy"},
        RefusedCase{"2024.01.15..", "ymd"}, RefusedCase{"2024/01/15/", "ymd"}));

// Many rows are one step away from an accepted text. Ten fraction digits fail where nine pass, a
// fraction needs seconds before it, and a word may not follow the time. In the last group the text
// itself is good under "mdy", so the order alone causes the refusal: "mmy" and "MDY" show that
// three letters are not enough.
INSTANTIATE_TEST_SUITE_P(
    TimesAndWords, RefusedTypedDate,
    testing::Values(
        // the time
        RefusedCase{"01/15/2024 10", "mdy"}, RefusedCase{"01/15/2024 10:3", "mdy"},
        RefusedCase{"01/15/2024 100:30", "mdy"}, RefusedCase{"01/15/2024 24:00", "mdy"},
        RefusedCase{"01/15/2024 10:60", "mdy"}, RefusedCase{"01/15/2024 10:30:60", "mdy"},
        RefusedCase{"01/15/2024 10:30:5", "mdy"}, RefusedCase{"01/15/2024 10:30:05.", "mdy"},
        RefusedCase{"16.01.2024 9:05:07,", "dmy"},
        RefusedCase{"01/15/2024 10:30:05.1234567890", "mdy"},
        RefusedCase{"01/15/2024 10:30.5", "mdy"}, RefusedCase{"01/15/2024T10:30", "mdy"},
        RefusedCase{"01/15/2024 10:30+01:00", "mdy"}, RefusedCase{"01/15/2024 10:30Z", "mdy"},
        RefusedCase{"01/15/2024 10:30 10:31", "mdy"}, RefusedCase{"01/15/2024 10:30 PM", "mdy"},
        RefusedCase{"01/15/2024 10:30 Mon", "mdy"}, RefusedCase{"01/15/2024 10:30 CET", "mdy"},
        // blanks at the ends, and where none may stand
        RefusedCase{" 01/15/2024", "mdy"}, RefusedCase{"01/15/2024 ", "mdy"},
        RefusedCase{"01/15/2024 10:30 ", "mdy"}, RefusedCase{"Mon01/15/2024", "mdy"},
        RefusedCase{"01/15/2024Mon", "mdy"}, RefusedCase{"01/15/2024\xc2\xa0Mon", "mdy"},
        RefusedCase{"2024/01/15\xe3\x80\x80\xe5\x91\xa8\xe4\xb8\x80", "ymd"},
        // one word, of letters
        RefusedCase{"Mon Tue 01/15/2024", "mdy"}, RefusedCase{"Mon 01/15/2024 Tue", "mdy"},
        RefusedCase{"01/15/2024 Mon 10:30 Tue", "mdy"}, RefusedCase{"Mon.. 01/15/2024", "mdy"},
        RefusedCase{"Mon,. 01/15/2024", "mdy"}, RefusedCase{"M1 01/15/2024", "mdy"},
        RefusedCase{". 01/15/2024", "mdy"}, RefusedCase{"\xc2\xab 01/15/2024", "mdy"},
        RefusedCase{"\xe2\x80\x94 01/15/2024", "mdy"}, RefusedCase{"\xff 01/15/2024", "mdy"},
        RefusedCase{"\xed\xa0\x80 01/15/2024", "mdy"},
        // scan orders that are none
        RefusedCase{"01/15/2024", ""}, RefusedCase{"01/15/2024", "md"},
        RefusedCase{"01/15/2024", "mdyy"}, RefusedCase{"01/15/2024", "mmy"},
        RefusedCase{"01/15/2024", "MDY"}));

} // namespace
} // namespace brezzet::reading
