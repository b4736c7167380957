// The FormatRegistry: handlers by the key (id, value type). The standard
// table is compile-time data, consulted first; the handlers a program adds
// with AddFormatHandler follow in a small run-time table and never replace a
// standard key (the first entry of a key wins).
#pragma once

#include <cstdint>
#include <string_view>

#include "format/handler.h"

namespace format {

// A set of value type numbers 0 to 31, one bit each (7 is kAnyValueType).
using TypeSet = std::uint32_t;

constexpr TypeSet TypeBit(int type) {
    return type >= 0 && type < 32 ? TypeSet(1) << type : 0;
}

// One row of the standard table: an id under a set of value types.
struct HandlerRow {
    std::string_view id;
    TypeSet types = 0;
    StandardHandler run = nullptr;
    HandlerParams params = {};
};

// The standard row for exactly (id, type), or null.
const HandlerRow* FindStandardRow(std::string_view id, int type);

// The handler under exactly (id, type): the standard one, else a program's.
Handler FindHandler(std::string_view id, int type);

// The engine's lookup of one id: (id, type), then (id, kAnyValueType).
Handler LookUpHandler(std::string_view id, int type);

} // namespace format
