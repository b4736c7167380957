// The time window of -filter and of -convert under a window: the record
// gate's decisions, the filter over sources in memory against the records a
// reference keeps, and the bisection of sorted sources of many sizes, whose
// scan must keep what a full scan keeps while the blocks it reads grow with
// the logarithm of the size.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "recording_sink.h"
#include "runs/bisection.h"
#include "runs/filter.h"

namespace brezzet::runs {
namespace {

using recording::RecordingStream;
using recording::Written;
using namespace std::string_literals;

moment::Instant At(std::int64_t seconds, int nanosecond = 0) {
    return {seconds, nanosecond};
}

TEST(RecordGate, DecidesOnEachDatedLineForTheUndatedLinesAfterIt) {
    const std::optional<moment::Instant> none;
    const struct Row {
        const char* label;
        // The initializers give the start, the end and then whether the records are sorted; a
        // bound left empty is open on that side.
        TimeWindow window;
        std::vector<std::optional<moment::Instant>> lines;
        std::vector<bool> kept;
    } rows[] = {
        {"no bound keeps all", {}, {none, At(5), none}, {true, true, true}},
        {"undated lines first are out of a bounded window",
         {At(0), std::nullopt},
         {none, At(1), none},
         {false, true, true}},
        {"the start is in, the end is out",
         {At(10), At(20)},
         {At(9), none, At(10), none, At(20), none, At(19)},
         {false, false, true, true, false, false, true}},
        {"nanoseconds count",
         {At(10, 5), At(10, 7)},
         {At(10, 4), At(10, 5), At(10, 6), At(10, 7)},
         {false, true, true, false}},
        {"unsorted records come back in",
         {std::nullopt, At(20)},
         {At(25), none, At(5)},
         {false, false, true}},
        {"sorted records end at the end",
         {std::nullopt, At(20), true},
         {At(5), At(25), none, At(5)},
         {true, false, false, false}},
    };
    for (const Row& row : rows) {
        // The gate carries its last decision from line to line, so each row needs a new one and
        // its lines must go in order.
        RecordGate gate(row.window);
        std::vector<bool> kept;
        for (const auto& line : row.lines)
            kept.push_back(gate.Line(line));
        EXPECT_EQ(kept, row.kept) << row.label;
    }
}

// A log whose dated lines start with their seconds and a blank ("100 text"),
// the finder of such moments, and the reference filter of its lines.
std::optional<moment::Instant> SecondsAtStart(std::string_view head) {
    // "100 text" gives 100, while "100" alone, "x 1" and a line that starts with a blank give
    // none. The numbers in these logs stay short, so the sum needs no check for overflow.
    std::size_t digits = 0;
    std::int64_t seconds = 0;
    while (digits < head.size() && head[digits] >= '0' && head[digits] <= '9')
        seconds = seconds * 10 + (head[digits++] - '0');
    // The test against the head's size has to come before head[digits], which would otherwise read
    // past the view when the head is all digits.
    if (digits == 0 || digits == head.size() || head[digits] != ' ') return std::nullopt;
    return At(seconds);
}

// Each line keeps its line feed, so the lines joined give the text again: "a\nb" becomes "a\n" and
// "b". A text that ends in a line feed yields no empty line after it.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        const std::size_t next = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(at, next - at));
        at = next;
    }
    return lines;
}

std::string Reference(const std::string& text, const TimeWindow& window) {
    std::string kept;
    // Undated lines before the first date are kept only when the window has no bound; later ones
    // take the decision of the dated line before them.
    bool keeps = !window.Bounded();
    for (const std::string& line : LinesOf(text)) {
        if (const auto moment = SecondsAtStart(std::string_view(line).substr(0, 4096)))
            keeps = window.Holds(*moment);
        if (keeps) kept += line;
    }
    return kept;
}

// A sorted log of the lines' count: undated lines first, then dated lines a
// few seconds apart (several of a second), with continuation lines, CR LF
// ends, a line longer than a line's head and a last line without end.
std::string SortedLog(std::size_t lines, unsigned seed) {
    // The raw output of mt19937 is fixed by the C++ standard, unlike that of the library's
    // distributions, so taking remainders gives the same log for a seed on every platform.
    std::mt19937 random(seed);
    std::string log = "header without a moment\n\n";
    std::int64_t seconds = 1000;
    for (std::size_t i = 0; i < lines; ++i) {
        // Steps of 0, 1 or 2 seconds never go back, so the log stays sorted, and a step of 0 puts
        // several records in one second, where a search could land on the wrong one.
        seconds += random() % 3;
        log += std::to_string(seconds) + " event " + std::to_string(i);
        switch (random() % 8) {
        case 0: log += "\n  at a continuation line\n  at another"; break;
        case 1: log += "\r"; break;
        // 5000 to 7999 letters carry the line past the 4096 bytes that the reference looks at for
        // a date.
        case 2: log += " " + std::string(5000 + random() % 3000, 'x'); break;
        default: break;
        }
        // Every line but the last gets its end for certain; for the last one a draw from the
        // seeded generator decides.
        if (i + 1 < lines || random() % 2) log += "\n";
    }
    return log;
}

