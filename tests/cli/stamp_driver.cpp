// A test driver for the differential tests: it runs the stamp command's steps
// (the request: the merge, the settings and the walk; then the stamp) once for every line of
// standard input, whose arguments are separated by tabs, and writes what a
// run of brezzet would write, then a record separator and a line end. The
// clock reads 2024-01-15T10:30:05Z, or the seconds of a first field
// "clock=SECONDS". So thousands of cases take
// one process, under an emulator too, instead of one process each.
#include <iostream>
#include <string>
#include <vector>

#include "frame/application.h"
#include "frame/console.h"
#include "stamp/stamp_command.h"

namespace {

using namespace brezzet;

constexpr moment::Instant kClock{1705314605, 0};

// The clock of the case being run, which the request's surroundings read.
moment::Instant& CaseClock() {
    static moment::Instant clock = kClock;
    return clock;
}

std::vector<String> SplitAtTabs(const std::string& line) {
    std::vector<String> arguments;
    std::size_t start = 0;
    for (;;) {
        std::size_t tab = line.find('\t', start);
        arguments.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) return arguments;
        start = tab + 1;
    }
}

void RunLines() {
    frame::CoutStream& out = frame::ConsoleOutput();
    for (std::string line; std::getline(std::cin, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<String> arguments = SplitAtTabs(line);
        // A first field "clock=SECONDS" sets the clock for the line's case.
        moment::Instant& clock = CaseClock();
        clock = kClock;
        if (arguments[0].starts_with("clock=")) {
            clock.seconds = std::stoll(arguments[0].substr(6));
            arguments.erase(arguments.begin());
        }
        stamp::Surroundings surroundings = stamp::SystemSurroundings();
        surroundings.clock = [] { return CaseClock(); };
        const stamp::Request request = stamp::ReadRequest(arguments, surroundings);
        stamp::WriteMessages(request.messages, out);
        if (request.mode == stamp::Mode::kRun) {
            // A run's lines, each ended by "\n" (on Windows "\r\n").
            if (request.messages.empty()) stamp::RunAt(request, clock, 0, out);
        } else {
            out.PutString(stamp::StampAt(request, clock, 0));
        }
        out.PutText("\x1e\n");
    }
}

} // namespace

int main(int argc, char** argv) {
    frame::StartApplication(argc, argv);
    frame::RunApplicationBody(RunLines);
    return frame::ApplicationExitCode();
}
