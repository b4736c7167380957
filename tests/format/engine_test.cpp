// The engine's grammar through FormatValues: markers, positions, back-off,
// padding, null texts and the texts it puts in place of faults.
#include <gtest/gtest.h>

#include <vector>

#include <brezzet/format.h>

namespace brezzet::format {
namespace {

struct Case {
    const char* format;
    std::vector<Value> args;
    const char* expected;
};

String Fmt(const char* f, const std::vector<Value>& args) {
    std::vector<const Value*> refs;
    for (const Value& v : args)
        refs.push_back(&v);
    return FormatValues(f, refs.data(), int(refs.size()));
}

void PrintTo(const Case& c, std::ostream* os) {
    *os << '"' << c.format << '"';
}

class EngineGrammar : public testing::TestWithParam<Case> {};

TEST_P(EngineGrammar, ProducesExactText) {
    const Case& c = GetParam();
    EXPECT_EQ(Fmt(c.format, c.args), c.expected) << "format: " << c.format;
}

const Value kNull(kIntNull);

INSTANTIATE_TEST_SUITE_P(
    Cases, EngineGrammar,
    testing::Values(
        // plain text, %% and positions
        Case{"%02d%02d%02d", {2014, 9, 23}, "20140923"},
        Case{"%2:02d/%3:02d/%1:4d", {2014, 9, 3}, "09/03/2014"},
        Case{"%04d%02d%02d`T%02d:%02d:%02d", {2014, 9, 3, 7, 5, 9}, "20140903T07:05:09"},
        Case{"100%% %d", {5}, "100% 5"}, Case{"%%%d%%", {7}, "%7%"},
        Case{"no directives", {}, "no directives"}, Case{"", {}, ""}, Case{"abc%", {5}, "abc5"},
        Case{"abc%", {}, "abc<invalid pos=0>"}, Case{"%d %d", {5}, "5 <invalid pos=1>"},
        Case{"%0$d %d", {5}, "<invalid pos=-1> <invalid pos=-1>"},
        Case{"%zz", {}, "<invalid pos=0>"}, Case{"%3$d", {1, 2}, "<invalid pos=2>"},
        Case{"%2$d %d", {1, 2, 3}, "2 3"}, Case{"%2$d %1$d %d", {10, 20, 30}, "20 10 20"},
        Case{"%4294967297$d", {7}, "7"}, // the pending number wraps at 32 bits
        // ids and back-off
        Case{"%dd", {5}, "5d"}, Case{"%d`d", {5}, "5d"}, Case{"%zz", {5}, "5zz"},
        Case{"%d``", {5}, "5`"}, Case{"%`x", {5}, "5x"},
        // padding
        Case{"%5<d|", {42}, "42   |"}, Case{"%5>d|", {42}, "   42|"},
        Case{"%6=d|", {42}, "  42  |"}, Case{"%5=d|", {42}, " 42  |"}, Case{"%3<d", {12345}, "123"},
        Case{"%3>d", {12345}, "123"}, Case{"%3=d", {12345}, "123"}, Case{"%<d", {42}, ""},
        Case{"%1001<d", {42}, "42<invalid padding>"}, Case{"%-5<d", {42}, "42   "},
        Case{"%2147483648<d", {42}, "42<invalid padding>"},
        // "*"
        Case{"%*<d|", {4, 42}, "42  |"}, Case{"%*$d", {2, 7, 8}, "7"},
        Case{"%*d|", {4, 42}, "  42|"}, Case{"%*d|", {kNull, 42}, "42|"},
        Case{"%*d", {}, "<invalid pos=1>"}, Case{"%*d", {4}, "<invalid pos=1>"},
        Case{"%0$*d|", {5}, "5|"},
        // null texts and brackets
        Case{"%[N/A]~d", {kNull}, "N/A"}, Case{"%[N/A]~d", {3}, "3"}, Case{"%~d", {kNull}, ""},
        Case{"%[none]~5>d|", {kNull}, " none|"}, Case{"%[x]5d", {42}, "425d"},
        Case{"%[s]d", {42}, "42"}, Case{"%[unclosed", {42}, "42"}, Case{"%d", {kNull}, ""},
        Case{"%5d", {kNull}, "-2147483648"},
        // a "%" at the end or followed by flags only formats with the empty id
        Case{"%05", {3}, "3"}, Case{"x%-", {Value(-2.7)}, "x-2"},
        // texts count 16-bit characters, not bytes
        Case{"%3<s|", {Value("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9")}, "\xC3\xA9\xC3\xA9\xC3\xA9|"},
        Case{"%5>s", {Value("\xC3\xA9")}, "    \xC3\xA9"}));

// Widths count 16-bit units at every kind of UTF-8 sequence, and a cut gives
// the bytes of the kept units converted back: a stray byte stays that byte, a
// split four-byte character leaves its high surrogate, a U+EExx of its own
// becomes its byte once the text is cut (and only then).
INSTANTIATE_TEST_SUITE_P(
    CutsAndPads, EngineGrammar,
    testing::Values(Case{"%2<s|", {Value("\xF0\x9F\x98\x80x")}, "\xF0\x9F\x98\x80|"},
                    Case{"%1<s|", {Value("\xF0\x9F\x98\x80")}, "\xED\xA0\xBD|"},
                    Case{"%3>s|", {Value("\xF0\x9F\x98\x80")}, " \xF0\x9F\x98\x80|"},
                    Case{"%2=s|", {Value("\xFF\xFE\xFD")}, "\xFF\xFE|"},
                    Case{"%4=s|", {Value("\xFF\xC3")}, " \xFF\xC3 |"},
                    Case{"%1<s|", {Value("\xEE\xB9\x81\xEE\xB9\x81")}, "A|"},
                    Case{"%2<s|", {Value("\xEE\xB9\x81")}, "\xEE\xB9\x81 |"},
                    Case{"%4>s|", {Value("\xED\xA0\xBD\xED\xB8\x80")}, "\xED\xA0\xBD\xED|"},
                    // a handler's text far longer than the width
                    Case{"%3<100000d|", {42}, "   |"}, Case{"%=100000d|", {42}, "|"},
                    Case{"%2>-100000d|", {42}, "42|"}));

TEST(Engine, DateGivenToSIsPrintedByTheEmptyIdThenS) {
    Date d;
    d.day = 23;
    d.month = 9;
    d.year = 2014;
    String out = Fmt("%s", {Value(d)});
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back(), 's');
}

TEST(Engine, HandlerReceivesFormatTextAndId) {
    static String seenText, seenId;
    AddFormatHandler(kIntType, "probe", [](const FormatRequest& r) {
        seenText = r.formatText;
        seenId = r.id;
        return String("P");
    });
    EXPECT_EQ(Fmt("%*probe", {4, 1}), "P");
    EXPECT_EQ(seenText, "4");
    EXPECT_EQ(seenId, "probe");
    EXPECT_EQ(Fmt("%+0.7[a]probex", {1}), "Px");
    EXPECT_EQ(seenText, "+0.7a");
    EXPECT_EQ(Fmt("%12:-3probe", {1}), "<invalid pos=11>");
    EXPECT_EQ(Fmt("%1:-3probe", {1}), "P");
    EXPECT_EQ(seenText, "-3");
}

TEST(Engine, WidthOfExactly1000IsAcceptedAndPads) {
    EXPECT_EQ(Fmt("%1000<d", {42}), "42" + String(998, ' '));
    EXPECT_EQ(Fmt("%1000>d", {42}), String(998, ' ') + "42");
}

TEST(Engine, NestedCallsDoNotDisturbTheOuterCall) {
    AddFormatHandler(kIntType, "nest", [](const FormatRequest& r) {
        return FormatValues("<%d>", Value(r.value.ReadInt() * 2));
    });
    EXPECT_EQ(Fmt("%d %nest %d", {1, 2, 3}), "1 <4> 3");
}

TEST(Engine, FirstRegistrationWins) {
    auto first = [](const FormatRequest&) { return String("first"); };
    auto second = [](const FormatRequest&) { return String("second"); };
    AddFormatHandler(kIntType, "dupe", first);
    AddFormatHandler(kIntType, "dupe", second);
    EXPECT_EQ(Fmt("%dupe", {1}), "first");
    // an existing standard key keeps its handler
    AddFormatHandler(kIntType, "d", second);
    EXPECT_EQ(Fmt("%d", {1}), "1");
}

TEST(Engine, StarWithTextArgumentRaisesValueTypeError) {
    EXPECT_THROW(Fmt("%*d", {Value("abc"), 1}), ValueTypeError);
}

} // namespace
} // namespace brezzet::format
