/*
 * Checks the packing of a language code into one integer: four letters of five bits each, A as 1
 * up to Z as 26, and an eight-bit character set field from bit 20 up. Tables drive both
 * directions, text to code and code to text. Parsing answers 0 for text it rejects, and printing
 * leaves out the parts whose field is zero.
 */
#include <gtest/gtest.h>

#include "lang/lookup.h"
#include "text/charset.h"

namespace brezzet {
namespace {

// The field of kEnUs is zero, so adding this constant sets the same bits as or-ing it in.
constexpr brezzet::LanguageCode kUtf8Field = 255 << 20;

struct ParseCase {
    const char* text;
    brezzet::LanguageCode expected;
};

TEST(ParseLanguageCode, AcceptsSeparatorsCaseAndCharsetName) {
    const ParseCase cases[] = {
        {"en-US", brezzet::kEnUs},
        {"enUS", brezzet::kEnUs},
        {"EN_us", brezzet::kEnUs},
        {"en US", brezzet::kEnUs},
        {"en-USA", brezzet::kEnUs}, // further characters ignored
        {"en-US.x", brezzet::kEnUs},
        {"en-US UTF-8", brezzet::kEnUs + kUtf8Field},
        {"en-US utf8", brezzet::kEnUs + kUtf8Field},
        {"enUS  utf-8", brezzet::kEnUs + kUtf8Field}, // name compared on letters and digits
        {"de-AT", 4 << 15 | 5 << 10 | 1 << 5 | 20},
        {"zz-ZZ", 26 << 15 | 26 << 10 | 26 << 5 | 26},
    };
    for (const ParseCase& c : cases)
        EXPECT_EQ(brezzet::ParseLanguageCode(c.text), c.expected) << c.text;
}

TEST(ParseLanguageCode, RejectsMalformedTextAndUnknownCharset) {
    // A blank after the region announces a character set name, so "en-US " fails on the empty
    // name, while "en-US.x" above passes because a dot announces nothing.
    const char* cases[] = {"",       "e",     "en",          "en-",    "en-U",
                           "e1-US",  "1n-US", "en-1S",       "en--US", "en-US nosuchset",
                           "en-US ", "enU",   "\xC3\xA9n-US"};
    for (const char* text : cases)
        EXPECT_EQ(brezzet::ParseLanguageCode(text), 0) << text;
}

TEST(LanguageCodeText, PrintsFieldsThatAreSet) {
    const ParseCase cases[] = {
        {"EN-US", brezzet::kEnUs},
        {"EN-US UTF-8", brezzet::kEnUs + kUtf8Field},
        {"EN", 5 << 15 | 14 << 10},
        {"E", 5 << 15},
        {"", 14 << 10}, // second letter only prints after the first
        {"-US", 21 << 5 | 19},
        {"EN-U", 5 << 15 | 14 << 10 | 21 << 5},
        {"", 0},
    };
    for (const ParseCase& c : cases)
        EXPECT_EQ(brezzet::LanguageCodeText(c.expected), c.text) << c.expected;
}

TEST(LanguageCodeText, NamesEightBitCharsets) {
    if (text::CharsetByName("windows-1252") == 0) GTEST_SKIP() << "8-bit character sets missing";
    brezzet::LanguageCode code = brezzet::ParseLanguageCode("de-DE windows-1252");
    EXPECT_EQ(brezzet::LanguageCharset(code), text::kWindows1250 + 2);
    EXPECT_EQ(brezzet::LanguageCodeText(code), "DE-DE windows-1252");
}

TEST(LanguageCharset, FieldOrUtf8) {
    // A zero field reads as UTF-8, so a code without a character set name is still usable for
    // conversion.
    EXPECT_EQ(brezzet::LanguageCharset(brezzet::kEnUs), text::kUtf8);
    EXPECT_EQ(brezzet::LanguageCharset(brezzet::kEnUs | 22 << 20), 22);
    EXPECT_EQ(brezzet::SetLanguageCharset(brezzet::kEnUs | 22 << 20, 255),
              brezzet::kEnUs + kUtf8Field);
    // 0x1FF needs nine bits; the result must be 255 with nothing spilled into bit 28.
    EXPECT_EQ(brezzet::SetLanguageCharset(brezzet::kEnUs, 0x1FF), brezzet::kEnUs + kUtf8Field);
    // Bits 28 to 31 lie above the character set field, and setting the field must clear them too.
    EXPECT_EQ(brezzet::SetLanguageCharset(int(0xF0000000u) | brezzet::kEnUs, 1),
              brezzet::kEnUs | 1 << 20);
}

} // namespace
} // namespace brezzet
