// Inputs found by fuzzing the engine and its handlers: each once crashed,
// hung or misbehaved; now each gives an orderly text.
#include <gtest/gtest.h>

#include <vector>

#include <brezzet/format.h>

namespace brezzet::format {
namespace {

struct Case {
    const char* format;
    std::vector<Value> args;
    String expected;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << '"' << c.format << '"';
}

class HardenedDirective : public testing::TestWithParam<Case> {};

TEST_P(HardenedDirective, GivesOrderlyText) {
    const Case& c = GetParam();
    std::vector<const Value*> refs;
    for (const Value& v : c.args)
        refs.push_back(&v);
    EXPECT_EQ(FormatValues(c.format, refs.data(), int(refs.size())), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HardenedDirective,
    testing::Values(
        // The position 2147483648 wraps to -2147483648, minus one is 2147483647;
        // the "*" there reads nothing and the index wraps on to -2147483648.
        Case{"%2147483648:*d", {}, "<invalid pos=-2147483648>"},
        Case{
            "%2147483648:*d|%d", {Value(5)}, "<invalid pos=-2147483648>|<invalid pos=-2147483648>"},
        // The "d" and "i" path once viewed its format text through a temporary
        // copy that was gone before the text was read (found by ASan).
        Case{"%5d|%-3i|%[x]d", {Value(42), Value(7), Value(42)}, "   42|7  |42"},
        // A "*" that takes the int Null as position gives the same index.
        Case{"%*:*d", {Value(kIntNull)}, "<invalid pos=-2147483648>"},
        // A "*" writes its argument's digits into the format text, and "="
        // drops the plain character after them, so the digits that follow
        // join them: "1" and "000000" ask "d" for a width of a million, which
        // the centring to width 0 cuts to nothing (found with a width of a
        // thousand million, which took seconds and gigabytes to cut).
        Case{"%2:*\x13=000000d|", {Value(2024), Value(1), Value(15)}, "|"},
        Case{"%2:*.=000000d|", {Value(2024), Value(1), Value(15)}, "|"},
        Case{"%2:*\x13"
             "000d|",
             {Value(2024), Value(1), Value(15)},
             "15|"},
        Case{"%1:*.5>0d|", {Value(1), Value(15)}, "     |"},
        Case{"%1:*.5>d|", {Value(1), Value(15)}, "   15|"}));

} // namespace
} // namespace brezzet::format
