// The reader copies literals in runs, sixteen or eight bytes at a time where
// it can: a byte that ends a run (quote, backslash, control byte) must be seen
// at every position of such a block, and bytes from 0x80 up must pass as
// plain bytes.
#include <gtest/gtest.h>

#include <string>

#include "lang/translation_files.h"

namespace brezzet {
namespace {

// Reads one entry for "date\vMay" in a language of its own and returns what
// the lookup then gives, or "<failed>" when the file stopped at an error.
std::string ReadBack(const std::string& literalBody, const char* language) {
    std::string file = "LANGUAGE \"";
    file += language;
    file += "\";\n\"date\\vMay\", \"";
    file += literalBody;
    file += "\";\n";
    if (!lang::LoadLanguageText(file)) return "<failed>";
    return lang::LookupText(brezzet::ParseLanguageCode(language), "date\vMay");
}

TEST(TrLiteralScan, StopBytesAtEveryPositionOfARun) {
    // Plain filler with multi-byte characters and the bytes 0x7F and 0xFF.
    const std::string filler =
        "ab\xC3\xA9\x7F\xFFxyz0123456789ABCDEFGHIJ\x80\xA0\xDF\xE0KLMNOPQRSTUVWXYZ";
    struct Stop {
        const char* escaped; // as written in the literal
        const char* read;    // the bytes it stands for
    };
    const Stop stops[] = {{"\\\"", "\""}, {"\\\\", "\\"}, {"\\n", "\n"}, {"\\x41", "A"}};
    int n = 0;
    for (std::size_t at = 0; at <= 40; ++at)
        for (const Stop& stop : stops) {
            const std::string language = {'t', char('a' + n / 26), '-', 'T', char('A' + n % 26)};
            ++n;
            std::string body = filler.substr(0, at) + stop.escaped + filler.substr(at);
            std::string expected = filler.substr(0, at) + stop.read + filler.substr(at);
            EXPECT_EQ(ReadBack(body, language.c_str()), expected) << "stop at " << at;
        }
}

TEST(TrLiteralScan, RawControlByteAtEveryPositionStopsTheFile) {
    const std::string filler = "0123456789abcdefghij0123456789ABCDEFGHIJ";
    for (char control : {'\x01', '\x1F', '\n', '\t'})
        for (std::size_t at = 0; at <= 40; ++at) {
            std::string body = filler.substr(0, at) + control + filler.substr(at);
            EXPECT_EQ(ReadBack(body, "tz-TZ"), "<failed>")
                << "byte " << int(control) << " at " << at;
        }
    // A literal that runs to the end of the text without its closing quote.
    EXPECT_FALSE(lang::LoadLanguageText("LANGUAGE \"tz-TZ\"; \"date\\vMay\", \"" + filler));
}

} // namespace
} // namespace brezzet
