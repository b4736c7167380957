// A single stamp: the moment of one reading of the clock, as the program
// writes it without -lines or -convert.
#pragma once

#include <cstdint>

#include "frame/console.h"
#include "pieces/stamp_layout.h"
#include "runs/moments.h"

namespace brezzet::runs {

// The stamp of the reading in the language, sinceStart nanoseconds after the
// program started: -elapsed: and -delta: both count from the start, -span:
// runs from the stamp's moment to the other end or the reading.
String SingleStamp(const pieces::StampLayout& layout, LanguageCode language, const Moments& moments,
                   moment::Instant clockReading, std::int64_t sinceStart);

// The stamp's bytes on the console: its console form ("\n" as CR LF), but a
// stamp that another program's format text writes whole keeps its line ends
// ("\n" and "\r") as that text writes them (%n's the platform's), as the
// other program writes them.
String StampBytes(const pieces::StampLayout& layout, std::string_view stamp,
                  const frame::CoutStream& out);

} // namespace brezzet::runs
