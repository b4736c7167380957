/*
 * Checks the platform's conversion of UTF-16 text to the bytes of a numbered code page, including
 * the replacement of missing characters and the failure cases.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"

namespace brezzet {
namespace {

// Lengths are passed explicitly, so a NUL in the text is converted like any other unit. The result
// is cut to the count returned, which makes a failure show up as an empty string.
std::string Convert(unsigned codePage, std::u16string_view text, int room = 64) {
    std::string out(std::size_t(room), '\0');
    int n = platform::WideToCodePage(codePage, text.data(), int(text.size()), out.data(), room);
    return out.substr(0, std::size_t(n));
}

TEST(WideToCodePage, ConvertsThroughTheCodePageTables) {
    const struct {
        unsigned codePage;
        std::u16string text;
        std::string bytes;
    } cases[] = {
        {1252, u"é", "\xE9"},
        {850, u"é", "\x82"},
        {65001, u"é", "\xC3\xA9"},
        {0, u"é", "\xC3\xA9"}, // the ANSI code page: UTF-8 (on Windows by the manifest)
        {1252, u"€ 5", "\x80 5"},
        {437, u"abc", "abc"},
        {866, u"январь", "\xEF\xAD\xA2\xA0\xE0\xEC"},
        {1250, u"květen", "kv\xECten"},
        {28592, u"květen", "kv\xECten"},
#ifdef _WIN32
        {1252, u"Ω", "O"}, // the system's best-fit character
#else
        {1252, u"Ω", "?"},
#endif
        {28591, u"a€b", "a?b"},
        {1252, std::u16string(1, u'\0'), std::string(1, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codePage);
        EXPECT_EQ(Convert(c.codePage, c.text), c.bytes);
    }
}

// Too little room gives nothing at all, not a shortened text: four letters do not fit in 3 bytes,
// nor the two UTF-8 bytes of é in 1.
TEST(WideToCodePage, FailsForUnknownPagesAndShortRoom) {
    EXPECT_EQ(Convert(12345, u"abc"), "");
    EXPECT_EQ(Convert(1252, u"abcd", 3), "");
    EXPECT_EQ(Convert(65001, u"é", 1), "");
}

} // namespace
} // namespace brezzet
