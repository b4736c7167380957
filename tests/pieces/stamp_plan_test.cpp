// The compiled stamp of -convert: a format text of int arguments run as
// steps, and a layout built from kept pieces, both against the engine's own
// bytes for the same texts and moments.
#include <gtest/gtest.h>

#include <brezzet/format.h>

#include "moment/shown_zone.h"
#include "pieces/stamp_plan.h"

namespace brezzet::pieces {
namespace {

TEST(IntPlan, WritesWhatTheEngineWrites) {
    const char* const texts[] = {
        "%02d-%02d-%02d", "%d", "%04d%02d%02d", "%3:d.%2:d.%1:04d", "%5d|%0d",     "%0d%00003d",
        "a%%b%d c",       "",   "plain",        "%2:d%d%1:d",       "%1$02d %3$d", "%010d",
        "%d`x%d",
    };
    const int values[][3] = {{2024, 1, 15}, {0, 0, 0},   {9999, 12, 31},
                             {1, 2, 3},     {7, 59, 60}, {123456789, 999999, 5}};
    for (const char* text : texts) {
        const std::optional<IntPlan> plan = IntPlan::Compile(text, 3);
        if (!plan) {
            ADD_FAILURE() << "no plan for " << text;
            continue;
        }
        for (const auto& v : values) {
            const Value a(v[0]), b(v[1]), c(v[2]);
            const Value* arguments[] = {&a, &b, &c};
            String out(plan->LongestText(), '\0');
            out.resize(std::size_t(plan->Run(v, out.data()) - out.data()));
            EXPECT_EQ(out, FormatValues(kEnUs, text, arguments, 3)) << text;
        }
    }
}

TEST(IntPlan, LeavesOtherDirectivesToTheEngine) {
    for (const char* text : {"%s", "%x", "%*d", "%dx", "%-2d", "%+d", "%.3d", "%4:d", "%Mon",
                             "%2d%s", "%~d", "%d%", "%02d% ", "%dc", "%d%d%d%d"})
        EXPECT_FALSE(IntPlan::Compile(text, 3).has_value()) << text;
}

// Moments a day apart and seconds apart, across Berlin's change to summer
// time: the kept pieces must change exactly when the engine's do, and the
// stamp's kept bytes with them.
TEST(StampPlan, BuildsTheBytesOfBuildStamp) {
    const moment::ShownZone berlin = moment::ShownZone::Named(*zone::FindTimeZone("Europe/Berlin"));
    const StampLayout layouts[] = {
        {{PieceOf("-date:"), "%04d-%02d-%02d"},
         {nullptr, "T"},
         {PieceOf("-time:"), "%02d:%02d:%02d"},
         {PieceOf("-frac:"), ".%03d"},
         {PieceOf("-zone:"), "%5:s %4:s"}},
        {{PieceOf("-date:"), "%3:d. %2:Month %1:d"},
         {PieceOf("-week:"), " W%2:02d"},
         {PieceOf("-epoch:"), " %lld"},
         {PieceOf("-elapsed:"), " %6:lld"},
         {PieceOf("-delta:"), " %7:lld"},
         {PieceOf("-time:"), " %s"}},
        // Texts whose lengths change in front of texts that keep theirs: each
        // must still stand where the ones before it end.
        {{PieceOf("-time:"), "%d:%d"},
         {nullptr, " "},
         {PieceOf("-zone:"), "%4:s"},
         {PieceOf("-frac:"), " %d"},
         {PieceOf("-date:"), " %02d"}},
    };
    const std::int64_t starts[] = {1711846790, 1711846799, 1711846800,  1711846800,
                                   1711933200, 1704067200, 253402300799};
    for (const LanguageCode language : {kEnUs, ParseLanguageCode("de-DE")}) {
        for (const StampLayout& layout : layouts) {
            StampPlan plan(layout, language);
            moment::Instant previous{starts[0], 0};
            int n = 0;
            for (const std::int64_t seconds : starts) {
                const moment::Instant instant{seconds, (n++ * 250000000) % 1000000000};
                const moment::ZonedMoment m = berlin.MomentAt(instant);
                const StampDurations durations{Duration::Between({starts[0], 0}, instant),
                                               Duration::Between(previous, instant)};
                previous = instant;
                bool printable = false;
                const String built = BuildStamp(layout, m, language, durations);
                EXPECT_EQ(plan.Build(m, durations, printable), built) << seconds;
                EXPECT_EQ(printable, IsPrintableAscii(built)) << built;
            }
        }
    }
}

} // namespace
} // namespace brezzet::pieces
