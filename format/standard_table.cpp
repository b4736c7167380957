// The standard table: every built-in handler under its ids and value types,
// with the parameters each row gives its handler. Compile-time data, sorted
// by id and indexed by the id's first letter; nothing is entered at run time.
//
// A new standard handler is one function with the StandardHandler shape and
// one row here.
#include <algorithm>
#include <array>
#include <initializer_list>

#include "format/calendar_formatters.h"
#include "format/number_text.h"
#include "format/numeral_formatters.h"
#include "format/registry.h"
#include "format/text_formatters.h"
#include "printf_formatters.h"

namespace brezzet::format {

namespace {

constexpr TypeSet Types(std::initializer_list<int> types) {
    TypeSet set = 0;
    for (int type : types)
        set |= TypeBit(type);
    return set;
}

constexpr TypeSet kNumericTypes = Types({kBoolType, kIntType, kInt64Type, kDoubleType});
constexpr TypeSet kNumberTypes =
    Types({kDoubleType, kInt64Type, kIntType, kBoolType, kVoidType, kErrorType});
constexpr TypeSet kTextTypes = Types({kWStringType, kStringType, kVoidType, kErrorType});
constexpr TypeSet kAnyType = TypeBit(kAnyValueType);

constexpr HandlerParams Printf(char conversion, int lengthModifier = 0) {
    HandlerParams p;
    p.conversion = conversion;
    p.lengthModifier = std::uint8_t(lengthModifier);
    return p;
}

constexpr HandlerParams Name(NameKind kind, LetterCase letterCase) {
    HandlerParams p;
    p.name = kind;
    p.letterCase = letterCase;
    return p;
}

constexpr HandlerParams Number(unsigned style, bool localized = false) {
    HandlerParams p;
    p.numberStyle = std::uint8_t(style);
    p.localized = localized;
    return p;
}

constexpr HandlerParams Letters(LetterCase letterCase) {
    HandlerParams p;
    p.letterCase = letterCase;
    return p;
}

constexpr unsigned kSig = NumberStyle::Significant;
constexpr unsigned kExp = NumberStyle::Exponential;
constexpr unsigned kFix = NumberStyle::Fixed;
constexpr NameKind kDay = NameKind::kDay, kShortDay = NameKind::kShortDay,
                   kMonth = NameKind::kMonth, kShortMonth = NameKind::kShortMonth;
constexpr LetterCase kAsIs = LetterCase::kAsIs, kUpper = LetterCase::kUpper,
                     kLower = LetterCase::kLower;

// The rows in the order of their description.
constexpr HandlerRow kRows[] = {
    // printf-style numbers on bool, int, int64 and double
    {"", kNumericTypes, IntegerDefaultFormatter},
    {"c", kNumericTypes, IntegerFormatter, Printf('c')},
    {"d", kNumericTypes, IntegerFormatter, Printf('d')},
    {"i", kNumericTypes, IntegerFormatter, Printf('i')},
    {"o", kNumericTypes, IntegerFormatter, Printf('o')},
    {"x", kNumericTypes, IntegerFormatter, Printf('x')},
    {"X", kNumericTypes, IntegerFormatter, Printf('X')},
    {"ld", kNumericTypes, IntegerFormatter, Printf('d', 1)},
    {"li", kNumericTypes, IntegerFormatter, Printf('i', 1)},
    {"lo", kNumericTypes, IntegerFormatter, Printf('o', 1)},
    {"lx", kNumericTypes, IntegerFormatter, Printf('x', 1)},
    {"lX", kNumericTypes, IntegerFormatter, Printf('X', 1)},
    {"lld", kNumericTypes, Int64Formatter, Printf('d', 2)},
    {"lli", kNumericTypes, Int64Formatter, Printf('i', 2)},
    {"llo", kNumericTypes, Int64Formatter, Printf('o', 2)},
    {"llx", kNumericTypes, Int64Formatter, Printf('x', 2)},
    {"llX", kNumericTypes, Int64Formatter, Printf('X', 2)},
    {"e", kNumericTypes, FloatFormatter, Printf('e')},
    {"E", kNumericTypes, FloatFormatter, Printf('E')},
    {"f", kNumericTypes, FloatFormatter, Printf('f')},
    {"g", kNumericTypes, FloatFormatter, Printf('g')},
    {"G", kNumericTypes, FloatFormatter, Printf('G')},
    // a text chosen by a number
    {"s", kNumericTypes, NumberChoiceFormatter},
    // calendar names and the twelve-hour clock
    {"month", kNumericTypes, CalendarNameFormatter, Name(kMonth, kLower)},
    {"Month", kNumericTypes, CalendarNameFormatter, Name(kMonth, kAsIs)},
    {"MONTH", kNumericTypes, CalendarNameFormatter, Name(kMonth, kUpper)},
    {"mon", kNumericTypes, CalendarNameFormatter, Name(kShortMonth, kLower)},
    {"Mon", kNumericTypes, CalendarNameFormatter, Name(kShortMonth, kAsIs)},
    {"MON", kNumericTypes, CalendarNameFormatter, Name(kShortMonth, kUpper)},
    {"Day", kNumericTypes, CalendarNameFormatter, Name(kDay, kAsIs)},
    {"DAY", kNumericTypes, CalendarNameFormatter, Name(kDay, kUpper)},
    {"day", kNumericTypes, CalendarNameFormatter, Name(kDay, kLower)},
    {"Dy", kNumericTypes, CalendarNameFormatter, Name(kShortDay, kAsIs)},
    {"DY", kNumericTypes, CalendarNameFormatter, Name(kShortDay, kUpper)},
    {"dy", kNumericTypes, CalendarNameFormatter, Name(kShortDay, kLower)},
    {"tw", kNumericTypes, TwelveHourFormatter},
    // texts, and the default texts of dates and times
    {"s", kTextTypes, TextFormatter},
    {"", Types({kVoidType, kErrorType, kDateType}), DateDefaultFormatter},
    {"", Types({kTimeType}), TimeDefaultFormatter},
    // number texts: "v" counts significant digits, "l" takes the language's
    // separators, "e" and "f" fix the notation
    {"n", kNumberTypes, NumberFormatter, Number(0)},
    {"ne", kNumberTypes, NumberFormatter, Number(kExp)},
    {"nf", kNumberTypes, NumberFormatter, Number(kFix)},
    {"nl", kNumberTypes, NumberFormatter, Number(0, true)},
    {"nle", kNumberTypes, NumberFormatter, Number(kExp, true)},
    {"nlf", kNumberTypes, NumberFormatter, Number(kFix, true)},
    {"v", kNumberTypes, NumberFormatter, Number(kSig)},
    {"ve", kNumberTypes, NumberFormatter, Number(kSig | kExp)},
    {"vf", kNumberTypes, NumberFormatter, Number(kSig | kFix)},
    {"vl", kNumberTypes, NumberFormatter, Number(kSig, true)},
    {"vle", kNumberTypes, NumberFormatter, Number(kSig | kExp, true)},
    {"vlf", kNumberTypes, NumberFormatter, Number(kSig | kFix, true)},
    // numerals
    {"a", kNumberTypes, AlphaFormatter, Letters(kLower)},
    {"A", kNumberTypes, AlphaFormatter, Letters(kUpper)},
    {"r", kNumberTypes, RomanFormatter, Letters(kLower)},
    {"R", kNumberTypes, RomanFormatter, Letters(kUpper)},
    // every value type
    {"vt", kAnyType, ValueTextFormatter},
    {"", kAnyType, ValueTextFormatter},
};

constexpr bool ById(const HandlerRow& a, const HandlerRow& b) {
    return a.id < b.id;
}

constexpr auto kTable = [] {
    std::array<HandlerRow, std::size(kRows)> rows{};
    std::copy(std::begin(kRows), std::end(kRows), rows.begin());
    std::sort(rows.begin(), rows.end(), ById);
    return rows;
}();

// No key (id, type) is in two rows, so the order of rows with one id does
// not matter.
constexpr bool EachKeyOnce() {
    for (std::size_t i = 0; i < kTable.size(); ++i)
        for (std::size_t j = i + 1; j < kTable.size() && kTable[j].id == kTable[i].id; ++j)
            if (kTable[i].types & kTable[j].types) return false;
    return true;
}
static_assert(EachKeyOnce());

// The rows of one first byte lie side by side: bucket b holds the rows from
// kBucketStart[b] up to kBucketStart[b + 1]. The empty id is bucket 0.
constexpr std::size_t Bucket(std::string_view id) {
    return id.empty() ? 0 : static_cast<unsigned char>(id[0]);
}

constexpr auto kBucketStart = [] {
    std::array<std::uint8_t, 258> start{};
    std::size_t row = 0;
    for (std::size_t b = 0; b < start.size(); ++b) {
        while (row < kTable.size() && Bucket(kTable[row].id) < b)
            ++row;
        start[b] = std::uint8_t(row);
    }
    return start;
}();
static_assert(kTable.size() < 256);

} // namespace

const HandlerRow* FindStandardRow(std::string_view id, int type) {
    const TypeSet bit = TypeBit(type);
    const std::size_t bucket = Bucket(id);
    const HandlerRow* const end = kTable.data() + kBucketStart[bucket + 1];
    for (const HandlerRow* row = kTable.data() + kBucketStart[bucket]; row != end; ++row)
        if ((row->types & bit) && SameId(row->id, id)) return row;
    return nullptr;
}

} // namespace brezzet::format
