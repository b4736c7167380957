// The standard registration table: every built-in handler under its ids and
// value types, entered in table order (find-or-add, so the first entry wins).
#include "format/calendar_formatters.h"
#include "format/format.h"
#include "format/printf_formatters.h"

namespace format {

namespace {

struct Row {
    const char* id;
    FormatHandler handler;
};

// Rows for the numeric types bool, int, int64 and double, in table order.
constexpr Row kNumericRows[] = {
    {"", IntegerDefaultFormatter}, {"c", IntegerFormatter},     {"d", IntegerFormatter},
    {"i", IntegerFormatter},       {"o", IntegerFormatter},     {"x", IntegerFormatter},
    {"X", IntegerFormatter},       {"ld", IntegerFormatter},    {"li", IntegerFormatter},
    {"lo", IntegerFormatter},      {"lx", IntegerFormatter},    {"lX", IntegerFormatter},
    {"lld", Int64Formatter},       {"lli", Int64Formatter},     {"llo", Int64Formatter},
    {"llx", Int64Formatter},       {"llX", Int64Formatter},     {"e", FloatFormatter},
    {"E", FloatFormatter},         {"f", FloatFormatter},       {"g", FloatFormatter},
    {"G", FloatFormatter},
    {"month", MonthLowerFormatter}, {"Month", MonthFormatter},   {"MONTH", MonthUpperFormatter},
    {"mon", MonLowerFormatter},     {"Mon", MonFormatter},       {"MON", MonUpperFormatter},
    {"Day", DayFormatter},          {"DAY", DayUpperFormatter},  {"day", DayLowerFormatter},
    {"Dy", DyFormatter},            {"DY", DyUpperFormatter},    {"dy", DyLowerFormatter},
    {"tw", TwelveHourFormatter},
};

constexpr int kNumericTypes[] = {kBoolType, kIntType, kInt64Type, kDoubleType};

} // namespace

void RegisterNumericFormatters(int type) {
    for (const Row& row : kNumericRows) AddFormatHandler(type, row.id, row.handler);
}

void RegisterStandardFormatters() {
    static bool done = false;
    if (done) return;
    for (int type : kNumericTypes) RegisterNumericFormatters(type);
    done = true;
}

} // namespace format
