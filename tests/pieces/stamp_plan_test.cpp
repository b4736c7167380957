// The compiled stamp of -convert: a layout built from kept pieces, against
// the engine's own bytes for the same moments.
#include <gtest/gtest.h>

#include <brezzet/format.h>

#include "moment/shown_zone.h"
#include "pieces/stamp_plan.h"
#include "text/ascii.h"

namespace brezzet::pieces {
namespace {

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
                EXPECT_EQ(printable, text::IsPrintableAscii(built)) << built;
            }
        }
    }
}

} // namespace
} // namespace brezzet::pieces
