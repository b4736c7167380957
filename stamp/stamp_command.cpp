#include "stamp/stamp_command.h"

#include "frame/application.h"
#include "frame/console.h"
#include "platform/platform.h"
#include "runs/convert.h"
#include "runs/lines.h"
#include "runs/single.h"
#include "stamp/run_moments.h"
#include "usage.h"

namespace brezzet::stamp {

String StampAt(const Request& request, moment::Instant clockReading, std::int64_t sinceStart) {
    return runs::SingleStamp(request.pieces, request.language, SettingsMoments(request.settings),
                             clockReading, sinceStart);
}

void StampCommand() {
    const std::int64_t start = platform::ReadMonotonicClock();
    const Request request = ReadRequest(frame::CommandLineArgs(), SystemSurroundings());
    frame::Stream& out = frame::ConsoleOutput();
    WriteMessages(request.messages, out);
    switch (request.mode) {
    case Mode::kHelp: return out.PutText(HelpText().c_str());
    case Mode::kVersion: return out.PutText(VersionText().c_str());
    case Mode::kConvert:
        return runs::ConvertLines(request.pieces, request.language,
                                  SettingsMoments::ForConvert(request.settings));
    case Mode::kLines:
        return runs::StampLines(request.pieces, request.language, SettingsMoments(request.settings),
                                request.separator, start);
    case Mode::kStamp: break;
    }
    const moment::Instant clock = moment::ReadClock();
    const std::int64_t sinceStart = platform::ReadMonotonicClock() - start;
    out.PutString(StampAt(request, clock, sinceStart));
}

} // namespace brezzet::stamp
