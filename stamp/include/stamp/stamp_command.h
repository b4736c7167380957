// The stamp command: reads the request of the command line, writes its
// messages, then runs its mode: the single stamp (date piece, decoration,
// time piece and the pieces of the extensions, in list order), a stamp
// before every line of standard input (-lines), every line's date converted
// (-convert), or the texts of --help and --version.
#pragma once

#include <cstdint>

#include "frame/console.h"
#include "pieces/stamp_layout.h"
#include "stamp/option_list.h"
#include "stamp/request.h"

namespace brezzet::stamp {

using pieces::StampLayout;

void StampCommand();

// The single stamp of the request for one reading of the clock, sinceStart
// nanoseconds after the program started.
String StampAt(const Request& request, moment::Instant clockReading, std::int64_t sinceStart);

// The run of stamps of a request of Mode::kRun without messages, for one
// reading of the clock, written to out.
void RunAt(const Request& request, moment::Instant clockReading, std::int64_t sinceStart,
           frame::CoutStream& out);

} // namespace brezzet::stamp
