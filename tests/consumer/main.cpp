// Formats a date with the installed engine: printf-style numbers, names,
// a roman year, a number choice, grouped numbers and a handler of the
// program's own ("Q", the quarter of a month number).
#include <cstdio>

#include <brezzet/format.h>
#include <brezzet/language.h>
#include <brezzet/value.h>

namespace {

brezzet::String QuarterFormatter(const brezzet::FormatRequest& request) {
    const int month = request.value.ReadInt();
    if (month < 1 || month > 12) return brezzet::String();
    return "Q" + std::to_string((month - 1) / 3 + 1);
}

void PrintLine(const brezzet::String& line) {
    std::printf("%s\n", line.c_str());
}

} // namespace

int main() {
    brezzet::AddFormatHandler(brezzet::kIntType, "Q", QuarterFormatter);

    const brezzet::Value year(2024), month(1), day(15);
    PrintLine(brezzet::FormatValues("%04d-%02d-%02d %2:Q", year, month, day));
    PrintLine(brezzet::FormatValues("%3:d%3:[11,12,13:th;10%1:st;2:nd;3:rd;th]s %2:Month %1:R",
                                    year, month, day));

    // Names in another language, by passing its code for one call.
    const brezzet::Value march(3);
    const brezzet::Value* args[] = {&march};
    PrintLine(brezzet::FormatValues(brezzet::ParseLanguageCode("de-DE"), "%Month %1:MON", args, 1));

    // The language variants of the number ids take their separators from the
    // current language, which a program selects once.
    brezzet::SelectLanguage(brezzet::kEnUs);
    PrintLine(
        brezzet::FormatValues("%2nl|%[N/A]~d", brezzet::Value(1234567.891), brezzet::Value()));
    return 0;
}
