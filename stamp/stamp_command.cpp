#include "stamp/stamp_command.h"

#include "format/faults.h"
#include "frame/application.h"
#include "frame/console.h"
#include "platform/platform.h"
#include "runs/convert.h"
#include "runs/every.h"
#include "runs/filter.h"
#include "runs/lines.h"
#include "runs/single.h"
#include "stamp/run_moments.h"
#include "usage.h"

namespace brezzet::stamp {

String StampAt(const Request& request, moment::Instant clockReading, std::int64_t sinceStart) {
    return runs::SingleStamp(request.pieces, request.language, SettingsMoments(request.settings),
                             clockReading, sinceStart);
}

namespace {

// -strict's stop: when there is a message line, or the stamp (for the line
// modes a stamp made before any input is read) holds a fault of the format
// engine, each goes to standard error with the platform's line end, nothing
// to standard output, and the exit code is 1. True when it stopped.
bool StoppedStrictly(const Request& request, const String& stamp) {
    std::vector<String> lines;
    for (const Message& message : request.messages)
        if (message.endsLine) lines.push_back(message.text + message.subject);
    if (std::string_view fault = format::FirstFault(stamp); !fault.empty())
        lines.emplace_back(fault);
    if (lines.empty()) return false;
    frame::CoutStream& errors = frame::ConsoleErrors();
    for (const String& line : lines) {
        errors.PutString(line);
        errors.PutRaw(platform::kLineEnd, sizeof platform::kLineEnd - 1);
    }
    errors.Flush();
    frame::ApplicationExitCode() = 1;
    return true;
}

// A run of stamps is for scripts and loops, where a message on standard
// output would be taken for an element: its messages go to standard error,
// each ended as the platform ends a line, and then it writes nothing and
// fails.
void StampRun(const Request& request, std::int64_t start) {
    if (!request.messages.empty()) {
        frame::CoutStream& err = frame::ConsoleErrors();
        for (const Message& message : request.messages) {
            err.PutText(message.text.c_str());
            err.PutString(message.subject);
            if (message.endsLine) err.PutRaw(platform::kLineEnd, sizeof platform::kLineEnd - 1);
        }
        err.Flush();
        frame::ApplicationExitCode() = 1;
        return;
    }
    RunAt(request, moment::ReadClock(), platform::ReadMonotonicClock() - start,
          frame::ConsoleOutput());
}

} // namespace

void RunAt(const Request& request, moment::Instant clockReading, std::int64_t sinceStart,
           frame::CoutStream& out) {
    const StampSettings& settings = request.settings;
    const moment::ZonedMoment first = StampMomentOf(settings, clockReading);
    // A run asks about many moments: the local zone's rules are read once
    // from the system's file, where that gives what the C library gives.
    const std::optional<moment::ShownZone> ruled = settings.zone.WithLocalRules();
    const moment::ShownZone& zone = ruled ? *ruled : settings.zone;
    const moment::MomentRun run({first.epochSeconds, first.nanosecond}, *settings.every, zone,
                                &settings.workweek);
    const runs::RunOfStamps stamps{run,           run.Direction(), zone,
                                   settings.skip, settings.to,     settings.count};
    runs::StampRun(request.pieces, request.language, stamps, SettingsMoments(settings),
                   clockReading, sinceStart, out);
}

void StampCommand() {
    const std::int64_t start = platform::ReadMonotonicClock();
    const Request request = ReadRequest(frame::CommandLineArgs(), SystemSurroundings());
    if (request.mode == Mode::kRun) return StampRun(request, start);
    frame::CoutStream& out = frame::ConsoleOutput();
    if (request.strict && (request.mode == Mode::kLines || request.mode == Mode::kConvert) &&
        StoppedStrictly(request, StampAt(request, moment::ReadClock(), 0)))
        return;
    std::optional<String> stamp;
    if (request.strict && request.mode == Mode::kStamp) {
        stamp = StampAt(request, moment::ReadClock(), platform::ReadMonotonicClock() - start);
        if (StoppedStrictly(request, *stamp)) return;
    }
    // A window that is not the one asked for passes no line off as selected:
    // its messages stop the command as -strict's do, before any input is read.
    if (request.windowed && StoppedStrictly(request, {})) return;
    WriteMessages(request.messages, out);
    switch (request.mode) {
    case Mode::kHelp: return out.PutText(HelpText().c_str());
    case Mode::kVersion: return out.PutText(VersionText().c_str());
    case Mode::kConvert:
        return runs::ConvertLines(request.pieces, request.language,
                                  SettingsMoments::ForConvert(request.settings), request.window);
    case Mode::kFilter: {
        const SettingsMoments moments = SettingsMoments::ForConvert(request.settings);
        return runs::FilterLines(request.window, moments.Dates());
    }
    case Mode::kLines:
        return runs::StampLines(request.pieces, request.language, SettingsMoments(request.settings),
                                request.separator, start);
    case Mode::kStamp:
    case Mode::kRun: break;
    }
    if (!stamp) {
        const moment::Instant clock = moment::ReadClock();
        stamp = StampAt(request, clock, platform::ReadMonotonicClock() - start);
    }
    if (pieces::WritesWhole(request.pieces)) {
        const String bytes = runs::StampBytes(request.pieces, *stamp, out);
        return out.PutRaw(bytes.data(), bytes.size());
    }
    out.PutString(*stamp);
}

} // namespace brezzet::stamp
