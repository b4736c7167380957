// The local zone read from the system's TZif file against the C library's
// own reading of it: with TZ naming the zone in this process, every moment
// asked (random ones across the years 1 to 9999, each change of the file and
// of its TZ rule a second either side) shows the same wall clock, offset and
// name by both, and the wall times around each change (skipped, doubled)
// read as the same moments. Also which files are read so and which are left
// to the C library: rule texts, version 1 files, leap seconds, rules near the
// turn of the year, and made-up files for the corners where the C library
// and the file format part.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "moment/moment.h"
#include "moment/shown_zone.h"
#include "platform/platform.h"
#include "zone/time_zone.h"

namespace brezzet::moment {
namespace {

// TZ (and the C library's zone) set for a scope, restored afterwards.
class ZoneEnvironment {
  public:
    explicit ZoneEnvironment(const std::string& tz) {
        if (const char* old = std::getenv("TZ")) old_ = old, had_ = true;
        setenv("TZ", tz.c_str(), 1);
        tzset();
    }
    ~ZoneEnvironment() {
        if (had_)
            setenv("TZ", old_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    ZoneEnvironment(const ZoneEnvironment&) = delete;
    ZoneEnvironment& operator=(const ZoneEnvironment&) = delete;

  private:
    std::string old_;
    bool had_ = false;
};

bool HasZoneDatabase() {
    std::string bytes;
    return platform::ReadWholeFile(platform::ZoneInfoFolder() + "/Europe/Berlin", bytes);
}

constexpr std::int64_t kFirst = SecondsFromCivil({1, 1, 1, 0, 0, 0});
constexpr std::int64_t kLast = SecondsFromCivil({9999, 12, 31, 23, 59, 59});

std::string Describe(const ZonedMoment& m) {
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d %+d %s", m.civil.year,
                  m.civil.month, m.civil.day, m.civil.hour, m.civil.minute, m.civil.second,
                  m.utcOffset, m.zoneName.c_str());
    return text;
}

// The moments where the rules change, from the file's list and then by its
// TZ rule up to the year 2500 and through the years 9990 to 9999.
std::vector<std::int64_t> ChangesOf(const zone::TimeZone& rules) {
    std::vector<std::int64_t> changes = rules.Rules().changes;
    const auto walk = [&](std::int64_t from, std::int64_t to) {
        for (std::int64_t at = from; at < to;) {
            const zone::StateSpan span = rules.SpanAt(at);
            if (span.end == zone::StateSpan().end || span.end >= to) break;
            changes.push_back(span.end);
            at = span.end;
        }
    };
    walk(changes.empty() ? SecondsFromCivil({1970, 1, 1, 0, 0, 0}) : changes.back(),
         SecondsFromCivil({2500, 1, 1, 0, 0, 0}));
    walk(SecondsFromCivil({9990, 1, 1, 0, 0, 0}), kLast);
    return changes;
}

// Compares the two readings of the local zone at a moment.
void ExpectSameMoment(const ShownZone& ruled, std::int64_t seconds, const std::string& tz) {
    const ZonedMoment byLibrary = MomentAt(Instant{seconds, 0}, false);
    const ZonedMoment byRules = ruled.MomentAt(Instant{seconds, 0});
    ASSERT_EQ(byRules, byLibrary) << tz << " at " << seconds << ": rules " << Describe(byRules)
                                  << ", C library " << Describe(byLibrary);
    ASSERT_EQ(ruled.OffsetAt(seconds), LocalOffsetAt(seconds)) << tz << " at " << seconds;
}

// The wall times from an hour before to an hour after a change, both sides'
// readings of it, by the C library's offsets and by the rules.
void ExpectSameWallTimes(const ShownZone& ruled, std::int64_t change, const std::string& tz) {
    const ShownZone local = ShownZone::Local();
    const int before = *LocalOffsetAt(change - 1), after = *LocalOffsetAt(change);
    const std::int64_t low = change + std::min(before, after) - 3600;
    const std::int64_t high = change + std::max(before, after) + 3600;
    zone::StateSpan kept;
    std::vector<std::int64_t> walls;
    for (std::int64_t wall = low; wall <= high; wall += 900)
        walls.push_back(wall);
    for (std::int64_t edge : {change + before, change + after})
        for (std::int64_t wall : {edge - 1, edge, edge + 1})
            walls.push_back(wall);
    for (std::int64_t wall : walls) {
        MomentText text;
        text.civil = CivilFromSeconds(wall);
        if (text.civil.year < 1 || text.civil.year > 9999) continue;
        const std::optional<Instant> byLibrary = InstantInZone(text, local.Offsets());
        const std::optional<Instant> searched = InstantInZone(text, ruled.Offsets());
        const std::optional<Instant> byKept = ruled.InstantOf(text, kept);
        ASSERT_EQ(searched.has_value(), byLibrary.has_value()) << tz << " wall " << wall;
        ASSERT_EQ(byKept.has_value(), byLibrary.has_value()) << tz << " wall " << wall;
        if (byLibrary) {
            EXPECT_EQ(searched->seconds, byLibrary->seconds) << tz << " wall " << wall;
            EXPECT_EQ(byKept->seconds, byLibrary->seconds) << tz << " wall " << wall;
        }
    }
}

// The whole comparison for one value of TZ, whose rules must be read.
void ExpectSameZone(const std::string& tz) {
    const ZoneEnvironment environment(tz);
    const std::optional<zone::TimeZone> rules = LocalZoneRules();
    ASSERT_TRUE(rules.has_value()) << tz;
    const ShownZone ruled = ShownZone::Local(*rules);
    ASSERT_EQ(ruled.Rules(), nullptr) << tz << ": still the local zone";
    ASSERT_FALSE(ruled.IsUtc());

    std::mt19937_64 random(20240115);
    std::uniform_int_distribution<std::int64_t> anyYear(kFirst, kLast);
    std::uniform_int_distribution<std::int64_t> nearNow(SecondsFromCivil({1850, 1, 1, 0, 0, 0}),
                                                        SecondsFromCivil({2150, 1, 1, 0, 0, 0}));
    for (int i = 0; i < 4000; ++i) {
        ExpectSameMoment(ruled, anyYear(random), tz);
        ExpectSameMoment(ruled, nearNow(random), tz);
    }
    for (std::int64_t edge : {kFirst, kFirst + 86400, kLast - 86400, kLast})
        ExpectSameMoment(ruled, edge, tz);
    for (std::int64_t change : ChangesOf(*rules)) {
        for (std::int64_t at : {change - 1, change, change + 1})
            ExpectSameMoment(ruled, at, tz);
        ExpectSameWallTimes(ruled, change, tz);
    }
}

// Zones with each kind of change: daylight saving time north and south,
// half an hour (Lord Howe), 45 minutes (Chatham), negative (Dublin's winter
// time), changes through Ramadan (Casablanca), a skipped day (Apia), rule
// times past 24 hours (Jerusalem) and below zero (Nuuk), two hours of
// summer time (Troll), none (UTC, Kolkata now).
TEST(LocalZoneRules, ShowWhatTheCLibraryShows) {
    if (!HasZoneDatabase()) GTEST_SKIP() << "no zone database under " << platform::ZoneInfoFolder();
    const char* zones[] = {"Europe/Berlin",
                           "America/New_York",
                           "Australia/Lord_Howe",
                           "Asia/Kolkata",
                           "America/St_Johns",
                           "Pacific/Chatham",
                           "Africa/Casablanca",
                           "Europe/Dublin",
                           "America/Sao_Paulo",
                           "UTC",
                           "Pacific/Apia",
                           "Asia/Jerusalem",
                           "America/Nuuk",
                           "Antarctica/Troll",
                           "Europe/London",
                           "Asia/Tehran",
                           "Pacific/Kiritimati",
                           "America/Santiago",
                           "Europe/Moscow",
                           "Australia/Sydney",
                           "EST5EDT"};
    for (const char* zone : zones) {
        std::string bytes;
        if (!platform::ReadWholeFile(platform::ZoneInfoFolder() + '/' + zone, bytes)) continue;
        ExpectSameZone(zone);
    }
}

// The ways TZ names the file: a leading ':' and an absolute path.
TEST(LocalZoneRules, FollowTheNamesOfTz) {
    if (!HasZoneDatabase()) GTEST_SKIP() << "no zone database under " << platform::ZoneInfoFolder();
    ExpectSameZone(":America/St_Johns");
    ExpectSameZone(platform::ZoneInfoFolder() + "/Pacific/Chatham");
    ExpectSameZone(":" + platform::ZoneInfoFolder() + "/Europe/Dublin");
}

// A TZif file made for a test: its changes with their types, the types
// (offset, daylight saving time, name) and the footer's TZ rule.
struct MadeType {
    std::int32_t utcOffset;
    bool isDst;
    std::string name;
};

void PutBig(std::string& out, std::uint64_t value, int size) {
    for (int i = size - 1; i >= 0; --i)
        out += char(value >> (8 * i) & 0xFF);
}

std::string MadeTzif(char version, const std::vector<std::int64_t>& changes,
                     const std::vector<std::uint8_t>& changeTypes,
                     const std::vector<MadeType>& types, const std::string& footer, int leaps = 0) {
    const auto block = [&](int timeSize) {
        std::string names, typeBytes;
        for (const MadeType& t : types) {
            PutBig(typeBytes, std::uint32_t(t.utcOffset), 4);
            typeBytes += char(t.isDst);
            typeBytes += char(names.size());
            names += t.name + '\0';
        }
        std::string out = "TZif";
        out += version;
        out += std::string(15, '\0');
        for (std::size_t count : {std::size_t(0), std::size_t(0), std::size_t(leaps),
                                  changes.size(), types.size(), names.size()})
            PutBig(out, count, 4);
        for (std::int64_t change : changes)
            PutBig(out, std::uint64_t(change), timeSize);
        for (std::uint8_t type : changeTypes)
            out += char(type);
        out += typeBytes + names;
        for (int i = 0; i < leaps; ++i) {
            PutBig(out, std::uint64_t(78796800 + i * 15552000), timeSize);
            PutBig(out, std::uint64_t(i + 1), 4);
        }
        return out;
    };
    if (version == '\0') return block(4);
    return block(4) + block(8) + '\n' + footer + '\n';
}

struct MadeCase {
    const char* name;
    std::string bytes;
    bool read; // by the rules; else left to the C library
};

// Files of each corner: read by the rules where they show what the C library
// shows (and then compared with it), refused where the C library reads them
// otherwise.
TEST(LocalZoneRules, TakeTheCLibrarysCorners) {
    const std::int64_t y2000 = 946684800, y1960 = -315619200;
    const MadeType standard{3600, false, "TST"}, daylight{7200, true, "TDT"};
    const MadeCase cases[] = {
        // Without changes the first standard type holds throughout, the TZ
        // rule unread.
        {"no changes, a rule with daylight saving time",
         MadeTzif('2', {}, {}, {standard}, "TST-1TDT,M3.5.0,M10.5.0/3"), true},
        {"no changes, a daylight type first", MadeTzif('2', {}, {}, {daylight, standard}, "TST-1"),
         true},
        {"no changes, daylight types alone", MadeTzif('2', {}, {}, {daylight}, ""), true},
        // Before the first change: the first standard type, not the first.
        {"a daylight type first, then changes",
         MadeTzif('3', {y1960, y2000}, {1, 0}, {daylight, standard}, ""), true},
        {"changes, then the rule",
         MadeTzif('2', {y1960, y2000}, {0, 1}, {standard, daylight}, "TST-1TDT,M3.5.0,M10.5.0/3"),
         true},
        {"changes, then a rule with times beyond the day",
         MadeTzif('4', {y2000}, {0}, {standard, daylight}, "TST-1TDT,M3.5.0/-3,M10.5.0/27"), true},
        {"changes, then no rule", MadeTzif('2', {y1960, y2000}, {0, 1}, {standard, daylight}, ""),
         true},
        {"version 1", MadeTzif('\0', {y1960, y2000}, {0, 1}, {standard, daylight}, ""), false},
        {"leap seconds", MadeTzif('2', {y2000}, {0}, {standard}, "TST-1", 2), false},
        {"daylight saving time all year",
         MadeTzif('3', {y2000}, {1}, {standard, daylight}, "TST-1TDT,0/0,J365/25"), false},
        {"a rule that ends at the turn of the year",
         MadeTzif('2', {y2000}, {0}, {standard, daylight}, "TST-1TDT,M10.5.0,J1/0"), false},
        {"a rule with daylight saving time from before 1970",
         MadeTzif('2', {y1960}, {0}, {standard, daylight}, "TST-1TDT,M3.5.0,M10.5.0/3"), false},
        {"not TZif", "TZjf2" + std::string(60, '\0'), false},
    };
    const std::string folder = ::testing::TempDir();
    for (const MadeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder + "/brezzet_local_rules.tzif";
        std::ofstream(path, std::ios::binary) << c.bytes;
        const ZoneEnvironment environment(path);
        EXPECT_EQ(LocalZoneRules().has_value(), c.read);
        if (c.read) ExpectSameZone(path);
        std::remove(path.c_str());
    }
}

// TZ values that name no file the rules are read from: the C library reads
// them its own way.
TEST(LocalZoneRules, LeaveOtherTzToTheCLibrary) {
    const char* texts[] = {
        "", ":", "<+0530>-5:30", "XYZ3ABC,M3.2.0,M11.1.0", "/nonexistent/zone", "right/UTC"};
    for (const char* tz : texts) {
        const ZoneEnvironment environment(tz);
        EXPECT_FALSE(LocalZoneRules().has_value()) << '"' << tz << '"';
        EXPECT_FALSE(ShownZone::Local().WithLocalRules().has_value()) << '"' << tz << '"';
    }
    EXPECT_FALSE(ShownZone::Utc().WithLocalRules().has_value());
}

} // namespace
} // namespace brezzet::moment
