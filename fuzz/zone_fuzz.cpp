// Zone data from untrusted files: any bytes through ParseTzif, and the same
// bytes as a TZ rule through ParsePosixTz. Accepted TZif data has sane rules,
// and every moment (changes, a second either side, the extremes of int64)
// gets one of its states. An accepted TZ rule reads back from its canonical
// writing to the same rule, and gives one of its two states at any moment.
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "zone/posix_tz.h"
#include "zone/time_zone.h"

namespace brezzet {
namespace {

using zone::ZoneState;
using zone::detail::PosixTz;
using zone::detail::RuleDate;

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// [+|-]h:mm:ss
std::string Duration(int seconds) {
    char text[32];
    int magnitude = seconds < 0 ? -seconds : seconds;
    std::snprintf(text, sizeof text, "%s%d:%02d:%02d", seconds < 0 ? "-" : "", magnitude / 3600,
                  magnitude / 60 % 60, magnitude % 60);
    return text;
}

std::string Date(const RuleDate& d) {
    std::string out;
    switch (d.form) {
    case RuleDate::Form::Julian: out = "J" + std::to_string(d.day); break;
    case RuleDate::Form::ZeroBased: out = std::to_string(d.day); break;
    case RuleDate::Form::MonthWeekDay:
        out = "M" + std::to_string(d.month) + "." + std::to_string(d.week) + "." +
              std::to_string(d.day);
        break;
    }
    return out + "/" + Duration(d.time);
}

// The rule with every part written out: quoted abbreviations, both change
// times, both offsets but a daylight offset an hour ahead of standard time,
// which is left implied (written out, 25:00:00 would not be an offset a rule
// may write).
std::string Canonical(const PosixTz& rule) {
    std::string out = "<" + rule.standard.abbreviation + ">" + Duration(-rule.standard.utcOffset);
    if (!rule.hasDst) return out;
    out += "<" + rule.daylight.abbreviation + ">";
    if (rule.daylight.utcOffset != rule.standard.utcOffset + 3600)
        out += Duration(-rule.daylight.utcOffset);
    return out + "," + Date(rule.start) + "," + Date(rule.end);
}

bool SameRule(const PosixTz& a, const PosixTz& b) {
    return a.standard == b.standard && a.hasDst == b.hasDst &&
           (!a.hasDst || (a.daylight == b.daylight && a.start == b.start && a.end == b.end));
}

void CheckRule(const PosixTz& rule, const std::vector<std::int64_t>& moments) {
    Check(!rule.standard.isDst && rule.standard.abbreviation.size() >= 3);
    // A written offset has hours 0 to 24 with minutes and seconds: up to
    // 24:59:59 either way. Daylight time without an offset of its own is an
    // hour ahead of standard time, up to 25:59:59: the range a TZif file's
    // types have (more than -25 hours, less than 26).
    constexpr int kMaxOffset = 24 * 3600 + 59 * 60 + 59;
    Check(rule.standard.utcOffset >= -kMaxOffset && rule.standard.utcOffset <= kMaxOffset);
    if (rule.hasDst) {
        Check(rule.daylight.isDst && rule.daylight.abbreviation.size() >= 3);
        Check(rule.daylight.utcOffset >= -kMaxOffset &&
              rule.daylight.utcOffset <= kMaxOffset + 3600);
    }
    std::optional<PosixTz> again = zone::detail::ParsePosixTz(Canonical(rule));
    Check(again.has_value() && SameRule(*again, rule));
    for (std::int64_t t : moments) {
        const ZoneState& s = zone::detail::StateAt(rule, t);
        Check(s == rule.standard || (rule.hasDst && s == rule.daylight));
    }
}

void CheckZone(const zone::TimeZone& zone, std::vector<std::int64_t> moments) {
    const zone::detail::ZoneRules& rules = zone.Rules();
    Check(!rules.types.empty() && rules.types.size() <= 256);
    Check(rules.changes.size() == rules.changeType.size());
    for (std::size_t i = 0; i < rules.changes.size(); ++i) {
        Check(rules.changeType[i] < rules.types.size());
        Check(i == 0 || rules.changes[i - 1] < rules.changes[i]);
        for (std::int64_t d : {-1, 0, 1})
            if ((d < 0 && rules.changes[i] > kMin) || (d > 0 && rules.changes[i] < kMax) || !d)
                moments.push_back(rules.changes[i] + d);
    }
    for (const ZoneState& type : rules.types)
        Check(type.utcOffset >= -89999 && type.utcOffset <= 93599);
    if (rules.after) CheckRule(*rules.after, moments);
    for (std::int64_t t : moments) {
        ZoneState s = zone.At(t);
        bool known = false;
        for (const ZoneState& type : rules.types)
            known = known || s == type;
        if (rules.after)
            known = known || s == rules.after->standard ||
                    (rules.after->hasDst && s == rules.after->daylight);
        Check(known);
    }
}

} // namespace
} // namespace brezzet

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brezzet;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::int64_t> moments = {kMin, kMin + 1,   -62135596800, -1,       0,
                                               1,    1700000000, 253402300799, kMax - 1, kMax};

    if (std::optional<zone::TimeZone> tz = zone::ParseTzif(bytes, "Fuzz/Zone")) {
        Check(tz->Name() == "Fuzz/Zone");
        CheckZone(*tz, moments);
    }
    if (std::optional<PosixTz> rule = zone::detail::ParsePosixTz(bytes)) CheckRule(*rule, moments);
    return 0;
}
