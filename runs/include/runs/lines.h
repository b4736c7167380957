// -lines: a source read to its end, each line written after a stamp and a
// separator. A line's stamp shows the moment its first byte was read; the
// lines of one read share it. The lines themselves pass through as raw bytes,
// so that removing the stamps and separators gives the input back.
#pragma once

#include <cstdint>
#include <memory>

#include "frame/console.h"
#include "pieces/stamp_layout.h"
#include "runs/line_loop.h"
#include "runs/moments.h"

namespace brezzet::runs {

// Reads standard input to its end and writes every line after its stamp and
// the separator, through the console stream: the stamps converted, the lines
// raw. Whatever has been read is written before a read that would wait. Ends
// at once, quietly, when the reader of the output has gone, and after writing
// what it has when a read fails. start is the monotonic reading of the
// program's start, from which -elapsed: counts.
void StampLines(const pieces::StampLayout& layout, LanguageCode language, const Moments& moments,
                const String& separator, std::int64_t start);

// The mode itself, writing to out, for a loop of the caller's own (the
// layout, the moments and the separator must outlive it).
std::unique_ptr<LineMode> MakeStampedLines(const pieces::StampLayout& layout, LanguageCode language,
                                           const Moments& moments, const String& separator,
                                           std::int64_t start, frame::CoutStream& out);

} // namespace brezzet::runs
