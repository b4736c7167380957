// -convert: a source read to its end, and in each line the date at its start
// (after blanks and an optional "["; or where -in:'s layout reads) replaced
// by the stamp of its moment. The rest of the line, and every line without
// such a date, passes as raw bytes.
#pragma once

#include <memory>

#include "frame/console.h"
#include "pieces/stamp_layout.h"
#include "runs/line_loop.h"
#include "runs/moments.h"
#include "runs/window.h"

namespace brezzet::runs {

// Reads standard input to its end and writes every line with its date
// converted, through the console stream: the stamps converted to the console,
// the rest raw. Each stamp shows the line's moment with -start: and -shift:
// applied; -elapsed: counts from the first converted line's moment, -delta:
// from the previous one's (negative when a line goes back in time), and
// -span: runs from the line's moment to the other end or the clock. A line is
// held back until its end, or until its first 4 KiB have arrived; the rest
// of it passes at once. Ends as -lines does. Under a window, only the
// records it keeps, found and searched for as -filter finds them.
void ConvertLines(const pieces::StampLayout& layout, LanguageCode language,
                  const LineMoments& moments, const TimeWindow& window = {});

// The mode itself, writing to out, for a loop of the caller's own (the
// layout and the moments must outlive it).
std::unique_ptr<LineMode> MakeConvertedLines(const pieces::StampLayout& layout,
                                             LanguageCode language, const LineMoments& moments,
                                             frame::CoutStream& out, const TimeWindow& window = {});

} // namespace brezzet::runs
