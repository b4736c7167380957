// The arguments each piece hands the format engine, taken from one reading,
// and the error text that stands in for a piece whose directive cannot read
// its argument.
#include <gtest/gtest.h>

#include "pieces/piece.h"

namespace brezzet::pieces {
namespace {

const LanguageCode kEnUs = kEnUs;
const LanguageCode kDeDe = ParseLanguageCode("de-DE");

// Puts the fields together as given and checks none against another: epochSeconds isn't worked out
// from civil and offset, so it stays 0 unless a case passes it. A case that prints the epoch must
// therefore give the matching count itself, as 1705314605 for kMoment at offset 0.
moment::ZonedMoment Local(moment::CivilTime civil, int offset, const char* zone, int nanosecond = 0,
                          std::int64_t epochSeconds = 0) {
    moment::ZonedMoment m;
    m.civil = civil;
    m.utcOffset = offset;
    m.zoneName = zone;
    m.nanosecond = nanosecond;
    m.epochSeconds = epochSeconds;
    return m;
}

// The flag, not the zero offset, makes the zone's offset text "Z": Local(kMoment, 0, "GMT") has
// the same offset and shows "+00:00".
moment::ZonedMoment Utc(moment::CivilTime civil) {
    moment::ZonedMoment m = Local(civil, 0, "UTC");
    m.utc = true;
    return m;
}

// A Monday in ISO week 3 and the 15th day of its year, which the week cases below rely on.
const moment::CivilTime kMoment{2024, 1, 15, 10, 30, 5};

// One row of the table: the piece and its format go in with the moment and language, and expected
// is the whole text that must come out. The label serves only to name a failing row.
struct PieceCase {
    const char* label;
    const Piece* piece;
    const char* format;
    moment::ZonedMoment moment;
    LanguageCode language;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PieceCase; without it a failure would show the struct's raw bytes.
void PrintTo(const PieceCase& c, std::ostream* os) {
    *os << c.label;
}

class Pieces : public testing::TestWithParam<PieceCase> {};

TEST_P(Pieces, FormatTheirArguments) {
    const PieceCase& c = GetParam();
    // No durations are passed, so rows for pieces that show a duration don't belong in this table.
    EXPECT_EQ(FormatPiece(*c.piece, c.format, c.moment, c.language), c.expected);
}

// Sign, hours, minutes, zone name and offset text, in argument order. Hours and minutes carry no
// sign: -12600 seconds gives "-", 3 and 30.
constexpr const char* kZoneAll = "%s|%d|%d|%s|%s";

INSTANTIATE_TEST_SUITE_P(
    Cases, Pieces,
    testing::Values(PieceCase{"date", PieceOf("-date:"), "%d-%d-%d", Local(kMoment, 3600, "CET"),
                              kEnUs, "2024-1-15"},
                    PieceCase{"time", PieceOf("-time:"), "%d:%d:%d", Local(kMoment, 3600, "CET"),
                              kEnUs, "10:30:5"},
                    PieceCase{"date in German", PieceOf("-date:"), "%2:Month %2:MON",
                              Local(kMoment, 0, "UTC"), kDeDe, "Januar JAN"},
                    PieceCase{"zone east", PieceOf("-zone:"), kZoneAll, Local(kMoment, 3600, "CET"),
                              kEnUs, "+|1|0|CET|+01:00"},
                    PieceCase{"zone west, half hour", PieceOf("-zone:"), kZoneAll,
                              Local(kMoment, -12600, "NST"), kEnUs, "-|3|30|NST|-03:30"},
                    PieceCase{"zone east, half hour", PieceOf("-zone:"), kZoneAll,
                              Local(kMoment, 19800, "IST"), kEnUs, "+|5|30|IST|+05:30"},
                    PieceCase{"zone at a zero local offset", PieceOf("-zone:"), kZoneAll,
                              Local(kMoment, 0, "GMT"), kEnUs, "+|0|0|GMT|+00:00"},
                    PieceCase{"zone under -utc", PieceOf("-zone:"), kZoneAll, Utc(kMoment), kEnUs,
                              "+|0|0|UTC|Z"},
                    PieceCase{"zone with seconds in the offset", PieceOf("-zone:"), "%5:s",
                              Local(kMoment, 3208, "LMT"), kEnUs, "+00:53"},
                    PieceCase{"fraction", PieceOf("-frac:"), "%03d %06d %09d",
                              Local(kMoment, 0, "UTC", 123456789), kEnUs, "123 123456 123456789"},
                    PieceCase{"fraction of one nanosecond", PieceOf("-frac:"), "%03d %06d %09d",
                              Local(kMoment, 0, "UTC", 1), kEnUs, "000 000000 000000001"},
                    PieceCase{"epoch", PieceOf("-epoch:"), "%lld %lld",
                              Local(kMoment, 0, "UTC", 123456789, 1705314605), kEnUs,
                              "1705314605 1705314605123"},
                    PieceCase{"epoch before 1970 rounds down", PieceOf("-epoch:"), "%lld %lld",
                              Local({1969, 12, 31, 23, 59, 58}, 0, "UTC", 500000000, -2), kEnUs,
                              "-2 -1500"},
                    PieceCase{"epoch as int shows the low 32 bits", PieceOf("-epoch:"), "%d",
                              Local(kMoment, 0, "UTC", 0, 4294967301), kEnUs, "5"},
                    PieceCase{"week", PieceOf("-week:"), "%04d-W%02d-%d %4:Day %5:03d",
                              Local(kMoment, 0, "UTC"), kEnUs, "2024-W03-1 Monday 015"},
                    PieceCase{"week in German", PieceOf("-week:"), "%4:Day",
                              Local(kMoment, 0, "UTC"), kDeDe, "Montag"},
                    PieceCase{"week across New Year", PieceOf("-week:"), "%d-W%02d-%d",
                              Local({2024, 12, 30, 0, 0, 0}, 0, "UTC"), kEnUs, "2025-W01-1"},
                    // a directive that reads a text as an int: the whole piece is the error
                    PieceCase{"zone error", PieceOf("-zone:"), "a%*db", Local(kMoment, 3600, "CET"),
                              kEnUs, "<Invalid value conversion: String -> int>"},
                    PieceCase{"zone error under -utc", PieceOf("-zone:"), "%4:*d", Utc(kMoment),
                              kEnUs, "<Invalid value conversion: String -> int>"},
                    PieceCase{"a text given to %d is its text", PieceOf("-zone:"), "%d%d",
                              Utc(kMoment), kEnUs, "+d0"}));

// -span: hands over the span's parts without sign, the whole days, the
// totals as int64s and the ISO 8601 text; the sign is a text of its own.
TEST(SpanPiece, HandsOverItsFourteenArguments) {
    // A fixed offset keeps every day at 24 hours, so the totals follow from the difference in
    // seconds alone.
    auto utc = [](std::int64_t) { return std::optional<int>(0); };
    const moment::Instant from{1705314605, 0};       // 2024-01-15T10:30:05Z
    const moment::Instant to{1742308511, 789012345}; // 2025-03-18T14:35:11.789012345Z
    // Arguments 2 to 8 split the span from years down to milliseconds; 9 to 13 each give the whole
    // of it in one unit. Here 36993906 seconds are 428 days and 14706 seconds, so the hours are
    // 428 * 24 + 4 = 10276.
    const char* kAll = "%1:s|%2:d|%3:d|%4:d|%5:d|%6:d|%7:d|%8:d|%9:d|%10:lld|%11:lld|%12:lld|"
                       "%13:lld|%14:s";
    StampDurations until, since;
    until.span = moment::SpanUntil(from, to, utc);
    // Same moments in the same order, opposite direction: only the sign argument and the ISO text
    // may differ from the span above.
    since.span = moment::SpanSince(from, to, utc);
    const moment::ZonedMoment m;
    EXPECT_EQ(FormatPiece(*PieceOf("-span:"), kAll, m, kEnUs, until),
              "|1|2|3|4|5|6|789|428|10276|616565|36993906|36993906789|P1Y2M3DT4H5M6.789012345S");
    EXPECT_EQ(FormatPiece(*PieceOf("-span:"), kAll, m, kEnUs, since),
              "-|1|2|3|4|5|6|789|428|10276|616565|36993906|36993906789|-P1Y2M3DT4H5M6.789012345S");
    // The span runs backwards, yet the total shows no minus; a format that wants one must ask for
    // argument 1, as the next check does.
    EXPECT_EQ(FormatPiece(*PieceOf("-span:"), "%9:lld days", m, kEnUs, since), "428 days");
    EXPECT_EQ(FormatPiece(*PieceOf("-span:"), "%1:s%10:lld h", m, kEnUs, since), "-10276 h");
    // A span that was never set still gives a valid ISO duration rather than an empty text.
    EXPECT_EQ(FormatPiece(*PieceOf("-span:"), "%14:s", m, kEnUs, StampDurations{}), "PT0S");
}

} // namespace
} // namespace brezzet::pieces
