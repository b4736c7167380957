#include <iterator>

#include "moment/shift.h"
#include "text/ascii.h"

namespace brezzet::moment {

namespace {

constexpr int kMaxDigits = 9;

// Which sum an amount adds to, and how many of the sum's units one of the
// amount's units is.
enum class Sum { kMonths, kDays, kBusinessDays, kSeconds };

struct Unit {
    std::string_view name;
    Sum sum;
    std::int64_t scale;
};

constexpr Unit kUnits[] = {
    {"y", Sum::kMonths, 12},
    {"mo", Sum::kMonths, 1},
    {"w", Sum::kDays, 7},
    {"d", Sum::kDays, 1},
    {"h", Sum::kSeconds, 3600},
    {"min", Sum::kSeconds, 60},
    {"s", Sum::kSeconds, 1},
    // Business days.
    {"b", Sum::kBusinessDays, 1},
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
    case Sum::kBusinessDays: return shift.businessDays;
    default: return shift.seconds;
    }
}

// An ISO 8601 duration's number: digits (leading zeros not counted against
// the limit, which keeps every sum within 64 bits), then for the last amount
// of the time a fraction, as nanoseconds of one unit.
constexpr int kMaxDurationDigits = 15;

struct DurationNumber {
    std::int64_t whole = 0;
    std::int64_t fraction = 0; // billionths of the unit
    bool hasFraction = false;
};

std::optional<DurationNumber> ReadDurationNumber(std::string_view text, std::size_t& pos) {
    DurationNumber n;
    const std::size_t start = pos;
    int digits = 0;
    for (; pos < text.size() && text::IsDigit(text[pos]); ++pos) {
        if (n.whole == 0 && text[pos] == '0') continue;
        if (++digits > kMaxDurationDigits) return std::nullopt;
        n.whole = n.whole * 10 + (text[pos] - '0');
    }
    if (pos == start) return std::nullopt;
    if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
        ++pos;
        std::int64_t scale = 100000000;
        const std::size_t first = pos;
        for (; pos < text.size() && text::IsDigit(text[pos]); ++pos, scale /= 10) {
            if (pos - first == 9) return std::nullopt;
            n.fraction += (text[pos] - '0') * scale;
        }
        if (pos == first) return std::nullopt;
        n.hasFraction = true;
    }
    return n;
}

char UpperAt(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return '\0';
    const char c = text[pos];
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// The designators of an ISO 8601 duration, in their order, with what one of
// each adds: months, days or seconds.
struct Designator {
    char letter;
    bool time; // after the T
    Sum sum;
    std::int64_t scale;
};

constexpr Designator kDesignators[] = {
    {'Y', false, Sum::kMonths, 12},   {'M', false, Sum::kMonths, 1},
    {'W', false, Sum::kDays, 7},      {'D', false, Sum::kDays, 1},
    {'H', true, Sum::kSeconds, 3600}, {'M', true, Sum::kSeconds, 60},
    {'S', true, Sum::kSeconds, 1},
};

// The text after the sign, from its P.
std::optional<Shift> ReadIsoDuration(std::string_view text, int sign) {
    Shift shift;
    std::size_t pos = 1;  // past the P
    std::size_t next = 0; // the first designator that may still follow
    bool inTime = false, any = false, fractionSeen = false;
    std::int64_t nanoseconds = 0;
    while (pos < text.size()) {
        if (!inTime && UpperAt(text, pos) == 'T') {
            inTime = true, ++pos;
            if (pos == text.size()) return std::nullopt; // a T with no time after it
            while (next < std::size(kDesignators) && !kDesignators[next].time)
                ++next;
            continue;
        }
        if (fractionSeen) return std::nullopt; // a fraction only on the last amount
        const std::optional<DurationNumber> n = ReadDurationNumber(text, pos);
        if (!n) return std::nullopt;
        const char letter = UpperAt(text, pos++);
        while (next < std::size(kDesignators) &&
               (kDesignators[next].letter != letter || kDesignators[next].time != inTime))
            ++next;
        if (next == std::size(kDesignators)) return std::nullopt;
        const Designator& d = kDesignators[next++];
        if (n->hasFraction && !d.time) return std::nullopt;
        fractionSeen = n->hasFraction;
        std::int64_t& sum = SumOf(shift, d.sum);
        // Below 10^15 * 3600 each; the sums stay far from 64 bits' end.
        sum += n->whole * d.scale;
        nanoseconds += n->fraction * d.scale;
        any = true;
    }
    if (!any) return std::nullopt;
    shift.seconds += nanoseconds / 1000000000;
    shift.nanoseconds = nanoseconds % 1000000000;
    shift.months *= sign, shift.days *= sign, shift.seconds *= sign, shift.nanoseconds *= sign;
    return shift;
}

} // namespace

std::optional<Shift> ReadShift(std::string_view text) {
    {
        const bool signed_ = !text.empty() && (text[0] == '+' || text[0] == '-');
        if (UpperAt(text, signed_ ? 1 : 0) == 'P')
            return ReadIsoDuration(text.substr(signed_ ? 1 : 0),
                                   signed_ && text[0] == '-' ? -1 : 1);
    }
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
