// Runs of stamps and business days: the first bytes choose a zone (UTC or one
// of a few database zones), a moment of the years 1 to 9999, a count and a
// direction for -to:; the rest is split at the first two NUL bytes into the
// texts of -every:, -skip: and -shift: (an "@" item names no file: the fuzz
// step reads none). The request is read as the command reads it, then:
// - a run's messages are all there is: with one, no line is written;
// - without one, the run writes at most -count: lines, each the stamp of its
//   element, none on a skipped date, and for a step of calendar units of one
//   sign in the run's direction;
// - business days: for a moment and a count n, the date reached lies n days
//   outside the workweek's set away (DaySet::CountOutside: forward the days
//   after the moment's up to it, back those from it up to before the
//   moment's), and is itself outside the set when n is not 0.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "frame/console.h"
#include "moment/run.h"
#include "stamp/stamp_command.h"
#include "yearly_zone.h"

namespace brezzet {
namespace {

using fuzzing::Check;

String written; // what the run wrote, for one input

platform::OutputResult Keep(const char* bytes, std::size_t count) {
    written.append(bytes, count);
    return platform::OutputResult::kWritten;
}

unsigned Utf8() {
    return 65001;
}

constexpr const char* kZones[] = {"UTC", "Europe/Berlin", "America/St_Johns", "Asia/Kathmandu",
                                  "Australia/Lord_Howe"};

String Piece(std::string& rest) {
    const std::size_t nul = rest.find('\0');
    String piece = rest.substr(0, nul);
    rest = nul == std::string::npos ? std::string() : rest.substr(nul + 1);
    return piece;
}

void CheckBusinessDays(const moment::DaySet& workweek, std::int64_t day, std::int64_t n) {
    const std::optional<std::int64_t> reached = workweek.OutsideDaysAfter(day, n);
    if (!reached) return;
    if (n == 0) return Check(*reached == day);
    Check(!workweek.Has(*reached));
    Check((n > 0) == (*reached > day));
    const std::int64_t there = n > 0 ? workweek.CountOutside(day, *reached)
                                     : -workweek.CountOutside(*reached - 1, day - 1);
    Check(there == n);
}

} // namespace
} // namespace brezzet

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brezzet;
    FuzzedDataProvider in(data, size);
    const char* zone = kZones[in.ConsumeIntegralInRange<int>(0, 4)];
    const std::int64_t seconds =
        in.ConsumeIntegralInRange<std::int64_t>(moment::kFirstSecond, moment::kLastSecond);
    const int count = in.ConsumeIntegralInRange<int>(1, 40);
    const std::int64_t toAfter = in.ConsumeIntegralInRange<std::int64_t>(-400, 400) * 86400;
    const std::int64_t bdays = in.ConsumeIntegralInRange<std::int64_t>(-3000, 3000);
    std::string rest = in.ConsumeRemainingBytesAsString();
    String every = Piece(rest), skip = Piece(rest), shift = rest;
    for (char& c : skip)
        if (c == '@') c = '!';
    const std::vector<String> arguments = {
        "-tz:" + String(zone),
        "-at:@" + std::to_string(seconds),
        "-every:" + every,
        "-skip:" + skip,
        "-shift:" + shift,
        "-count:" + std::to_string(count),
        "-to:@" + std::to_string(
                      std::clamp(seconds + toAfter, moment::kFirstSecond, moment::kLastSecond)),
        "-date:%04d-%02d-%02d",
        "-decor:T",
        "-time:%02d:%02d:%02d"};
    const stamp::Request request = stamp::ReadRequest(arguments, stamp::SystemSurroundings());
    const stamp::StampSettings& settings = request.settings;
    CheckBusinessDays(settings.workweek, moment::FloorDiv(seconds, 86400), bdays);
    if (request.mode != stamp::Mode::kRun || !request.messages.empty()) return 0;
    written.clear();
    {
        frame::CoutStream out(frame::ConsoleSink{Keep, Utf8});
        stamp::RunAt(request, {seconds, 0}, 0, out);
    }
    // Each line a stamp of 19 bytes, in the run's direction, none skipped.
    Check(written.size() % 20 == 0 && written.size() / 20 <= std::size_t(count));
    const moment::ZonedMoment first = stamp::StampMomentOf(settings, {seconds, 0});
    const moment::MomentRun run({first.epochSeconds, 0}, *settings.every, settings.zone,
                                &settings.workweek);
    const int direction = run.Direction();
    Check(direction != 0);
    const moment::Shift& step = *settings.every;
    const bool monotone = step.seconds == 0 && step.nanoseconds == 0 &&
                          ((step.months >= 0 && step.days >= 0 && step.businessDays >= 0) ||
                           (step.months <= 0 && step.days <= 0 && step.businessDays <= 0));
    String previous;
    for (std::size_t at = 0; at < written.size(); at += 20) {
        const String line = written.substr(at, 19);
        Check(written[at + 19] == '\n');
        const int year = std::stoi(line.substr(0, 4)), month = std::stoi(line.substr(5, 2)),
                  day = std::stoi(line.substr(8, 2));
        Check(!settings.skip.Has(moment::DaysFromCivil(year, month, day)));
        if (monotone && !previous.empty())
            Check(direction > 0 ? previous <= line : line <= previous);
        previous = line;
    }
    return 0;
}
