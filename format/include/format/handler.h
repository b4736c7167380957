// What the engine hands to a handler inside the tree: a request made of views
// into the running call, and the parameters of the table row the handler was
// found under. Standard handlers append their text to the output; a program's
// own handlers (FormatHandler) run behind an adapter.
#pragma once

#include <cstdint>
#include <string_view>

#include <brezzet/format.h>

#include "format/output.h"

namespace brezzet::format {

// Which calendar name a row prints, and in which letter case.
enum class NameKind : std::uint8_t { kDay, kShortDay, kMonth, kShortMonth };
enum class LetterCase : std::uint8_t { kAsIs, kUpper, kLower };

// What a row tells its handler beyond the id, one field or two per family,
// so that no handler reads its own id again.
struct HandlerParams {
    char conversion = 0;                       // printf ids: the conversion letter
    std::uint8_t lengthModifier = 0;           // printf ids: how many "l"s precede it
    std::uint8_t numberStyle = 0;              // "n"/"v" ids: NumberStyle flags
    bool localized = false;                    // "nl"/"vl" ids: the language's separators
    NameKind name = NameKind::kDay;            // calendar ids
    LetterCase letterCase = LetterCase::kAsIs; // calendar names and numerals
    FormatHandler program = nullptr;           // a program's own handler, run by the adapter
};

struct HandlerRequest {
    int language;                // LanguageCode given to FormatValues
    const Value& value;          // the selected argument
    std::string_view formatText; // the directive's format text
    std::string_view id;         // the id the handler was found under
    const HandlerParams& params;
};

// Appends the directive's text to out (which holds the output so far).
using StandardHandler = void (*)(const HandlerRequest& request, Output& out);

} // namespace brezzet::format
