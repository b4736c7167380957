/*
 * Keeps a set of days as a weekday mask plus date ranges, and counts or steps over the days
 * outside it. AddDays leaves the ranges sorted and apart, which the binary searches in Has and
 * CountOutside rely on. OutsideDaysAfter uses CountOutside to jump whole weeks and Has for the
 * last single days.
 */
#include "moment/day_set.h"

#include <algorithm>
#include <bit>

namespace brezzet::moment {

namespace {

constexpr std::int64_t kFirstDay = DaysFromCivil(1, 1, 1);
constexpr std::int64_t kLastDay = DaysFromCivil(9999, 12, 31);

} // namespace

void DaySet::AddDays(std::int64_t first, std::int64_t last) {
    // The ranges after the new one's start, merged with it while they touch.
    auto at = std::lower_bound(ranges_.begin(), ranges_.end(), first,
                               [](const Range& r, std::int64_t day) { return r.last + 1 < day; });
    auto end = at;
    // The + 1 also joins neighbours: adding 8 to 9 beside 5 to 7 leaves one range, 5 to 9.
    while (end != ranges_.end() && end->first <= last + 1) {
        first = std::min(first, end->first);
        last = std::max(last, end->last);
        ++end;
    }
    at = ranges_.erase(at, end);
    ranges_.insert(at, Range{first, last});
}

bool DaySet::Has(std::int64_t day) const {
    if (weekdays_ & (1u << (WeekdayOfDayNumber(day) - 1))) return true;
    auto at = std::lower_bound(ranges_.begin(), ranges_.end(), day,
                               [](const Range& r, std::int64_t d) { return r.last < d; });
    return at != ranges_.end() && at->first <= day;
}

DaySet DaySet::Workweek() const {
    DaySet set = *this;
    if (!HasWeekdays()) set.weekdays_ = 0x60; // Saturday, Sunday
    return set;
}

std::int64_t DaySet::OpenWeekdays(std::int64_t from, std::int64_t to) const {
    const std::int64_t days = to - from;
    std::int64_t count = days / 7 * (7 - std::popcount(weekdays_));
    for (std::int64_t d = from + days / 7 * 7 + 1; d <= to; ++d)
        if (!(weekdays_ & (1u << (WeekdayOfDayNumber(d) - 1)))) ++count;
    return count;
}

std::int64_t DaySet::CountOutside(std::int64_t from, std::int64_t to) const {
    std::int64_t count = OpenWeekdays(from, to);
    auto at = std::lower_bound(ranges_.begin(), ranges_.end(), from,
                               [](const Range& r, std::int64_t d) { return r.last <= d; });
    // Takes off only the open weekdays of each range, as days in the mask were never counted. The
    // start is exclusive, hence first - 1.
    for (; at != ranges_.end() && at->first <= to; ++at)
        count -= OpenWeekdays(std::max(at->first - 1, from), std::min(at->last, to));
    return count;
}

std::optional<std::int64_t> DaySet::OutsideDaysAfter(std::int64_t day, std::int64_t n) const {
    // An all-weekday mask would make perWeek 0, the divisor below.
    if (HasAllWeekdays()) return std::nullopt;
    const std::int64_t perWeek = 7 - std::popcount(weekdays_);
    const int step = n < 0 ? -1 : 1;
    std::int64_t left = n < 0 ? -n : n;
    while (left > 0) {
        if (day < kFirstDay || day > kLastDay) return std::nullopt;
        // With 5 open weekdays and 10 days left, (10 - 1) / 5 jumps one week, which uses up at
        // most 5.
        if (const std::int64_t weeks = (left - 1) / perWeek; weeks > 0) {
            // Whole weeks at once: fewer days than are left, so the day
            // reached is never beyond the answer.
            const std::int64_t next = day + step * 7 * weeks;
            // Going back, the days passed are next to day - 1, so both bounds shift down by one.
            left -= step > 0 ? CountOutside(day, next) : CountOutside(next - 1, day - 1);
            day = next;
            continue;
        }
        day += step;
        if (!Has(day)) --left;
    }
    if (day < kFirstDay || day > kLastDay) return std::nullopt;
    return day;
}

} // namespace brezzet::moment
