// The FormatRegistry: handlers by the key (id, value type). The standard
// table is compile-time data, consulted first; the handlers a program adds
// with AddFormatHandler follow in a small run-time table and never replace a
// standard key (the first entry of a key wins).
#pragma once

#include <cstdint>
#include <string_view>

#include "format/handler.h"

namespace brezzet::format {

// A set of value type numbers 0 to 31, one bit each (7 is kAnyValueType).
using TypeSet = std::uint32_t;

constexpr TypeSet TypeBit(int type) {
    return type >= 0 && type < 32 ? TypeSet(1) << type : 0;
}

// Ids are a few letters: a plain loop beats a library call.
constexpr bool SameId(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// A handler as the registry keeps it: one row of the standard table (an id
// under a set of value types), or a program's handler behind its adapter.
struct HandlerRow {
    std::string_view id;
    TypeSet types = 0;
    StandardHandler run = nullptr;
    HandlerParams params = {};
};

// The standard row for exactly (id, type), or null.
const HandlerRow* FindStandardRow(std::string_view id, int type);

// The handler under exactly (id, type): the standard one, else a program's;
// null when there is none. Rows stay where they are for the process's life.
const HandlerRow* FindHandler(std::string_view id, int type);

// LookUpHandler past the standard row of (id, type): a program's handler of
// (id, type), then the handler of (id, kAnyValueType).
const HandlerRow* LookUpOtherHandler(std::string_view id, int type);

// The engine's lookup of one id: (id, type), then (id, kAnyValueType). The
// usual answer, a standard row, costs no further call.
inline const HandlerRow* LookUpHandler(std::string_view id, int type) {
    if (const HandlerRow* row = FindStandardRow(id, type)) return row;
    return LookUpOtherHandler(id, type);
}

} // namespace brezzet::format