// The search only picks where reading begins, and the reference then filters what follows. A start
// too early costs nothing but reading, while one past the first record to keep, or inside it,
// loses lines, since undated lines at the front of a bounded window are dropped.
std::string Filtered(Source& source, const TimeWindow& window, const HeadMoment& momentOf) {
    std::int64_t size = 0;
    std::int64_t start = 0;
    if (window.after && source.CanSeek(size))
        start = FindWindowStart(source, size, *window.after, momentOf);
    std::string rest;
    char buffer[3000];
    OffsetSource from(source, start);
    for (std::ptrdiff_t n; (n = from.Read(buffer, sizeof buffer)) > 0;)
        rest.append(buffer, std::size_t(n));
    return Reference(rest, window);
}

TEST(FindWindowStart, KeepsWhatAFullScanKeepsOnSortedLogsOfManySizes) {
    for (const std::size_t lines : {0, 1, 2, 3, 10, 100, 1000, 10000, 30000}) {
        const std::string log = SortedLog(lines, unsigned(lines));
        const std::vector<std::string> all = LinesOf(log);
        // The list covers moments before the first record, around it, at each dated line and,
        // added last, one second past the end. With no lines at all that last one is 1002.
        std::vector<std::int64_t> moments = {0, 999, 1000, 1001};
        for (const std::string& line : all)
            if (const auto moment = SecondsAtStart(line)) moments.push_back(moment->seconds);
        moments.push_back(moments.back() + 1);
        std::mt19937 random{unsigned(lines)};
        for (int probe = 0; probe < 12; ++probe) {
            const std::int64_t after = moments[random() % moments.size()];
            // The search is given only the start of the window, so both windows must work from the
            // same offset, with and without an end.
            for (const TimeWindow& window :
                 {TimeWindow{At(after), std::nullopt}, TimeWindow{At(after), At(after + 3)}}) {
                MemorySource source({log});
                EXPECT_EQ(Filtered(source, window, SecondsAtStart), Reference(log, window))
                    << lines << " lines, after " << after;
            }
        }
    }
}

// The blocks the search reads for the last moments of logs from 64 KiB to
// 64 MiB: a probe or two for each halving of the size.
TEST(FindWindowStart, ReadsBlocksThatGrowWithTheLogarithmOfTheSize) {
    std::vector<double> ratios;
    for (const std::size_t lines : {2000, 16000, 128000, 1024000}) {
        std::string log;
        for (std::size_t i = 0; i < lines; ++i)
            log += std::to_string(100000 + i) + " a line of an ordinary log, sixty bytes long\n";
        MemorySource source({log});
        // Record i has the second 100000 + i, so this is the tenth record from the end and ten
        // lines are left to keep.
        const std::int64_t after = std::int64_t(100000 + lines - 10);
        const std::int64_t start =
            FindWindowStart(source, std::int64_t(log.size()), At(after), SecondsAtStart);
        // Ten lines take little more than 500 bytes; the limit lets the start lie up to 16 KiB and
        // a short line before the end, however long the log is.
        EXPECT_LE(std::int64_t(log.size()) - start, 16 * 1024 + 70) << lines;
        EXPECT_EQ(Reference(log.substr(std::size_t(start)), {At(after), std::nullopt}),
                  Reference(log, {At(after), std::nullopt}));
        // The smallest log has 102000 bytes, about 2.6 halvings down to 16 KiB, which allows 9
        // blocks. The largest has some 52 million, about 11.6 halvings, which allows 27, where
        // reading it in such blocks would take over 3000.
        const double halvings = std::log2(double(log.size()) / 16384);
        EXPECT_LE(source.BlocksRead(), std::int64_t(2 * halvings + 4)) << lines;
        ratios.push_back(double(source.BlocksRead()) / halvings);
    }
    // Not linear: 500 times the bytes take at most twice the blocks of a
    // halving.
    EXPECT_LT(ratios.back(), 2 * ratios.front());
}

// The size given is made up, as a pipe has none. The failed read must lead to offset 0, from where
// a full scan still sees every record.
TEST(FindWindowStart, SourcesWhoseReadsAtAnOffsetFailStartAtTheirStart) {
    MemorySource pipe({"5 a\n", "6 b\n"}, true);
    EXPECT_EQ(FindWindowStart(pipe, 100000, At(6), SecondsAtStart), 0);
}

// -filter over sources in memory, in chunks and as a file, with ISO dates
// read by the line modes' finder.
struct FilterRun {
    TimeWindow window;
    std::vector<std::string> chunks;
    bool pipe = false;
};

