#include "platform/platform.h"
#include "text/ascii.h"
#include "zone/builtin_zones.h"
#include "zone/zone_lookup.h"

namespace brezzet::zone {

namespace detail {

namespace {

constexpr std::size_t kMaxNameLength = 255;

// A stamp writes a zone's offset as hours 00 to 23 with minutes and seconds
// (RFC 3339, ISO 8601), and its wall clock is at most a day away from UTC.
// TZif data and TZ rules allow offsets up to 25:59:59 (a rule's standard
// offset of 24:59:59 and daylight time an hour ahead), which no real zone
// has: a zone with such an offset is not used.
constexpr int kMaxShownOffset = 24 * 3600 - 1;

bool Shown(const ZoneState& state) {
    return state.utcOffset >= -kMaxShownOffset && state.utcOffset <= kMaxShownOffset;
}

bool EveryOffsetShown(const TimeZone& zone) {
    const ZoneRules& rules = zone.Rules();
    for (const ZoneState& type : rules.types)
        if (!Shown(type)) return false;
    if (const std::optional<PosixTz>& rule = rules.after)
        return Shown(rule->standard) && (!rule->hasDst || Shown(rule->daylight));
    return true;
}

bool IsNameChar(char c) {
    return text::IsAsciiLetter(c) || text::IsDigit(c) || c == '_' || c == '-' || c == '+';
}

// A name of the database's form: from the system's database when it has a
// valid file of that name whose offsets a stamp can show, else from the
// built-in copy.
std::optional<TimeZone> FindDatabaseZone(std::string_view name, const std::string& folder) {
    std::optional<std::size_t> builtin = FindBuiltinName(name);
    if (!folder.empty()) {
        // The file of the database's own spelling, where the copy knows the
        // zone; else of the name as it was given (a zone newer than the copy).
        std::string spelling(builtin ? BuiltinName(*builtin) : name);
        std::string bytes;
        if (platform::ReadWholeFile(folder + '/' + spelling, bytes))
            if (std::optional<TimeZone> zone = ParseTzif(bytes, spelling))
                if (EveryOffsetShown(*zone)) return zone;
    }
    if (builtin) return BuiltinZone(*builtin);
    return std::nullopt;
}

} // namespace

bool IsZoneNameForm(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength) return false;
    // The database's "right/" zones count leap seconds in their moments,
    // which the stamp's moments do not: they would show times some 27
    // seconds off.
    constexpr std::string_view kLeapSecondFolder = "right/";
    if (text::EqualsIgnoringAsciiCase(name.substr(0, kLeapSecondFolder.size()), kLeapSecondFolder))
        return false;
    bool partStart = true;
    for (char c : name) {
        if (c == '/') {
            if (partStart) return false; // a "/" first, or two in a row
            partStart = true;
        } else if (IsNameChar(c)) {
            partStart = false;
        } else {
            return false;
        }
    }
    return !partStart; // a "/" last
}

std::optional<TimeZone> FindTimeZoneIn(std::string_view name, const std::string& folder) {
    if (IsZoneNameForm(name))
        if (std::optional<TimeZone> zone = FindDatabaseZone(name, folder)) return zone;
    // Only then a Windows name: "UTC" is one too, for Etc/UTC.
    std::string_view iana = IanaNameOfWindowsZone(name);
    if (!iana.empty()) return FindDatabaseZone(iana, folder);
    return std::nullopt;
}

} // namespace detail

std::optional<TimeZone> FindTimeZone(std::string_view name) {
    return detail::FindTimeZoneIn(name, platform::ZoneInfoFolder());
}

} // namespace brezzet::zone
