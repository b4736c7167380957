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
        Case{"%*:*d", {Value(kIntNull)}, "<invalid pos=-2147483648>"}));

} // namespace
} // namespace brezzet::format
