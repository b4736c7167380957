// UTF-8 <-> UTF-16: the units each kind of sequence decodes to, and the
// promise that any run of bytes comes back unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "text/utf.h"

namespace brezzet {
namespace {

struct DecodeCase {
    const char* name;
    std::string_view utf8;
    std::u16string_view units;
};

constexpr std::u16string_view operator""_w(const char16_t* s, std::size_t n) {
    return {s, n};
}

TEST(DecodeUtf8, CodePointAndLength) {
    const struct {
        std::string_view text;
        char32_t code;
        std::size_t length;
    } cases[] = {
        {"a", U'a', 1},
        {"\xC3\xA4x", U'ä', 2},
        {"\xE2\x80\xAF", U'\u202F', 3},
        {"\xF0\x9F\x98\x80", U'\U0001F600', 4},
        {"\xC3", text::kStrayByte + 0xC3, 1},             // cut short
        {"\xC0\x80", text::kStrayByte + 0xC0, 1},         // overlong
        {"\x80\x80", text::kStrayByte + 0x80, 1},         // a continuation byte first
        {"\xF4\x90\x80\x80", text::kStrayByte + 0xF4, 1}, // beyond U+10FFFF
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        const text::Utf8Char got = text::DecodeUtf8(c.text);
        EXPECT_EQ(int(got.code), int(c.code)) << c.text;
        EXPECT_EQ(got.length, c.length) << c.text;
    }
}

TEST(Utf8ToWide, UnitsOfEachSequence) {
    using namespace std::string_view_literals;
    const DecodeCase cases[] = {
        {"ascii and NUL", "a\0b"sv, u"a\0b"_w},
        {"two bytes", "\xC3\xA9", u"\u00E9"},
        {"three bytes", "\xE2\x82\xAC", u"\u20AC"},
        {"four bytes become a pair", "\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
        {"lone three-byte surrogate", "\xED\xA0\xBD", u"\xD83D"},
        {"low surrogate then high", "\xED\xB8\x80\xED\xA0\xBD", u"\xDE00\xD83D"},
        {"three-byte pair kept as bytes", "\xED\xA0\xBD\xED\xB8\x80",
         u"\uEEED\uEEA0\uEEBD\uEEED\uEEB8\uEE80"},
        {"stray and truncated bytes", "\xFF\xC3(\xE2\x82", u"\uEEFF\uEEC3(\uEEE2\uEE82"},
        {"overlong forms", "\xC0\xAF\xE0\x80\xAF", u"\uEEC0\uEEAF\uEEE0\uEE80\uEEAF"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uEEF4\uEE90\uEE80\uEE80"},
    };
    for (const DecodeCase& c : cases) {
        EXPECT_EQ(text::Utf8ToWide(c.utf8), c.units) << c.name;
        EXPECT_EQ(text::WideLength(c.utf8), c.units.size()) << c.name;
        EXPECT_EQ(text::WideToUtf8(text::Utf8ToWide(c.utf8)), c.utf8) << c.name;
    }
}

TEST(Utf8ToWide, EveryShortByteRunComesBackUnchanged) {
    // Every run of up to three bytes from a set that reaches each kind of
    // lead and continuation byte, and six-byte runs around surrogates.
    const unsigned char bytes[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0xA0, 0xAF, 0xB0, 0xBF,
                                   0xC0, 0xC2, 0xDF, 0xE0, 0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF};
    for (unsigned char a : bytes)
        for (unsigned char b : bytes)
            for (unsigned char c : bytes) {
                const std::string run{char(a), char(b), char(c)};
                for (const std::string& text :
                     {run, run + run, "\xED\xA0\x80" + run, run + "\xED\xB0\x80"}) {
                    ASSERT_EQ(text::WideToUtf8(text::Utf8ToWide(text)), text);
                    ASSERT_EQ(text::WideLength(text), text::Utf8ToWide(text).size());
                }
            }
}

TEST(WideToUtf8, PrivateUseBytesAndPairs) {
    // U+EExx held in its own right comes back as the single byte.
    EXPECT_EQ(text::WideToUtf8(u"\uEE41\uEEFF"), "A\xFF");
    EXPECT_EQ(text::WideToUtf8(u"\xD83D\xDE00"), "\xF0\x9F\x98\x80");
    // Surrogates out of pairs are written alone, in three-byte form.
    EXPECT_EQ(text::WideToUtf8(u"\xDE00\xD83D"), "\xED\xB8\x80\xED\xA0\xBD");
}

struct CutCase {
    const char* name;
    std::string_view utf8;
    std::size_t units;
    std::string_view cut;
};

// A cut keeps whole units and writes them back as a conversion of the whole
// text would: a one-unit character is encoded again (so U+EExx held in its own
// right becomes its byte), a split four-byte character leaves its high
// surrogate in three-byte form, a three-byte pair its first bytes.
TEST(CutToWideLength, KeepsUnitsAtTheBoundaries) {
    using namespace std::string_view_literals;
    const CutCase cases[] = {
        {"ascii, nothing kept", "abc", 0, ""},
        {"ascii, one short", "abc", 2, "ab"},
        {"ascii, exactly", "abc", 3, "abc"},
        {"ascii, more than there is", "abc", 9, "abc"},
        {"NUL is a unit", "a\0b"sv, 2, "a\0"sv},
        {"two bytes are one unit", "\xC3\xA9\xC3\xA9x", 2, "\xC3\xA9\xC3\xA9"},
        {"three bytes are one unit", "\xE2\x82\xAC\xE2\x82\xAC", 1, "\xE2\x82\xAC"},
        {"U+EE41 of its own becomes its byte", "\xEE\xB9\x81z", 2, "Az"},
        {"U+EE41 beyond the cut is not read", "z\xEE\xB9\x81", 1, "z"},
        {"stray bytes are units", "\xFF\xC3(\xE2\x82", 4, "\xFF\xC3(\xE2"},
        {"overlong form, byte by byte", "\xC0\xAF", 1, "\xC0"},
        {"four bytes kept whole", "\xF0\x9F\x98\x80!", 2, "\xF0\x9F\x98\x80"},
        {"four bytes split", "a\xF0\x9F\x98\x80", 2, "a\xED\xA0\xBD"},
        {"four bytes split at the start", "\xF0\x9F\x98\x80", 1, "\xED\xA0\xBD"},
        {"lone three-byte surrogate", "\xED\xA0\xBDx", 1, "\xED\xA0\xBD"},
        {"three-byte pair, first bytes", "\xED\xA0\xBD\xED\xB8\x80", 4, "\xED\xA0\xBD\xED"},
        {"three-byte pair whole", "\xED\xA0\xBD\xED\xB8\x80z", 6, "\xED\xA0\xBD\xED\xB8\x80"},
    };
    for (const CutCase& c : cases) {
        EXPECT_EQ(text::CutToWideLength(c.utf8, c.units), c.cut) << c.name;
        // The same bytes as the long way: the whole text to units and back.
        EXPECT_EQ(
            text::CutToWideLength(c.utf8, c.units),
            text::WideToUtf8(std::u16string_view(text::Utf8ToWide(c.utf8)).substr(0, c.units)))
            << c.name;
    }
}

TEST(WideLengthUpTo, CountsUpToTheLimitAndNoFurther) {
    using namespace std::string_view_literals;
    const std::string_view pair = "\xF0\x9F\x98\x80"; // two units
    // The length while it is within the limit, the limit plus one beyond.
    EXPECT_EQ(text::WideLengthUpTo("", 0), 0u);
    EXPECT_EQ(text::WideLengthUpTo("a", 0), 1u);
    EXPECT_EQ(text::WideLengthUpTo("abc", 3), 3u);
    EXPECT_EQ(text::WideLengthUpTo("abcd", 3), 4u);
    EXPECT_EQ(text::WideLengthUpTo(pair, 2), 2u);
    EXPECT_EQ(text::WideLengthUpTo(pair, 1), 2u); // a pair over the limit by one
    EXPECT_EQ(text::WideLengthUpTo("ab\xF0\x9F\x98\x80"sv, 3), 4u);
    EXPECT_EQ(text::WideLengthUpTo("\xED\xA0\xBD\xED\xB8\x80", 5), 6u);
    // A long text is counted only as far as the limit asks.
    EXPECT_EQ(text::WideLengthUpTo(std::string(1 << 20, 'x'), 1000), 1001u);
}

// Cut and bounded count against the long way, for every short byte run and
// every cut: the cut must give the bytes of the whole text converted to units,
// cut, and converted back.
TEST(CutToWideLength, EveryCutOfShortByteRunsMatchesTheWholeConversion) {
    const unsigned char bytes[] = {0x00, 0x41, 0x80, 0xA0, 0xAF, 0xB0, 0xB9, 0xBF, 0xC0,
                                   0xC2, 0xE0, 0xED, 0xEE, 0xF0, 0xF4, 0xF5, 0xFF};
    const std::string pair = "\xF0\x9F\x98\x80", threeBytePair = "\xED\xA0\xBD\xED\xB8\x80";
    for (unsigned char a : bytes)
        for (unsigned char b : bytes)
            for (unsigned char c : bytes) {
                const std::string run{char(a), char(b), char(c)};
                for (const std::string& text : {run, run + run, pair + run, run + pair,
                                                threeBytePair + run, run + threeBytePair}) {
                    const WString wide = text::Utf8ToWide(text);
                    for (std::size_t k = 0; k <= wide.size() + 1; ++k) {
                        ASSERT_EQ(text::CutToWideLength(text, k),
                                  text::WideToUtf8(std::u16string_view(wide).substr(0, k)))
                            << k;
                        ASSERT_EQ(text::WideLengthUpTo(text, k), std::min(wide.size(), k + 1)) << k;
                    }
                }
            }
}

} // namespace
} // namespace brezzet
