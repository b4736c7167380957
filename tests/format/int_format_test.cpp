// The compiled int format: a format text of int arguments run as steps,
// against the engine's own bytes for the same texts and values.
#include <gtest/gtest.h>

#include <brezzet/format.h>

#include "format/int_format.h"

namespace brezzet::format {
namespace {

TEST(IntFormat, WritesWhatTheEngineWrites) {
    const char* const texts[] = {
        "%02d-%02d-%02d", "%d", "%04d%02d%02d", "%3:d.%2:d.%1:04d", "%5d|%0d",     "%0d%00003d",
        "a%%b%d c",       "",   "plain",        "%2:d%d%1:d",       "%1$02d %3$d", "%010d",
        "%d`x%d",
    };
    const int values[][3] = {{2024, 1, 15}, {0, 0, 0},   {9999, 12, 31},
                             {1, 2, 3},     {7, 59, 60}, {123456789, 999999, 5}};
    for (const char* text : texts) {
        const std::optional<IntFormat> plan = IntFormat::Compile(text, 3);
        if (!plan) {
            ADD_FAILURE() << "no plan for " << text;
            continue;
        }
        for (const auto& v : values) {
            const Value a(v[0]), b(v[1]), c(v[2]);
            const Value* arguments[] = {&a, &b, &c};
            String out(plan->LongestText(), '\0');
            out.resize(std::size_t(plan->Run(v, out.data()) - out.data()));
            EXPECT_EQ(out, FormatValues(kEnUs, text, arguments, 3)) << text;
        }
    }
}

TEST(IntFormat, LeavesOtherDirectivesToTheEngine) {
    for (const char* text : {"%s", "%x", "%*d", "%dx", "%-2d", "%+d", "%.3d", "%4:d", "%Mon",
                             "%2d%s", "%~d", "%d%", "%02d% ", "%dc", "%d%d%d%d"})
        EXPECT_FALSE(IntFormat::Compile(text, 3).has_value()) << text;
}

// Only digits may stand between "%" and "d", positions aside: a directive
// whose other characters all drop out of its format text ("%-1$02d" has "02")
// is left to the engine all the same.
TEST(IntFormat, TakesDigitsAloneBeforeTheId) {
    const Value a(7), b(42), c(2024);
    const Value* arguments[] = {&a, &b, &c};
    const int values[] = {7, 42, 2024};
    for (const char* text : {"%-1$02d", "%*:1$02d", "%0<d", "%[0]2d", "%[]02d"})
        EXPECT_FALSE(IntFormat::Compile(text, 3).has_value()) << text;
    for (const char* text : {"%1$02d", "%3:2:02d", "%2$1$d", "%3:007d"}) {
        const std::optional<IntFormat> format = IntFormat::Compile(text, 3);
        ASSERT_TRUE(format.has_value()) << text;
        String out(format->LongestText(), '\0');
        out.resize(std::size_t(format->Run(values, out.data()) - out.data()));
        EXPECT_EQ(out, FormatValues(kEnUs, text, arguments, 3)) << text;
    }
}

TEST(IntFormat, TellsWhetherItsTextsArePrintable) {
    struct Case {
        const char* text;
        bool printable;
    };
    const Case cases[] = {{"%02d:%02d", true},   {"", true},
                          {"~ %d ~", true},      {"%d\t%d", false},
                          {"%d\xC3\xA9", false}, {"\x7F%d", false}};
    for (const Case& c : cases) {
        const std::optional<IntFormat> format = IntFormat::Compile(c.text, 2);
        ASSERT_TRUE(format.has_value()) << c.text;
        EXPECT_EQ(format->Printable(), c.printable) << c.text;
    }
}

} // namespace
} // namespace brezzet::format
