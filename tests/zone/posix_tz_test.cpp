// The TZ rule of a TZif footer: what it reads and refuses, and the state it
// gives on either side of its changes.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "print_state.h"
#include "zone/calendar.h"
#include "zone/posix_tz.h"

namespace brezzet::zone::detail {
namespace {

// Seconds since the epoch of a UTC civil time.
std::int64_t Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return DaysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

struct StateCase {
    const char* rule;
    std::int64_t moment;
    int utcOffset;
    bool isDst;
    const char* abbreviation;
};

// Each change is checked a second before and at its moment.
const StateCase kStates[] = {
    {"UTC0", Utc(2024, 6, 1), 0, false, "UTC"},
    {"<+0545>-5:45", Utc(2024, 6, 1), 20700, false, "+0545"},
    {"<-03>3", Utc(2024, 6, 1), -10800, false, "-03"},
    {"<+1345>-13:45", Utc(2024, 6, 1), 49500, false, "+1345"},
    {"<-0930>9:30", Utc(2024, 6, 1), -34200, false, "-0930"},
    {"XXX+1:02:03", Utc(2024, 6, 1), -3723, false, "XXX"},
    {"<+24>-24", Utc(2024, 6, 1), 86400, false, "+24"},
    {"<-245959>24:59:59", Utc(2024, 6, 1), -89999, false, "-245959"},
    // Europe: last Sundays of March and October, at 01:00 UTC.
    {"CET-1CEST,M3.5.0,M10.5.0/3", Utc(2024, 3, 31, 0, 59, 59), 3600, false, "CET"},
    {"CET-1CEST,M3.5.0,M10.5.0/3", Utc(2024, 3, 31, 1), 7200, true, "CEST"},
    {"CET-1CEST,M3.5.0,M10.5.0/3", Utc(2024, 10, 27, 0, 59, 59), 7200, true, "CEST"},
    {"CET-1CEST,M3.5.0,M10.5.0/3", Utc(2024, 10, 27, 1), 3600, false, "CET"},
    // North America: second Sunday of March, first Sunday of November.
    {"EST5EDT,M3.2.0,M11.1.0", Utc(2024, 3, 10, 6, 59, 59), -18000, false, "EST"},
    {"EST5EDT,M3.2.0,M11.1.0", Utc(2024, 3, 10, 7), -14400, true, "EDT"},
    {"EST5EDT,M3.2.0,M11.1.0", Utc(2024, 11, 3, 5, 59, 59), -14400, true, "EDT"},
    {"EST5EDT,M3.2.0,M11.1.0", Utc(2024, 11, 3, 6), -18000, false, "EST"},
    // A daylight offset given, not one hour: "EST5EDT4" reads like the default.
    {"EST5EDT4,M3.2.0,M11.1.0", Utc(2024, 7, 1), -14400, true, "EDT"},
    {"<+1030>-10:30<+11>-11,M10.1.0,M4.1.0", Utc(2024, 1, 1), 39600, true, "+11"},
    // Southern hemisphere: daylight time over New Year.
    {"AEST-10AEDT,M10.1.0,M4.1.0/3", Utc(2024, 1, 15), 39600, true, "AEDT"},
    {"AEST-10AEDT,M10.1.0,M4.1.0/3", Utc(2024, 4, 6, 15, 59, 59), 39600, true, "AEDT"},
    {"AEST-10AEDT,M10.1.0,M4.1.0/3", Utc(2024, 4, 6, 16), 36000, false, "AEST"},
    {"AEST-10AEDT,M10.1.0,M4.1.0/3", Utc(2024, 10, 5, 15, 59, 59), 36000, false, "AEST"},
    {"AEST-10AEDT,M10.1.0,M4.1.0/3", Utc(2024, 10, 5, 16), 39600, true, "AEDT"},
    {"AEST-10AEDT,M10.1.0,M4.1.0/3", Utc(2024, 12, 31, 23, 59, 59), 39600, true, "AEDT"},
    // Negative change times: 23:00 the day before, on -02.
    {"<-02>2<-01>,M3.5.0/-1,M10.5.0/0", Utc(2024, 3, 31, 0, 59, 59), -7200, false, "-02"},
    {"<-02>2<-01>,M3.5.0/-1,M10.5.0/0", Utc(2024, 3, 31, 1), -3600, true, "-01"},
    {"<-02>2<-01>,M3.5.0/-1,M10.5.0/0", Utc(2024, 10, 27, 0, 59, 59), -3600, true, "-01"},
    {"<-02>2<-01>,M3.5.0/-1,M10.5.0/0", Utc(2024, 10, 27, 1), -7200, false, "-02"},
    // Beyond 24 hours: the fourth Thursday of March at 26:00 is Friday 02:00.
    {"IST-2IDT,M3.4.4/26,M10.5.0", Utc(2024, 3, 28, 23, 59, 59), 7200, false, "IST"},
    {"IST-2IDT,M3.4.4/26,M10.5.0", Utc(2024, 3, 29), 10800, true, "IDT"},
    // 167 hours after the first Sunday of March (the 3rd) is Saturday 23:00.
    {"AAA0BBB,M3.1.0/167,M10.1.0/-167", Utc(2024, 3, 9, 22, 59, 59), 0, false, "AAA"},
    {"AAA0BBB,M3.1.0/167,M10.1.0/-167", Utc(2024, 3, 9, 23), 3600, true, "BBB"},
    // ... and 167 hours before the first Sunday of October (the 6th).
    {"AAA0BBB,M3.1.0/167,M10.1.0/-167", Utc(2024, 9, 28, 23, 59, 59), 3600, true, "BBB"},
    {"AAA0BBB,M3.1.0/167,M10.1.0/-167", Utc(2024, 9, 29), 0, false, "AAA"},
    // An end that spills into the next year: December 31 at 48:00 is
    // January 2 at 00:00 on daylight time.
    {"AAA0BBB,M9.1.0,J365/48", Utc(2025, 1, 1, 22, 59, 59), 3600, true, "BBB"},
    {"AAA0BBB,M9.1.0,J365/48", Utc(2025, 1, 1, 23), 0, false, "AAA"},
    // Week 5 is the month's last such weekday: February 2024 has four Sundays.
    {"AAA0BBB,M2.5.0/0,M9.5.0/0", Utc(2024, 2, 24, 23, 59, 59), 0, false, "AAA"},
    {"AAA0BBB,M2.5.0/0,M9.5.0/0", Utc(2024, 2, 25), 3600, true, "BBB"},
    {"AAA0BBB,M2.5.0/0,M9.5.0/0", Utc(2024, 9, 28, 22, 59, 59), 3600, true, "BBB"},
    {"AAA0BBB,M2.5.0/0,M9.5.0/0", Utc(2024, 9, 28, 23), 0, false, "AAA"},
    // Jn never counts February 29: J60 is March 1, also in a leap year.
    {"AAA3BBB,J60/0,J300/0", Utc(2024, 3, 1, 2, 59, 59), -10800, false, "AAA"},
    {"AAA3BBB,J60/0,J300/0", Utc(2024, 3, 1, 3), -7200, true, "BBB"},
    {"AAA3BBB,J60/0,J300/0", Utc(2023, 3, 1, 3), -7200, true, "BBB"},
    // n counts from 0 with February 29: 59 is February 29 in a leap year.
    {"AAA3BBB,59/0,300/0", Utc(2024, 2, 29, 2, 59, 59), -10800, false, "AAA"},
    {"AAA3BBB,59/0,300/0", Utc(2024, 2, 29, 3), -7200, true, "BBB"},
    {"AAA3BBB,59/0,300/0", Utc(2023, 2, 28, 23), -10800, false, "AAA"},
    {"AAA3BBB,59/0,300/0", Utc(2023, 3, 1, 3), -7200, true, "BBB"},
    // The default change time is 02:00.
    {"AAA0BBB,J100,J200", Utc(2023, 4, 10, 1, 59, 59), 0, false, "AAA"},
    {"AAA0BBB,J100,J200", Utc(2023, 4, 10, 2), 3600, true, "BBB"},
    // Daylight time all year: it starts on January 1 at 00:00 and ends
    // December 31 at 25:00, which is the next start.
    {"EST5EDT,0/0,J365/25", Utc(2024, 1, 1), -14400, true, "EDT"},
    {"EST5EDT,0/0,J365/25", Utc(2024, 1, 1, 5), -14400, true, "EDT"},
    {"EST5EDT,0/0,J365/25", Utc(2024, 7, 1), -14400, true, "EDT"},
    {"EST5EDT,0/0,J365/25", Utc(2024, 12, 31, 23, 59, 59), -14400, true, "EDT"},
    {"EST5EDT,0/0,J365/25", Utc(2025, 1, 1, 4, 59, 59), -14400, true, "EDT"},
    {"EST5EDT,0/0,J365/25", Utc(2025, 1, 1, 5), -14400, true, "EDT"},
    {"EST5EDT,0/0,J365/25", Utc(1, 1, 1), -14400, true, "EDT"},
    {"EST5EDT,0/0,J365/25", Utc(9999, 12, 31, 23, 59, 59), -14400, true, "EDT"},
    // Far from now: the years 1 and 9999 follow the same rule.
    {"CET-1CEST,M3.5.0,M10.5.0/3", Utc(1, 7, 1), 7200, true, "CEST"},
    {"CET-1CEST,M3.5.0,M10.5.0/3", Utc(9999, 3, 28, 0, 59, 59), 3600, false, "CET"},
    {"CET-1CEST,M3.5.0,M10.5.0/3", Utc(9999, 3, 28, 1), 7200, true, "CEST"},
    {"CET-1CEST,M3.5.0,M10.5.0/3", Utc(9999, 12, 31, 23, 59, 59), 3600, false, "CET"},
};

TEST(PosixTz, StatesAroundChanges) {
    for (const StateCase& c : kStates) {
        SCOPED_TRACE(std::string(c.rule) + " at " + std::to_string(c.moment));
        std::optional<PosixTz> rule = ParsePosixTz(c.rule);
        ASSERT_TRUE(rule.has_value());
        const ZoneState& state = StateAt(*rule, c.moment);
        EXPECT_EQ(state.utcOffset, c.utcOffset);
        EXPECT_EQ(state.isDst, c.isDst);
        EXPECT_EQ(state.abbreviation, c.abbreviation);
    }
}

TEST(PosixTz, ReadsEveryPart) {
    std::optional<PosixTz> rule = ParsePosixTz("<+1345>-13:45<+1445>,M9.5.0/2:45,J96/+3:45:30");
    ASSERT_TRUE(rule.has_value());
    EXPECT_EQ(rule->standard, (ZoneState{49500, false, "+1345"}));
    ASSERT_TRUE(rule->hasDst);
    EXPECT_EQ(rule->daylight, (ZoneState{53100, true, "+1445"}));
    EXPECT_EQ(rule->start, (RuleDate{RuleDate::Form::MonthWeekDay, 0, 9, 5, 9900}));
    EXPECT_EQ(rule->end, (RuleDate{RuleDate::Form::Julian, 96, 0, 0, 13530}));

    rule = ParsePosixTz("AAA-1BBB,100/-0:30,J1");
    ASSERT_TRUE(rule.has_value());
    EXPECT_EQ(rule->start, (RuleDate{RuleDate::Form::ZeroBased, 100, 0, 0, -1800}));
    EXPECT_EQ(rule->end, (RuleDate{RuleDate::Form::Julian, 1, 0, 0, 7200}));
}

TEST(PosixTz, RefusesMalformedRules) {
    const char* kMalformed[] = {
        "",                                  // nothing
        "UTC",                               // no offset
        "UT0",                               // abbreviation under three letters
        "<UT>0",                             // ... also quoted
        "<+0545-5:45",                       // quote not closed
        "<+05 45>-5:45",                     // blank in a quoted abbreviation
        "E$T5",                              // no such abbreviation character
        "EST+",                              // sign without hours
        "EST25",                             // offset beyond 24 hours
        "EST5:60",                           // minutes beyond 59
        "EST5:00:60",                        // seconds beyond 59
        "EST5:",                             // colon without minutes
        "EST5 ",                             // trailing blank
        "EST5EDT",                           // daylight time without its dates
        "EST5EDT4",                          // ... with an offset
        "EST5EDT,M3.2.0",                    // one date
        "EST5EDT,M3.2.0,",                   // empty end
        "EST5EDT,M3.2.0,M11.1.0,",           // a third date
        "EST5EDT,M3.2.0,M11.1.0 ",           // trailing blank
        "EST5EDT,M13.2.0,M11.1.0",           // month 13
        "EST5EDT,M0.2.0,M11.1.0",            // month 0
        "EST5EDT,M3.6.0,M11.1.0",            // week 6
        "EST5EDT,M3.0.0,M11.1.0",            // week 0
        "EST5EDT,M3.2.7,M11.1.0",            // weekday 7
        "EST5EDT,M3..0,M11.1.0",             // week missing
        "EST5EDT,M3.2,M11.1.0",              // weekday missing
        "EST5EDT,J0,J365",                   // Jn from 1
        "EST5EDT,J366,J1",                   // ... to 365
        "EST5EDT,366,1",                     // n from 0 to 365
        "EST5EDT,M3.2.0/168,M11.1.0",        // beyond 167 hours
        "EST5EDT,M3.2.0/-168,M11.1.0",       // ... either way
        "EST5EDT,M3.2.0/,M11.1.0",           // slash without a time
        "EST5EDT,M3.2.0/2:,M11.1.0",         // colon without minutes
        "EST5EDT,X3.2.0,M11.1.0",            // no such date form
        "EST5EDT,,M11.1.0",                  // empty start
        "EST5,M3.2.0,M11.1.0",               // dates without a daylight name
        "EST5EDT,M3.2.0,M11.1.0\n",          // the footer's line end
        "EST005",                            // offset hours of three digits
        "EST5EDT,M3.2.0/0002,M11.1.0",       // rule hours of four digits
        "<+0545>-5:45<+0645>-6:45,J1,J2/2x", // trailing character
    };
    for (const char* text : kMalformed)
        EXPECT_FALSE(ParsePosixTz(text).has_value()) << '"' << text << '"';
}

// The rule repeats every 400 years, so the most distant moments an int64 holds
// get the state of the same moment nearer to now, without overflow.
TEST(PosixTz, AnyMomentRepeatsEvery400Years) {
    std::optional<PosixTz> rule = ParsePosixTz("AEST-10AEDT,M10.1.0,M4.1.0/3");
    ASSERT_TRUE(rule.has_value());
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    for (std::int64_t t : {kMin, kMin + 1, kMax, kMax - 1, Utc(2024, 1, 1), Utc(2024, 7, 1)}) {
        std::int64_t nearer = FloorMod(t, kSecondsPer400Years);
        EXPECT_EQ(StateAt(*rule, t), StateAt(*rule, nearer)) << t;
    }
    EXPECT_TRUE(StateAt(*rule, Utc(2024, 1, 1) + 25 * kSecondsPer400Years).isDst);
    EXPECT_FALSE(StateAt(*rule, Utc(2024, 7, 1) - 25 * kSecondsPer400Years).isDst);
}

} // namespace
} // namespace brezzet::zone::detail
