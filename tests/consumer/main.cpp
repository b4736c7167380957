// Formats a date with the installed engine: printf-style numbers, names,
// a roman year, a number choice, grouped numbers and a handler of the
// program's own ("Q", the quarter of a month number).
#include <cstdio>

#include "format/format.h"
#include "format/value.h"
#include "lang/language.h"

namespace {

String QuarterFormatter(const format::FormatRequest& request) {
    const int month = request.value.ReadInt();
    if (month < 1 || month > 12) return String();
    return "Q" + std::to_string((month - 1) / 3 + 1);
}

void PrintLine(const String& line) {
    std::printf("%s\n", line.c_str());
}

} // namespace

int main() {
    format::AddFormatHandler(format::kIntType, "Q", QuarterFormatter);

    const format::Value year(2024), month(1), day(15);
    PrintLine(format::FormatValues("%04d-%02d-%02d %2:Q", year, month, day));
    PrintLine(format::FormatValues("%3:d%3:[11,12,13:th;10%1:st;2:nd;3:rd;th]s %2:Month %1:R", year,
                                   month, day));

    // Names in another language, by passing its code for one call.
    const format::Value march(3);
    const format::Value* args[] = {&march};
    PrintLine(format::FormatValues(lang::ParseLanguageCode("de-DE"), "%Month %1:MON", args, 1));

    // The language variants of the number ids take their separators from the
    // current language, which a program selects once.
    lang::SelectLanguage(lang::kEnUs);
    PrintLine(format::FormatValues("%2nl|%[N/A]~d", format::Value(1234567.891), format::Value()));
    return 0;
}
