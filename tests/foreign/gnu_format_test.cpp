// GNU date's +FORMAT: every conversion with its flags, widths and modifiers
// on moments with odd offsets, their C-locale texts as GNU date 9 writes
// them; then the names and patterns of a language.
#include <gtest/gtest.h>

#include "foreign/gnu_format.h"
#include "moment/civil_time.h"

namespace brezzet::foreign {
namespace {

// A moment on the wall clock of a zone with the offset and name it has then.
moment::ZonedMoment At(std::int64_t seconds, int nanosecond, int offset, const char* name) {
    // Offsets are seconds east of Greenwich, negative to the west, and are passed in with the
    // name, so no zone rules are looked up here. The nanosecond counts forward from the second
    // even before 1970: kLordHowe is -30594623781 plus 50000000 nanoseconds, and %N gives
    // 050000000 for it.
    return moment::MomentInOffset({seconds, nanosecond}, offset, name);
}

// Monday, 10:30:05. The nine different digits of the nanosecond show where %3N and %_6N cut, and
// the one-digit month and second show the zero padding.
const moment::ZonedMoment kJan15 = At(1705314605, 123456789, 0, "UTC");
// Sunday 10 March 2024, 00:00:00 on the wall clock, 05:00 UTC. Hour 0 must come out as 12 AM in
// the 12-hour conversions, and the negative offset shows where the sign goes when padding is added
// or dropped.
const moment::ZonedMoment kNyMidnight = At(1710046800, 0, -5 * 3600, "EST");
// 4 July 2024, 06:15 UTC, which the offset of 20700 seconds moves to exactly 12:00:00, the first
// second of PM. Nanosecond 5 needs eight leading zeros, so %3N keeps none of its value and gives
// 000. The name is itself an offset text, so %Z and %z agree.
const moment::ZonedMoment kKathmanduNoon = At(1720073700, 5, 5 * 3600 + 45 * 60, "+0545");
// Seconds below zero, 20 July 1969 at 20:17:40 on the wall clock. The minus stands before the
// whole sum, since both the hours and the minutes count westward: -9000 seconds, written -0230.
const moment::ZonedMoment kStJohns1969 = At(-14173940, 0, -(2 * 3600 + 30 * 60), "NDT");
// 3 January 2021, a day on which the three week counts differ. It is the year's first Sunday, so
// %U is 01; no Monday has come yet, so %W is 00; and the ISO week still belongs to the year
// before, so %V is 53 and %G is 2020.
const moment::ZonedMoment kBerlinSunday = At(1609657200, 0, 3600, "CET");
// Local mean time, +10:36:20, in the year 1000.
const moment::ZonedMoment kLordHowe = At(-30594623781, 50000000, 10 * 3600 + 36 * 60 + 20, "LMT");
// The last nanosecond of the year 9999. Any rounding up instead of cutting would carry through
// every field into a five-digit year.
const moment::ZonedMoment kLast = At(253402300799, 999999999, 0, "UTC");

// Language 0 stands for the C locale, so the cases of kCLocale leave it out.
String Gnu(std::string_view format, const moment::ZonedMoment& m, LanguageCode language = 0) {
    String out;
    // The line end is fixed here so that expected texts do not depend on the platform the test
    // runs on.
    AppendGnuFormat(out, format, m, {language, "\n"});
    return out;
}

struct Case {
    // A reference to one of the constants above, not a copy. They live as long as the program, so
    // it still holds when the test walks the table; a moment local to some function would not do.
    const moment::ZonedMoment& moment;
    const char* format;
    const char* expected;
};

// What LC_ALL=C TZ=zone date -d @SECONDS.NANOS +FORMAT writes.
const Case kCLocale[] = {
    {kJan15, "%c", "Mon Jan 15 10:30:05 2024"},
    {kJan15, "%x", "01/15/24"},
    {kJan15, "%X", "10:30:05"},
    {kJan15, "%D", "01/15/24"},
    {kJan15, "%F", "2024-01-15"},
    {kJan15, "%r", "10:30:05 AM"},
    {kJan15, "%R", "10:30"},
    {kJan15, "%T", "10:30:05"},
    {kJan15, "%a", "Mon"},
    {kJan15, "%A", "Monday"},
    {kJan15, "%b", "Jan"},
    {kJan15, "%B", "January"},
    {kJan15, "%h", "Jan"},
    {kJan15, "%C", "20"},
    {kJan15, "%d", "15"},
    {kJan15, "%e", "15"},
    {kJan15, "%g", "24"},
    {kJan15, "%G", "2024"},
    {kJan15, "%H", "10"},
    {kJan15, "%I", "10"},
    {kJan15, "%j", "015"},
    {kJan15, "%k", "10"},
    {kJan15, "%l", "10"},
    {kJan15, "%m", "01"},
    {kJan15, "%M", "30"},
    {kJan15, "%N", "123456789"},
    {kJan15, "%p", "AM"},
    {kJan15, "%P", "am"},
    {kJan15, "%q", "1"},
    {kJan15, "%s", "1705314605"},
    {kJan15, "%S", "05"},
    {kJan15, "%u", "1"},
    {kJan15, "%U", "02"},
    {kJan15, "%V", "03"},
    {kJan15, "%w", "1"},
    {kJan15, "%W", "03"},
    {kJan15, "%y", "24"},
    {kJan15, "%Y", "2024"},
    {kJan15, "%z", "+0000"},
    {kJan15, "%:z", "+00:00"},
    {kJan15, "%::z", "+00:00:00"},
    {kJan15, "%:::z", "+00"},
    {kJan15, "%Z", "UTC"},
    {kJan15, "%%", "%"},
    {kJan15, "%t", "\t"},
    {kJan15, "%10A", "    Monday"},
    {kJan15, "%-10A", "Monday"},
    {kJan15, "%_10A", "    Monday"},
    {kJan15, "%010A", "0000Monday"},
    {kJan15, "%^a", "MON"},
    {kJan15, "%#a", "MON"},
    {kJan15, "%#A", "MONDAY"},
    {kJan15, "%^B", "JANUARY"},
    {kJan15, "%#p", "am"},
    {kJan15, "%^P", "am"},
    {kJan15, "%#Z", "utc"},
    {kJan15, "%-d", "15"},
    {kJan15, "%_5d", "   15"},
    {kJan15, "%05e", "00015"},
    {kJan15, "%-j", "15"},
    {kJan15, "%3N", "123"},
    {kJan15, "%-3N", "123"},
    {kJan15, "%_N", "123456789"},
    {kJan15, "%12N", "123456789000"},
    {kJan15, "%-N", "123456789"},
    {kJan15, "%_6N", "123456"},
    {kJan15, "%+5Y", "+2024"},
    {kJan15, "%+12F", "+02024-01-15"},
    {kJan15, "%12F", "002024-01-15"},
    {kJan15, "%_12F", "  2024-01-15"},
    {kJan15, "%^c", "MON JAN 15 10:30:05 2024"},
    {kJan15, "%30c", "      Mon Jan 15 10:30:05 2024"},
    {kJan15, "%^30c", "      MON JAN 15 10:30:05 2024"},
    {kJan15, "%5%", "   %5%"},
    {kJan15, "%Q", "%Q"},
    {kJan15, "%5Q", "  %5Q"},
    {kJan15, "%-5Q", "%-5Q"},
    {kJan15, "%^5v", " %^5V"},
    {kJan15, "%Oq", "%Oq"},
    {kJan15, "%E", "%E"},
    {kJan15, "%Ey", "24"},
    {kJan15, "%EY", "2024"},
    {kJan15, "%OB", "January"},
    {kJan15, "%Ob", "Jan"},
    {kJan15, "%Ed", "%Ed"},
    {kJan15, "%5Od", "   15"},
    {kJan15, "%22EY", "                  2024"},
    {kJan15, "%:d", "%:d"},
    {kJan15, "%::::z", "%::::z"},
    {kJan15, "%10^B", "      %10^B"},
    {kJan15, "%_H", "10"},
    {kJan15, "%-k", "10"},
    {kNyMidnight, "%I", "12"},
    {kNyMidnight, "%l", "12"},
    {kNyMidnight, "%p", "AM"},
    {kNyMidnight, "%r", "12:00:00 AM"},
    {kNyMidnight, "%z", "-0500"},
    {kNyMidnight, "%:z", "-05:00"},
    {kNyMidnight, "%-z", "-500"},
    {kNyMidnight, "%_z", " -500"},
    {kNyMidnight, "%10z", "-000000500"},
    {kNyMidnight, "%_10:z", "     -5:00"},
    {kNyMidnight, "%:::z", "-05"},
    {kNyMidnight, "%Z", "EST"},
    {kNyMidnight, "%#Z", "est"},
    {kNyMidnight, "%U", "10"},
    {kNyMidnight, "%W", "10"},
    {kNyMidnight, "%V", "10"},
    {kNyMidnight, "%j", "070"},
    {kNyMidnight, "%O:z", "-05:00"},
    {kNyMidnight, "%5Oz", "-0500"},
    {kKathmanduNoon, "%I", "12"},
    {kKathmanduNoon, "%p", "PM"},
    {kKathmanduNoon, "%P", "pm"},
    {kKathmanduNoon, "%r", "12:00:00 PM"},
    {kKathmanduNoon, "%z", "+0545"},
    {kKathmanduNoon, "%:z", "+05:45"},
    {kKathmanduNoon, "%::z", "+05:45:00"},
    {kKathmanduNoon, "%:::z", "+05:45"},
    {kKathmanduNoon, "%10:::z", "+000005:45"},
    {kKathmanduNoon, "%-:::z", "+5:45"},
    {kKathmanduNoon, "%Z", "+0545"},
    {kKathmanduNoon, "%N", "000000005"},
    {kKathmanduNoon, "%3N", "000"},
    {kKathmanduNoon, "%_3N", "0  "},
    {kKathmanduNoon, "%-9N", "000000005"},
    {kKathmanduNoon, "%O:z", "%O:"},
    {kKathmanduNoon, "%5O:z", "  %O:"},
    {kKathmanduNoon, "%21Oz", "                +0545"},
    {kStJohns1969, "%s", "-14173940"},
    {kStJohns1969, "%15s", "-00000014173940"},
    {kStJohns1969, "%_15s", "      -14173940"},
    {kStJohns1969, "%-15s", "-14173940"},
    {kStJohns1969, "%z", "-0230"},
    {kStJohns1969, "%:::z", "-02:30"},
    {kStJohns1969, "%C", "19"},
    {kStJohns1969, "%y", "69"},
    {kStJohns1969, "%g", "69"},
    {kStJohns1969, "%G", "1969"},
    {kStJohns1969, "%Z", "NDT"},
    {kBerlinSunday, "%a", "Sun"},
    {kBerlinSunday, "%u", "7"},
    {kBerlinSunday, "%w", "0"},
    {kBerlinSunday, "%U", "01"},
    {kBerlinSunday, "%W", "00"},
    {kBerlinSunday, "%V", "53"},
    {kBerlinSunday, "%G", "2020"},
    {kBerlinSunday, "%g", "20"},
    {kBerlinSunday, "%j", "003"},
    {kBerlinSunday, "%-D", "01/03/21"},
    {kBerlinSunday, "%_D", "01/03/21"},
    {kBerlinSunday, "%D", "01/03/21"},
    {kBerlinSunday, "%+D", "01/03/21"},
    {kBerlinSunday, "%z", "+0100"},
    {kBerlinSunday, "%Z", "CET"},
    {kLordHowe, "%F", "1000-06-30"},
    {kLordHowe, "%c", "Mon Jun 30 23:59:59 1000"},
    {kLordHowe, "%::z", "+10:36:20"},
    {kLordHowe, "%:::z", "+10:36:20"},
    {kLordHowe, "%z", "+1036"},
    {kLordHowe, "%N", "050000000"},
    {kLordHowe, "%_N", "05       "},
    {kLordHowe, "%-N", "050000000"},
    {kLordHowe, "%3N", "050"},
    {kLordHowe, "%s", "-30594623781"},
    {kLordHowe, "%Z", "LMT"},
    {kLordHowe, "%_Y", "1000"},
    {kLordHowe, "%-y", "0"},
    {kLordHowe, "%_y", " 0"},
    {kLordHowe, "%C", "10"},
    {kLast, "%F", "9999-12-31"},
    {kLast, "%c", "Fri Dec 31 23:59:59 9999"},
    {kLast, "%s", "253402300799"},
    {kLast, "%N", "999999999"},
    {kLast, "%V", "52"},
    {kLast, "%G", "9999"},
    {kLast, "%U", "52"},
    {kLast, "%W", "52"},
    {kLast, "%j", "365"},
    {kLast, "%x", "12/31/99"},
};

TEST(GnuFormat, WritesWhatGnuDateWritesInTheCLocale) {
    for (const Case& c : kCLocale) {
        // EXPECT lets the loop go on after a mismatch, so one run shows each wrong conversion, and
        // the format tells which row it was.
        EXPECT_EQ(Gnu(c.format, c.moment), c.expected) << c.format;
    }
}

TEST(GnuFormat, KeepsTheTextAroundConversionsAndAnUnfinishedOneAtTheEnd) {
    EXPECT_EQ(Gnu("Date: %F, é", kJan15), "Date: 2024-01-15, é");
    EXPECT_EQ(Gnu("100%", kJan15), "100%");
    // The width already read still counts: the three characters of the unfinished directive are
    // padded with two blanks to 5. Without a width, as in the next two cases, they come out as
    // they stand.
    EXPECT_EQ(Gnu("%_5", kJan15), "  %_5");
    EXPECT_EQ(Gnu("%-", kJan15), "%-");
    EXPECT_EQ(Gnu("%::", kJan15), "%::");
    EXPECT_EQ(Gnu("", kJan15), "");
}

TEST(GnuFormat, WritesThePlatformsLineEndForN) {
    String out;
    AppendGnuFormat(out, "%H%n%M", kJan15, {0, "\r\n"});
    EXPECT_EQ(out, "10\r\n30");
    // The formatter appends, so the text of the step before must go first or the next comparison
    // would see both.
    out.clear();
    AppendGnuFormat(out, "%3n", kJan15, {0, "\r\n"});
    // The width counts both characters of the line end: 3 less 2 leaves one blank.
    EXPECT_EQ(out, " \r\n");
    out.clear();
    // Without the last argument the line end is the platform's own.
    AppendGnuFormat(out, "%n", kJan15);
    EXPECT_EQ(out, kPlatformLineEnd);
}

TEST(GnuFormat, AppendsToWhatTheOutputHolds) {
    String out = "stamp ";
    AppendGnuFormat(out, "%T", kJan15);
    EXPECT_EQ(out, "stamp 10:30:05");
}

TEST(GnuFormat, ShowsUtcAsUtcWhateverTheZonesName) {
    moment::ZonedMoment utc = At(1705314605, 0, 0, "GMT");
    // The flag decides, not the name: the zone is called GMT, yet %Z must give UTC.
    utc.utc = true;
    EXPECT_EQ(Gnu("%Z %z", utc), "UTC +0000");
}

TEST(GnuFormat, ClampsAHugeWidth) {
    // The limit of 4096 holds for the whole output, the two digits of the day included. The width
    // asked for still fits in an int, so this tries the limit and not an overflow while reading
    // digits.
    EXPECT_EQ(Gnu("%99999999d", kJan15).size(), 4096u);
}

// These must stay above kLanguages, which copies their values: objects of one source file are
// initialized in the order of their definitions.
const LanguageCode kPl = LanguageCodeOf("PL-PL");
const LanguageCode kCs = LanguageCodeOf("CS-CZ");
const LanguageCode kRu = LanguageCodeOf("RU-RU");
const LanguageCode kDe = LanguageCodeOf("DE-DE");

struct LanguageCase {
    LanguageCode language;
    const char* format;
    const char* expected;
};

// CLDR's names: %B as a date writes it, %OB stand-alone; %c %x %X the
// medium patterns, every blank a space.
const LanguageCase kLanguages[] = {
    {kPl, "%d %B %Y", "15 stycznia 2024"},
    {kPl, "%OB %Y", "styczeń 2024"},
    {kPl, "%b|%Ob|%h|%a|%A", "sty|sty|sty|pon.|poniedziałek"},
    {kPl, "%^B|%#B|%^A", "STYCZNIA|STYCZNIA|PONIEDZIAŁEK"},
    {kPl, "%12B|%-12B|%012B", "    stycznia|stycznia|0000stycznia"},
    {kPl, "%c", "15 sty 2024, 10:30:05"},
    {kPl, "%x|%X", "15 sty 2024|10:30:05"},
    {kCs, "%e. %B %Y", "15. ledna 2024"},
    {kCs, "%OB|%b|%Ob|%A", "leden|led|led|pondělí"},
    {kCs, "%p|%P|%^p|%#p", "dop.|dop.|DOP.|dop."},
    {kCs, "%r", "10:30:05 dop."},
    {kCs, "%c", "15. 1. 2024 10:30:05"},
    {kRu, "%d %B %Y", "15 января 2024"},
    {kRu, "%OB|%b|%a|%A", "январь|янв.|пн|понедельник"},
    {kRu, "%10B|%^B", "    января|ЯНВАРЯ"},
    {kRu, "%x", "15 янв. 2024 г."},
    {kDe, "%A, %d. %B %Y", "Montag, 15. Januar 2024"},
    {kDe, "%b|%Ob|%a", "Jan.|Jan|Mo."},
    {kDe, "%c|%x|%X", "15.01.2024, 10:30:05|15.01.2024|10:30:05"},
    {kDe, "%30c|%^x", "          15.01.2024, 10:30:05|15.01.2024"},
    {kEnUs, "%c|%x|%X", "Jan 15, 2024, 10:30:05 AM|Jan 15, 2024|10:30:05 AM"},
    // The numbers, the zone and the offset are the same in every language.
    {kRu, "%F %T %z %Z %j %s", "2024-01-15 10:30:05 +0000 UTC 015 1705314605"},
};

TEST(GnuFormat, WritesTheNamesAndPatternsOfALanguage) {
    for (const LanguageCase& c : kLanguages) {
        // The language goes into the message because the same format, such as %c, stands in the
        // table for several languages.
        EXPECT_EQ(Gnu(c.format, kJan15, c.language), c.expected)
            << LanguageCodeText(c.language) << " " << c.format;
    }
}

// Both moments show 12 on a 12-hour clock, so only the day half tells them apart: hour 0 takes the
// morning text and hour 12 the afternoon one.
TEST(GnuFormat, WritesAmAndPmOfALanguageAtNoonAndMidnight) {
    EXPECT_EQ(Gnu("%I %p", kNyMidnight, kCs), "12 dop.");
    EXPECT_EQ(Gnu("%I %p", kKathmanduNoon, kCs), "12 odp.");
    EXPECT_EQ(Gnu("%X", kKathmanduNoon, kEnUs), "12:00:00 PM");
}

TEST(GnuFormat, WritesTheDayPeriodOfAPatternWithB) {
    // Traditional Chinese: the morning to noon, the hour after noon, the
    // afternoon.
    const LanguageCode zhTw = LanguageCodeOf("ZH-TW");
    // The day period stands before the time here, where en-US puts AM after it, so its place must
    // come from the language's pattern.
    EXPECT_EQ(Gnu("%X", kJan15, zhTw), "上午10:30:05");
    EXPECT_EQ(Gnu("%X", kKathmanduNoon, zhTw), "中午12:00:00");
    // This instant is 11725 seconds after kJan15, so 13:45:30. The hour after noon is over and the
    // period changes; the hour is written as 1, without a leading zero.
    EXPECT_EQ(Gnu("%X", At(1705326330, 0, 0, "UTC"), zhTw), "下午1:45:30");
    // A date pattern holds no day period, and the month is written as 1, not 01.
    EXPECT_EQ(Gnu("%x", kJan15, zhTw), "2024年1月15日");
}

} // namespace
} // namespace brezzet::foreign
