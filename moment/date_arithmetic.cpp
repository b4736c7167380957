#include "moment/date_arithmetic.h"

#include <algorithm>

namespace brezzet::moment {

namespace {

constexpr bool InYears(int year) {
    return year >= 1 && year <= 9999;
}

// Sums beyond these move every date of the years 1 to 9999 out of them; they
// are refused before any arithmetic, which keeps it in range.
constexpr std::int64_t kMaxMonths = 12 * 10000;
constexpr std::int64_t kMaxDays = 366 * 10000;

// units + larger * perLarger; none where it passes 64 bits.
std::optional<std::int64_t> TotalOf(std::int64_t larger, std::int64_t perLarger,
                                    std::int64_t units) {
    std::int64_t total = 0;
    if (__builtin_mul_overflow(larger, perLarger, &total) ||
        __builtin_add_overflow(total, units, &total))
        return std::nullopt;
    return total;
}

bool Within(std::int64_t amount, std::int64_t limit) {
    return amount >= -limit && amount <= limit;
}

} // namespace

CivilDate DateOfDayNumber(std::int64_t days) {
    return DateOf(CivilFromSeconds(days * kSecondsPerDay));
}

CivilDate AddMonths(const CivilDate& date, std::int64_t months) {
    const YearMonth reached = MonthsAfter({date.year, date.month}, months);
    return {reached.year, reached.month,
            std::min(date.day, DaysInMonth(reached.year, reached.month))};
}

CivilDate AddDays(const CivilDate& date, std::int64_t days) {
    return DateOfDayNumber(DayNumberOf(date) + days);
}

std::optional<CivilDate> AddToDate(const CivilDate& date, const DateDuration& duration,
                                   const DaySet* workweek) {
    const std::optional<std::int64_t> months = TotalOf(duration.years, 12, duration.months);
    const std::optional<std::int64_t> days = TotalOf(duration.weeks, 7, duration.days);
    if (!InYears(date.year) || !months || !days || !Within(*months, kMaxMonths) ||
        !Within(*days, kMaxDays) || !Within(duration.businessDays, kMaxDays))
        return std::nullopt;
    // 1. Years and months.
    CivilDate moved = AddMonths(date, *months);
    if (!InYears(moved.year)) return std::nullopt;
    // 2. Weeks and days, as calendar days.
    moved = AddDays(moved, *days);
    if (!InYears(moved.year)) return std::nullopt;
    // 3. Business days, from the date reached here.
    if (duration.businessDays == 0) return moved;
    static const DaySet kWeekend = DaySet().Workweek();
    const std::optional<std::int64_t> day =
        (workweek ? *workweek : kWeekend)
            .OutsideDaysAfter(DayNumberOf(moved), duration.businessDays);
    if (!day) return std::nullopt;
    return DateOfDayNumber(*day);
}

} // namespace brezzet::moment
