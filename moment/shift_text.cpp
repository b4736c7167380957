#include "moment/shift.h"
#include "text/ascii.h"

namespace brezzet::moment {

namespace {

constexpr int kMaxDigits = 9;

// Which sum an amount adds to, and how many of the sum's units one of the
// amount's units is.
enum class Sum { kMonths, kDays, kSeconds };

struct Unit {
    std::string_view name;
    Sum sum;
    std::int64_t scale;
};

constexpr Unit kUnits[] = {
    {"y", Sum::kMonths, 12}, {"mo", Sum::kMonths, 1},    {"w", Sum::kDays, 7},
    {"d", Sum::kDays, 1},    {"h", Sum::kSeconds, 3600}, {"min", Sum::kSeconds, 60},
    {"s", Sum::kSeconds, 1},
};

const Unit* FindUnit(std::string_view letters) {
    for (const Unit& u : kUnits)
        if (text::EqualsIgnoringAsciiCase(letters, u.name)) return &u;
    return nullptr;
}

std::int64_t& SumOf(Shift& shift, Sum sum) {
    switch (sum) {
    case Sum::kMonths: return shift.months;
    case Sum::kDays: return shift.days;
    default: return shift.seconds;
    }
}

} // namespace

std::optional<Shift> ReadShift(std::string_view text) {
    Shift shift;
    std::size_t pos = 0;
    bool first = true;
    while (first || pos < text.size()) {
        // The group's sign: the first group may leave it out.
        int sign = 1;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
            sign = text[pos++] == '-' ? -1 : 1;
        else if (!first)
            return std::nullopt;
        first = false;
        // One or more amounts, up to the next sign or the end.
        do {
            std::int64_t n = 0;
            std::size_t digits = 0;
            for (; pos < text.size() && text::IsDigit(text[pos]); ++pos, ++digits) {
                if (digits == kMaxDigits) return std::nullopt;
                n = n * 10 + (text[pos] - '0');
            }
            if (digits == 0) return std::nullopt;
            std::size_t letters = pos;
            while (pos < text.size() && text::IsAsciiLetter(text[pos]))
                ++pos;
            const Unit* unit = FindUnit(text.substr(letters, pos - letters));
            if (!unit) return std::nullopt;
            std::int64_t& sum = SumOf(shift, unit->sum);
            // n * scale stays below 10^9 * 3600; only the sum can overflow.
            if (__builtin_add_overflow(sum, sign * n * unit->scale, &sum)) return std::nullopt;
        } while (pos < text.size() && text::IsDigit(text[pos]));
    }
    return shift;
}

} // namespace brezzet::moment
