// UTF-8 <-> UTF-16: the units each kind of sequence decodes to, and the
// promise that any run of bytes comes back unchanged.
#include <gtest/gtest.h>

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

} // namespace
} // namespace brezzet
