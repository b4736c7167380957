// The C-library-free decimal path against snprintf: every format text it
// serves must give the bytes that "%" + text + "d" gives, and every other
// text must be left to the library.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include <brezzet/format.h>

#include "format/plain_decimal.h"

namespace brezzet::format {
namespace {

std::string Snprintf(const std::string& formatText, int v) {
    std::string conversion = "%" + formatText + "d";
    char buf[1100];
    int n = std::snprintf(buf, sizeof buf, conversion.c_str(), v);
    return std::string(buf, std::size_t(n));
}

// Flag runs: none, each flag, each pair in both orders, repeats, all four.
std::vector<std::string> FlagRuns() {
    const std::string flags = "-+ 0";
    std::vector<std::string> runs = {"", "00", "--", "-0-", "0+ -", "- +0", " 0 0"};
    for (char a : flags) {
        runs.push_back(std::string(1, a));
        for (char b : flags)
            if (a != b) runs.push_back(std::string{a, b});
    }
    return runs;
}

const int kValues[] = {0,   1,    -1,         9,       -9,          10,     42,
                       -42, 2014, 2147483647, INT_MIN, -2147483647, 100000, -100000};

const char* const kWidths[] = {"", "0", "1", "2", "3", "4", "5", "10", "11", "12", "020", "999"};

TEST(PlainDecimal, MatchesSnprintfOverTheServedShape) {
    for (const std::string& flags : FlagRuns())
        for (const char* width : kWidths)
            for (int v : kValues) {
                std::string text = flags + width;
                String out = "stale";
                ASSERT_TRUE(FormatPlainDecimal(text, v, out)) << "'" << text << "'";
                EXPECT_EQ(out, Snprintf(text, v)) << "'%" << text << "d' with " << v;
            }
}

TEST(PlainDecimal, LeavesOtherShapesToTheLibrary) {
    for (const char* text :
         {".2", "5.", "05.3", "#5", "#", "1000", "0001000", "5-", "x", "2 ", "99999999999"}) {
        String out = "kept";
        EXPECT_FALSE(FormatPlainDecimal(text, 7, out)) << "'" << text << "'";
        EXPECT_EQ(out, "kept");
    }
}

// Through the engine, "d", "i", "ld" and "li" take the plain path and must
// still print what the library prints, the int Null included.
TEST(PlainDecimal, EngineDirectivesMatchSnprintf) {
    for (const char* id : {"d", "i", "ld", "li"})
        for (const char* text : {"02", "-4", "+", " 05", "0", "-03", "12", "+-8"})
            for (int v : {0, 7, -7, 2014, INT_MIN}) {
                std::string directive = std::string("%") + text + id + "|";
                EXPECT_EQ(FormatValues(directive.c_str(), Value(v)), Snprintf(text, v) + "|")
                    << directive << " with " << v;
            }
}

// "%0Nd" of an int is written in place when the output has room for it
// (every value from -1000 to 1000 and the extremes, each width 0 to 9), and
// by the general path when it has not: after 250 bytes of plain text the
// in-object buffer runs out within the directives.
TEST(PlainDecimal, ZeroFilledInPlaceMatchesSnprintf) {
    std::vector<int> values = {INT_MIN, INT_MIN + 1, -100000, 99999, 2147483647};
    for (int v = -1000; v <= 1000; ++v)
        values.push_back(v);
    for (const std::string& prefix : {std::string(), std::string("T"), std::string(250, 'x')})
        for (char width = '0'; width <= '9'; ++width) {
            const std::string text = std::string("0") + width;
            const std::string format = prefix + "%" + text + "d|%" + text + "d";
            for (int v : values) {
                const std::string expected = prefix + Snprintf(text, v) + "|" + Snprintf(text, v);
                ASSERT_EQ(FormatValues(format.c_str(), Value(v), Value(v)), expected)
                    << format << " with " << v;
            }
        }
}

} // namespace
} // namespace brezzet::format
