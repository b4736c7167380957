// Number texts: arbitrary doubles, digit counts, styles and exponent widths
// through NumberText, LocalizedNumberText and NumberFormatter (digit counts
// and widths bounded: larger ones only make longer runs of zeros). Besides
// running without fault, a text holds only the characters a number text can
// have, and exponential notation parses back to the value's magnitude.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstring>

#include "format/number_text.h"
#include "format/registry.h"
#include "lang/lookup.h"

namespace brezzet {
namespace {

constexpr int kMaxCount = 2000;

const char* const kIds[] = {"n", "ne", "nf", "nl", "nle", "nlf",
                            "v", "ve", "vf", "vl", "vle", "vlf"};

bool IsNumberText(const String& s) {
    if (s == "nan" || s == "inf" || s == "+inf" || s == "-inf") return true;
    for (char c : s)
        if (!std::strchr("+-0123456789.,e", c)) return false;
    return true;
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
    FuzzedDataProvider in(data, size);
    std::uint64_t bits = in.ConsumeIntegral<std::uint64_t>();
    double x;
    std::memcpy(&x, &bits, sizeof x);
    if (in.ConsumeBool()) x = double(in.ConsumeIntegral<std::int32_t>()) / 8;
    int digits = in.ConsumeIntegralInRange(-kMaxCount, kMaxCount);
    format::NumberStyle style(in.ConsumeIntegral<std::uint8_t>());
    int width = in.ConsumeIntegralInRange(0, kMaxCount);

    String plain = format::NumberText(x, digits, style, width);
    if (!IsNumberText(plain)) __builtin_trap();
    if (std::isfinite(x) && x >= -1e307 && style.Has(format::NumberStyle::Exponential) &&
        !style.Has(format::NumberStyle::DecimalComma)) {
        // d.ddde[+-]x: the exponent is within one of the value's own (a value
        // near the largest double may round up past it: 2e308 reads as inf).
        double back = std::strtod(plain.c_str(), nullptr);
        if (x != 0 && back != 0 && std::isfinite(back) &&
            std::fabs(std::log10(std::fabs(back) / std::fabs(x))) > 1.01)
            __builtin_trap();
    }
    brezzet::LanguageCode language = in.ConsumeBool() ? brezzet::kEnUs : in.ConsumeIntegral<int>();
    (void)format::LocalizedNumberText(language, x, digits, style, width);
    (void)format::GroupDigits(in.ConsumeRandomLengthString(40), in.ConsumeRandomLengthString(4),
                              in.ConsumeRandomLengthString(4));

    const int requestLanguage = in.ConsumeBool() ? 0 : brezzet::kEnUs;
    const char* id = kIds[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kIds) - 1)];
    const brezzet::Value value(x);
    const String formatText = in.ConsumeRandomLengthString(24);
    for (std::size_t i = 0, run = 0; i < formatText.size(); ++i) {
        bool digit = formatText[i] >= '0' && formatText[i] <= '9';
        run = digit ? run * 10 + std::size_t(formatText[i] - '0') : 0;
        if (run > std::size_t(kMaxCount)) return 0; // a long text by request
    }
    // The handler with the parameters of its id's row, as the engine calls it.
    const format::HandlerRow* handler = format::FindHandler(id, brezzet::kDoubleType);
    format::Output out;
    handler->run(format::HandlerRequest{requestLanguage, value, formatText, id, handler->params},
                 out);
    return 0;
}
