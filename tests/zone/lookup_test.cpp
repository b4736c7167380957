// Finding a zone by name: the names refused before any file is opened, case,
// Windows names, and the system's database before the built-in copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/platform.h"
#include "print_state.h"
#include "text/ascii.h"
#include "tzif_files.h"
#include "zone/builtin_zones.h"
#include "zone/calendar.h"
#include "zone/windows_zone_table.h"
#include "zone/zone_lookup.h"

namespace brezzet::zone {
namespace {

using detail::FindTimeZoneIn;
using namespace std::string_literals;

// Midnight UTC of a civil date in seconds since the epoch, so 1970-01-02 gives 86400.
std::int64_t Utc(int year, int month, int day) {
    return DaysFromCivil(year, month, day) * kSecondsPerDay;
}

// Works on its own copy of the text, so the caller's stays as it was. Only ASCII letters are
// folded, and the order of the Windows rows is checked under this folding.
std::string Lower(std::string text) {
    for (char& c : text)
        c = text::ToAsciiLower(c);
    return text;
}

TEST(ZoneNames, FormOfTheDatabasesNames) {
    // Passing here is a matter of form alone: "a" is accepted although it need not name a zone.
    for (const char* name : {"Europe/Berlin", "UTC", "Etc/GMT+5", "Etc/GMT-14", "EST5EDT",
                             "America/Argentina/Buenos_Aires", "America/Port-au-Prince", "a"})
        EXPECT_TRUE(detail::IsZoneNameForm(name)) << name;
    // Strings with a length rather than char pointers, because one entry holds a zero byte. As a
    // pointer "UTC\0/../x" would end after "UTC", an accepted name, and the part behind the zero
    // would never be tested.
    const std::string kRefused[] = {
        "",
        "/etc/passwd",
        "/usr/share/zoneinfo/Europe/Berlin",
        "\\Windows\\win.ini",
        "C:/zoneinfo/UTC",
        "C:UTC",
        "Europe//Berlin",
        "Europe/",
        "/Europe",
        "./Europe/Berlin",
        "Europe/./Berlin",
        "Europe/../Europe/Berlin",
        "..",
        ".",
        "Europe\\Berlin",
        "Europe/Ber lin",
        " UTC",
        "UTC\n",
        "Europe/Berl\xC3\xADn",
        "UTC\0/../x"s,
        std::string(256, 'a'),
        "right/Europe/Berlin",
        "RIGHT/UTC",
    };
    for (const std::string& name : kRefused)
        EXPECT_FALSE(detail::IsZoneNameForm(name)) << name;
    // The longest name accepted; with the 256 characters refused above, this pins the limit from
    // both sides.
    EXPECT_TRUE(detail::IsZoneNameForm(std::string(255, 'a')));
}

// One lookup and the name the zone must report, which may differ from the name asked in case or,
// for a Windows name, altogether.
struct Found {
    const char* asked;
    const char* name; // nullptr: none
};

// Compares names only; a test that cares where the data came from must look at the states too. A
// lookup that finds nothing is compared as "(none)", so it fails with a readable message instead
// of reading an empty optional, and the remaining cases still run.
void ExpectFound(const std::string& folder, std::initializer_list<Found> cases) {
    for (const Found& c : cases) {
        std::optional<TimeZone> zone = FindTimeZoneIn(c.asked, folder);
        if (!c.name)
            EXPECT_FALSE(zone.has_value()) << c.asked;
        else
            EXPECT_EQ(zone ? zone->Name() : "(none)", c.name) << c.asked;
    }
}

TEST(FindTimeZone, BuiltinCopyIgnoresCase) {
    ExpectFound("", {
                        {"Europe/Berlin", "Europe/Berlin"},
                        {"europe/berlin", "Europe/Berlin"},
                        {"EUROPE/BERLIN", "Europe/Berlin"},
                        {"america/argentina/buenos_aires", "America/Argentina/Buenos_Aires"},
                        {"etc/gmt-14", "Etc/GMT-14"},
                        {"utc", "UTC"},
                        // A link keeps its own name.
                        {"asia/calcutta", "Asia/Calcutta"},
                        {"Europe", nullptr},
                        {"Europe/Berlin/x", nullptr},
                        {"Nowhere/City", nullptr},
                        {"Europe/Berli", nullptr},
                        {"zone.tab", nullptr},
                        {"localtime", nullptr},
                        {"../Europe/Berlin", nullptr},
                        {"/Europe/Berlin", nullptr},
                        {"", nullptr},
                    });
    // The name alone would not show that the right data came with it, so a few known states are
    // checked as well.
    std::optional<TimeZone> berlin = FindTimeZoneIn("europe/berlin", "");
    ASSERT_TRUE(berlin.has_value());
    EXPECT_EQ(berlin->At(Utc(2024, 7, 1)), (ZoneState{7200, true, "CEST"}));
    // Before standard time the zone keeps local mean time: 3208 seconds are 53 minutes 28 seconds.
    EXPECT_EQ(berlin->At(Utc(1800, 1, 1)), (ZoneState{3208, false, "LMT"}));
    std::optional<TimeZone> kathmandu = FindTimeZoneIn("Asia/Kathmandu", "");
    ASSERT_TRUE(kathmandu.has_value());
    // An offset that is no whole hour: 5 * 3600 + 45 * 60 = 20700. The abbreviation is the offset
    // written as text, sign included.
    EXPECT_EQ(kathmandu->At(Utc(2024, 7, 1)), (ZoneState{20700, false, "+0545"}));
}

TEST(FindTimeZone, WindowsNames) {
    // The signs turn round between the two families: Windows counts east as positive, the Etc
    // names count west, so "UTC-11" is "Etc/GMT+11". The name with two blanks shows that blanks
    // are compared as they stand, and "W. Europe Standard" that the start of a name is not enough.
    ExpectFound("", {
                        {"W. Europe Standard Time", "Europe/Berlin"},
                        {"w. europe standard time", "Europe/Berlin"},
                        {"Pacific Standard Time", "America/Los_Angeles"},
                        {"PACIFIC STANDARD TIME", "America/Los_Angeles"},
                        {"Tokyo Standard Time", "Asia/Tokyo"},
                        {"UTC-11", "Etc/GMT+11"},
                        {"utc+12", "Etc/GMT-12"},
                        // A database name first: "UTC" is the database's.
                        {"UTC", "UTC"},
                        {"W. Europe Standard", nullptr},
                        {"W.  Europe Standard Time", nullptr},
                        {"Mars Standard Time", nullptr},
                    });
    // The same zone as the database name gives.
    std::optional<TimeZone> windows = FindTimeZoneIn("Pacific Standard Time", "");
    std::optional<TimeZone> iana = FindTimeZoneIn("America/Los_Angeles", "");
    // Both must exist before the loop reads through them.
    ASSERT_TRUE(windows && iana);
    // Winter, summer, an early year and a distant one, so that two zones which merely share
    // today's offset would not pass as the same.
    for (std::int64_t t : {Utc(1900, 1, 1), Utc(2024, 1, 1), Utc(2024, 7, 1), Utc(2400, 7, 1)})
        EXPECT_EQ(windows->At(t), iana->At(t));
}

TEST(FindTimeZone, EveryWindowsNameHasItsZone) {
    // An empty or badly cut table would let the loop below pass with nothing checked.
    ASSERT_GT(detail::kWindowsZoneCount, 100u);
    for (std::size_t i = 0; i < detail::kWindowsZoneCount; ++i) {
        // A row holds no text itself but two places in one shared run of zero-ended texts; adding
        // the place to the start of the run gives the name.
        const char* windows = detail::kWindowsZoneTexts + detail::kWindowsZones[i].windows;
        const char* iana = detail::kWindowsZoneTexts + detail::kWindowsZones[i].iana;
        // Asks the table directly, while the lookup below goes through the database's names first.
        // Together they tell a wrong row from a wrong order of lookup.
        EXPECT_EQ(detail::IanaNameOfWindowsZone(windows), iana);
        // ("UTC" is a database name too, which comes first.)
        std::optional<std::size_t> database = detail::FindBuiltinName(windows);
        std::optional<TimeZone> zone = FindTimeZoneIn(windows, "");
        // Where the Windows name is also a built-in name, the database's spelling is expected and
        // the row's zone is not.
        EXPECT_EQ(zone ? zone->Name() : "(none)",
                  database ? std::string(detail::BuiltinName(*database)) : iana)
            << windows;
        // The rows in the order of the binary search.
        if (i > 0) {
            const char* before = detail::kWindowsZoneTexts + detail::kWindowsZones[i - 1].windows;
            // Strictly less, so two rows that differ only in case fail too. A row out of order
            // could be passed over by the binary search even though it is in the table.
            EXPECT_LT(Lower(before), Lower(windows));
        }
    }
}

// A folder that stands for the system's database, removed at the end.
class ZoneFolder : public ::testing::Test {
  protected:
    // The test's name and a changing number keep tests that run side by side, or leftovers of a
    // broken run, from sharing a folder. The database lies one level below the root, which leaves
    // room for files outside it that are still removed at the end.
    void SetUp() override {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::temp_directory_path() /
                ("brezzet-zone-" + std::string(info->name()) + "-" + std::to_string(Random()));
        std::filesystem::create_directories(root_ / "zoneinfo");
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    // The part of the clock below a second, enough to make a clash of folder names unlikely but
    // not impossible.
    static unsigned Random() { return unsigned(platform::ReadSystemClock().nanosecond); }

    // A file under the root, its folders made.
    void Write(const std::string& path, const std::string& bytes) {
        // Paths start at the root and not at the database, so a test writes "zoneinfo/..." for a
        // zone and a bare name for a file outside.
        std::filesystem::path file = root_ / path;
        std::filesystem::create_directories(file.parent_path());
        // A failure here returns from Write only: the test is marked as failed but runs on.
        ASSERT_TRUE(platform::WriteWholeFile(file.string(), bytes));
    }
    std::string Folder() const { return (root_ / "zoneinfo").string(); }

    // A zone without changes, its one type with this abbreviation.
    static std::string FixedZone(std::int32_t utcOffset, const std::string& abbreviation) {
        // The zero is added here because the block stores its abbreviations as zero-ended texts,
        // and the type refers to place 0.
        test::Block b{.types = {{utcOffset, 0, 0}}, .abbreviations = abbreviation + '\0'};
        return test::Version2(b, "");
    }

    std::filesystem::path root_;
};

TEST_F(ZoneFolder, SystemFilesComeFirst) {
    // An offset and an abbreviation that the real zone never has, so the state tells whether the
    // file or the built-in copy answered.
    Write("zoneinfo/Europe/Berlin", FixedZone(1234, "TST"));
    Write("zoneinfo/Europe/Paris", "not TZif");
    Write("zoneinfo/Mars/Olympus", FixedZone(-4321, "MOT"));
    // Writing a file below it makes "Europe/Oslo" a folder, which cannot be read as a zone.
    Write("zoneinfo/Europe/Oslo/x", FixedZone(0, "DIR"));
    const std::string folder = Folder();

    // The database's spelling opens the file, whatever case was asked.
    for (const char* name : {"Europe/Berlin", "europe/BERLIN", "W. Europe Standard Time"}) {
        // The Windows name is first turned into its database name and then looked for in the
        // folder, so it too gets the file's data.
        std::optional<TimeZone> zone = FindTimeZoneIn(name, folder);
        ASSERT_TRUE(zone.has_value()) << name;
        EXPECT_EQ(zone->Name(), "Europe/Berlin");
        EXPECT_EQ(zone->At(0), (ZoneState{1234, false, "TST"})) << name;
    }
    // Not TZif, a folder, or no file at all: the built-in copy.
    for (const char* name : {"Europe/Paris", "Europe/Oslo", "Asia/Tokyo"}) {
        std::optional<TimeZone> zone = FindTimeZoneIn(name, folder);
        ASSERT_TRUE(zone.has_value()) << name;
        EXPECT_EQ(zone->At(Utc(2024, 1, 15)), FindTimeZoneIn(name, "")->At(Utc(2024, 1, 15)))
            << name;
    }
    // A zone the built-in copy lacks, by the name as given.
    std::optional<TimeZone> mars = FindTimeZoneIn("Mars/Olympus", folder);
    ASSERT_TRUE(mars.has_value());
    EXPECT_EQ(mars->Name(), "Mars/Olympus");
    EXPECT_EQ(mars->At(0), (ZoneState{-4321, false, "MOT"}));
    // "Mars" exists, but as a folder, and the built-in copy has nothing to fall back on. The
    // second name is refused for its ".." part.
    ExpectFound(folder, {{"Mars", nullptr}, {"Europe/Oslo/x/..", nullptr}});
}

// Offsets of a day or more, which TZif data and TZ rules allow up to
// 25:59:59, cannot be written as hours 00 to 23: such a zone is not used.
TEST_F(ZoneFolder, OffsetsOfADayOrMoreAreNotUsed) {
    // The type itself, 5:30 east, is within a day, so the refusals of the two rules below come
    // from the footer alone.
    test::Block daylightRule{.types = {{19800, 0, 0}}, .abbreviations = std::string("IST\0", 4)};
    // TZ offsets count west, so "-24" is 86400 seconds east, and daylight time without an offset
    // of its own is one hour more, 90000.
    Write("zoneinfo/Test/DaylightRule", test::Version2(daylightRule, "IST-24IDT,M4.4.4/26,0"));
    Write("zoneinfo/Test/StandardRule", test::Version2(daylightRule, "IST-24"));
    Write("zoneinfo/Test/Type", FixedZone(24 * 3600, "DAY"));
    Write("zoneinfo/Test/TypeWest", FixedZone(-24 * 3600, "DAY"));
    // One second less than a day, 23:59:59, is the widest offset still used, in either direction.
    Write("zoneinfo/Test/Widest", FixedZone(24 * 3600 - 1, "WID"));
    Write("zoneinfo/Test/WidestWest", FixedZone(-(24 * 3600 - 1), "WID"));
    // Standard time is 22 hours and daylight time 23, both within a day. The 26 is the hour of the
    // change and not an offset, so it does not count against the zone.
    Write("zoneinfo/Test/Rule", test::Version2(daylightRule, "IST-22IDT,M4.4.4/26,0"));
    Write("zoneinfo/Europe/Berlin", FixedZone(24 * 3600, "DAY"));
    const std::string folder = Folder();
    ExpectFound(folder, {
                            {"Test/DaylightRule", nullptr},
                            {"Test/StandardRule", nullptr},
                            {"Test/Type", nullptr},
                            {"Test/TypeWest", nullptr},
                            {"Test/Widest", "Test/Widest"},
                            {"Test/WidestWest", "Test/WidestWest"},
                            {"Test/Rule", "Test/Rule"},
                        });
    // A zone the built-in copy has comes from the copy.
    std::optional<TimeZone> berlin = FindTimeZoneIn("Europe/Berlin", folder);
    ASSERT_TRUE(berlin.has_value());
    // The file's offset would be 86400; an hour is what the built-in copy gives in January.
    EXPECT_EQ(berlin->At(Utc(2024, 1, 15)).utcOffset, 3600);
}

TEST_F(ZoneFolder, NamesNeverLeaveTheFolder) {
    // Valid TZif data just outside the folder, so only the refusal of the name can keep it from
    // being found.
    Write("outside", FixedZone(1234, "OUT"));
    Write("zoneinfo/inside", FixedZone(1234, "INS"));
    const std::string folder = Folder();
    ExpectFound(folder, {
                            {"inside", "inside"},
                            {"../outside", nullptr},
                            {"./inside", nullptr},
                            {".//inside", nullptr},
                        });
    // Kept in a variable because the case below holds a bare pointer into it.
    std::string absolute = (root_ / "outside").string();
    ExpectFound(folder, {{absolute.c_str(), nullptr}});
}

TEST_F(ZoneFolder, MissingFolderLeavesTheBuiltinCopy) {
    // SetUp never makes this folder. A built-in zone is still found, while one known only to a
    // system folder is not.
    std::string missing = (root_ / "none").string();
    ExpectFound(missing, {{"europe/berlin", "Europe/Berlin"}, {"Mars/Olympus", nullptr}});
}

} // namespace
} // namespace brezzet::zone
