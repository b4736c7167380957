// The TZif reader on small files made here: what each version's data means,
// and refusal of malformed data of every kind.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "print_state.h"
#include "tzif_files.h"
#include "zone/calendar.h"
#include "zone/time_zone.h"

namespace brezzet::zone {
namespace {

using namespace std::string_literals;
using namespace test;

// Testland: local mean time until its first change, then standard and
// daylight time.
const Block kTestland{
    .changes = {-2000000000, 0, 1000000, 1500000},
    .changeTypes = {1, 2, 1, 2},
    .types = {{1234, 0, 0}, {3600, 0, 4}, {7200, 1, 8}},
    .abbreviations = "LMT\0TST\0TDT\0"s,
};
// Its offsets and abbreviations agree with types 1 and 2 above. Both changes fall at 01:00 UTC:
// 02:00 on standard time in March and 03:00 on daylight time in October, in 2024 on March 31 and
// October 27.
const char kRule[] = "TST-1TDT,M3.5.0,M10.5.0/3";
// Where the header of the 64-bit block begins in Version2(kTestland, ...).
constexpr std::size_t kSecondHeader = 44 + 7;

std::int64_t Utc(int year, int month, int day, int hour = 0) {
    return DaysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600;
}

// A moment in seconds since the epoch and the whole state expected there.
struct Moment {
    std::int64_t at;
    ZoneState state;
};

// Takes the optional as ParseTzif returns it, so a refused file fails here instead of being read
// through. That failure leaves only this helper, and the calling test goes on.
void ExpectStates(const std::optional<TimeZone>& zone, const std::vector<Moment>& moments) {
    ASSERT_TRUE(zone.has_value());
    for (const Moment& m : moments)
        EXPECT_EQ(zone->At(m.at), m.state) << "at " << m.at;
}

// The states of kTestland's types 0, 1 and 2, in that order.
const ZoneState kLmt{1234, false, "LMT"}, kTst{3600, false, "TST"}, kTdt{7200, true, "TDT"};

TEST(Tzif, Version1HasNoRule) {
    // A version 1 file stores its times in four bytes, so they must be read as signed: -2000000000
    // taken as unsigned would be 2294967296, and the changes would no longer ascend.
    std::optional<TimeZone> zone = ParseTzif(Version1(kTestland), "Test/Land");
    ASSERT_TRUE(zone.has_value());
    EXPECT_EQ(zone->Name(), "Test/Land");
    // A change counts from its own second on: -2000000001 still has the old state and -2000000000
    // the new one.
    ExpectStates(zone, {
                           {std::numeric_limits<std::int64_t>::min(), kLmt},
                           {-2000000001, kLmt},
                           {-2000000000, kTst},
                           {-1, kTst},
                           {0, kTdt},
                           {999999, kTdt},
                           {1000000, kTst},
                           {1500000, kTdt},
                           // The last change's type holds on: no summer or winter.
                           {Utc(2024, 1, 15), kTdt},
                           {std::numeric_limits<std::int64_t>::max(), kTdt},
                       });
}

TEST(Tzif, Version2ReadsThe64BitBlockAndTheRule) {
    // An old block that says something else, which the reader passes over.
    Block old{
        .changes = {-100}, .changeTypes = {0}, .types = {{18000, 0, 0}}, .abbreviations = "OLD\0"s};
    for (char version : {'2', '3', '4'}) {
        SCOPED_TRACE(version);
        // Read from the old block, the zone would be 18000 "OLD" at every moment below.
        std::optional<TimeZone> zone = ParseTzif(Version2(kTestland, kRule, version, old), "T");
        // At 1500000, in January 1970, the list says daylight time but the rule says standard
        // time, and the rule wins. The same moment in the version 1 file above gives daylight
        // time.
        ExpectStates(zone, {
                               {-2000000001, kLmt},
                               {-2000000000, kTst},
                               {0, kTdt},
                               {1000000, kTst},
                               // From the last change on, the rule.
                               {1500000, kTst},
                               {Utc(2024, 1, 15), kTst},
                               {Utc(2024, 3, 31, 1) - 1, kTst},
                               {Utc(2024, 3, 31, 1), kTdt},
                               {Utc(2024, 10, 27, 1) - 1, kTdt},
                               {Utc(2024, 10, 27, 1), kTst},
                               {std::numeric_limits<std::int64_t>::max(), kTst},
                           });
    }
    // Before the first change: time type 0, which need not be the first
    // change's type.
    Block reordered = kTestland;
    // The first change now leads to type 2. A reader that carried the first change's type
    // backwards would answer TDT instead of LMT.
    reordered.changeTypes = {2, 1, 2, 1};
    ExpectStates(ParseTzif(Version2(reordered, kRule), "T"), {{-2000000001, kLmt}});
}

TEST(Tzif, EmptyRuleAndNoChanges) {
    // An empty TZ text: the last change's type holds on.
    ExpectStates(ParseTzif(Version2(kTestland, ""), "T"), {{Utc(2024, 1, 15), kTdt}});
    // No changes: the rule throughout, or without one the only type.
    Block noChanges{.types = {{3600, 0, 0}}, .abbreviations = "TST\0"s};
    // The block has no daylight type at all, so the state in July can come only from the rule,
    // which already holds in the year 1.
    ExpectStates(ParseTzif(Version2(noChanges, kRule), "T"),
                 {{Utc(1, 1, 1), kTst}, {Utc(2024, 7, 1), kTdt}});
    ExpectStates(ParseTzif(Version2(noChanges, ""), "T"), {{Utc(2024, 7, 1), kTst}});
    ExpectStates(ParseTzif(Version1(noChanges), "T"), {{Utc(2024, 7, 1), kTst}});
}

TEST(Tzif, PassesOverLeapSecondsAndIndicators) {
    Block withExtras = kTestland;
    // A record takes the time's size and four bytes more: 3 * 12 = 36 bytes in the 64-bit block
    // and 3 * 8 = 24 in a version 1 file. Passing over the wrong number would misplace the footer.
    withExtras.leaps = 3;
    // One byte for each of the three types.
    withExtras.isStd = "\1\1\0"s;
    // Universal is set only for type 0, which is also marked standard; the opposite combination is
    // refused in the malformed cases.
    withExtras.isUt = "\1\0\0"s;
    ExpectStates(ParseTzif(Version2(withExtras, kRule), "T"),
                 {{-1, kTst}, {0, kTdt}, {Utc(2024, 7, 1), kTdt}});
    ExpectStates(ParseTzif(Version1(withExtras), "T"), {{-1, kTst}, {0, kTdt}});
    // Bytes after the footer are not the reader's concern.
    ExpectStates(ParseTzif(Version2(kTestland, kRule) + "more", "T"), {{0, kTdt}});
}

TEST(Tzif, OffsetsWithinTheFormatsRange) {
    // These are -24:59:59 and +25:59:59, the last offsets the reader takes. The lookup by name is
    // stricter and does not use zones a day or more from UTC.
    for (std::int32_t offset : {-89999, 93599}) {
        Block b{.types = {{offset, 0, 0}}, .abbreviations = "XXX\0"s};
        ExpectStates(ParseTzif(Version2(b, ""), "T"), {{0, {offset, false, "XXX"}}});
    }
}

TEST(Tzif, RefusesEveryCutOfAFile) {
    std::string whole = Version2(kTestland, kRule);
    // The whole file must be readable, or the refusals below would prove nothing about the cuts.
    ASSERT_TRUE(ParseTzif(whole, "T").has_value());
    // The last cut takes away only the line end that closes the footer, and even that is refused.
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(ParseTzif(whole.substr(0, size), "T").has_value()) << size;
    // With no footer to miss, the cuts of this file must be noticed from the counts in its header;
    // the last one removes only the zero of the final abbreviation.
    std::string v1 = Version1(kTestland);
    for (std::size_t size = 0; size < v1.size(); ++size)
        EXPECT_FALSE(ParseTzif(v1.substr(0, size), "T").has_value()) << size;
}

// Replaces the 4-byte count at a header's offset.
std::string WithCount(std::string file, std::size_t at, std::uint32_t count) {
    // Four bytes replace four, so every later place in the file stays valid and calls can be
    // nested. The data is left alone and no longer fits its count.
    std::string bytes;
    Put(bytes, count, 4);
    return file.replace(at, 4, bytes);
}

TEST(Tzif, RefusesMalformedData) {
    const std::string good = Version2(kTestland, kRule);
    // Each call starts from a fresh copy of the good block and keeps the good footer unless given
    // another, so the one change made is the only reason for refusal.
    auto changed = [](std::function<void(Block&)> change, const char* footer = kRule) {
        Block b = kTestland;
        change(b);
        return Version2(b, footer);
    };
    struct Case {
        // Used only in the failure message.
        const char* fault;
        std::string bytes;
    };
    // A header's six counts begin at byte 20, four bytes each: universal indicators, standard
    // indicators, leaps, changes, types, abbreviation bytes. The type count of the 64-bit block is
    // therefore at 51 + 36 = 87, while a bare 32 is the change count of the old block.
    const Case kCases[] = {
        {"not TZif", "TZiF" + good.substr(4)},
        {"second header not TZif",
         good.substr(0, kSecondHeader) + "XXXX" + good.substr(kSecondHeader + 4)},
        {"version 1 byte", good.substr(0, 4) + "1" + good.substr(5)},
        {"version 5", good.substr(0, 4) + "5" + good.substr(5)},
        {"no types", Version2(Block{.abbreviations = "\0"s}, "")},
        {"257 types", WithCount(good, kSecondHeader + 36, 257)},
        {"no abbreviation bytes", WithCount(good, kSecondHeader + 40, 0)},
        {"changes beyond the data", WithCount(good, kSecondHeader + 32, 0xFFFFFFFF)},
        {"leaps beyond the data", WithCount(good, kSecondHeader + 28, 0xFFFFFFFF)},
        {"old block beyond the data", WithCount(good, 32, 0xFFFFFFFF)},
        {"every count at its largest",
         [&] {
             std::string b = good;
             // Sets all six counts in both headers. Multiplied by the record sizes they exceed 32
             // bits, so a total worked out in 32 bits could wrap round to a size that seems to
             // fit.
             for (std::size_t at = 20; at < 44; at += 4)
                 b = WithCount(WithCount(b, at, 0xFFFFFFFF), kSecondHeader + at, 0xFFFFFFFF);
             return b;
         }()},
        {"standard indicators for one type of three", changed([](Block& b) { b.isStd = "\0"s; })},
        {"changes not ascending", changed([](Block& b) { b.changes[2] = b.changes[1]; })},
        {"type index out of range", changed([](Block& b) { b.changeTypes[1] = 3; })},
        {"offset -2^31", changed([](Block& b) {
             // The one 32-bit value whose negative does not fit in 32 bits, so a range check by
             // absolute value would go wrong on it.
             b.types[1].utcOffset = std::numeric_limits<std::int32_t>::min();
         })},
        {"offset beyond 26 hours", changed([](Block& b) { b.types[1].utcOffset = 93600; })},
        {"offset beyond -25 hours", changed([](Block& b) { b.types[1].utcOffset = -90000; })},
        {"daylight flag 2", changed([](Block& b) { b.types[2].isDst = 2; })},
        {"abbreviation beyond its bytes", changed([](Block& b) { b.types[2].abbreviation = 12; })},
        {"abbreviation without its zero",
         changed([](Block& b) { b.abbreviations = "LMT\0TST\0TDT"s; })},
        {"indicator 2", changed([](Block& b) { b.isStd = "\2\0\0"s, b.isUt = ""; })},
        {"universal but not standard",
         changed([](Block& b) { b.isStd = "\0\0\0"s, b.isUt = "\0\1\0"s; })},
        {"no footer", Blocks(kTestland)},
        {"footer without its first line end", Blocks(kTestland) + kRule + "\n"},
        {"footer not ended", Blocks(kTestland) + "\n" + kRule},
        {"footer not a TZ rule", changed([](Block&) {}, "TST-1TDT")},
        {"footer beyond TZ's hours", changed([](Block&) {}, "TST-25")},
    };
    // Only the refusal is checked, not its reason, so a new case should differ from the good file
    // in a single point.
    for (const Case& c : kCases)
        EXPECT_FALSE(ParseTzif(c.bytes, "T").has_value()) << c.fault;
}

} // namespace
} // namespace brezzet::zone
