// The tokenizer alone: what it makes of a format text, chunk by chunk, with
// each directive shown as its fields. The engine's output for the same texts
// is in engine_test.cpp.
#include <gtest/gtest.h>

#include <vector>

#include "format/directive.h"

namespace brezzet::format {
namespace {

struct Case {
    const char* format;
    std::vector<Value> args;
    const char* chunks;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << '"' << c.format << '"';
}

const char* PaddingName(Padding p) {
    switch (p) {
    case Padding::kNone: return "";
    case Padding::kLeft: return " <";
    case Padding::kRight: return " >";
    case Padding::kCentre: return " =";
    }
    return "?";
}

// Plain text as 'text', a directive as {argument formatText id} with its
// null text and padding when it has them. Each directive takes its whole id.
String Chunks(const char* format, const std::vector<Value>& args) {
    std::vector<const Value*> refs;
    for (const Value& v : args)
        refs.push_back(&v);
    FormatTokenizer tokens(format, refs.data(), int(refs.size()));
    String out;
    for (;;) {
        switch (tokens.Next()) {
        case FormatTokenizer::Chunk::kEnd: return out;
        case FormatTokenizer::Chunk::kText: out += "'" + String(tokens.Text()) + "'"; break;
        case FormatTokenizer::Chunk::kDirective: {
            const Directive& d = tokens.Current();
            out +=
                "{" + std::to_string(d.argument) + " " + String(d.formatText) + " " + String(d.id);
            if (d.hasNullText) out += " ~" + String(d.nullText);
            out += PaddingName(d.padding);
            if (d.padding != Padding::kNone) out += std::to_string(d.width);
            out += "}";
            tokens.EndDirective(d.id.size());
        }
        }
    }
}

class Tokenizer : public testing::TestWithParam<Case> {};

TEST_P(Tokenizer, SplitsAndReadsDirectives) {
    const Case& c = GetParam();
    EXPECT_EQ(Chunks(c.format, c.args), c.chunks);
}

const Value kNull(kIntNull);

INSTANTIATE_TEST_SUITE_P(
    Cases, Tokenizer,
    testing::Values(
        // plain text, "%%" and the usual directives
        Case{"", {}, ""}, Case{"abc", {}, "'abc'"}, Case{"100%% %d", {5}, "'100%'' '{0  d}"},
        Case{"%%%d%%", {7}, "'%'{0  d}'%'"}, Case{"%02d%02d", {1, 2}, "{0 02 d}{1 02 d}"},
        Case{"abc%", {5}, "'abc'{0  }"}, Case{"%d`x", {5}, "{0  d}'x'"},
        // positions move the index for the directives after them
        Case{"%2:Mon-%02d", {2014, 9, 23}, "{1  Mon}'-'{2 02 d}"},
        Case{"%2$d %1$d %d", {10, 20, 30}, "{1  d}' '{0  d}' '{1  d}"},
        Case{"%0$d %d", {5}, "{-1  d}' '{-1  d}"}, Case{"%4294967297$d", {7}, "{0  d}"},
        Case{"%d %d", {5}, "{0  d}' '{1  d}"},
        // markers drop the pending stretch, "[...]" joins the format text
        Case{"%-5<d|", {42}, "{0  d <5}'|'"}, Case{"%6=d", {42}, "{0  d =6}"},
        Case{"%+0.7[a]probex", {1}, "{0 +0.7a probex}"}, Case{"%[x]5d", {42}, "{0 x }'5d'"},
        Case{"%[unclosed", {42}, "{0 unclosed }"},
        Case{"%[N/A]~5>d|", {kNull}, "{0  d ~N/A >5}'|'"}, Case{"%~d", {kNull}, "{0  d ~}"},
        Case{"%12:-3probe", {1}, "{11 -3 probe}"},
        // "*" reads an argument: a width or position before a marker, else text
        Case{"%*<d|", {4, 42}, "{1  d <4}'|'"}, Case{"%*d", {4, 42}, "{1 4 d}"},
        Case{"%*$d", {2, 7, 8}, "{1  d}"}, Case{"%*d", {kNull, 42}, "{1  d}"},
        Case{"%*d", {}, "{1  d}"}, Case{"%2147483648:*d", {}, "{-2147483648  d}"}));

TEST(Tokenizer, GivenBackLettersAreReadAsPlainText) {
    const Value five(5);
    const Value* args[] = {&five};
    FormatTokenizer tokens("%zz`x", args, 1);
    ASSERT_EQ(tokens.Next(), FormatTokenizer::Chunk::kDirective);
    EXPECT_EQ(tokens.Current().id, "zz");
    tokens.EndDirective(0); // the handler took no letter: no backquote is swallowed
    ASSERT_EQ(tokens.Next(), FormatTokenizer::Chunk::kText);
    EXPECT_EQ(tokens.Text(), "zz`x");
    EXPECT_EQ(tokens.Next(), FormatTokenizer::Chunk::kEnd);
}

TEST(Tokenizer, StarWithATextArgumentRaisesValueTypeError) {
    const Value text("abc"), one(1);
    const Value* args[] = {&text, &one};
    FormatTokenizer tokens("%*d", args, 2);
    EXPECT_THROW(tokens.Next(), ValueTypeError);
}

// The characters between "%" and the id, besides positions and digits, each
// kind told apart, whether or not it reached the format text.
TEST(Tokenizer, TellsWhatStoodBeforeTheId) {
    struct Case {
        const char* format;
        unsigned flags;
        const char* formatText;
    };
    const Case cases[] = {
        {"%d", 0, ""},
        {"%02d", 0, "02"},
        {"%3:02d", 0, "02"},
        {"%1$2:7Mon", 0, "7"},
        {"%", 0, ""},
        {"%-5d", kOtherFlag, "-5"},
        {"%.3d", kOtherFlag, ".3"},
        {"%-1$02d", kOtherFlag, "02"},
        {"%*d", kStarFlag, ""},
        {"%5<d", kPaddingFlag, ""},
        {"%-5<d", kOtherFlag | kPaddingFlag, ""},
        {"%[x]d", kBracketFlag, "x"},
        {"%[]02d", kBracketFlag, ""}, // no letter after the "]": no id
        {"%~d", kNullTextFlag, ""},
        {"%[N/A]~5>d", kBracketFlag | kNullTextFlag | kPaddingFlag, ""},
    };
    for (const Case& c : cases) {
        FormatTokenizer tokens(c.format, 3);
        ASSERT_EQ(tokens.Next(), FormatTokenizer::Chunk::kDirective) << c.format;
        EXPECT_EQ(tokens.Current().flags, c.flags) << c.format;
        EXPECT_EQ(tokens.Current().formatText, c.formatText) << c.format;
    }
    // A directive after one with flags starts without them.
    FormatTokenizer tokens("%-5<d%02d", 2);
    ASSERT_EQ(tokens.Next(), FormatTokenizer::Chunk::kDirective);
    tokens.EndDirective(1);
    ASSERT_EQ(tokens.Next(), FormatTokenizer::Chunk::kDirective);
    EXPECT_EQ(tokens.Current().flags, 0u);
    EXPECT_EQ(tokens.Current().padding, Padding::kNone);
}

// Without values the arguments are numbered as with them, and a "*" reads
// the int Null, as where no argument stands.
TEST(Tokenizer, ReadsWithoutValues) {
    struct Case {
        const char* format;
        int count;
        int argument;
        const char* formatText;
    };
    const Case cases[] = {
        {"%d", 2, 0, ""},     {"%2:d", 2, 1, ""},          {"%3$d", 2, 2, ""},
        {"%*d", 2, 1, ""},    {"%*:d", 2, 2147483647, ""}, {"%*<d", 2, 1, ""},
        {"%2:4d", 0, 1, "4"},
    };
    for (const Case& c : cases) {
        FormatTokenizer tokens(c.format, c.count);
        ASSERT_EQ(tokens.Next(), FormatTokenizer::Chunk::kDirective) << c.format;
        EXPECT_EQ(tokens.Current().argument, c.argument) << c.format;
        EXPECT_EQ(tokens.Current().formatText, c.formatText) << c.format;
    }
    // The index moves on only past an argument that stands there.
    FormatTokenizer tokens("%d%d%d", 2);
    int arguments[3] = {};
    for (int& argument : arguments) {
        ASSERT_EQ(tokens.Next(), FormatTokenizer::Chunk::kDirective);
        argument = tokens.Current().argument;
        tokens.EndDirective(1);
    }
    EXPECT_EQ(arguments[0], 0);
    EXPECT_EQ(arguments[1], 1);
    EXPECT_EQ(arguments[2], 2);
}

} // namespace
} // namespace brezzet::format
