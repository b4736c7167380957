#include "stamp/stamp_command.h"

#include "frame/application.h"
#include "frame/console.h"
#include "platform/platform.h"
#include "stamp/convert.h"
#include "stamp/lines.h"
#include "stamp/stamp_span.h"
#include "usage.h"

namespace brezzet::stamp {

String StampAt(const Request& request, moment::Instant clockReading, std::int64_t sinceStart) {
    const moment::ZonedMoment moment = StampMomentOf(request.settings, clockReading);
    pieces::StampDurations durations{sinceStart, sinceStart};
    if (pieces::Needs(request.pieces, pieces::PieceNeeds::kSpan))
        durations.span = StampSpanOf(request.settings, moment, clockReading);
    return pieces::BuildStamp(request.pieces, moment, request.language, durations);
}

void StampCommand() {
    const std::int64_t start = platform::ReadMonotonicClock();
    const Request request = ReadRequest(frame::CommandLineArgs(), SystemSurroundings());
    frame::Stream& out = frame::ConsoleOutput();
    WriteMessages(request.messages, out);
    switch (request.mode) {
    case Mode::kHelp: return out.PutText(HelpText().c_str());
    case Mode::kVersion: return out.PutText(VersionText().c_str());
    case Mode::kConvert: return ConvertLines(request.pieces, request.settings, request.language);
    case Mode::kLines:
        return StampLines(request.pieces, request.settings, request.language, request.separator,
                          start);
    case Mode::kStamp: break;
    }
    const moment::Instant clock = moment::ReadClock();
    const std::int64_t sinceStart = platform::ReadMonotonicClock() - start;
    out.PutString(StampAt(request, clock, sinceStart));
}

} // namespace brezzet::stamp
