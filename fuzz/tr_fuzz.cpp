// Translation files: arbitrary bytes through the reader. Then the languages
// the input names (and DE-DE) are written out, the output is read back, and
// a second write must give the same bytes: what the writer writes, the
// reader reads back to the same texts, whatever the tables now hold.
#include <fuzzer/FuzzedDataProvider.h>

#include <vector>

#include "lang/language.h"
#include "lang/translation_files.h"

namespace {

// The codes of the first few LANGUAGE headers, found the crude way: the
// first literal after the word. Any language will do for the round trip;
// these are the ones whose texts the input most likely changed. One code per
// language and region: the character sets of a language share its stored
// texts, so sections for two of them would overwrite each other on reading
// (a text that only one of the sets can hold could not survive both).
std::vector<lang::LanguageCode> NamedLanguages(std::string_view text) {
    std::vector<lang::LanguageCode> codes{lang::ParseLanguageCode("DE-DE")};
    for (std::size_t at = text.find("LANGUAGE"); at != std::string_view::npos && codes.size() < 4;
         at = text.find("LANGUAGE", at + 1)) {
        std::size_t open = text.find('"', at);
        std::size_t close = open == std::string_view::npos ? open : text.find('"', open + 1);
        if (close == std::string_view::npos) break;
        if (lang::LanguageCode code =
                lang::ParseLanguageCode(text.substr(open + 1, close - open - 1)))
            codes.push_back(code);
    }
    return codes;
}

String WriteAll(const std::vector<lang::LanguageCode>& codes) {
    String out;
    for (std::size_t i = 0; i < codes.size(); ++i)
        lang::WriteLanguageFile(out, codes[i], i == 0 ? codes.back() : 0);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    lang::SelectLanguage(lang::kEnUs);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    lang::LoadLanguageText(text);

    std::vector<lang::LanguageCode> codes = NamedLanguages(text);
    String first = WriteAll(codes);
    // Every kept text lives until the process ends, so the same tables are
    // read back only once: the fuzzer's memory stays bounded.
    static String lastChecked;
    if (first == lastChecked) return 0;
    if (!lang::LoadLanguageText(first)) __builtin_trap();
    String second = WriteAll(codes);
    if (second != first) __builtin_trap();
    lastChecked = std::move(first);
    return 0;
}
