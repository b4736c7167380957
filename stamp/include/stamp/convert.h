// -convert: standard input read to its end, and in each line the date at its
// start (after blanks and an optional "["; see FindLineMoment) replaced by the
// stamp of its moment. The rest of the line, and every line without such a
// date, passes as raw bytes.
#pragma once

#include <memory>

#include "frame/console.h"
#include "stamp/line_loop.h"
#include "stamp/settings.h"
#include "stamp/stamp_command.h"

namespace brezzet::stamp {

// Reads standard input to its end and writes every line with its date
// converted, through the console stream: the stamps converted to the console,
// the rest raw. Each stamp shows the line's moment with -start: and -shift:
// applied; -elapsed: counts from the first converted line's moment, -delta:
// from the previous one's (negative when a line goes back in time), and
// -span: runs from the line's moment to the other end or the clock. A line is
// held back until its end, or until its first 4 KiB have arrived; the rest
// of it passes at once. Ends as -lines does.
void ConvertLines(const StampLayout& layout, const StampSettings& settings, LanguageCode language);

// The mode itself, writing to out, for a loop of the caller's own (the
// layout and its option list must outlive it).
std::unique_ptr<LineMode> MakeConvertedLines(const StampLayout& layout,
                                             const StampSettings& settings, LanguageCode language,
                                             frame::CoutStream& out);

} // namespace brezzet::stamp
