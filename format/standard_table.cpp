// The standard registration table: every built-in handler under its ids and
// value types, entered in table order (find-or-add, so the first entry wins).
#include "format/calendar_formatters.h"
#include "format/format.h"
#include "format/number_text.h"
#include "format/numeral_formatters.h"
#include "format/printf_formatters.h"
#include "format/text_formatters.h"

namespace format {

namespace {

struct Row {
    const char* id;
    FormatHandler handler;
};

// Rows for the numeric types bool, int, int64 and double, in table order.
constexpr Row kNumericRows[] = {
    {"", IntegerDefaultFormatter}, {"c", IntegerFormatter},        {"d", IntegerFormatter},
    {"i", IntegerFormatter},       {"o", IntegerFormatter},        {"x", IntegerFormatter},
    {"X", IntegerFormatter},       {"ld", IntegerFormatter},       {"li", IntegerFormatter},
    {"lo", IntegerFormatter},      {"lx", IntegerFormatter},       {"lX", IntegerFormatter},
    {"lld", Int64Formatter},       {"lli", Int64Formatter},        {"llo", Int64Formatter},
    {"llx", Int64Formatter},       {"llX", Int64Formatter},        {"e", FloatFormatter},
    {"E", FloatFormatter},         {"f", FloatFormatter},          {"g", FloatFormatter},
    {"G", FloatFormatter},         {"s", NumberChoiceFormatter},   {"month", MonthLowerFormatter},
    {"Month", MonthFormatter},     {"MONTH", MonthUpperFormatter}, {"mon", MonLowerFormatter},
    {"Mon", MonFormatter},         {"MON", MonUpperFormatter},     {"Day", DayFormatter},
    {"DAY", DayUpperFormatter},    {"day", DayLowerFormatter},     {"Dy", DyFormatter},
    {"DY", DyUpperFormatter},      {"dy", DyLowerFormatter},       {"tw", TwelveHourFormatter},
};

constexpr int kNumericTypes[] = {kBoolType, kIntType, kInt64Type, kDoubleType};

// Types of the number and numeral handlers, in registration order.
constexpr int kNumberTypes[] = {kDoubleType, kInt64Type, kIntType,
                                kBoolType,   kVoidType,  kErrorType};

constexpr const char* kNumberIds[] = {"n", "ne", "nf", "nl", "nle", "nlf",
                                      "v", "ve", "vf", "vl", "vle", "vlf"};

constexpr Row kNumeralRows[] = {
    {"a", AlphaLowerFormatter},
    {"A", AlphaUpperFormatter},
    {"r", RomanLowerFormatter},
    {"R", RomanUpperFormatter},
};

} // namespace

void RegisterNumericFormatters(int type) {
    for (const Row& row : kNumericRows)
        AddFormatHandler(type, row.id, row.handler);
}

void RegisterStandardFormatters() {
    // Set first: each AddFormatHandler below calls back here and must return.
    static bool done = false;
    if (done) return;
    done = true;
    for (int type : kNumericTypes)
        RegisterNumericFormatters(type);
    for (int type : {kWStringType, kStringType, kVoidType, kErrorType})
        AddFormatHandler(type, "s", TextFormatter);
    for (int type : {kVoidType, kErrorType, kDateType})
        AddFormatHandler(type, "", DateDefaultFormatter);
    AddFormatHandler(kTimeType, "", TimeDefaultFormatter);
    for (const char* id : kNumberIds)
        for (int type : kNumberTypes)
            AddFormatHandler(type, id, NumberFormatter);
    for (const Row& row : kNumeralRows)
        for (int type : kNumberTypes)
            AddFormatHandler(type, row.id, row.handler);
    AddFormatHandler(kAnyValueType, "vt", ValueTextFormatter);
    AddFormatHandler(kAnyValueType, "", ValueTextFormatter);
}

} // namespace format
