// .NET's custom and standard date and time patterns, worked by hand from the
// examples of .NET's documentation: each specifier and its edges, quoting,
// the standard patterns, and the names and separators of four languages.
#include <gtest/gtest.h>

#include "foreign/dotnet_format.h"
#include "moment/civil_time.h"

namespace brezzet::foreign {
namespace {

// The wall clock of a zone at an offset.
moment::ZonedMoment At(moment::CivilTime civil, int nanosecond, int offset, bool utc = false) {
    // The civil time is local, so the offset is subtracted to reach the instant: 13:45:30 at -7
    // hours becomes 20:45:30 UTC. MomentInOffset then applies the same offset to get the wall
    // clock back.
    moment::ZonedMoment m = moment::MomentInOffset(
        {moment::SecondsFromCivil(civil) - offset, nanosecond}, offset, utc ? "UTC" : "");
    // An offset of 0 alone does not make a moment UTC; this flag is what the tests rely on to get
    // "Z" rather than "+00:00" from K.
    m.utc = utc;
    return m;
}

constexpr int kHour = 3600;
// Monday 2009-06-15T13:45:30.6175425-07:00.
const moment::ZonedMoment kDoc = At({2009, 6, 15, 13, 45, 30}, 617542500, -7 * kHour);

// EXPECT_TRUE does not stop the test, so a refused pattern is reported here and the caller still
// compares the text that comes back.
String DotNet(std::string_view pattern, const moment::ZonedMoment& m, LanguageCode language = 0) {
    String out;
    EXPECT_TRUE(AppendDotNetFormat(out, pattern, m, language)) << pattern;
    return out;
}

struct Case {
    const char* pattern;
    const char* expected;
};

// Language 0 goes to the formatter unchanged; the message alone names it as kEnUs, so that a
// failure shows a readable code.
void ExpectAll(const moment::ZonedMoment& m, std::initializer_list<Case> cases,
               LanguageCode language = 0) {
    for (const Case& c : cases) {
        EXPECT_EQ(DotNet(c.pattern, m, language), c.expected)
            << c.pattern << " " << LanguageCodeText(language ? language : kEnUs);
    }
}

// A single letter needs "%" here, because a pattern of one letter is read as a standard one.
// Fractions are cut, not rounded: .6175425 gives "61" for ff and "617" for fff. In "%dd" the
// percent sign takes one d by itself and the other d follows as a second specifier, hence "1515".
// Runs longer than the longest form, such as ddddd or hhh, write the same as that form.
TEST(DotNetFormat, WritesEachCustomSpecifier) {
    ExpectAll(kDoc, {
                        {"%d", "15"},
                        {"dd", "15"},
                        {"ddd", "Mon"},
                        {"dddd", "Monday"},
                        {"ddddd", "Monday"},
                        {"%f", "6"},
                        {"ff", "61"},
                        {"fff", "617"},
                        {"ffff", "6175"},
                        {"fffff", "61754"},
                        {"ffffff", "617542"},
                        {"fffffff", "6175425"},
                        {"%F", "6"},
                        {"FF", "61"},
                        {"FFF", "617"},
                        {"FFFF", "6175"},
                        {"FFFFF", "61754"},
                        {"FFFFFF", "617542"},
                        {"FFFFFFF", "6175425"},
                        {"%g", "A.D."},
                        {"gg", "A.D."},
                        {"%h", "1"},
                        {"hh", "01"},
                        {"hhh", "01"},
                        {"%H", "13"},
                        {"HH", "13"},
                        {"%K", "-07:00"},
                        {"%m", "45"},
                        {"mm", "45"},
                        {"%M", "6"},
                        {"MM", "06"},
                        {"MMM", "Jun"},
                        {"MMMM", "June"},
                        {"%s", "30"},
                        {"ss", "30"},
                        {"%t", "P"},
                        {"tt", "PM"},
                        {"%y", "9"},
                        {"yy", "09"},
                        {"yyy", "2009"},
                        {"yyyy", "2009"},
                        {"yyyyy", "02009"},
                        {"%z", "-7"},
                        {"zz", "-07"},
                        {"zzz", "-07:00"},
                        {"%:", ":"},
                        {"%/", "/"},
                        {"%x", "x"},
                        {"dddd, MMMM d, yyyy", "Monday, June 15, 2009"},
                        {"MM/dd/yyyy hh:mm:ss tt", "06/15/2009 01:45:30 PM"},
                        {"yyyy-MM-ddTHH:mm:ss.fffzzz", "2009-06-15T13:45:30.617-07:00"},
                        {"%dd", "1515"},
                    });
}

TEST(DotNetFormat, WritesPowerShellsExamples) {
    // Get-Date -Format on a local time west of UTC.
    const moment::ZonedMoment m = At({2019, 6, 25, 16, 17, 0}, 0, -7 * kHour);
    // The compact pattern has no separators, so its last ten digits are 16, 17, 00 and then four
    // zeros of the empty fraction.
    ExpectAll(m, {{"dddd MM/dd/yyyy HH:mm K", "Tuesday 06/25/2019 16:17 -07:00"},
                  {"yyyy-MM-dd HH:mm:ss", "2019-06-25 16:17:00"},
                  {"yyyyMMddTHHmmssffff", "20190625T1617000000"},
                  {"o", "2019-06-25T16:17:00.0000000-07:00"}});
}

TEST(DotNetFormat, CutsFractionsAndDropsThePointBeforeFDigitsThatAreAllZero) {
    // The documentation's 2008-08-29 19:27:15.018.
    const moment::ZonedMoment doc = At({2008, 8, 29, 19, 27, 15}, 18000000, 0);
    // 18 ms is .018, so one digit is 0: f writes it, while F writes nothing and takes the point
    // away with it. With two digits, .01 ends in a 1 and both letters agree.
    ExpectAll(doc, {{"hh:mm:ss.f", "07:27:15.0"},
                    {"hh:mm:ss.F", "07:27:15"},
                    {"hh:mm:ss.ff", "07:27:15.01"},
                    {"hh:mm:ss.FF", "07:27:15.01"},
                    {"hh:mm:ss.fff", "07:27:15.018"},
                    {"hh:mm:ss.FFF", "07:27:15.018"},
                    {"d, M", "29, 8"},
                    {"d MMMM", "29 August"}});
    // 50 ms is .050. FFF drops the trailing zero and keeps "05", F sees just the leading 0 and
    // drops the point too, and fff keeps all three digits.
    const moment::ZonedMoment fiftyMs = At({2009, 6, 15, 13, 45, 30}, 50000000, 0);
    ExpectAll(fiftyMs, {{"ss.FF", "30.05"},
                        {"ss.F", "30"},
                        {"ss.FFF", "30.05"},
                        {"ss.fff", "30.050"},
                        {"ss.ff", "30.05"},
                        {"%f", "0"}});
    const moment::ZonedMoment whole = At({2009, 6, 15, 13, 45, 30}, 0, 0);
    // The point disappears even when it was quoted or escaped, but a comma in the same place
    // stays. Lower-case f keeps both the point and its zeros.
    ExpectAll(whole, {{"HH:mm:ss.FFFFFFF", "13:45:30"},
                      {"ss'.'F", "30"},
                      {"ss\\.F", "30"},
                      {"ss,F", "30,"},
                      {"ss.fffffff", "30.0000000"},
                      {"ss.FFFzzz", "30+00:00"}});
    // Ticks of 100 ns: the digits beyond the seventh are cut off.
    const moment::ZonedMoment nanos = At({2009, 6, 15, 13, 45, 30}, 123456789, 0);
    ExpectAll(nanos, {{"fffffff", "1234567"}, {"FFFFFFF", "1234567"}, {"fff", "123"}});
    // Zeros are dropped from the end of the F digits: 1200000 shrinks to "12", while ffff keeps
    // "1200".
    const moment::ZonedMoment trailing = At({2009, 6, 15, 13, 45, 30}, 120000000, 0);
    ExpectAll(trailing, {{"FFFFFFF", "12"}, {"ffff", "1200"}});
}

// Hours 0 and 12 both become 12 on the twelve-hour clock, so the AM or PM mark is what tells them
// apart; 23 becomes 11.
TEST(DotNetFormat, WritesTwelveHoursAtMidnightAndNoon) {
    const moment::ZonedMoment midnight = At({2024, 3, 10, 0, 0, 0}, 0, -5 * kHour);
    ExpectAll(midnight,
              {{"%h", "12"}, {"hh", "12"}, {"%H", "0"}, {"HH", "00"}, {"tt", "AM"}, {"%t", "A"}});
    const moment::ZonedMoment noon = At({2024, 3, 10, 12, 0, 0}, 0, -5 * kHour);
    ExpectAll(noon, {{"%h", "12"}, {"HH", "12"}, {"tt", "PM"}});
    const moment::ZonedMoment late = At({2024, 3, 10, 23, 59, 59}, 0, 0);
    ExpectAll(late, {{"h:mm tt", "11:59 PM"}, {"H:m:s", "23:59:59"}});
}

TEST(DotNetFormat, WritesOffsetsOfHalfAndQuarterHours) {
    struct OffsetCase {
        int offset;
        const char *z, *zz, *zzz;
    };
    // The hour is cut towards zero and the sign is kept: -2:30 gives "-2" from z, not "-3", and
    // the minutes appear from zzz on. The negative half hours are here because rounding down would
    // show up in them.
    const OffsetCase cases[] = {
        {5 * kHour + 30 * 60, "+5", "+05", "+05:30"},
        {5 * kHour + 45 * 60, "+5", "+05", "+05:45"},
        {-(3 * kHour + 30 * 60), "-3", "-03", "-03:30"},
        {-(2 * kHour + 30 * 60), "-2", "-02", "-02:30"},
        {10 * kHour + 36 * 60 + 20, "+10", "+10", "+10:36"}, // a mean time's seconds are cut off
        {-10 * kHour, "-10", "-10", "-10:00"},
        {0, "+0", "+00", "+00:00"},
    };
    for (const OffsetCase& c : cases) {
        const moment::ZonedMoment m = At({2024, 1, 15, 10, 30, 5}, 0, c.offset);
        EXPECT_EQ(DotNet("%z", m), c.z) << c.offset;
        EXPECT_EQ(DotNet("zz", m), c.zz) << c.offset;
        EXPECT_EQ(DotNet("zzz", m), c.zzz) << c.offset;
        // A fourth z adds nothing to zzz, and K writes the same text for a moment that is not
        // marked as UTC.
        EXPECT_EQ(DotNet("zzzz", m), c.zzz) << c.offset;
        EXPECT_EQ(DotNet("%K", m), c.zzz) << c.offset;
    }
    // K is written once for each letter, so KK gives "ZZ". The numeric zzz ignores the UTC mark,
    // while the o pattern follows K and ends in "Z".
    const moment::ZonedMoment utc = At({2024, 1, 15, 10, 30, 5}, 0, 0, true);
    ExpectAll(
        utc, {{"%K", "Z"}, {"KK", "ZZ"}, {"zzz", "+00:00"}, {"o", "2024-01-15T10:30:05.0000000Z"}});
}

TEST(DotNetFormat, WritesYearsOfEveryLength) {
    struct YearCase {
        int year;
        const char *y, *yy, *yyy, *yyyy, *yyyyy;
    };
    // One and two letters take the year modulo 100, so 900 and 1000 give "0" and "00". From three
    // letters on the count is a least width: yyy pads 1 to "001" but leaves 1000 whole.
    const YearCase cases[] = {
        {1, "1", "01", "001", "0001", "00001"},      {900, "0", "00", "900", "0900", "00900"},
        {1000, "0", "00", "1000", "1000", "01000"},  {2009, "9", "09", "2009", "2009", "02009"},
        {2010, "10", "10", "2010", "2010", "02010"}, {9999, "99", "99", "9999", "9999", "09999"},
    };
    for (const YearCase& c : cases) {
        const moment::ZonedMoment m = At({c.year, 1, 1, 0, 0, 0}, 0, 0);
        EXPECT_EQ(DotNet("%y", m), c.y) << c.year;
        EXPECT_EQ(DotNet("yy", m), c.yy) << c.year;
        EXPECT_EQ(DotNet("yyy", m), c.yyy) << c.year;
        EXPECT_EQ(DotNet("yyyy", m), c.yyyy) << c.year;
        EXPECT_EQ(DotNet("yyyyy", m), c.yyyyy) << c.year;
    }
}

TEST(DotNetFormat, TakesQuotedTextsEscapesAndLiteralsAsTheyStand) {
    // Two quoted texts side by side simply join, so a doubled quote inside 'It''s' yields no quote
    // mark. A backslash does escape one, inside quotes as well as outside, and a quote of the
    // other kind is plain text. Letters without a meaning, brackets and non-ASCII characters pass
    // through.
    ExpectAll(kDoc, {
                        {"'Today is' dddd", "Today is Monday"},
                        {"\"h\"h", "h1"},
                        {"hh\\h", "01h"},
                        {"'It''s'", "Its"},
                        {"'a\\'b'", "a'b"},
                        {"\"a'b\"", "a'b"},
                        {"yyyy\\/MM", "2009/06"},
                        {"yyyy'/'MM' 'HH':'mm", "2009/06 13:45"},
                        {"'dd MMMM'", "dd MMMM"},
                        {"Ti\\me: HH", "Time: 13"},
                        {"[yyyy]", "[2009]"},
                        {"é HH", "é 13"},
                    });
}

TEST(DotNetFormat, WritesTheStandardPatternsAsAWholePattern) {
    // r and u are written in UTC, which moves 13:45:30 at -7 hours to 20:45:30, whereas o and s
    // keep the local clock.
    ExpectAll(kDoc, {
                        {"o", "2009-06-15T13:45:30.6175425-07:00"},
                        {"O", "2009-06-15T13:45:30.6175425-07:00"},
                        {"r", "Mon, 15 Jun 2009 20:45:30 GMT"},
                        {"R", "Mon, 15 Jun 2009 20:45:30 GMT"},
                        {"s", "2009-06-15T13:45:30"},
                        {"u", "2009-06-15 20:45:30Z"},
                        // A pattern of two letters is a custom one.
                        {"ss", "30"},
                        {"%s", "30"},
                    });
    // In UTC across the date line, and in the invariant culture whatever the
    // language.
    const moment::ZonedMoment east = At({2024, 1, 1, 3, 0, 0}, 0, 5 * kHour + 30 * 60);
    // 03:00 at +05:30 is 21:30 UTC on the day before, so the day, month and year must all change
    // together. German is passed to show that "Sun" and "Dec" stay English.
    const LanguageCode de = LanguageCodeOf("DE-DE");
    ExpectAll(east,
              {{"r", "Sun, 31 Dec 2023 21:30:00 GMT"},
               {"u", "2023-12-31 21:30:00Z"},
               {"o", "2024-01-01T03:00:00.0000000+05:30"},
               {"s", "2024-01-01T03:00:00"}},
              de);
}

TEST(DotNetFormat, RefusesWhatDotNetRefuses) {
    for (const char* pattern : {"", "%", "%%", "ab%", "'abc", "\"abc", "abc\\", "'a\\'", "ffffffff",
                                "FFFFFFFF", "h", "d", "x", "%'", "%\\", "y"}) {
        // The earlier content shows that a refusal leaves the output as it was, even for "ab%",
        // where the fault comes after two good characters.
        String out = "kept";
        EXPECT_FALSE(AppendDotNetFormat(out, pattern, kDoc)) << pattern;
        EXPECT_EQ(out, "kept") << pattern;
        EXPECT_FALSE(IsDotNetPattern(pattern)) << pattern;
    }
    // "%h" is accepted where "h" alone is refused, since the percent sign makes it a custom
    // pattern.
    for (const char* pattern : {"o", "%h", "yyyy-MM-dd", "'x'", "\\d"}) {
        EXPECT_TRUE(IsDotNetPattern(pattern)) << pattern;
    }
}

const LanguageCode kPl = LanguageCodeOf("PL-PL");
const LanguageCode kCs = LanguageCodeOf("CS-CZ");
const LanguageCode kRu = LanguageCodeOf("RU-RU");
const LanguageCode kDe = LanguageCodeOf("DE-DE");

TEST(DotNetFormat, WritesMonthsAsADateWritesThemBesideADayNumber) {
    // The day number decides the month's case, on either side of it: "d MMMM" and "MMMM d" give
    // "czerwca", "MMMM yyyy" gives "czerwiec". A weekday name is not a day number, so "dddd MMMM"
    // keeps "czerwiec". The slash becomes the language's own date separator, here a point.
    ExpectAll(kDoc,
              {{"d MMMM yyyy", "15 czerwca 2009"},
               {"MMMM yyyy", "czerwiec 2009"},
               {"MMMM d", "czerwca 15"},
               {"dd MMM", "15 cze"},
               {"dddd MMMM", "poniedziałek czerwiec"},
               {"dddd, d MMMM", "poniedziałek, 15 czerwca"},
               {"ddd", "pon."},
               {"tt", "PM"},
               {"dd/MM/yyyy HH:mm", "15.06.2009 13:45"}},
              kPl);
    // %t takes the first letter of the language's own afternoon mark, "o" from "odp.".
    ExpectAll(kDoc,
              {{"d. MMMM yyyy", "15. června 2009"},
               {"MMMM yyyy", "červen 2009"},
               {"dddd", "pondělí"},
               {"tt|%t", "odp.|o"},
               {"d/M/yyyy", "15.6.2009"},
               {"yyyy gg", "2009 n. l."}},
              kCs);
    ExpectAll(kDoc,
              {{"d MMMM yyyy", "15 июня 2009"},
               {"MMMM yyyy", "июнь 2009"},
               {"d MMM", "15 июн."},
               {"ddd|dddd", "пн|понедельник"},
               {"dd/MM/yyyy", "15.06.2009"},
               {"gg", "н. э."}},
              kRu);
    // The short month changes with a day number as well: "Juni" after a day, "Jun" without one. A
    // quoted slash is literal and is not replaced by the point.
    ExpectAll(kDoc,
              {{"dddd, d. MMMM yyyy", "Montag, 15. Juni 2009"},
               {"d. MMM", "15. Juni"},
               {"MMM yyyy", "Jun 2009"},
               {"dd/MM/yyyy HH:mm:ss", "15.06.2009 13:45:30"},
               {"dd'/'MM", "15/06"}},
              kDe);
    // The short time of Finnish separates with a point.
    ExpectAll(kDoc, {{"HH:mm", "13.45"}}, LanguageCodeOf("FI-FI"));
    // English keeps the slash and the colon, which shows that the points above come from the
    // language and not from the pattern.
    ExpectAll(kDoc, {{"dd/MM/yyyy HH:mm", "15/06/2009 13:45"}}, kEnUs);
}

} // namespace
} // namespace brezzet::foreign
