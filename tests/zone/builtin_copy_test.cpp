// The built-in copy against the TZif files it was made from: every zone, at
// every change the file lists (and a second either side), every week of
// 1800-2100, and moments up to the year 9999. The copy leaves out the changes
// that its TZ rule repeats; this shows that nothing else changed.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "print_state.h"
#include "text/ascii.h"
#include "zone/builtin_zones.h"
#include "zone/calendar.h"

namespace brezzet::zone {
namespace {

std::int64_t Utc(int year, int month, int day) {
    return DaysFromCivil(year, month, day) * kSecondsPerDay;
}

std::vector<std::int64_t> MomentsFor(const TimeZone& zone) {
    std::vector<std::int64_t> moments = {std::numeric_limits<std::int64_t>::min(),
                                         std::numeric_limits<std::int64_t>::max()};
    for (std::int64_t change : zone.Rules().changes)
        moments.insert(moments.end(), {change - 1, change, change + 1});
    // Weekly, at a time of day that moves on by an hour and seven seconds.
    for (std::int64_t t = Utc(1800, 1, 1); t < Utc(2100, 1, 1); t += 7 * 86400 + 3607)
        moments.push_back(t);
    for (std::int64_t t = Utc(2100, 1, 1); t < Utc(2500, 1, 1); t += 97 * 86400 + 3607)
        moments.push_back(t);
    for (int year : {1, 1000, 5000, 9999})
        for (int month = 1; month <= 12; ++month)
            moments.push_back(Utc(year, month, 15));
    return moments;
}

TEST(BuiltinCopy, MatchesTheFilesItWasMadeFrom) {
    const std::string folder = BREZZET_ZONEINFO_DIR;
    std::string bytes;
    if (!platform::ReadWholeFile(folder + "/Etc/UTC", bytes))
        GTEST_SKIP() << "no time zone database in " << folder;
    ASSERT_GT(detail::BuiltinNameCount(), 400u);
    std::size_t compared = 0;
    for (std::size_t i = 0; i < detail::BuiltinNameCount(); ++i) {
        const std::string name(detail::BuiltinName(i));
        SCOPED_TRACE(name);
        ASSERT_TRUE(platform::ReadWholeFile(folder + "/" + name, bytes));
        std::optional<TimeZone> system = ParseTzif(bytes, name);
        std::optional<TimeZone> builtin = detail::BuiltinZone(i);
        ASSERT_TRUE(system && builtin);
        EXPECT_EQ(builtin->Name(), name);
        for (std::int64_t t : MomentsFor(*system)) {
            ASSERT_EQ(builtin->At(t), system->At(t)) << "at " << t;
            ++compared;
        }
    }
    std::printf("%zu zones, %zu moments compared\n", detail::BuiltinNameCount(), compared);
}

// The names are in the order the binary search assumes, and each is found
// whatever its case.
TEST(BuiltinCopy, FindsEveryNameInAnyCase) {
    for (std::size_t i = 0; i < detail::BuiltinNameCount(); ++i) {
        std::string name(detail::BuiltinName(i)), lower = name, upper = name;
        for (char& c : lower)
            c = text::ToAsciiLower(c);
        for (char& c : upper)
            c = text::IsAsciiLower(c) ? char(c - 'a' + 'A') : c;
        EXPECT_EQ(detail::FindBuiltinName(name), i);
        EXPECT_EQ(detail::FindBuiltinName(lower), i);
        EXPECT_EQ(detail::FindBuiltinName(upper), i);
        EXPECT_FALSE(detail::FindBuiltinName(name + "x").has_value());
        EXPECT_NE(detail::FindBuiltinName(name.substr(0, name.size() - 1)), i);
    }
}

} // namespace
} // namespace brezzet::zone
