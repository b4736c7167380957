// The line modes on one input, cut into chunks of random sizes (empty ones
// included) and fed chunk by chunk: -lines with a fixed moment must give
// each line after the same stamp, and -convert each line with its date
// replaced by the stamp of its moment, every other byte as it came. The
// reference for -convert reads each whole line (its first 4 KiB) on its own
// and builds the stamp with BuildStamp, so the line held back across chunks
// and the kept pieces of the stamp's plan are checked against it.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

#include "frame/console.h"
#include "pieces/stamp_layout.h"
#include "reading/line_moment.h"
#include "runs/convert.h"
#include "runs/line_splitter.h"
#include "runs/lines.h"
#include "stamp/run_moments.h"
#include "stamp/stamp_command.h"
#include "stamp/stamp_span.h"

namespace {

using namespace brezzet;
using namespace brezzet::stamp;
using namespace brezzet::pieces;
using runs::LineMode;
using runs::LinePiece;
using runs::LineSplitter;

std::string output;

platform::OutputResult Collect(const char* bytes, std::size_t count) {
    output.append(bytes, count);
    return platform::OutputResult::kWritten;
}

unsigned Utf8CodePage() {
    return 65001;
}

// A command line's request, settings and layout, made once.
struct Command {
    explicit Command(const std::vector<String>& arguments)
        : request(ReadRequest(arguments, SystemSurroundings())), settings(request.settings),
          language(settings.language ? settings.language : kEnUs), layout(request.pieces) {}
    Request request;
    StampSettings settings;
    LanguageCode language = 0;
    StampLayout layout;
};

const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = [] {
        std::vector<Command> c;
        c.emplace_back(std::vector<String>{"-iso", "-utc"});
        c.emplace_back(std::vector<String>{"-iso", "-tz:Europe/Berlin", "-delta:|%6:lld.%4:03d",
                                           "-elapsed:|%7:lld|%1:d:%02d"});
        c.emplace_back(std::vector<String>{"-lang:de-DE", "-date:%3:d. %2:Month %1:d",
                                           "-decor: ", "-time:%02d:%02d:%02d", "-frac:.%09d",
                                           "-tz:America/New_York", "-start:hour", "-zone: %4:s"});
        c.emplace_back(std::vector<String>{"-date:%04d%02d%02d", "-time:%02d%02d%02d", "-week:/%d",
                                           "-epoch:/%lld", "-span:/%14:s", "-until:2024-01-01",
                                           "-shift:+1mo-1d", "-tz:Australia/Lord_Howe"});
        return c;
    }();
    return commands;
}

// Feeds the input to the mode in the chunks, as the read loop does.
void Run(LineMode& mode, const std::string& input, const std::vector<std::size_t>& cuts) {
    LineSplitter splitter;
    std::size_t at = 0;
    for (const std::size_t n : cuts) {
        const std::string chunk = input.substr(at, n); // a copy of its own, as a read's buffer
        mode.StartRead();
        splitter.Feed(chunk);
        for (LinePiece piece; splitter.Next(piece);)
            mode.Take(piece);
        mode.EndRead();
        at += n;
    }
    mode.Finish();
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

std::string_view WithoutLineEnd(std::string_view line) {
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// What -convert writes, line by line.
std::string Converted(const Command& command, const std::string& input,
                      const frame::CoutStream& stream) {
    StampSettings settings = command.settings;
    settings.moment.reset();
    const moment::Instant clock = moment::ReadClock();
    const reading::ReadingContext context = ReadingContextOf(settings, clock);
    std::string expected;
    bool converted = false;
    moment::Instant first, previous;
    for (const std::string_view line : Lines(input)) {
        const std::optional<reading::LineMoment> found = reading::FindLineMoment(
            WithoutLineEnd(line.substr(0, 4096)), settings.layout ? &*settings.layout : nullptr,
            ReadingZoneOf(settings), context);
        if (!found) {
            expected += line;
            continue;
        }
        if (!converted) first = previous = found->instant;
        converted = true;
        StampDurations durations{Duration::Between(first, found->instant),
                                 Duration::Between(previous, found->instant)};
        previous = found->instant;
        const moment::ZonedMoment m = StampMomentOf(settings, found->instant);
        durations.span = StampSpanOf(settings, m, clock);
        durations.relative = StampRelativeOf(settings, m, clock);
        expected += line.substr(0, found->start);
        expected += stream.ConsoleBytes(BuildStamp(command.layout, m, command.language, durations));
        expected += line.substr(found->start + found->length);
    }
    return expected;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const Command& command = Commands()[in.ConsumeIntegralInRange<std::size_t>(0, 3)];
    const std::string input = in.ConsumeRandomLengthString(16384);
    std::vector<std::size_t> cuts;
    for (std::size_t at = 0; at < input.size();) {
        std::size_t n = in.remaining_bytes() ? in.ConsumeIntegralInRange<std::size_t>(0, 5000)
                                             : input.size() - at;
        if (n > input.size() - at) n = input.size() - at;
        cuts.push_back(n);
        at += n;
    }

    frame::CoutStream stream(frame::ConsoleSink{Collect, Utf8CodePage});

    // -lines at a fixed moment: the same stamp before every line.
    static const Command fixed(std::vector<String>{"-iso", "-utc", "-at:2024-01-15T10:30:05Z"});
    static const String separator = " ";
    output.clear();
    const SettingsMoments fixedMoments(fixed.settings);
    Run(*runs::MakeStampedLines(fixed.layout, kEnUs, fixedMoments, separator, 0, stream), input,
        cuts);
    stream.Flush();
    std::string stamped;
    for (const std::string_view line : Lines(input))
        stamped += "2024-01-15T10:30:05Z " + std::string(line);
    if (output != stamped) __builtin_trap();

    // -convert.
    output.clear();
    const SettingsMoments moments = SettingsMoments::ForConvert(command.settings);
    Run(*runs::MakeConvertedLines(command.layout, command.language, moments, stream), input, cuts);
    stream.Flush();
    if (output != Converted(command, input, stream)) __builtin_trap();
    return 0;
}
