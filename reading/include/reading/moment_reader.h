// The readers of a moment's text as -at: and the converted lines give it: the
// forms, tried one after the other, each a short function on one cursor.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "reading/moment_text.h"
#include "reading/reading_context.h"

namespace brezzet::reading {

// Reads the whole text by the forms; none when no form reads all of it.
std::optional<MomentText> ReadMoment(std::string_view text, const ReadingContext& context);

// A moment found in a longer text, and how many bytes of it the moment took.
struct FoundMoment {
    MomentText moment;
    std::size_t length = 0;
};

// The longest text at the start of line that a form reads.
std::optional<FoundMoment> FindMomentAtStart(std::string_view line, const ReadingContext& context);

} // namespace brezzet::reading
