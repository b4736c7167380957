// Shared by the handler tests: a table of (format text, one Value, expected
// text) run through the engine.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include <brezzet/format.h>

#include "format/text_formatters.h"

namespace brezzet::format {

struct FormatCase {
    const char* format;
    Value value;
    const char* expected;
};

inline void ExpectFormats(std::initializer_list<FormatCase> cases) {
    for (const FormatCase& c : cases)
        EXPECT_EQ(FormatValues(c.format, c.value), c.expected)
            << c.format << " with a value of type " << c.value.TypeNumber() << " ("
            << StandardValueText(c.value) << ")";
}

} // namespace brezzet::format
