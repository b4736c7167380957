// A moment on the time line, and a zone as the arithmetic above the civil
// calendar sees it: a function from a moment to the offset in force there.
// Nothing of a wall clock or of a zone's names: the layer below the wall time.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace brezzet::moment {

// A moment: whole seconds since 1970-01-01T00:00:00Z (rounded down) and the
// nanoseconds into that second.
struct Instant {
    std::int64_t seconds = 0;
    int nanosecond = 0;
};

// A zone's offset from UTC at a moment, in seconds east; none when unknown.
using ZoneOffsetAt = std::function<std::optional<int>(std::int64_t seconds)>;

} // namespace brezzet::moment
