// The single stamp and the line modes over sources in memory, with moments
// of the test's own and layouts that show the numbers a stamp was made from,
// so that the output tells which moment and which durations each line was
// stamped with.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "pieces/stamp_layout.h"
#include "recording_sink.h"
#include "runs/convert.h"
#include "runs/lines.h"
#include "runs/single.h"

namespace brezzet::runs {
namespace {

using recording::RecordingStream;
using recording::Written;

// Moments in UTC: a reading's own, or the settings' own moment when fixed;
// an hour later when the moments are changed (as -shift: would); the span's
// years the seconds from the stamp's moment to the reading.
class TestMoments final : public LineMoments {
  public:
    explicit TestMoments(bool shifted = false) : shifted_(shifted) {}

    moment::ZonedMoment MomentAt(moment::Instant clockReading) const override {
        if (fixed) clockReading = *fixed;
        if (shifted_) clockReading.seconds += 3600;
        return utc_.MomentAt(clockReading);
    }
    moment::Span SpanOf(const moment::ZonedMoment& stamp,
                        moment::Instant clockReading) const override {
        moment::Span span;
        span.years = clockReading.seconds - stamp.epochSeconds;
        return span;
    }
    moment::RelativeAmount RelativeOf(const moment::ZonedMoment& stamp,
                                      moment::Instant clockReading) const override {
        return {clockReading.seconds - stamp.epochSeconds, moment::RelativeUnit::kSecond};
    }
    DateReading Dates() const override { return {nullptr, utc_, context_}; }
    const moment::ShownZone* PlainZone() const override { return shifted_ ? nullptr : &utc_; }
    moment::Instant ClockReading() const override { return {1000000, 0}; }

    std::optional<moment::Instant> fixed; // the settings' own moment

