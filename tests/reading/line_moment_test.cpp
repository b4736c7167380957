// The moment of a converted line under -in:: the first place in the line
// where the layout reads, in the zone dates are read in; without a layout,
// the forms at the line's start.
#include <gtest/gtest.h>

#include "moment/wall_time.h"
#include "reading/line_moment.h"
#include "zone/time_zone.h"

namespace brezzet::reading {
namespace {

struct LineCase {
    std::string_view layout; // empty: none
    std::string_view zone;   // the zone dates are read in; empty: UTC
    std::string_view line;
    std::optional<LineMoment> expected;
};

TEST(FindLineMoment, TakesTheLayoutsFirstPlace) {
    const LineCase cases[] = {
        // Mid-line, with an offset: the layout's first place.
        {"%3:d/%2:Mon/%1:d:%4:d:%5:d:%6:d %8:s", "",
         "10.0.0.1 - - [15/Jan/2024:10:30:05 +0100] \"GET /\"",
         LineMoment{14, 26, {1705311005, 0}}},
        // Without an offset: the zone dates are read in.
        {"%3:d.%2:d.%1:d %4:d:%02d", "Europe/Berlin", "job 7 ended 15.1.2024 10:30 ok",
         LineMoment{12, 15, {1705311000, 0}}},
        {"%3:d.%2:d.%1:d %4:d:%02d", "Asia/Tokyo", "job 7 ended 15.1.2024 10:30 ok",
         LineMoment{12, 15, {1705282200, 0}}},
        // With a layout the forms are not tried, even at the start.
        {"%3:d.%2:d.%1:d", "", "2024-01-15T10:30:05Z up", std::nullopt},
        // A first place whose values are out of range is passed over, and
        // no place inside a number.
        {"%3:d.%2:d.%1:d", "", "v 31.2.2024 then 1.3.2024", LineMoment{17, 8, {1709251200, 0}}},
        // Without a layout: the forms at the start, after blanks and "[".
        {"", "", " [2024-01-15T10:30:05Z] up", LineMoment{2, 20, {1705314605, 0}}},
    };
    for (const LineCase& c : cases) {
        std::optional<Layout> layout;
        if (!c.layout.empty()) layout = CompileLayout(c.layout);
        ASSERT_EQ(layout.has_value(), !c.layout.empty()) << c.layout;
        moment::ShownZone zone = moment::ShownZone::Utc();
        if (!c.zone.empty()) {
            std::optional<zone::TimeZone> rules = zone::FindTimeZone(c.zone);
            ASSERT_TRUE(rules) << c.zone;
            zone = moment::ShownZone::Named(std::move(*rules));
        }
        ReadingContext context;
        context.clock = moment::WallClockAt(1705314605, zone.Offsets())->civil;
        std::optional<LineMoment> found =
            FindLineMoment(c.line, layout ? &*layout : nullptr, zone, context);
        ASSERT_EQ(found.has_value(), c.expected.has_value()) << c.line;
        if (!found) continue;
        EXPECT_EQ(found->start, c.expected->start) << c.line;
        EXPECT_EQ(found->length, c.expected->length) << c.line;
        EXPECT_EQ(found->instant.seconds, c.expected->instant.seconds) << c.line;
    }
}

} // namespace
} // namespace brezzet::reading
