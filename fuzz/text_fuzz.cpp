// Language codes and character sets. A code parsed from any text gives a
// text that parses to the same code, and any int gives some text. UTF-8 ->
// set -> UTF-8 for every set: Each character the
// set has must come back unchanged and every other one as 0x1F; the set's
// byte for a character must map back to it; arbitrary bytes in either
// direction and arbitrary set names must convert or look up without fault.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "lang/lookup.h"
#include "text/charset.h"

namespace brezzet {
namespace {

const std::vector<int>& AllSets() {
    static const std::vector<int> sets = [] {
        std::vector<int> all;
        for (int cs = 1; cs < 256; ++cs)
            if (!text::CharsetName(cs).empty()) all.push_back(cs);
        return all;
    }();
    return sets;
}

bool IsByteUnit(char16_t u) {
    return u >= 0xEE00 && u <= 0xEEFF;
}

// The input's characters without the stand-ins for stray bytes: clean UTF-8.
WString CleanCharacters(std::string_view bytes) {
    WString clean;
    for (char16_t u : text::Utf8ToWide(bytes))
        if (!IsByteUnit(u)) clean += u;
    return clean;
}

void CheckRoundTrip(const WString& wide, int cs) {
    String utf8 = text::WideToUtf8(wide);
    String bytes = text::FromUtf8(utf8, cs);
    String back = text::ToUtf8(bytes, cs);
    if (cs == text::kUtf8) {
        if (bytes != utf8 || back != utf8) __builtin_trap();
        return;
    }
    WString expected;
    for (std::size_t i = 0; i < wide.size(); ++i) {
        char16_t u = wide[i];
        bool pair = u >= 0xD800 && u < 0xDC00 && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 &&
                    wide[i + 1] < 0xE000;
        if (pair) ++i; // one character beyond 16 bits: no 8-bit set has it
        int b = pair ? -1 : text::ByteOfUnit(cs, u);
        if (b >= 0 && text::UnitOfByte(cs, static_cast<unsigned char>(b)) != u) __builtin_trap();
        expected += b >= 0 ? u : char16_t(0x1F);
    }
    if (back != text::WideToUtf8(expected)) __builtin_trap();
}

} // namespace
} // namespace brezzet

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brezzet;
    FuzzedDataProvider in(data, size);
    const std::vector<int>& sets = AllSets();
    int pick = in.ConsumeIntegralInRange<int>(0, int(sets.size()));
    int cs = pick == int(sets.size()) ? text::kUtf8 : sets[std::size_t(pick)];
    std::string bytes = in.ConsumeRemainingBytesAsString();

    CheckRoundTrip(CleanCharacters(bytes), cs);

    // Raw bytes both ways, and the bytes as a set name.
    (void)text::FromUtf8(bytes, cs);
    (void)text::ToUtf8(bytes, cs);
    if (brezzet::LanguageCode code = brezzet::ParseLanguageCode(bytes))
        if (brezzet::ParseLanguageCode(brezzet::LanguageCodeText(code)) != code) __builtin_trap();
    int any = 0;
    std::memcpy(&any, bytes.data(), std::min(bytes.size(), sizeof any));
    (void)brezzet::LanguageCodeText(any);

    int named = text::CharsetByName(bytes);
    if (named && text::CharsetByName(text::CharsetName(named)) != named) __builtin_trap();
    return 0;
}