  private:
    bool shifted_;
    moment::ShownZone utc_ = moment::ShownZone::Utc();
    reading::ReadingContext context_; // English, the clock at the epoch
};

const pieces::Piece* PieceOf(const char* option) {
    return pieces::PieceOf(option);
}

// "<seconds|elapsed ms|delta ms|span years>".
const pieces::StampLayout kNumbers = {
    {nullptr, "<"}, {PieceOf("-epoch:"), "%lld"},
    {nullptr, "|"}, {PieceOf("-elapsed:"), "%7:lld"},
    {nullptr, "|"}, {PieceOf("-delta:"), "%7:lld"},
    {nullptr, "|"}, {PieceOf("-span:"), "%2:d"},
    {nullptr, ">"},
};

// "[seconds hour|seconds since the first|since the previous]".
const pieces::StampLayout kLineNumbers = {
    {nullptr, "["}, {PieceOf("-epoch:"), "%lld"},
    {nullptr, " "}, {PieceOf("-time:"), "%02d"},
    {nullptr, "|"}, {PieceOf("-elapsed:"), "%6:lld"},
    {nullptr, "|"}, {PieceOf("-delta:"), "%6:lld"},
    {nullptr, "]"},
};

TEST(SingleStamp, ShowsTheReadingsMomentWithTheTimeSinceTheStart) {
    TestMoments plain;
    EXPECT_EQ(SingleStamp(kNumbers, kEnUs, plain, {5000, 0}, 42000000), "<5000|42|42|0>");
    TestMoments fixed;
    fixed.fixed = moment::Instant{4000, 0};
    // The span runs to the reading.
    EXPECT_EQ(SingleStamp(kNumbers, kEnUs, fixed, {5000, 0}, 7000000), "<4000|7|7|1000>");
}

String Converted(const pieces::StampLayout& layout, const TestMoments& moments,
                 const std::vector<String>& chunks, unsigned codePage = 65001) {
    frame::CoutStream out = RecordingStream(codePage);
    MemorySource source(chunks);
    const std::unique_ptr<LineMode> mode = MakeConvertedLines(layout, kEnUs, moments, out);
    RunLineLoop(source, *mode, out);
    out.Flush();
    return Written();
}

TEST(ConvertedLines, ReplaceEachLinesDateByTheStampOfItsMoment) {
    const String longLine = "@7 " + String(5000, 'x') + "\n";
    const struct Row {
        const char* label;
        std::vector<String> chunks;
        String expected;
    } rows[] = {
        {"each line its own moment, against the first and the previous",
         {"@3600 a\n@10 b\n@7200\n"},
         "[3600 01|0|0] a\n[10 00|-3590|-3590] b\n[7200 02|3600|7190]\n"},
        {"lines without a date pass", {"x @5\n\n@\n"}, "x @5\n\n@\n"},
        {"blanks and a bracket before the date stay",
         {" \t[1970-01-01T01:00:00Z] x\n"},
         " \t[[3600 01|0|0]] x\n"},
        {"a date across reads", {"@1", "2 a\n@3", "4\n"}, "[12 00|0|0] a\n[34 00|22|22]\n"},
        {"CR LF and a last line without a line end", {"@1 a\r\n@2"}, "[1 00|0|0] a\r\n[2 00|1|1]"},
        {"a long line: the date in its head, the rest as it comes",
         {longLine.substr(0, 10), longLine.substr(10)},
         "[7 00|0|0] " + String(5000, 'x') + "\n"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Converted(kLineNumbers, TestMoments(), r.chunks), r.expected) << r.label;
}

TEST(ConvertedLines, TakeTheMomentsThatTheSettingsChangeAndTheirSpans) {
    // Moments that the settings change come from MomentAt (an hour later);
    // the span runs to the run's one clock reading.
    const pieces::StampLayout layout = {
        {nullptr, "["}, {PieceOf("-epoch:"), "%lld"}, {nullptr, "|"}, {PieceOf("-span:"), "%2:d"},
        {nullptr, "]"},
    };
    EXPECT_EQ(Converted(layout, TestMoments(true), {"@0\n@100\n"}),
              "[3600|996400]\n[3700|996300]\n");
}

TEST(ConvertedLines, PutAStampOfOtherCharactersInTheConsolesForm) {
    // "\xC3\xA9" (é) is one byte in code page 1252; the rest of the line
    // stays raw.
    const pieces::StampLayout layout = {
        {nullptr, "["}, {PieceOf("-epoch:"), "%lld"}, {nullptr, "\xC3\xA9]"}};
    EXPECT_EQ(Converted(layout, TestMoments(), {"@5 \xC3\xA9\n"}, 1252), "[5\xE9] \xC3\xA9\n");
    EXPECT_EQ(Converted(layout, TestMoments(), {"@5 \xC3\xA9\n"}), "[5\xC3\xA9] \xC3\xA9\n");
}

TEST(StampedLines, StampEveryLineWithTheMomentOfItsRead) {
    TestMoments moments;
    moments.fixed = moment::Instant{77, 0};
    const pieces::StampLayout layout = {{PieceOf("-epoch:"), "%lld"}};
    const String separator = " | ";
    frame::CoutStream out = RecordingStream();
    MemorySource source({"a\nb\n", "c", "d\n\n"});
    const std::unique_ptr<LineMode> mode =
        MakeStampedLines(layout, kEnUs, moments, separator, 0, out);
    RunLineLoop(source, *mode, out);
    out.Flush();
    // The line "cd" starts in the second read, the empty line in the third.
    EXPECT_EQ(Written(), "77 | a\n77 | b\n77 | cd\n77 | \n");
}

TEST(StampedLines, CountTheDurationsFromTheStartAndTheReadBefore) {
    TestMoments moments;
    moments.fixed = moment::Instant{77, 0};
    const String separator = " ";
    frame::CoutStream out = RecordingStream();
    MemorySource source({"a\nb\nc\n", "d\ne\n", "f\n"});
    const std::int64_t start = platform::ReadMonotonicClock();
    const std::unique_ptr<LineMode> mode =
        MakeStampedLines(kNumbers, kEnUs, moments, separator, start, out);
    RunLineLoop(source, *mode, out);
    out.Flush();
    // Each line's elapsed time and delta, in milliseconds, read back.
    std::vector<std::pair<long long, long long>> shown;
    std::istringstream lines(Written());
    for (String line; std::getline(lines, line);) {
        long long seconds = 0, elapsed = 0, delta = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "<%lld|%lld|%lld|", &seconds, &elapsed, &delta), 3)
            << line;
        EXPECT_EQ(seconds, 77);
        shown.emplace_back(elapsed, delta);
    }
    ASSERT_EQ(shown.size(), 6u);
    // A read's lines share its elapsed time; its first line's delta runs
    // from the read before (from the start for the first, so it is the
    // elapsed time), the others' is 0.
    const long long e1 = shown[0].first, e2 = shown[3].first, e3 = shown[5].first;
    EXPECT_EQ(shown[0].second, e1);
    EXPECT_EQ(shown[1], std::make_pair(e1, 0LL));
    EXPECT_EQ(shown[2], std::make_pair(e1, 0LL));
    EXPECT_EQ(shown[4], std::make_pair(e2, 0LL));
    EXPECT_LE(e1, e2);
    EXPECT_LE(e2, e3);
    // Whole milliseconds of each: a difference may be one off.
    EXPECT_LE(std::llabs(shown[3].second - (e2 - e1)), 1);
    EXPECT_LE(std::llabs(shown[5].second - (e3 - e2)), 1);
}

} // namespace
} // namespace brezzet::runs
