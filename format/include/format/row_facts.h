// What the standard table writes under a directive's id, for the tree's
// readers of written texts: -in:'s layouts take a text apart by the ids that
// would have written it. The row the engine's letter back-off finds, the
// kind of text its handler writes, and the name and letter case the row
// gives that handler.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "format/handler.h"

namespace brezzet::format {

// What a row's handler writes, for the kinds a reader can take back.
enum class RowKind : std::uint8_t {
    kOther,        // anything else
    kDecimal,      // "d", "i": a plain decimal number
    kTwelveHour,   // "tw": an hour of the twelve-hour clock
    kCalendarName, // "Month" ... "dy": a month's or weekday's name
    kRoman,        // "R", "r": a roman numeral
    kAlpha,        // "A", "a": an alphabetic numeral
    kChoice,       // "s" on a number: a text chosen by it
};

struct RowFacts {
    std::string_view id; // the row's id: the letters of the directive's id it takes
    RowKind kind = RowKind::kOther;
    NameKind name = NameKind::kDay;            // kCalendarName: which names
    LetterCase letterCase = LetterCase::kAsIs; // names and numerals
};

// The standard row that the engine runs for an argument of the type under the
// id: that of the longest prefix of the id with a standard row of the type or
// of every type. A program's own handlers are not looked at. None when no
// prefix has a row (the empty id has one for every type).
std::optional<RowFacts> StandardRowFor(std::string_view id, int type);

} // namespace brezzet::format
