// Translation files: arbitrary bytes through the reader. Then the languages
// the input names (and DE-DE) are written out and read back, and written
// again: what the writer writes, the reader reads back to the same texts,
// whatever the tables now hold (see below for sections in an 8-bit set).
#include <fuzzer/FuzzedDataProvider.h>

#include <vector>

#include "lang/lookup.h"
#include "lang/translation_files.h"
#include "text/charset.h"

namespace brezzet {
namespace {

// The codes of the first few LANGUAGE headers, found the crude way: the
// first literal after the word. Any language will do for the round trip;
// these are the ones whose texts the input most likely changed. One code per
// language and region: the character sets of a language share its stored
// texts, so sections for two of them would overwrite each other on reading
// (a text that only one of the sets can hold could not survive both).
std::vector<brezzet::LanguageCode> NamedLanguages(std::string_view text) {
    std::vector<brezzet::LanguageCode> codes{brezzet::ParseLanguageCode("DE-DE")};
    for (std::size_t at = text.find("LANGUAGE"); at != std::string_view::npos && codes.size() < 4;
         at = text.find("LANGUAGE", at + 1)) {
        std::size_t open = text.find('"', at);
        std::size_t close = open == std::string_view::npos ? open : text.find('"', open + 1);
        if (close == std::string_view::npos) break;
        brezzet::LanguageCode code =
            brezzet::ParseLanguageCode(text.substr(open + 1, close - open - 1));
        bool seen = false;
        for (brezzet::LanguageCode c : codes)
            seen |= (c & lang::kLanguageMask) == (code & lang::kLanguageMask);
        if (code && !seen) codes.push_back(code);
    }
    return codes;
}

// One section per code, the first with the last code as comment language.
std::vector<String> WriteEach(const std::vector<brezzet::LanguageCode>& codes) {
    std::vector<String> sections(codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i)
        lang::WriteLanguageFile(sections[i], codes[i], i == 0 ? codes.back() : 0);
    return sections;
}

bool LoadAll(const std::vector<String>& sections) {
    bool read = true;
    for (const String& section : sections)
        read &= lang::LoadLanguageText(section);
    return read;
}

} // namespace
} // namespace brezzet

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace brezzet;
    brezzet::SelectLanguage(brezzet::kEnUs);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brezzet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    lang::LoadLanguageText(text);

    std::vector<brezzet::LanguageCode> codes = NamedLanguages(text);
    std::vector<String> first = WriteEach(codes);
    // Every kept text lives until the process ends, so the same tables are
    // read back only once: the fuzzer's memory stays bounded.
    static std::vector<String> lastChecked;
    if (first == lastChecked) return 0;
    if (!LoadAll(first)) __builtin_trap();
    std::vector<String> second = WriteEach(codes);
    // A UTF-8 section comes back byte for byte. A section in an 8-bit set is
    // exact once its texts are in the set: a character the set lacks was
    // written as 0x1F, and a stray byte that is no UTF-8 was written as
    // itself and reads back as the set's character for it (0x1F where the
    // set has none); from then on the section stays the same.
    auto utf8 = [](brezzet::LanguageCode code) {
        return brezzet::LanguageCharset(code) == text::kUtf8;
    };
    for (std::size_t i = 0; i < codes.size(); ++i) {
        bool commentUtf8 = i != 0 || utf8(codes.back()); // the first has comment lines
        if (utf8(codes[i]) && commentUtf8 && second[i] != first[i]) __builtin_trap();
    }
    if (!LoadAll(second)) __builtin_trap();
    if (WriteEach(codes) != second) __builtin_trap();
    lastChecked = std::move(first);
    return 0;
}
