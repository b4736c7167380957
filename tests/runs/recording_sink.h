// A console stream for the tests of the runs: every system write recorded
// apart, in a code page of the test's choice, and a reader that may go.
#pragma once

#include <vector>

#include "frame/console.h"

namespace brezzet::runs::recording {

struct Recorded {
    std::vector<String> writes;
    unsigned codePage = 65001;
    platform::OutputResult result = platform::OutputResult::kWritten;
};

inline Recorded& Record() {
    static Recorded record;
    return record;
}

inline platform::OutputResult RecordWrite(const char* bytes, std::size_t count) {
    Record().writes.emplace_back(bytes, count);
    return Record().result;
}

inline unsigned RecordedCodePage() {
    return Record().codePage;
}

// A fresh record and a stream that writes to it.
inline frame::CoutStream RecordingStream(unsigned codePage = 65001) {
    Record() = Recorded{};
    Record().codePage = codePage;
    return frame::CoutStream(frame::ConsoleSink{RecordWrite, RecordedCodePage});
}

// Everything written, joined.
inline String Written() {
    String all;
    for (const String& w : Record().writes)
        all += w;
    return all;
}

} // namespace brezzet::runs::recording
