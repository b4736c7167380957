#include "stamp/settings.h"

#include "lang/profile.h"
#include "moment/wall_time.h"
#include "reading/layout.h"
#include "reading/moment_reader.h"
#include "reading/relative_reader.h"
#include "stamp/option_table.h"

namespace brezzet::stamp {

namespace {

// A relative text ("yesterday", "vor 3 Tagen") as the moment it names from
// the clock, on the wall clock of the zone dates are read in.
std::optional<moment::Instant> RelativeInstantOf(const String& text, const StampSettings& settings,
                                                 moment::Instant clockReading) {
    const std::optional<moment::RelativeMoment> relative =
        reading::ReadRelativeMoment(text, settings.language);
    if (!relative) return std::nullopt;
    return moment::ResolveRelative(*relative, clockReading, ReadingZoneOf(settings).Offsets());
}

} // namespace

std::optional<moment::Instant> ReadAtMoment(const String& text, const StampSettings& settings,
                                            moment::Instant clockReading) {
    std::optional<moment::MomentText> read;
    // A text that no form can read ("yesterday", "3 days ago") goes to the
    // relative forms without a context made for the others.
    if (settings.layout || reading::MayHoldMoment(text)) {
        const reading::ReadingContext context = ReadingContextOf(settings, clockReading);
        if (settings.layout) read = reading::ReadByLayout(*settings.layout, text, context);
        if (!read) read = reading::ReadMoment(text, context);
    }
    // After the absolute forms, the relative ones, from the clock in the zone.
    if (!read) return RelativeInstantOf(text, settings, clockReading);
    return moment::InstantInZone(*read, ReadingZoneOf(settings).Offsets());
}

namespace {

// A zone named by -tz: or -from:, a fixed offset or a zone of the database,
// or none with the message line.
std::optional<moment::ShownZone> NamedZone(RequestReading& r, const String& name) {
    if (std::optional<int> offset = moment::ReadFixedOffset(name))
        return moment::ShownZone::Fixed(*offset);
    std::optional<zone::TimeZone> rules = r.surroundings.findZone(name);
    if (!rules) {
        r.Say("Unknown time zone ", name);
        return std::nullopt;
    }
    return moment::ShownZone::Named(std::move(*rules));
}

std::optional<moment::Instant> ReadFileMoment(const Surroundings& surroundings,
                                              const String& path) {
    platform::SystemInstant modified;
    if (!surroundings.fileTime(path, modified) || modified.seconds < moment::kFirstSecond ||
        modified.seconds > moment::kLastSecond)
        return std::nullopt;
    return moment::Instant{modified.seconds, modified.nanosecond};
}

// The moment taken back to the start of its unit.
moment::Instant Started(const StampSettings& settings, moment::Instant instant) {
    if (!settings.start) return instant;
    return moment::StartOf(instant, *settings.start, settings.zone.Offsets()).value_or(instant);
}

// The moment taken back to the start of its unit, then shifted; a step that
// cannot be taken leaves the moment as it is.
moment::Instant Computed(const StampSettings& settings, moment::Instant instant) {
    instant = Started(settings, instant);
    if (!settings.shift) return instant;
    return moment::ShiftBy(instant, *settings.shift, settings.zone.Offsets(), &settings.workweek)
        .value_or(instant);
}

} // namespace

const moment::ShownZone& ReadingZoneOf(const StampSettings& settings) {
    return settings.from ? *settings.from : settings.zone;
}

reading::ReadingContext ReadingContextOf(const StampSettings& settings,
                                         moment::Instant clockReading) {
    reading::ReadingContext context;
    context.language = settings.language;
    context.zone = &ReadingZoneOf(settings);
    if (std::optional<moment::WallClock> wall =
            moment::WallClockAt(clockReading.seconds, ReadingZoneOf(settings).Offsets()))
        context.clock = wall->civil;
    context.words = std::make_shared<const reading::CalendarWords>(settings.language);
    return context;
}

bool IsStampLanguage(LanguageCode code) {
    code &= lang::kLanguageMask;
    if (!code) return false;
    return lang::LocaleIdOf(code).lcid != 0 || lang::HasLanguage(code);
}

void ReadUtc(RequestReading& r, const String&) {
    r.request.settings.zone = moment::ShownZone::Utc();
}

void ReadTz(RequestReading& r, const String& text) {
    std::optional<moment::ShownZone> named = NamedZone(r, text);
    r.request.settings.zone = named ? std::move(*named) : moment::ShownZone::Local();
}

void ReadFrom(RequestReading& r, const String& text) {
    r.request.settings.from = NamedZone(r, text);
}

void ReadLang(RequestReading& r, const String& text) {
    LanguageCode language = ParseLanguageCode(text);
    if (r.surroundings.knowsLanguage(language))
        r.request.settings.language = language & lang::kLanguageMask;
    else
        r.Say("Unknown language ", text);
}

void ReadIn(RequestReading& r, const String& text) {
    r.request.settings.layout = reading::CompileLayout(text);
    if (!r.request.settings.layout) r.Say("Invalid layout ", text);
}

// Of -at: and -file:, the later in the list names the moment.
void ReadAt(RequestReading& r, const String& text) {
    StampSettings& settings = r.request.settings;
    settings.moment = ReadAtMoment(text, settings, r.surroundings.clock());
    if (!settings.moment) r.Say("Invalid moment ", text);
}

void ReadFile(RequestReading& r, const String& text) {
    r.request.settings.moment = ReadFileMoment(r.surroundings, text);
    if (!r.request.settings.moment) r.Say("Cannot read file ", text);
}

void ReadStart(RequestReading& r, const String& text) {
    r.request.settings.start = moment::ReadStartUnit(text);
    if (!r.request.settings.start) r.Say("Invalid start ", text);
}

void ReadShift(RequestReading& r, const String& text) {
    r.shiftEntry = r.entry;
    r.shiftText = text;
    r.request.settings.shift = moment::ReadShift(text);
}

namespace {

// The other end of the span, read as -at: reads its moment; of -until: and
// -since:, the later counts.
void ReadSpanEnd(RequestReading& r, const String& text, bool since) {
    StampSettings& settings = r.request.settings;
    settings.spanEnd.reset();
    if (std::optional<moment::Instant> other = ReadAtMoment(text, settings, r.surroundings.clock()))
        settings.spanEnd = SpanEnd{*other, since};
    else
        r.Say("Invalid moment ", text);
}

} // namespace

void ReadUntil(RequestReading& r, const String& text) {
    ReadSpanEnd(r, text, false);
}

void ReadSince(RequestReading& r, const String& text) {
    ReadSpanEnd(r, text, true);
}

void CheckShift(RequestReading& r) {
    StampSettings& settings = r.request.settings;
    if (!r.shiftEntry ||
        (settings.shift &&
         moment::ShiftBy(Started(settings, settings.moment.value_or(r.surroundings.clock())),
                         *settings.shift, settings.zone.Offsets(), &settings.workweek)))
        return;
    settings.shift.reset();
    r.said[*r.shiftEntry] = Message{"Invalid shift ", r.shiftText, true};
}

std::optional<moment::Instant> ReadSettingMoment(const String& text, const StampSettings& settings,
                                                 moment::Instant clockReading) {
    return ReadAtMoment(text, settings, clockReading);
}

moment::ZonedMoment StampMomentOf(const StampSettings& settings, moment::Instant clockReading) {
    return settings.zone.MomentAt(Computed(settings, settings.moment.value_or(clockReading)));
}

} // namespace brezzet::stamp
