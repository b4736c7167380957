// A set of days that a run leaves out and that business days step over:
// weekdays (a mask of the seven) and dates (sorted, merged ranges of day
// numbers, both ends included). Pure arithmetic on day numbers (days from
// 1970-01-01); no time of day and no zone.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "moment/civil_time.h"

namespace brezzet::moment {

// The ISO weekday of a day number: 1 Monday to 7 Sunday.
constexpr int WeekdayOfDayNumber(std::int64_t day) {
    return int(FloorMod(day + 3, 7)) + 1;
}

class DaySet {
  public:
    // The weekday, 1 Monday to 7 Sunday.
    void AddWeekday(int isoWeekday) { weekdays_ |= 1u << (isoWeekday - 1); }
    // The days first to last (day numbers, first <= last), kept merged.
    void AddDays(std::int64_t first, std::int64_t last);

    bool Empty() const { return weekdays_ == 0 && ranges_.empty(); }
    // Whether the set names any weekday; all seven of them.
    bool HasWeekdays() const { return weekdays_ != 0; }
    bool HasAllWeekdays() const { return weekdays_ == 0x7F; }

    // Whether the day is in the set.
    bool Has(std::int64_t day) const;

    // The set that business days are counted against: this one, with
    // Saturday and Sunday when it names no weekday.
    DaySet Workweek() const;

    // The days D with from < D <= to (from <= to) that are not in the set.
    std::int64_t CountOutside(std::int64_t from, std::int64_t to) const;

    // The n-th day after the day (before it, for n < 0) that is not in the
    // set; the day itself when n is 0. Whole weeks are jumped at once, less
    // the dates of the set in them. None when the set holds every weekday or
    // the day reached lies outside the years 1 to 9999.
    std::optional<std::int64_t> OutsideDaysAfter(std::int64_t day, std::int64_t n) const;

    friend bool operator==(const DaySet&, const DaySet&) = default;

  private:
    struct Range {
        std::int64_t first = 0, last = 0;
        friend bool operator==(const Range&, const Range&) = default;
    };
    // Of the days from < D <= to, those whose weekday is not in the mask.
    std::int64_t OpenWeekdays(std::int64_t from, std::int64_t to) const;

    unsigned weekdays_ = 0; // bit 0 Monday to bit 6 Sunday
    std::vector<Range> ranges_;
};

} // namespace brezzet::moment
