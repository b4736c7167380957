#include "moment/run.h"

namespace brezzet::moment {

namespace {

bool Times(std::int64_t amount, std::int64_t k, std::int64_t& out) {
    return !__builtin_mul_overflow(amount, k, &out);
}

} // namespace

std::optional<Shift> TimesShift(const Shift& step, std::int64_t k) {
    Shift shift;
    if (!Times(step.months, k, shift.months) || !Times(step.days, k, shift.days) ||
        !Times(step.seconds, k, shift.seconds) || !Times(step.businessDays, k, shift.businessDays))
        return std::nullopt;
    return shift;
}

std::optional<Instant> MomentRun::At(std::int64_t k) const {
    if (k == 0) return start_;
    const std::optional<Shift> shift = TimesShift(step_, k);
    if (!shift) return std::nullopt;
    return ShiftBy(start_, *shift, offsetAt_, workweek_);
}

int MomentRun::Direction() const {
    const std::optional<Instant> next = At(1);
    if (!next) return 0;
    if (next->seconds != start_.seconds) return next->seconds < start_.seconds ? -1 : 1;
    return 0; // the nanoseconds are kept by every step
}

} // namespace brezzet::moment
