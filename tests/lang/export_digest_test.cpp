// The bytes of every export stay fixed: each row is a digest of the sections of
// every language the tables know (and of three they lack, reached through the
// fallbacks) in one character set, with and without a comment language. A
// change of a translation, of the key or language order or of the quoting
// shows up here.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "lang/translation_files.h"
#include "text/charset.h"

namespace brezzet {
namespace {

using brezzet::LanguageCode;

// 64-bit FNV-1a: enough to tell two exports apart, nothing adversarial here.
std::uint64_t Digest(std::string_view bytes) {
    std::uint64_t h = 0xcbf29ce484222325u;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001b3u;
    }
    return h;
}

String AllSections(int charset, const char* comment) {
    std::vector<LanguageCode> languages = lang::KnownLanguages();
    for (const char* lacking : {"EN-GB", "DE-AT", "JA-JP"})
        languages.push_back(brezzet::ParseLanguageCode(lacking));
    LanguageCode commentLanguage = comment ? brezzet::ParseLanguageCode(comment) : 0;
    String out;
    for (LanguageCode language : languages)
        lang::WriteLanguageFile(
            out, brezzet::SetLanguageCharset(language, charset),
            commentLanguage ? brezzet::SetLanguageCharset(commentLanguage, charset) : 0);
    return out;
}

struct DigestRow {
    const char* charset;
    std::uint64_t plain, czechComments, chineseComments;
};

// clang-format off
const DigestRow kDigests[] = {
    {"UTF-8", 0xda8a93a64cafa189u, 0x39e2908c03b08b89u, 0x1e6526b46443b949u},
    {"windows-1250", 0xc45a6adfa50fe7bbu, 0xf7cbacbe6cec8b61u, 0xb44d804aa29d64c5u},
    {"windows-1251", 0xdea8cfcc295def98u, 0x8bf5f311abaaebeeu, 0x341379114018ec16u},
    {"windows-1252", 0x311e29c9233cc8b9u, 0xe3977f5698154bb9u, 0x530f9a8f82150e55u},
    {"windows-1253", 0xb086d1a8d9a5c837u, 0x0e551425ee56db41u, 0xc96a99a49505ce0du},
    {"windows-1254", 0xf199bbfd40e9eb6du, 0x1177b50d840fa24du, 0x828669b270ad6b25u},
    {"windows-1255", 0x6db741fdba72192au, 0x315b4a40765752a4u, 0x584c43671993662cu},
    {"windows-1256", 0xba97dc00cede29b9u, 0x368e01fb56034ffdu, 0x2410b7eab42f2d1bu},
    {"windows-1257", 0xb3eb18b0b731a97cu, 0xee865a9c43bf3d4au, 0x573408f48116c2f4u},
    {"windows-1258", 0x7874487c7dea6f4fu, 0x3b1d1005a593bedbu, 0xfb88d180451914edu},
    {"iso8859-1", 0xd9987d7063dd3b54u, 0x662a9e11528551a4u, 0x578cbbd5600b0832u},
    {"iso8859-2", 0x38bdf60cb3b5911eu, 0xb5c08433800ad844u, 0x44af8d20238e9a0eu},
    {"iso8859-3", 0x728957d805e340d0u, 0x8a22fb37d81f817au, 0x868b42f0af3c025cu},
    {"iso8859-4", 0xa641987823c6f519u, 0xc317bf0b30250b6du, 0x5c3e5637653af3e5u},
    {"iso8859-5", 0x054615530210c1f8u, 0x4a57c9bcd17a0bc0u, 0x4688042431c808e4u},
    {"iso8859-6", 0xf0989a81f3b973d1u, 0xa1a815f991bb602du, 0x4875b140f82adaf9u},
    {"iso8859-7", 0x6acb303d201cc1e6u, 0x2ee51beecea91908u, 0x2f059363c384f268u},
    {"iso8859-8", 0x93bb250fbd32f56eu, 0x6fb684135ba89f0au, 0x1ea7d11c790c63e4u},
    {"iso8859-9", 0x9c2e8c4907de2072u, 0x5791fdd631a4a994u, 0xdea53d46689a385eu},
    {"iso8859-10", 0x2c9d4902d818d6bdu, 0x73fc842ee6f2f9b9u, 0x3a3590d74cb5f00fu},
};
// clang-format on

TEST(ExportBytes, EveryLanguageInEveryCharacterSet) {
    ASSERT_EQ(lang::KnownLanguages().size(), 19u);
    for (const DigestRow& row : kDigests) {
        int charset = text::CharsetByName(row.charset);
        ASSERT_NE(charset, 0) << row.charset;
        EXPECT_EQ(Digest(AllSections(charset, nullptr)), row.plain) << row.charset;
        EXPECT_EQ(Digest(AllSections(charset, "CS-CZ")), row.czechComments) << row.charset;
        EXPECT_EQ(Digest(AllSections(charset, "ZH-TW")), row.chineseComments) << row.charset;
    }
}

} // namespace
} // namespace brezzet
