// The cursor the readers share: names matched longest first with case folded
// beyond ASCII, the blanks it knows, offsets and bounded numbers.
#include <gtest/gtest.h>

#include <array>

#include "reading/text_cursor.h"

namespace brezzet::reading {
namespace {

using namespace std::string_view_literals;

struct NameCase {
    std::string_view text;
    int index; // -1: none
    std::size_t length;
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class CursorName : public testing::TestWithParam<NameCase> {};

// June's name is a prefix of July's in Czech; März has an umlaut. A dotless
// i folds as i does (both are I in upper case).
constexpr std::array kNames{"Červen"sv,  "Červenec"sv, "März"sv, "Jan"sv,
                            "January"sv, ""sv,         "ÉTÉ"sv,  "April"sv};

TEST_P(CursorName, MatchesLongestIgnoringCase) {
    const NameCase& c = GetParam();
    TextCursor in(c.text);
    std::optional<int> index = in.Name(kNames);
    EXPECT_EQ(index.value_or(-1), c.index);
    EXPECT_EQ(in.Position(), c.length);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CursorName,
    testing::Values(NameCase{"Červenec 2024", 1, 9}, NameCase{"červen 2024", 0, 7},
                    NameCase{"ČERVENEC", 1, 9}, NameCase{"MÄRZ 2024", 2, 5}, NameCase{"märz", 2, 5},
                    NameCase{"MARZ", -1, 0}, NameCase{"jan 5", 3, 3}, NameCase{"JANUARY", 4, 7},
                    NameCase{"Janu", 3, 3}, NameCase{"Aprıl 2024", 7, 6}, NameCase{"APRİL", 7, 6},
                    NameCase{"été", 6, 5}, NameCase{"Ja", -1, 0}, NameCase{"", -1, 0},
                    NameCase{"\xff\xfe", -1, 0}, NameCase{"M\xc3", -1, 0}));

struct OffsetCase {
    std::string_view text;
    bool hoursAlone;
    std::optional<int> seconds;
    std::size_t length = 0;
};

TEST(TextCursor, ReadsOffsets) {
    const OffsetCase cases[] = {
        {"Z", false, 0, 1},
        {"+01:00", false, 3600, 6},
        {"-0530", false, -19800, 5},
        {"+01", true, 3600, 3},
        {"+01", false, {}},
        {"+24:00", true, {}},
        {"+01:60", true, {}},
        {"+1:00", true, {}},
        {"z", true, {}},
        {"+0100 x", true, 3600, 5},
        {"+01 x", true, 3600, 3},
        {"-00:00", true, 0, 6},
        {"+011", true, {}},
        {"", true, {}},
    };
    for (const OffsetCase& c : cases) {
        TextCursor in(c.text);
        int seconds = -1;
        bool read = in.Offset(seconds, c.hoursAlone);
        EXPECT_EQ(read, c.seconds.has_value()) << c.text;
        if (read && c.seconds) {
            EXPECT_EQ(seconds, *c.seconds) << c.text;
            EXPECT_EQ(in.Position(), c.length) << c.text;
        }
    }
}

TEST(TextCursor, ReadsBlanksOfEveryKind) {
    // Space, tab, U+00A0, U+2009, U+202F, U+205F, U+3000, then a letter.
    TextCursor in(" \t\xc2\xa0\xe2\x80\x89\xe2\x80\xaf\xe2\x81\x9f\xe3\x80\x80x");
    EXPECT_TRUE(in.Blanks());
    EXPECT_EQ(in.Peek(), 'x');
    // Neither U+200B (zero width) nor a lone lead byte is a blank.
    for (std::string_view text : {"\xe2\x80\x8b"sv, "\xc2"sv, "\xe2\x80"sv, "x"sv, ""sv}) {
        TextCursor other(text);
        EXPECT_FALSE(other.Blanks()) << text;
        EXPECT_EQ(other.Position(), 0u);
    }
}

TEST(TextCursor, BoundsNumbers) {
    int value = 0;
    TextCursor in("2024011");
    EXPECT_TRUE(in.Digits(4, 1, 9999, value));
    EXPECT_EQ(value, 2024);
    EXPECT_TRUE(in.Digits(2, 1, 12, value));
    EXPECT_FALSE(in.Digits(2, 1, 31, value)); // one digit left
    TextCursor three("123");
    EXPECT_FALSE(three.Number(1, 2, 0, 99, value)); // a third digit refuses
    TextCursor range("13");
    EXPECT_FALSE(range.Number(1, 2, 1, 12, value));
    TextCursor fraction("1234567890");
    EXPECT_FALSE(fraction.FractionDigits(value)); // a tenth digit refuses
    TextCursor half("5s");
    EXPECT_TRUE(half.FractionDigits(value));
    EXPECT_EQ(value, 500000000);
    TextCursor word("pM");
    EXPECT_FALSE(word.TakeIgnoringAsciiCase("pmx"));
    EXPECT_TRUE(word.TakeIgnoringAsciiCase("PM"));
    EXPECT_TRUE(word.AtEnd());
}

// A fixed shape is taken whole or not at all, wherever the cursor stands.
TEST(TextCursor, TakesFixedShapes) {
    struct Case {
        std::string_view text;
        std::size_t start;
        std::string_view shape;
        bool taken;
    };
    const Case cases[] = {
        {"2024-01-15", 0, "0000-00-00", true},
        {"x2024-01-15T", 1, "0000-00-00", true},
        {"2024-01-1", 0, "0000-00-00", false},  // one byte short
        {"2024-01-1x", 0, "0000-00-00", false}, // a letter where a digit stands
        {"2024/01/15", 0, "0000-00-00", false}, // another separator
        {"2024-01-15", 1, "0000-00-00", false}, // from the cursor, not the start
        {"Ù "
         "1:00:00",
         0, "00:00:00", false}, // a digit of another script
        {"10:30:05", 0, "00:00:00", true},
        {"10:30:05", 8, "", true},
    };
    for (const Case& c : cases) {
        TextCursor in(c.text, c.start);
        EXPECT_EQ(in.TakeShape(c.shape), c.taken) << c.text;
        EXPECT_EQ(in.Position(), c.start + (c.taken ? c.shape.size() : 0)) << c.text;
    }
    TextCursor in("at 2024-01-15");
    EXPECT_EQ(in.DigitsAt(3, 4), 2024);
    EXPECT_EQ(in.DigitsAt(8, 2), 1);
    EXPECT_EQ(in.DigitsAt(11, 2), 15);
}

} // namespace
} // namespace brezzet::reading
