#include <gtest/gtest.h>

#include <string>

#include "text/case.h"
#include "text/charset.h"

namespace brezzet {
namespace {

using namespace text;

TEST(CaseUnits, SimpleMappingsBelowU0800) {
    const struct {
        char16_t unit, upper, lower;
    } cases[] = {
        {u'a', u'A', u'a'},
        {u'Z', u'Z', u'z'},
        {u'@', u'@', u'@'},
        {u'[', u'[', u'['},
        {u'`', u'`', u'`'},
        {u'{', u'{', u'{'},
        {u'5', u'5', u'5'},
        {u'ä', u'Ä', u'ä'},
        {u'Ä', u'Ä', u'ä'},
        {u'ÿ', u'Ÿ', u'ÿ'},
        {u'ě', u'Ě', u'ě'},
        {u'Ł', u'Ł', u'ł'},
        {u'ω', u'Ω', u'ω'},
        {u'Σ', u'Σ', u'σ'},
        {u'ς', u'Σ', u'ς'},
        {u'ά', u'Ά', u'ά'},
        {u'я', u'Я', u'я'},
        {u'Ё', u'Ё', u'ё'},
        {u'ա', u'Ա', u'ա'},
        {u'µ', u'Μ', u'µ'},
        {u'ı', u'I', u'ı'},
        {u'ǅ', u'Ǆ', u'ǆ'},
        {u'×', u'×', u'×'},
        {u'÷', u'÷', u'÷'},
        // The simple lowercase of İ is i (its full one adds a combining dot).
        {u'İ', u'İ', u'i'},
        // Units whose only mappings are to several characters are left alone.
        {u'ß', u'ß', u'ß'},
        {u'ŉ', u'ŉ', u'ŉ'},
        {u'ΐ', u'ΐ', u'ΐ'},
        {u'և', u'և', u'և'},
        // From U+0800 up nothing is mapped, the byte-preserving units included.
        {u'\u1E01', u'\u1E01', u'\u1E01'},
        {u'\u1E00', u'\u1E00', u'\u1E00'},
        {u'\uFF41', u'\uFF41', u'\uFF41'},
        {u'\uEE61', u'\uEE61', u'\uEE61'},
        {u'\uEEE4', u'\uEEE4', u'\uEEE4'},
        {char16_t(0xD801), char16_t(0xD801), char16_t(0xD801)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.unit));
        EXPECT_EQ(int(ToUpperUnit(c.unit)), int(c.upper));
        EXPECT_EQ(int(ToLowerUnit(c.unit)), int(c.lower));
    }
}

TEST(CaseUnits, AsciiRangeIsPlainAsciiCasing) {
    for (char16_t u = 0; u < 0x80; ++u) {
        char16_t up = u >= 'a' && u <= 'z' ? char16_t(u - 32) : u;
        char16_t low = u >= 'A' && u <= 'Z' ? char16_t(u + 32) : u;
        EXPECT_EQ(ToUpperUnit(u), up) << int(u);
        EXPECT_EQ(ToLowerUnit(u), low) << int(u);
    }
}

TEST(FoldCase, UpperThenLower) {
    const struct {
        char32_t code, folded;
    } cases[] = {
        {U'a', U'a'},           {U'A', U'a'},           {U'5', U'5'},
        {U'Ä', U'ä'},           {U'ı', U'i'},           {U'İ', U'i'},
        {U'ſ', U's'},           {U'ς', U'σ'},           {U'Σ', U'σ'},
        {U'µ', U'μ'},           {U'ǅ', U'ǆ'},           {U'ß', U'ß'},
        {U'\u1E00', U'\u1E00'}, {U'\uFF21', U'\uFF21'}, {kStrayByte + 0xC3, kStrayByte + 0xC3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(int(FoldCase(c.code)), int(c.folded)) << int(c.code);
}

// Names that matched by their lower case still match folded: the fold only
// joins more characters (so a text that read goes on reading), and folding
// twice is folding once (so a name folded ahead of time matches as itself).
TEST(FoldCase, JoinsWhatLowerCaseJoinedAndIsStable) {
    for (char32_t a = 0; a < 0x800; ++a) {
        EXPECT_EQ(FoldCase(FoldCase(a)), FoldCase(a)) << int(a);
        for (char32_t b = a + 1; b < 0x800; ++b) {
            if (ToLowerUnit(char16_t(a)) == ToLowerUnit(char16_t(b))) {
                EXPECT_EQ(FoldCase(a), FoldCase(b)) << int(a) << " " << int(b);
            }
        }
    }
}

TEST(FoldedPrefixLength, BytesOfTheTextThatSpellTheName) {
    const struct {
        std::string_view text, name;
        std::size_t length;
    } cases[] = {
        {"April 2024", "april", 5},
        {"APRIL", "April", 5},
        {"Aprıl 2024", "April", 6}, // the dotless i folds as i does
        {"APRİL", "april", 6},
        {"MÄRZ 2024", "März", 5},
        {"ČERVENEC", "červenec", 9},
        {"märz", "MÄRZ", 5},
        {"Marz", "März", 0},
        {"Ap", "April", 0},
        {"April", "", 0},
        {"\xC3rz", "\xC3rz", 3}, // a stray byte matches itself
        {"\xC3rz", "Ärz", 0},
        {"十二月", "十二月", 9},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FoldedPrefixLength(c.text, c.name), c.length) << c.text << " " << c.name;
}

TEST(CaseText, Utf8Texts) {
    const struct {
        const char* text;
        const char* upper;
        const char* lower;
    } cases[] = {
        {"January", "JANUARY", "january"},
        {"Jan 23, 2014", "JAN 23, 2014", "jan 23, 2014"},
        {"März", "MÄRZ", "märz"},
        {"květen", "KVĚTEN", "květen"},
        {"Říjen", "ŘÍJEN", "říjen"},
        {"январь", "ЯНВАРЬ", "январь"},
        {"Σεπτέμβριος", "ΣΕΠΤΈΜΒΡΙΟΣ", "σεπτέμβριος"},
        {"Straße", "STRAßE", "straße"},
        {"październik", "PAŹDZIERNIK", "październik"},
        {"十二月 ＡＢｃ", "十二月 ＡＢｃ", "十二月 ＡＢｃ"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ToUpper(c.text, kUtf8), c.upper);
        EXPECT_EQ(ToLower(c.text, kUtf8), c.lower);
    }
}

// Bytes outside well-formed UTF-8 travel as U+EE00 + byte and must come back
// as the same bytes, not cased as if they were Latin-1 letters.
TEST(CaseText, BytesOutsideUtf8AreKept) {
    EXPECT_EQ(ToUpper("m\xE4rz", kUtf8), "M\xE4RZ");
    EXPECT_EQ(ToLower("M\xC4RZ", kUtf8), "m\xC4rz");
    EXPECT_EQ(ToUpper("a\xFF"
                      "b\xC3",
                      kUtf8),
              "A\xFF"
              "B\xC3");
}

TEST(CaseText, EightBitSets) {
    const struct {
        int charset;
        const char* text;
        const char* upper;
        const char* lower;
    } cases[] = {
        {22, "\xE4", "\xC4", "\xE4"},                // ä in windows-1252
        {22, "M\xE4rz", "M\xC4RZ", "m\xE4rz"},       //
        {22, "\xFF", "\x9F", "\xFF"},                // ÿ -> Ÿ, in another block of the set
        {22, "\x9A\x8A", "\x8A\x8A", "\x9A\x9A"},    // š Š
        {22, "\xB5", "\xB5", "\xB5"},                // µ: its capital is not in the set
        {22, "\xDF", "\xDF", "\xDF"},                // ß
        {22, "\x81", "\x81", "\x81"},                // a C1 control
        {1, "M\xE4rz", "M\xC4RZ", "m\xE4rz"},        // iso8859-1
        {20, "kv\xECten", "KV\xCCTEN", "kv\xECten"}, // květen in windows-1250
        {32, "kv\xD8ten", "KV\xB7TEN", "kv\xD8ten"}, // květen in cp852
        {21, "\xFF\xED\xE2", "\xDF\xCD\xC2", "\xFF\xED\xE2"}, // янв in windows-1251
        {33, "\xEF\xAD\xA2", "\x9F\x8D\x82", "\xEF\xAD\xA2"}, // янв in cp866
        {7, "\xD3\xE5", "\xD3\xC5", "\xF3\xE5"},              // Σε in iso8859-7
        {3, "a\xA5z", "A\xA5Z", "a\xA5z"},                    // 0xA5 is undefined in iso8859-3
        {31, "\x82t\x82", "\x90T\x90", "\x82t\x82"},          // été in cp850
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(CharsetName(c.charset)) + " " + c.text);
        EXPECT_EQ(ToUpper(c.text, c.charset), c.upper);
        EXPECT_EQ(ToLower(c.upper, c.charset), c.lower);
    }
}

} // namespace
} // namespace brezzet
