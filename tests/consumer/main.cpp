// Formats a date with the installed engine: printf-style numbers, a roman
// year, a number choice and a handler of the program's own ("Q", the quarter
// of a month number).
#include <cstdio>

#include "format/format.h"
#include "format/value.h"

namespace {

String QuarterFormatter(const format::FormatRequest& request) {
    const int month = request.value.ReadInt();
    if (month < 1 || month > 12) return String();
    return "Q" + std::to_string((month - 1) / 3 + 1);
}

} // namespace

int main() {
    format::AddFormatHandler(format::kIntType, "Q", QuarterFormatter);

    const format::Value year(2024), month(1), day(15);
    const String line = format::FormatValues(
        "%04d-%02d-%02d %2:Q %1:R %3:d%3:[11,12,13:th;10%1:st;2:nd;3:rd;th]s", year, month, day);
    std::printf("%s\n", line.c_str());
    return 0;
}
