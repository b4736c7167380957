// -filter: a source read to its end and its lines copied as they stand
// (CR LF, NUL, a last line without end), but for the records outside a time
// window, which are left out. A record is a dated line (its moment found as
// -convert finds it) with the undated lines after it.
#pragma once

#include <memory>

#include "frame/console.h"
#include "runs/line_loop.h"
#include "runs/moments.h"
#include "runs/source.h"
#include "runs/window.h"

namespace brezzet::runs {

// Reads standard input and writes the records the window keeps, through the
// console stream, raw. Under the window's sorted a file is searched for the
// window's start, and a run stops at the first record at or after its end.
void FilterLines(const TimeWindow& window, const DateReading& dates);

// The mode itself, writing to out (the reading's parts must outlive it).
std::unique_ptr<LineMode> MakeFilteredLines(const TimeWindow& window, const DateReading& dates,
                                            frame::CoutStream& out);

// Runs the mode over the source: for a sorted window with a start over a
// source that can seek, from the line that the bisection finds, read at
// offsets; else from where the source stands, in turn.
void RunWindowed(Source& source, LineMode& mode, const TimeWindow& window, const DateReading& dates,
                 frame::CoutStream& out);

} // namespace brezzet::runs
