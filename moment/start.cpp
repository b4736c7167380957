#include "moment/start.h"

#include "moment/date_arithmetic.h"
#include "moment/wall_time.h"
#include "text/ascii.h"

namespace brezzet::moment {

namespace {

struct UnitName {
    std::string_view name;
    StartUnit unit;
};

constexpr UnitName kUnitNames[] = {
    {"second", StartUnit::kSecond},   {"minute", StartUnit::kMinute}, {"hour", StartUnit::kHour},
    {"day", StartUnit::kDay},         {"week", StartUnit::kWeek},     {"month", StartUnit::kMonth},
    {"quarter", StartUnit::kQuarter}, {"year", StartUnit::kYear},
};

// The civil time at the start of the unit that holds c. The units stand in
// the enumeration from the smallest to the largest: each clears the time
// fields below it, and the units of a day or more clear the whole time.
CivilTime StartCivil(CivilTime c, StartUnit unit) {
    if (unit >= StartUnit::kMinute) c.second = 0;
    if (unit >= StartUnit::kHour) c.minute = 0;
    if (unit >= StartUnit::kDay) c.hour = 0;
    switch (unit) {
    case StartUnit::kWeek: {
        // Back to Monday; 0001-01-01 is a Monday, so no week starts before it.
        const int weekday = WeekFieldsOf(c.year, c.month, c.day).isoWeekday;
        c = OnDate(c, AddDays(DateOf(c), -(weekday - 1)));
        break;
    }
    case StartUnit::kYear: c.month = 1; [[fallthrough]];
    case StartUnit::kQuarter: c.month = (c.month - 1) / 3 * 3 + 1; [[fallthrough]];
    case StartUnit::kMonth: c.day = 1; break;
    default: break;
    }
    return c;
}

} // namespace

std::optional<StartUnit> ReadStartUnit(std::string_view text) {
    for (const UnitName& u : kUnitNames)
        if (text::EqualsIgnoringAsciiCase(text, u.name)) return u.unit;
    return std::nullopt;
}

std::optional<Instant> StartOf(Instant instant, StartUnit unit, const ZoneOffsetAt& offsetAt) {
    std::optional<WallClock> wall = WallClockAt(instant.seconds, offsetAt);
    if (!wall) return std::nullopt;
    // A second, minute or hour keeps the moment's own offset where its
    // start is shown twice; a day and the longer units start at the first
    // instant of their first day.
    std::optional<int> preferred;
    if (unit <= StartUnit::kHour) preferred = wall->offset;
    std::optional<std::int64_t> start = ResolveWallTime(StartCivil(wall->civil, unit), offsetAt,
                                                        preferred, SkippedTime::kEndOfSkip);
    if (!start) return std::nullopt;
    return Instant{*start, 0};
}

} // namespace brezzet::moment
