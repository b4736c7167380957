// The read loop of the line modes (-lines, -convert): a source read to its
// end in reads of up to 128 KiB, each read split into line pieces that a mode
// turns into output through the console stream.
#pragma once

#include "frame/console.h"
#include "runs/line_splitter.h"
#include "runs/source.h"

namespace brezzet::runs {

// What a line mode does with its input.
class LineMode {
  public:
    virtual ~LineMode() = default;
    // A read has arrived; its pieces follow.
    virtual void StartRead() {}
    // One piece of a line, in input order.
    virtual void Take(const LinePiece& piece) = 0;
    // The read's pieces have all been taken.
    virtual void EndRead() {}
    // The input has ended, or a read failed: whatever is held back goes out.
    virtual void Finish() {}
    // True once nothing more of the input can be written (sorted records
    // past a window's end): the loop reads no further.
    virtual bool Done() const { return false; }
};

// Reads the source to its end and hands every read's pieces to the mode,
// between StartRead and EndRead. The stream writes its block before a read
// that would wait. Ends at once, quietly, when the reader of the output has
// gone, and after the read in which the mode is done.
void RunLineLoop(Source& source, LineMode& mode, frame::CoutStream& out);

} // namespace brezzet::runs
