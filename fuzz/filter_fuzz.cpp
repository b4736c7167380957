// -filter on random logs and windows. A log of random bytes, cut into chunks
// of random sizes and fed chunk by chunk, must give the records that a
// reference keeps, which reads each whole line's head on its own; a sorted
// log made of the input's dated lines, continuation lines and line ends, read
// under -sorted as a file (bisected) and as a pipe (stopped early), must give
// the bytes of a full scan.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "frame/console.h"
#include "moment/civil_time.h"
#include "reading/line_moment.h"
#include "runs/filter.h"
#include "runs/line_splitter.h"

namespace {

using namespace brezzet;
using runs::TimeWindow;

std::string output;

platform::OutputResult Collect(const char* bytes, std::size_t count) {
    output.append(bytes, count);
    return platform::OutputResult::kWritten;
}

unsigned Utf8CodePage() {
    return 65001;
}

const moment::ShownZone& Utc() {
    static const moment::ShownZone utc = moment::ShownZone::Utc();
    return utc;
}

const reading::ReadingContext& Context() {
    static const reading::ReadingContext context;
    return context;
}

std::vector<std::string_view> Lines(std::string_view input) {
    std::vector<std::string_view> lines;
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        const std::size_t size = end == std::string_view::npos ? input.size() : end + 1;
        lines.push_back(input.substr(0, size));
        input.remove_prefix(size);
    }
    return lines;
}

// The records in the window, each line's moment read from its own head.
std::string Kept(const std::string& input, const TimeWindow& window) {
    std::string kept;
    bool keeps = !window.Bounded();
    for (std::string_view line : Lines(input)) {
        std::string_view head = line.substr(0, 4096);
        if (!head.empty() && head.back() == '\n') head.remove_suffix(1);
        if (!head.empty() && head.back() == '\r') head.remove_suffix(1);
        if (const auto found = reading::FindLineMoment(head, nullptr, Utc(), Context()))
            keeps = window.Holds(found->instant);
        if (keeps) kept += line;
    }
    return kept;
}

std::string Filtered(const TimeWindow& window, std::vector<std::string> chunks, bool pipe) {
    output.clear();
    frame::CoutStream stream(frame::ConsoleSink{Collect, Utf8CodePage});
    const runs::DateReading dates{nullptr, Utc(), Context()};
    runs::MemorySource source(std::move(chunks), pipe);
    const auto mode = runs::MakeFilteredLines(window, dates, stream);
    runs::RunWindowed(source, *mode, window, dates, stream);
    stream.Flush();
    return output;
}

std::optional<moment::Instant> Bound(FuzzedDataProvider& in, std::int64_t base) {
    if (!in.ConsumeBool()) return std::nullopt;
    return moment::Instant{base + in.ConsumeIntegralInRange<std::int64_t>(-100, 200000),
                           in.ConsumeBool() ? 0 : in.ConsumeIntegralInRange(0, 999999999)};
}

// An ISO 8601 date-time of the seconds, with a fraction of the nanoseconds.
std::string Iso(std::int64_t seconds, int nanosecond) {
    const moment::CivilTime t = moment::CivilFromSeconds(seconds);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%09dZ", t.year, t.month, t.day,
                  t.hour, t.minute, t.second, nanosecond);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    constexpr std::int64_t kBase = 1705305600; // 2024-01-15T08:00:00Z
    TimeWindow window{Bound(in, kBase), Bound(in, kBase)};

    // Random bytes, in random chunks.
    const std::string input = in.ConsumeRandomLengthString(16384);
    std::vector<std::string> chunks;
    for (std::size_t at = 0; at < input.size();) {
        std::size_t n = in.remaining_bytes() ? in.ConsumeIntegralInRange<std::size_t>(0, 5000)
                                             : input.size() - at;
        if (n > input.size() - at) n = input.size() - at;
        chunks.push_back(input.substr(at, n));
        at += n;
    }
    if (Filtered(window, chunks, in.ConsumeBool()) != Kept(input, window)) __builtin_trap();

    // A sorted log: dated lines a random step apart, undated lines, long
    // lines and line ends of the input's choice.
    std::string log;
    std::int64_t second = kBase;
    int nanosecond = 0;
    const std::size_t lines = in.ConsumeIntegralInRange<std::size_t>(0, 3000);
    for (std::size_t i = 0; i < lines && in.remaining_bytes(); ++i) {
        const int kind = in.ConsumeIntegralInRange(0, 9);
        std::string text = kind == 9 ? std::string(in.ConsumeIntegralInRange(4000, 6000), 'x')
                                     : in.ConsumeRandomLengthString(40);
        for (char& c : text)
            if (c == '\n') c = ' ';
        if (kind < 6) {
            second += in.ConsumeIntegralInRange(0, 400);
            nanosecond = in.ConsumeBool() ? nanosecond : in.ConsumeIntegralInRange(0, 999999999);
            log += Iso(second, nanosecond) + " " + text;
        } else {
            log += "  # " + text;
        }
        log += in.ConsumeBool() ? "\n" : "\r\n";
    }
    if (!log.empty() && in.ConsumeBool()) log.pop_back();
    const std::string full = Kept(log, window);
    window.sorted = true;
    if (Filtered(window, {log}, false) != full) __builtin_trap();
    if (Filtered(window, {log}, true) != full) __builtin_trap();
    return 0;
}
