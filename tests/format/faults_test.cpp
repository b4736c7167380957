// The faults the engine writes into a text, found again: each fault the
// engine and the handlers make, and texts that hold none.
#include <gtest/gtest.h>

#include <brezzet/format.h>
#include <brezzet/value.h>

#include "format/faults.h"

namespace brezzet::format {
namespace {

TEST(FirstFault, FindsWhatTheEngineWrites) {
    const Value year(2024);
    const Value* args[] = {&year};
    struct Case {
        const char* format;
        std::string_view fault;
    };
    const Case cases[] = {
        {"%d-%4$d", "<invalid pos=3>"},
        {"x%1001<d", "<invalid padding>"},
        {"%d", ""},
        {"<b>%d</b>", ""},
    };
    for (const Case& c : cases) {
        const String text = FormatValues(0, c.format, args, 1);
        EXPECT_EQ(FirstFault(text), c.fault) << c.format << " wrote " << text;
    }
}

TEST(FirstFault, TakesTheWholeFaultAndNothingElse) {
    EXPECT_EQ(FirstFault("a <invalid pos=3> b <invalid padding>"), "<invalid pos=3>");
    EXPECT_EQ(FirstFault("x<Invalid value conversion: String -> int>y"),
              "<Invalid value conversion: String -> int>");
    EXPECT_EQ(FirstFault("<N/A '' for type 7>"), "<N/A '' for type 7>");
    EXPECT_EQ(FirstFault("<invalid base>"), "<invalid base>");
    EXPECT_EQ(FirstFault("<invalid pos=3"), "<invalid pos=3");
    EXPECT_EQ(FirstFault("<invalid>"), "");
    EXPECT_EQ(FirstFault(""), "");
}

} // namespace
} // namespace brezzet::format
