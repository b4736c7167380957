// Moment texts: any bytes through ReadMomentText, the reader of -at:. An
// accepted text has every field in its range, its canonical writing reads
// back to the same fields, and its moment in UTC (which needs no zone) shows
// the civil time that was read, or the seconds that were read.
// The same bytes through ReadTypedMomentText in each scan order: an accepted
// text has every field in its range and no offset, its writing in the scan
// order reads back to the same fields, and where the ISO reader takes the
// text as well (without offset) both read the same.
#include <cstdint>
#include <cstdio>
#include <string>

#include "moment/moment.h"
#include "reading/moment_text.h"
#include "reading/typed_date.h"

namespace brezzet {
namespace {

using moment::CivilTime;
using moment::MomentText;

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

std::string Canonical(const MomentText& m) {
    char text[80];
    if (m.fromEpoch) {
        // -2 seconds and 500000000 nanoseconds are written -1.5.
        bool negative = m.epochSeconds < 0;
        long long whole = negative ? -(m.epochSeconds + (m.nanosecond ? 1 : 0)) : m.epochSeconds;
        int fraction = negative && m.nanosecond ? 1000000000 - m.nanosecond : m.nanosecond;
        std::snprintf(text, sizeof text, "@%s%lld.%09d", negative ? "-" : "", whole, fraction);
        return text;
    }
    const CivilTime& c = m.civil;
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%09d", c.year, c.month, c.day,
                  c.hour, c.minute, c.second, m.nanosecond);
    std::string out = text;
    if (m.hasOffset) {
        int offset = m.offsetSeconds < 0 ? -m.offsetSeconds : m.offsetSeconds;
        std::snprintf(text, sizeof text, "%c%02d:%02d", m.offsetSeconds < 0 ? '-' : '+',
                      offset / 3600, offset / 60 % 60);
        out += text;
    }
    return out;
}

void CheckCivil(const MomentText& m) {
    const CivilTime& c = m.civil;
    Check(m.nanosecond >= 0 && m.nanosecond <= 999999999);
    Check(c.year >= 1 && c.year <= 9999 && c.month >= 1 && c.month <= 12 && c.day >= 1 &&
          c.day <= moment::DaysInMonth(c.year, c.month));
    Check(c.hour >= 0 && c.hour <= 23 && c.minute >= 0 && c.minute <= 59 && c.second >= 0 &&
          c.second <= 59);
}

void CheckTyped(std::string_view text, const std::optional<MomentText>& iso) {
    for (std::string_view order : {"mdy", "dmy", "ymd"}) {
        std::optional<MomentText> m = reading::ReadTypedMomentText(text, order);
        if (!m) continue;
        CheckCivil(*m);
        Check(!m->fromEpoch && m->epochSeconds == 0 && !m->hasOffset && m->offsetSeconds == 0);
        const CivilTime& c = m->civil;
        char written[80];
        int fields[3];
        for (int i = 0; i < 3; ++i)
            fields[i] = order[i] == 'y' ? c.year : order[i] == 'm' ? c.month : c.day;
        std::snprintf(written, sizeof written,
                      order[0] == 'y'   ? "%04d/%d/%d %d:%02d:%02d,%09d"
                      : order[1] == 'y' ? "%d/%04d/%d %d:%02d:%02d,%09d"
                                        : "%d/%d/%04d %d:%02d:%02d,%09d",
                      fields[0], fields[1], fields[2], c.hour, c.minute, c.second, m->nanosecond);
        std::optional<MomentText> again = reading::ReadTypedMomentText(written, order);
        Check(again.has_value() && *again == *m);
        if (iso && !iso->fromEpoch && !iso->hasOffset) Check(*iso == *m);
    }
}

} // namespace
} // namespace brezzet

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brezzet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<MomentText> m = reading::ReadMomentText(text);
    CheckTyped(text, m);
    if (!m) return 0;
    Check(m->nanosecond >= 0 && m->nanosecond <= 999999999);
    if (m->fromEpoch) {
        Check(m->epochSeconds >= -62135596800 && m->epochSeconds <= 253402300799);
    } else {
        const CivilTime& c = m->civil;
        Check(c.year >= 1 && c.year <= 9999 && c.month >= 1 && c.month <= 12 && c.day >= 1 &&
              c.day <= moment::DaysInMonth(c.year, c.month));
        Check(c.hour >= 0 && c.hour <= 23 && c.minute >= 0 && c.minute <= 59 && c.second >= 0 &&
              c.second <= 59);
        Check(m->offsetSeconds % 60 == 0 && m->offsetSeconds >= -86340 &&
              m->offsetSeconds <= 86340);
        Check(m->hasOffset || m->offsetSeconds == 0);
    }
    std::optional<MomentText> again = reading::ReadMomentText(Canonical(*m));
    Check(again.has_value() && *again == *m);

    // In UTC the moment needs no zone and shows what was read.
    std::optional<moment::Instant> at = moment::InstantOf(*m, true);
    Check(at.has_value());
    moment::ZonedMoment shown = moment::MomentAt(*at, true);
    Check(shown.nanosecond == m->nanosecond && shown.epochSeconds == at->seconds);
    Check(moment::SecondsFromCivil(shown.civil) == at->seconds);
    if (!m->fromEpoch && !m->hasOffset) Check(shown.civil == m->civil);
    if (m->fromEpoch) Check(at->seconds == m->epochSeconds);
    return 0;
}
