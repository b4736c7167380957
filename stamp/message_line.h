// The stamp command's message lines ("Unknown option -x"): a message, what
// it is about, and a line end, on the console before the stamp.
#pragma once

#include "frame/console.h"

namespace brezzet::stamp {

inline void WriteMessageLine(const char* message, const String& subject) {
    frame::Stream& out = frame::ConsoleOutput();
    out.PutText(message);
    out.PutString(subject);
    out.PutText("\n");
}

} // namespace brezzet::stamp
