// Shifts and starts: the first bytes choose a zone (a fixed offset, or one
// that changes its offset twice a year at any moment of the day, by any
// amount up to a day either way, each offset staying two days or more), a moment of the years 1 to
// 9999 and a start unit; the rest is the text of a -shift: option through ReadShift.
// - an accepted text is signs, digits and ASCII letters only (and an ISO 8601
//   duration's "." or ","), and its sums written back as a canonical text
//   (groups of amounts, or an ISO 8601 duration for a fraction of a second)
//   read back to the same sums;
// - ShiftBy adds the shift's nanoseconds to the fraction and gives a moment
//   of the years 1 to 9999; a shift of seconds only is exact elapsed time; a
//   calendar shift without
//   seconds lands on the civil time the month and day rules name (clamped),
//   the earliest moment showing it, or past its skip by no more than the
//   skip is long;
// - StartOf gives a whole second, not after the moment, within the unit
//   (and a skip) of it, its smaller fields cleared unless it ends a skip,
//   and is its own start.
#include <cstdint>
#include <string>
#include <vector>

#include "moment/shift.h"
#include "moment/start.h"
#include "moment/wall_time.h"
#include "text/ascii.h"
#include "yearly_zone.h"

namespace brezzet {
namespace {

using moment::CivilTime;
using moment::Instant;

using fuzzing::Check;
using fuzzing::kFirstSecond;
using fuzzing::kLastSecond;
using fuzzing::kYear;
using fuzzing::Take;
using fuzzing::Zone;

// A sum written as one group of amounts of at most 9 digits.
void WriteSum(std::string& out, std::int64_t sum, const char* unit) {
    if (sum == 0) return;
    out += sum < 0 ? '-' : '+';
    std::uint64_t left = sum < 0 ? 0 - std::uint64_t(sum) : std::uint64_t(sum);
    for (; left > 999999999; left -= 999999999)
        (out += "999999999") += unit;
    (out += std::to_string(left)) += unit;
}

// A shift of one sign as an ISO 8601 duration: months, days, then seconds
// with the nanoseconds as a fraction of nine digits.
std::string IsoText(const moment::Shift& shift) {
    const bool negative =
        shift.months < 0 || shift.days < 0 || shift.seconds < 0 || shift.nanoseconds < 0;
    auto size = [](std::int64_t n) { return std::to_string(n < 0 ? -n : n); };
    std::string fraction = size(shift.nanoseconds);
    fraction.insert(0, 9 - fraction.size(), '0');
    return (negative ? "-P" : "P") + size(shift.months) + "M" + size(shift.days) + "DT" +
           size(shift.seconds) + "." + fraction + "S";
}

std::int64_t Seconds(const CivilTime& c) {
    return moment::SecondsFromCivil(c);
}

void CheckShift(Instant at, const moment::Shift& shift, const Zone& zone) {
    std::optional<moment::WallClock> wall = moment::WallClockAt(at.seconds, zone);
    std::optional<Instant> moved = moment::ShiftBy(at, shift, zone);
    // The fraction with the shift's nanoseconds, and the second they carry to.
    std::int64_t nanosecond = at.nanosecond + shift.nanoseconds, carry = 0;
    if (nanosecond < 0) nanosecond += 1000000000, carry = -1;
    if (nanosecond >= 1000000000) nanosecond -= 1000000000, carry = 1;
    if (moved) {
        Check(moved->nanosecond == nanosecond);
        Check(moment::WallClockAt(moved->seconds, zone).has_value());
    }
    if (shift.months == 0 && shift.days == 0 && shift.businessDays == 0) {
        bool inRange = wall && shift.seconds > -2 * (kLastSecond - kFirstSecond) &&
                       shift.seconds < 2 * (kLastSecond - kFirstSecond) &&
                       moment::WallClockAt(at.seconds + shift.seconds + carry, zone).has_value();
        Check(moved.has_value() == inRange);
        if (moved) Check(moved->seconds == at.seconds + shift.seconds + carry);
        return;
    }
    // (Business days: the day set's own target checks them.)
    if (!moved || shift.seconds != 0 || shift.businessDays != 0) return;
    // The civil time the rules name, month by month and day by day.
    CivilTime target = wall->civil;
    std::int64_t months = shift.months;
    for (; months > 0; --months)
        if (++target.month == 13) target.month = 1, ++target.year;
    for (; months < 0; ++months)
        if (--target.month == 0) target.month = 12, --target.year;
    if (target.day > moment::DaysInMonth(target.year, target.month))
        target.day = moment::DaysInMonth(target.year, target.month);
    CivilTime date = moment::CivilFromSeconds(
        (moment::DaysFromCivil(target.year, target.month, target.day) + shift.days) *
        moment::kSecondsPerDay);
    target.year = date.year, target.month = date.month, target.day = date.day;
    std::vector<moment::WallMoment> showing = moment::MomentsShowing(target, zone);
    std::optional<moment::WallClock> shown = moment::WallClockAt(moved->seconds, zone);
    if (!showing.empty()) {
        Check(moved->seconds == showing.front().seconds && shown->civil == target);
    } else {
        std::int64_t past = Seconds(shown->civil) - Seconds(target);
        Check(past > 0 && past <= (zone.dst < 0 ? -zone.dst : zone.dst));
    }
}

void CheckStart(Instant at, moment::StartUnit unit, const Zone& zone) {
    std::optional<moment::WallClock> wall = moment::WallClockAt(at.seconds, zone);
    std::optional<Instant> start = moment::StartOf(at, unit, zone);
    Check(start.has_value() == wall.has_value());
    if (!start) return;
    Check(start->nanosecond == 0 && start->seconds <= at.seconds);
    constexpr std::int64_t kLongest[] = {1,         60,         3600,       86400,
                                         7 * 86400, 31 * 86400, 92 * 86400, 366 * 86400};
    std::int64_t skip = zone.dst < 0 ? -zone.dst : zone.dst;
    Check(at.seconds - start->seconds < kLongest[int(unit)] + skip);
    std::optional<moment::WallClock> shown = moment::WallClockAt(start->seconds, zone);
    Check(shown.has_value());
    bool endsSkip = zone(start->seconds - 1) != shown->offset;
    const CivilTime& c = shown->civil;
    if (!endsSkip) {
        if (unit >= moment::StartUnit::kMinute) Check(c.second == 0);
        if (unit >= moment::StartUnit::kHour) Check(c.minute == 0);
        if (unit >= moment::StartUnit::kDay) Check(c.hour == 0);
        if (unit == moment::StartUnit::kWeek)
            Check(moment::WeekFieldsOf(c.year, c.month, c.day).isoWeekday == 1);
        if (unit >= moment::StartUnit::kMonth) Check(c.day == 1);
        if (unit >= moment::StartUnit::kQuarter) Check(c.month % 3 == 1);
        if (unit == moment::StartUnit::kYear) Check(c.month == 1);
    }
    std::optional<Instant> again = moment::StartOf(*start, unit, zone);
    Check(again && again->seconds == start->seconds);
}

} // namespace
} // namespace brezzet

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brezzet;
    const Zone zone = fuzzing::TakeZone(data, size);
    Instant at;
    at.seconds = kFirstSecond +
                 std::int64_t(Take(data, size, 5) % std::uint64_t(kLastSecond - kFirstSecond));
    at.nanosecond = int(Take(data, size, 4) % 1000000000);
    auto unit = moment::StartUnit(Take(data, size, 1) % 8);
    std::string_view text(reinterpret_cast<const char*>(data), size);

    CheckStart(at, unit, zone);

    std::optional<moment::Shift> shift = moment::ReadShift(text);
    if (!shift) return 0;
    for (char c : text)
        Check(c == '+' || c == '-' || text::IsDigit(c) || text::IsAsciiLetter(c) || c == '.' ||
              c == ',');
    Check(shift->nanoseconds > -1000000000 && shift->nanoseconds < 1000000000);
    // An ISO 8601 duration (one sign for all) is written back as one; its
    // sums of up to 15 digits each read back (a larger sum takes a unit that
    // the text may not have used: years, weeks or hours).
    const bool iso = text.find_first_of("Pp") <= 1;
    std::string canonical;
    if (iso) {
        const std::int64_t limit = 1000000000000000;
        if (shift->months <= -limit || shift->months >= limit || shift->days <= -limit ||
            shift->days >= limit || shift->seconds <= -limit || shift->seconds >= limit) {
            CheckShift(at, *shift, zone);
            return 0;
        }
        canonical = IsoText(*shift);
    } else {
        Check(shift->nanoseconds == 0);
        WriteSum(canonical, shift->months, "mo");
        WriteSum(canonical, shift->days, "d");
        WriteSum(canonical, shift->seconds, "s");
        WriteSum(canonical, shift->businessDays, "b");
    }
    if (canonical.empty()) canonical = "0s";
    std::optional<moment::Shift> again = moment::ReadShift(canonical);
    Check(again && *again == *shift);
    CheckShift(at, *shift, zone);
    return 0;
}