std::string RunFilter(const FilterRun& run, std::int64_t* blocks = nullptr) {
    const moment::ShownZone utc = moment::ShownZone::Utc();
    const reading::ReadingContext context;
    const DateReading dates{nullptr, utc, context};
    // This also clears the shared record, so each run starts from nothing and only one can be
    // under way at a time.
    frame::CoutStream out = RecordingStream();
    MemorySource source(run.chunks, run.pipe);
    const std::unique_ptr<LineMode> mode = MakeFilteredLines(run.window, dates, out);
    RunWindowed(source, *mode, run.window, dates, out);
    // Written looks at the recorded writes alone, so the stream has to hand over what it still
    // holds before the result is taken.
    out.Flush();
    if (blocks) *blocks = source.BlocksRead();
    return Written();
}

constexpr std::int64_t k0800 = 1705305600; // 2024-01-15T08:00:00Z

TEST(FilteredLines, CopyTheKeptRecordsAsTheyStand) {
    // The s suffix covers all the joined literals and keeps their length; without it the text
    // would stop at the NUL. The last line, a time with no date, counts as undated and follows the
    // record before it.
    const std::string in = "[2024-01-15T08:00:00Z] start\r\n"
                           "\tcontinued \0with NUL\r\n"s
                           "2024-01-15T08:59:59.999Z last in\n"
                           "08:00:00 a time alone is no date\n";
    const std::string log = "before any date\n"
                            "2024-01-15T07:59:59Z early\n"
                            "  continued early\n" +
                            in +
                            "2024-01-15T09:00:00Z the end is out\n"
                            "2024-01-15T08:30:00Z unsorted comes back\n"
                            "no end";
    // The 09:00:00 record is out because the end is exclusive. The 08:30:00 one after it is in
    // again, and "no end" follows it as an undated line.
    const std::string window = in + "2024-01-15T08:30:00Z unsorted comes back\nno end";
    const TimeWindow hour{At(k0800), At(k0800 + 3600)};
    const struct Row {
        const char* label;
        FilterRun run;
        std::string kept;
    } rows[] = {
        {"no bound: every byte", {{}, {log}}, log},
        {"an hour", {hour, {log}}, window},
        {"an hour, a byte a chunk",
         {hour,
          [&] {
              // One byte a chunk splits every date and line end, so the filter has to put a line's
              // head together across reads.
              std::vector<std::string> bytes;
              for (char c : log)
                  bytes.emplace_back(1, c);
              return bytes;
          }()},
         window},
        {"an empty window", {{At(k0800), At(k0800)}, {log}}, ""},
        {"a window past the end", {{At(k0800 + 86400), std::nullopt}, {log}}, ""},
        {"sorted stops at the end", {{At(k0800), At(k0800 + 3600), true}, {log}}, in},
        {"sorted on a pipe stops as well",
         {{std::nullopt, At(k0800), true}, {log}, true},
         "2024-01-15T07:59:59Z early\n  continued early\n"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(RunFilter(row.run), row.kept) << row.label;
}

TEST(FilteredLines, SortedFilesOfManySizesGiveAFullScansBytesFromFewBlocks) {
    for (const std::size_t lines : {1, 50, 5000, 60000}) {
        std::string log;
        for (std::size_t i = 0; i < lines; ++i) {
            const std::int64_t second = k0800 + std::int64_t(i) * 7;
            // 2024-01-15 is day 19737 after 1970-01-01, so the first line gets day 15. The longest
            // log covers 420000 seconds and ends on the 20th, which keeps the fixed "2024-01-"
            // right; many more lines would run past the month.
            const std::int64_t day = second / 86400 - 19737 + 15; // 2024-01-15 and on
            char line[96];
            std::snprintf(line, sizeof line, "2024-01-%02lldT%02lld:%02lld:%02lldZ line %zu\n",
                          (long long)day, (long long)(second / 3600 % 24),
                          (long long)(second / 60 % 60), (long long)(second % 60), i);
            log += line;
            if (i % 5 == 0) log += "  a continuation\n";
        }
        const std::int64_t last = k0800 + std::int64_t(lines) * 7;
        // One record every 7 seconds puts the last 514 within the hour. The logs of 1 and 50 lines
        // lie wholly inside it, so there the window starts before the first record.
        const TimeWindow hour{At(last - 3600), std::nullopt};
        TimeWindow sorted = hour;
        sorted.sorted = true;
        std::int64_t blocks = 0;
        // The run without the sorted flag serves as the reference. Both calls share one record,
        // but each returns its own string, so their order doesn't matter.
        EXPECT_EQ(RunFilter({sorted, {log}}, &blocks), RunFilter({hour, {log}})) << lines;
        if (lines == 60000) {
            // The log has some 2.1 million bytes, and the limit holds for all reads at offsets
            // during the run.
            EXPECT_LT(blocks, 60) << "blocks of a " << log.size() << "-byte log";
        }
    }
}

} // namespace
} // namespace brezzet::runs
