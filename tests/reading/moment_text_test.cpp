// The reader of -at: texts: every form it takes, and a table of texts that
// must be refused.
#include <gtest/gtest.h>

#include "reading/moment_text.h"
#include "reading/text_cursor.h"

namespace brezzet::reading {
namespace {

// Sets the civil fields and the fraction and leaves the rest as a fresh MomentText has it. IsRead
// compares those other fields too, so a text without an offset that came back with hasOffset set
// would fail.
MomentText Civil(CivilTime civil, int nanosecond = 0) {
    MomentText m;
    m.civil = civil;
    m.nanosecond = nanosecond;
    return m;
}

// Takes its argument by value, so it can wrap Civil() within a table row. The offset is in
// seconds, positive for a plus sign: -03:30 is -(3 * 3600 + 30 * 60) = -12600. The civil fields
// stay as written and are not shifted to UTC. hasOffset tells "Z", an offset of 0, from a text
// that gives none.
MomentText WithOffset(MomentText m, int offsetSeconds) {
    m.hasOffset = true;
    m.offsetSeconds = offsetSeconds;
    return m;
}

// The nanoseconds add to the seconds even before 1970, so "@-0.25" is -1 second and 750000000
// nanoseconds. The civil fields stay at their defaults, and IsRead expects the reader to leave
// them so for these texts.
MomentText Epoch(std::int64_t seconds, int nanosecond = 0) {
    MomentText m;
    m.fromEpoch = true;
    m.epochSeconds = seconds;
    m.nanosecond = nanosecond;
    return m;
}

// The text is a view of a string literal, which lives as long as the program; a view of a
// temporary string would dangle by the time the test runs.
struct ValidCase {
    std::string_view text;
    MomentText expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ValidCase. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const ValidCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ValidMoment : public testing::TestWithParam<ValidCase> {};

// Compares field by field, so a failure names the field that is off. Fields that a form does not
// use are compared as well, against their defaults.
TEST_P(ValidMoment, IsRead) {
    std::optional<MomentText> m = ReadMomentText(GetParam().text);
    // A failed ASSERT returns from the test here, before the empty optional would be dereferenced
    // below.
    ASSERT_TRUE(m.has_value());
    const MomentText& e = GetParam().expected;
    EXPECT_EQ(m->fromEpoch, e.fromEpoch);
    EXPECT_EQ(m->epochSeconds, e.epochSeconds);
    EXPECT_EQ(m->civil, e.civil);
    EXPECT_EQ(m->nanosecond, e.nanosecond);
    EXPECT_EQ(m->hasOffset, e.hasOffset);
    EXPECT_EQ(m->offsetSeconds, e.offsetSeconds);
}

// The fields run from year to second. All six numbers differ, so a reader that swapped two of them
// would fail.
const CivilTime kMoment{2024, 1, 15, 10, 30, 5};
const CivilTime kMidnight{2024, 1, 15, 0, 0, 0};

// A fraction is scaled to nine digits: ".1" is 100000000. Offsets go up to a minute short of a
// day, 23:59 being 86340 seconds. The range applies to the civil fields as written:
// 9999-12-31T23:59:59 at -23:59 falls in the year 10000 in UTC and is still read. The last two
// epoch rows are the first second of year 1 and the last of year 9999, in UTC.
INSTANTIATE_TEST_SUITE_P(
    Forms, ValidMoment,
    testing::Values(
        ValidCase{"2024-01-15T10:30:05", Civil(kMoment)},
        ValidCase{"2024-01-15 10:30:05", Civil(kMoment)}, ValidCase{"2024-01-15", Civil(kMidnight)},
        ValidCase{"2024-01-15T10:30:05.1", Civil(kMoment, 100000000)},
        ValidCase{"2024-01-15T10:30:05.123", Civil(kMoment, 123000000)},
        ValidCase{"2024-01-15T10:30:05.123456789", Civil(kMoment, 123456789)},
        ValidCase{"2024-01-15T10:30:05.000000001", Civil(kMoment, 1)},
        ValidCase{"2024-01-15T10:30:05Z", WithOffset(Civil(kMoment), 0)},
        ValidCase{"2024-01-15T10:30:05+01:00", WithOffset(Civil(kMoment), 3600)},
        ValidCase{"2024-01-15T10:30:05-03:30", WithOffset(Civil(kMoment), -12600)},
        ValidCase{"2024-01-15 10:30:05+0530", WithOffset(Civil(kMoment), 19800)},
        ValidCase{"2024-01-15T10:30:05-0000", WithOffset(Civil(kMoment), 0)},
        ValidCase{"2024-01-15T10:30:05+23:59", WithOffset(Civil(kMoment), 86340)},
        ValidCase{"2024-01-15T10:30:05.5Z", WithOffset(Civil(kMoment, 500000000), 0)},
        ValidCase{"2024-01-15 10:30:05.25-01:00", WithOffset(Civil(kMoment, 250000000), -3600)},
        // ISO 8601's and RFC 3339's other spellings: minutes without seconds, a
        // comma, lower-case t and z, +hh, one blank before the offset, UTC
        ValidCase{"2024-01-15T10:30", Civil({2024, 1, 15, 10, 30, 0})},
        ValidCase{"2024-01-15T10:30Z", WithOffset(Civil({2024, 1, 15, 10, 30, 0}), 0)},
        ValidCase{"2024-01-15t10:30:05", Civil(kMoment)},
        ValidCase{"2024-01-15T10:30:05z", WithOffset(Civil(kMoment), 0)},
        ValidCase{"2024-01-15T10:30:05,5", Civil(kMoment, 500000000)},
        ValidCase{"2024-01-15T10:30:05+01", WithOffset(Civil(kMoment), 3600)},
        ValidCase{"2024-01-15T10:30-05", WithOffset(Civil({2024, 1, 15, 10, 30, 0}), -18000)},
        ValidCase{"2024-01-15T10:30:05 +01:00", WithOffset(Civil(kMoment), 3600)},
        ValidCase{"2024-01-15 10:30:05 -0500", WithOffset(Civil(kMoment), -18000)},
        ValidCase{"2024-01-15T10:30:05 Z", WithOffset(Civil(kMoment), 0)},
        ValidCase{"2024-01-15T10:30:05UTC", WithOffset(Civil(kMoment), 0)},
        ValidCase{"2024-01-15T10:30:05 gmt", WithOffset(Civil(kMoment), 0)},
        ValidCase{"2024-01-15T10:30:05 EST", WithOffset(Civil(kMoment), -18000)},
        // the date alone is midnight, with a fraction and an offset as well
        ValidCase{"2024-01-15Z", WithOffset(Civil(kMidnight), 0)},
        ValidCase{"2024-01-15+01:00", WithOffset(Civil(kMidnight), 3600)},
        ValidCase{"2024-01-15.5", Civil(kMidnight, 500000000)},
        // leap days and the ends of the range
        ValidCase{"2024-02-29T23:59:59", Civil({2024, 2, 29, 23, 59, 59})},
        ValidCase{"2000-02-29", Civil({2000, 2, 29, 0, 0, 0})},
        ValidCase{"0001-01-01T00:00:00", Civil({1, 1, 1, 0, 0, 0})},
        ValidCase{"9999-12-31T23:59:59.999999999-23:59",
                  WithOffset(Civil({9999, 12, 31, 23, 59, 59}, 999999999), -86340)},
        // seconds since 1970, rounded down, the fraction counted up from there
        ValidCase{"@0", Epoch(0)}, ValidCase{"@1705311005", Epoch(1705311005)},
        ValidCase{"@000123", Epoch(123)}, ValidCase{"@1.5", Epoch(1, 500000000)},
        ValidCase{"@-1", Epoch(-1)}, ValidCase{"@-0", Epoch(0)},
        ValidCase{"@-1.5", Epoch(-2, 500000000)}, ValidCase{"@-0.25", Epoch(-1, 750000000)},
        ValidCase{"@-0.000000001", Epoch(-1, 999999999)}, ValidCase{"@-1.0", Epoch(-1)},
        ValidCase{"@-62135596800", Epoch(-62135596800)},
        ValidCase{"@253402300799.999999999", Epoch(253402300799, 999999999)}));

// The parameter is a string_view and not a C string because one row holds a NUL byte after a good
// date. A C string would end at the NUL and leave "2024-01-15", which is read.
class InvalidMoment : public testing::TestWithParam<std::string_view> {};

TEST_P(InvalidMoment, IsRefused) {
    // The quotes around the text make a leading or trailing blank visible in the failure message.
    EXPECT_FALSE(ReadMomentText(GetParam()).has_value()) << '"' << GetParam() << '"';
}

using namespace std::string_view_literals;

// Many rows sit one step from a text that is read. 2100 is no leap year, as it divides by 100 but
// not by 400, while 2000-02-29 is read above. "@-62135596800.5" rounds down to -62135596801, a
// second before year 1. The numbers of 23 digits do not fit in 64 bits and must be refused, not
// wrapped into the range.
INSTANTIATE_TEST_SUITE_P(
    Forms, InvalidMoment,
    testing::Values(
        // nothing, or not a moment
        "", " ", "now", "today", "5", "10:30:05", "T10:30:05", "2024", "2024-01",
        // the date's digits
        "2024-1-15", "2024-01-5", "24-01-15", "02024-01-15", "2024-0a-15", "2024/01/15", "20240115",
        "20240115T103005", "-2024-01-15", "+2024-01-15",
        "\xef\xbc\x92\xef\xbc\x90\xef\xbc\x92\xef\xbc\x94-01-15",
        // the date's range
        "0000-01-01", "2024-00-15", "2024-13-15", "2024-01-00", "2024-01-32", "2023-02-29",
        "2100-02-29", "2024-04-31", "2024-06-31", "2024-02-30",
        // between date and time
        "2024-01-15T", "2024-01-15 ", "2024-01-15_10:30:05", "2024-01-15  10:30:05",
        "2024-01-15T 10:30:05", "2024-01-1510:30:05",
        // the time's digits and range
        "2024-01-15T10", "2024-01-15T10:30:5", "2024-01-15T1:30:05", "2024-01-15T10.30.05",
        "2024-01-15T103005", "2024-01-15T24:00:00", "2024-01-15T23:60:00", "2024-01-15T23:59:60",
        "2024-01-15T-1:00:00",
        // the fraction
        "2024-01-15T10:30:05.", "2024-01-15T10:30:05.1234567890", "2024-01-15T10:30:05,",
        "2024-01-15T10:30:05.5.5", "2024-01-15T10:30:05.x", "2024-01-15T10:30:05.-1",
        // the offset
        "2024-01-15T10:30:05+1", "2024-01-15T10:30:05+99:99", "2024-01-15T10:30:05  +01:00",
        "2024-01-15T10:30:05+1:00", "2024-01-15T10:30:05+01:0", "2024-01-15T10:30:05+01:000",
        "2024-01-15T10:30:05+010", "2024-01-15T10:30:05+24:00", "2024-01-15T10:30:05+01:60",
        "2024-01-15T10:30:05+01:00Z", "2024-01-15T10:30:05ZZ", "2024-01-15T10:30:05Z+01:00",
        "2024-01-15T10:30:05+01:00:00", "2024-01-15T10:30:05UTCx", "2024-01-15T10:30:05Z.5",
        "2024-01-15T10:30:05+-01:00", "2024-01-15T10:30,5",
        // blanks and bytes around
        " 2024-01-15", "2024-01-15T10:30:05 ", "2024-01-15T10:30:05\n", "2024-01-15\0"sv,
        // seconds since 1970
        "@", "@-", "@+5", "@ 5", "@5 ", "@1.", "@.5", "@-.5", "@1.1234567890", "@1e9", "@0x10",
        "@--1", "@1-", "@1,5", "@@1", "@1Z", "@1+01:00",
        // ... outside the years 1 to 9999
        "@-62135596801", "@-62135596800.5", "@253402300800", "@99999999999999999999999",
        "@-99999999999999999999999"));

// Within a longer text the reader stops where the form stops reading: a time
// that does not read leaves the date alone, at midnight, and what follows it
// unread (a fraction or an offset there is not the date's).
TEST(ReadIsoOrEpoch, ReadsAsFarAsItCan) {
    struct Case {
        std::string_view text;
        // Counted in bytes from where the cursor starts, without the prefix that the loop puts
        // before the text. Zero can stand for a refusal because a moment that is read takes at
        // least one byte.
        std::size_t length; // 0: none
        CivilTime civil = {};
        // Empty means that the reader must report no offset, while 0 stands for a "Z" that was
        // read.
        std::optional<int> offsetSeconds = {};
    };
    // The lengths show where reading stopped. "2024-01-15T10:30:0" gives 16: ten for the date and
    // six for "T10:30", as a single digit is no second. In ".5-01:00x" the fraction adds 2 and the
    // offset 6 to the 19 before them, making 27. A blank counts only if an offset follows it, so
    // "10:30:05 UTCx" stops before the blank. A date out of range gives no moment at all, while a
    // time out of range still leaves the date.
    const Case cases[] = {
        {"2024-01-15T10:30:05Z INFO", 20, kMoment, 0},
        {"2024-01-15 10:30:05 x", 19, kMoment},
        {"2024-01-15T10:30:05", 19, kMoment},
        {"2024-01-15T10:30:05.5-01:00x", 27, kMoment, -3600},
        {"2024-01-15T10:30:0", 16, {2024, 1, 15, 10, 30, 0}},
        {"2024-01-15T10:30:0Z", 16, {2024, 1, 15, 10, 30, 0}},
        {"2024-01-15T10:30:05 +01:00 x", 26, kMoment, 3600},
        {"2024-01-15T10:30:05  +01:00", 19, kMoment},
        {"2024-01-15 10:30:05 UTCx", 19, kMoment},
        {"2024-01-15T24:00:00Z", 10, kMidnight},
        {"2024-01-15T23:60:00", 10, kMidnight},
        {"2024-01-15T23:59:60+01:00", 10, kMidnight},
        {"2024-01-15T10-30-05", 10, kMidnight},
        {"2024-01-15T10:30:05:06", 19, kMoment},
        {"2024-01-15T10:30:051", 19, kMoment},
        {"2024-01-15X10:30:05", 10, kMidnight},
        {"2024-01-15Z10:30:05", 11, kMidnight, 0},
        {"2024-01-1", 0},
        {"2024-01-1x", 0},
        {"2024_01-15T10:30:05", 0},
        {"2024-02-30T10:30:05", 0},
        {"0000-01-15T10:30:05", 0},
        {"x2024-01-15", 0},
    };
    for (const Case& c : cases) {
        // The cursor stands in the middle of a text, as a line's reader puts it.
        const std::string text = "> " + std::string(c.text);
        TextCursor in(text, 2);
        // Made anew for each row, so an offset read from one text cannot show up in the next.
        MomentText m;
        const std::optional<std::size_t> length = ReadIsoOrEpoch(in, m);
        // For a refused text just the missing length is checked; the state of the cursor and of m
        // afterwards is not part of what this test promises.
        if (c.length == 0) {
            EXPECT_FALSE(length.has_value()) << c.text;
            continue;
        }
        ASSERT_TRUE(length.has_value()) << c.text;
        EXPECT_EQ(*length, c.length) << c.text;
        // Position counts from the start of the whole text, so the prefix's 2 bytes come on top:
        // the first row must end at 22. The cursor and the returned length have to agree, since a
        // caller may go on from either.
        EXPECT_EQ(in.Position(), 2 + c.length) << c.text;
        EXPECT_EQ(m.civil, c.civil) << c.text;
        // Joins the flag and the seconds into one optional, so "no offset" and "offset 0" compare
        // as different.
        EXPECT_EQ(m.hasOffset ? std::optional<int>(m.offsetSeconds) : std::nullopt, c.offsetSeconds)
            << c.text;
    }
}

} // namespace
} // namespace brezzet::reading
