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

namespace {

using lang::LanguageCode;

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
        languages.push_back(lang::ParseLanguageCode(lacking));
    LanguageCode commentLanguage = comment ? lang::ParseLanguageCode(comment) : 0;
    String out;
    for (LanguageCode language : languages)
        lang::WriteLanguageFile(out, lang::SetLanguageCharset(language, charset),
                                commentLanguage ? lang::SetLanguageCharset(commentLanguage, charset)
                                                : 0);
    return out;
}

struct DigestRow {
    const char* charset;
    std::uint64_t plain, czechComments, chineseComments;
};

// clang-format off
const DigestRow kDigests[] = {
    {"UTF-8", 0xf7d43ea831048f97u, 0xc419d8e4db3a7ea5u, 0xab0de19205c7f29du},
    {"windows-1250", 0x48ee671cdc78811du, 0x2b3f5e59e1505cf3u, 0xc0188a3f660a840fu},
    {"windows-1251", 0xcc411784382cd752u, 0xcb3e719e559adceeu, 0x25f82899d7446c48u},
    {"windows-1252", 0x568cb837ef74609bu, 0xd7f224fe7a94a451u, 0x76628dd26d416ef7u},
    {"windows-1253", 0xb8ef3a216ab8b511u, 0x768cc13b21841b11u, 0xb707713ac71b99e7u},
    {"windows-1254", 0x70b419c8ffe1b347u, 0xe609a6dcb9ce4bedu, 0x511c04d11789147fu},
    {"windows-1255", 0x19c07fb5eb23ff48u, 0x473561f56a849034u, 0x3fe1c8af8f50843eu},
    {"windows-1256", 0x5421979581b7b82bu, 0x2a955bcf8f181115u, 0x5e9ed6ff09d6e0d1u},
    {"windows-1257", 0xa14d51b122125862u, 0x0a26feba46932470u, 0xcf13a17352f0a2beu},
    {"windows-1258", 0xbd97d9f9d45393cdu, 0xbb5bcba6a85513dbu, 0x598c24e38ca7d693u},
    {"iso8859-1", 0x469542a82338d4f6u, 0x88a321419af318d4u, 0x7116419c5c642c20u},
    {"iso8859-2", 0x4ed880ea337f0298u, 0xaf79c563f7fc5d46u, 0x620486a6802cd8f0u},
    {"iso8859-3", 0xbd5f2859527f0996u, 0x6e1c32e1bf7c0deau, 0x535a86ec70871b22u},
    {"iso8859-4", 0x0f13d8f1594044c3u, 0x092b5de66c96be3bu, 0x9b335d01242a67f3u},
    {"iso8859-5", 0x62b8b2f79eb8c59eu, 0x52a4b276736cf6c8u, 0x0f933a21c92e2d4eu},
    {"iso8859-6", 0x0d6d39585bc88377u, 0xe2b801d6ae7671cdu, 0x9030a59674d51aafu},
    {"iso8859-7", 0x67ec70fe5718f4dcu, 0x22b0e58335725508u, 0x3558a02ca6805276u},
    {"iso8859-8", 0x45a168b4e6d3f290u, 0xbf99298323ae72c2u, 0x5c7afa7ff36f972au},
    {"iso8859-9", 0x364f94e799f29b28u, 0xce251931fa7b198cu, 0xf90797b1655aba60u},
    {"iso8859-10", 0x23d81aff53d9199fu, 0xdbaec5f91771a7dfu, 0x63e9dfb23c43ff11u},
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
