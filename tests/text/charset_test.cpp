/*
 * Checks the charset tables from three sides: looking sets up by name, identifier and code page,
 * converting single units and bytes, and converting whole texts to and from UTF-8. One list of
 * sets drives the exhaustive loops, which compare the forward table, the reverse lookup and the
 * text conversions with each other. Because such a comparison could pass on a table that is wrong
 * throughout, separate cases pin known characters to literal bytes. The rest covers input that has
 * no counterpart: undefined bytes, missing characters, malformed UTF-8 and unknown sets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/charset.h"
#include "text/codepage_tables.h"

namespace brezzet {
namespace {

using namespace text;

struct SetInfo {
    int charset;
    const char* name;
    unsigned codePage;
};

// The identifiers have gaps, such as 11 to 19 and 29, so loops go over this list and not over a
// number range. UTF-8 is in it for the name tests; the byte table tests skip it.
const std::vector<SetInfo> kSets = {
    {1, "iso8859-1", 28591},    {2, "iso8859-2", 28592},    {3, "iso8859-3", 28593},
    {4, "iso8859-4", 28594},    {5, "iso8859-5", 28595},    {6, "iso8859-6", 28596},
    {7, "iso8859-7", 28597},    {8, "iso8859-8", 28598},    {9, "iso8859-9", 28599},
    {10, "iso8859-10", 28600},  {20, "windows-1250", 1250}, {21, "windows-1251", 1251},
    {22, "windows-1252", 1252}, {23, "windows-1253", 1253}, {24, "windows-1254", 1254},
    {25, "windows-1255", 1255}, {26, "windows-1256", 1256}, {27, "windows-1257", 1257},
    {28, "windows-1258", 1258}, {30, "cp437", 437},         {31, "cp850", 850},
    {32, "cp852", 852},         {33, "cp866", 866},         {255, "UTF-8", 65001},
};

// UnitOfByte answers 0 for an undefined byte, but byte 0 rightly maps to U+0000 as well. Without
// the exception for it, NUL would count as undefined in every set.
bool IsDefined(int charset, int byte) {
    return byte == 0 || UnitOfByte(charset, static_cast<unsigned char>(byte)) != 0;
}

TEST(CharsetNames, EverySetHasItsNameAndCodePage) {
    for (const SetInfo& s : kSets) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(CharsetName(s.charset), s.name);
        EXPECT_EQ(CharsetByName(s.name), s.charset);
        EXPECT_EQ(CodePageOfCharset(s.charset), s.codePage);
        EXPECT_EQ(CharsetOfCodePage(s.codePage), s.charset);
    }
}

TEST(CharsetNames, UnknownIdentifiersAndCodePages) {
    // Values in the gaps and just outside the used ranges, where a lookup by index would be most
    // likely to slip. An unknown set has an empty name and code page 0.
    for (int cs : {0, 11, 19, 29, 34, 254, 256, -1}) {
        SCOPED_TRACE(cs);
        EXPECT_EQ(CharsetName(cs), "");
        EXPECT_EQ(CodePageOfCharset(cs), 0u);
    }
    for (unsigned cp : {0u, 1u, 1249u, 1259u, 28590u, 28601u, 12000u})
        EXPECT_EQ(CharsetOfCodePage(cp), 0) << cp;
}

// Case, spaces, hyphens and underscores do not matter, but the whole name must match: utf8x and
// xutf8 are refused. Latin numbers are not ISO part numbers: latin5 is iso8859-9 and latin6 is
// iso8859-10. The very long cp number must give 0 and not wrap round to some real page.
TEST(CharsetNames, LookupComparesLettersAndDigitsWithoutCase) {
    const struct {
        const char* name;
        int charset;
    } cases[] = {
        {"utf8", kUtf8},      {"UTF-8", kUtf8},
        {"utf-8", kUtf8},     {" U t f _ 8 ", kUtf8},
        {"Windows-1252", 22}, {"WINDOWS1250", 20},
        {"cp1252", 22},       {"CP-1258", 28},
        {"iso-8859-2", 2},    {"ISO_8859-2", 2},
        {"ISO8859_10", 10},   {"iso 8859 1", 1},
        {"latin1", 1},        {"Latin-2", 2},
        {"latin5", 9},        {"latin6", 10},
        {"CP850", 31},        {"ibm437", 30},
        {"IBM866", 33},       {"cp 852", 32},
        {"nosuchset", 0},     {"", 0},
        {"-_ /", 0},          {"utf", 0},
        {"utf16", 0},         {"iso8859-11", 0},
        {"iso8859", 0},       {"windows-1259", 0},
        {"windows", 0},       {"cp", 0},
        {"latin7", 0},        {"latin0", 0},
        {"cp99999999999", 0}, {"utf8x", 0},
        {"xutf8", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CharsetByName(c.name), c.charset) << '"' << c.name << '"';
}

// The default is shared by the whole process, so the test puts UTF-8 back for whatever runs after
// it. The first check also needs that no earlier test left another default behind.
TEST(CharsetDefault, StartsAsUtf8AndCanBeChanged) {
    EXPECT_EQ(DefaultCharset(), kUtf8);
    SetDefaultCharset(22);
    EXPECT_EQ(DefaultCharset(), 22);
    SetDefaultCharset(kUtf8);
    EXPECT_EQ(DefaultCharset(), kUtf8);
}

// Every byte a set defines survives the way to UTF-8 and back; every byte it
// leaves undefined comes out of ToUtf8 as 0x1F.
TEST(CharsetConversion, DefinedBytesRoundTripThroughUtf8) {
    for (const SetInfo& s : kSets) {
        if (s.charset == kUtf8) continue;
        SCOPED_TRACE(s.name);
        for (int b = 0; b < 256; ++b) {
            String byte(1, char(b));
            String utf8 = ToUtf8(byte, s.charset);
            if (IsDefined(s.charset, b)) {
                EXPECT_EQ(FromUtf8(utf8, s.charset), byte) << "byte " << b;
                // The round trip alone would pass if both directions shared the same mistake, so
                // the text in between is also compared with the unit in the table.
                EXPECT_EQ(Utf8ToWide(utf8),
                          WString(1, UnitOfByte(s.charset, static_cast<unsigned char>(b))));
            } else {
                EXPECT_EQ(utf8, "\x1F") << "byte " << b;
            }
        }
    }
}

// The reverse lookup agrees with the forward table for every 16-bit unit.
TEST(CharsetConversion, ByteOfUnitInvertsTheTable) {
    for (const SetInfo& s : kSets) {
        if (s.charset == kUtf8) continue;
        SCOPED_TRACE(s.name);
        std::vector<int> expected(0x10000, -1);
        // Counting down lets the lowest byte overwrite the others, so if two bytes of a set share
        // a unit, the reverse lookup is expected to give the lower one.
        for (int b = 255; b >= 0; --b)
            if (IsDefined(s.charset, b))
                expected[UnitOfByte(s.charset, static_cast<unsigned char>(b))] = b;
        // ASSERT stops at the first wrong unit; with EXPECT one bad table could report up to 65536
        // failures.
        for (int u = 0; u < 0x10000; ++u)
            ASSERT_EQ(ByteOfUnit(s.charset, char16_t(u)), expected[u]) << "unit " << u;
    }
    // For an unknown set the two lookups signal failure differently: -1 for a byte, since 0 is a
    // real byte, and 0 for a unit.
    EXPECT_EQ(ByteOfUnit(0, u'a'), -1);
    EXPECT_EQ(UnitOfByte(0, 'a'), 0);
}

// Each pair is checked in both directions, so it may only hold characters that the set contains.
TEST(CharsetConversion, KnownBytes) {
    const struct {
        const char* utf8;
        int charset;
        const char* bytes;
    } cases[] = {
        {"é", 22, "\xE9"},
        {"é", 31, "\x82"},
        {"é", 30, "\x82"},
        {"€", 22, "\x80"},
        {"€", 20, "\x80"},
        {"Ω", 23, "\xD9"},
        {"Ω", 7, "\xD9"},
        {"я", 21, "\xFF"},
        {"я", 33, "\xEF"},
        {"я", 5, "\xEF"},
        {"ě", 20, "\xEC"},
        {"ě", 2, "\xEC"},
        {"ě", 32, "\xD8"},
        {"ş", 24, "\xFE"},
        {"א", 25, "\xE0"},
        {"Ÿ", 22, "\x9F"},
        {"\xC2\x81", 22, "\x81"}, // U+0081: the byte 1252 leaves open, as Windows maps it
        {"März 2014", 1, "M\xE4rz 2014"},
        {"Květen", 20, "Kv\xECten"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.utf8) + " in " + std::string(CharsetName(c.charset)));
        EXPECT_EQ(FromUtf8(c.utf8, c.charset), c.bytes);
        EXPECT_EQ(ToUtf8(c.bytes, c.charset), c.utf8);
    }
}

TEST(CharsetConversion, MissingCharactersBecome0x1F) {
    // Only the way from UTF-8 is checked, since 0x1F no longer tells which character it replaced.
    // The literals are split after \x1F because a following b or e would be read as another hex
    // digit.
    const struct {
        const char* utf8;
        int charset;
        const char* bytes;
    } cases[] = {
        {"€", 1, "\x1F"},
        {"Ω", 22, "\x1F"},
        {"a€b", 1,
         "a\x1F"
         "b"},
        {"日本", 22, "\x1F\x1F"},
        {"\xF0\x9F\x98\x80", 22, "\x1F"}, // one character beyond U+FFFF, one 0x1F
        {"\xED\xA0\x80", 22, "\x1F"},     // a lone surrogate
        {"Květen", 1,
         "Kv\x1F"
         "ten"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(FromUtf8(c.utf8, c.charset), c.bytes);
    }
}

// A byte that is not part of well-formed UTF-8 stands for itself.
TEST(CharsetConversion, BytesOutsideUtf8PassUnchanged) {
    EXPECT_EQ(FromUtf8("a\xFF"
                       "b",
                       22),
              "a\xFF"
              "b");
    // 0xE4 opens a three-byte sequence, but r cannot continue it, so the byte is kept as it is. In
    // the next check the text ends right after a lead byte, with the same result.
    EXPECT_EQ(FromUtf8("M\xE4rz", 22), "M\xE4rz");
    EXPECT_EQ(FromUtf8("\xC3", 1), "\xC3");
}

TEST(CharsetConversion, Utf8AndUnknownSetsLeaveTextUnchanged) {
    // Mixes valid sequences with a stray 0xFF, so any decoding and encoding on the way must give
    // back malformed bytes too.
    const String mixed = "Kv\xC4\x9Bten \xFF \xE2\x82\xAC";
    for (int cs : {int(kUtf8), 0, 11}) {
        EXPECT_EQ(FromUtf8(mixed, cs), mixed) << cs;
        EXPECT_EQ(ToUtf8(mixed, cs), mixed) << cs;
    }
}

} // namespace
} // namespace brezzet
