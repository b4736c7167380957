#include "stamp/settings.h"

#include "lang/profile.h"
#include "message_line.h"
#include "moment/wall_time.h"
#include "option_names.h"
#include "platform/platform.h"
#include "reading/layout.h"
#include "reading/moment_reader.h"

namespace brezzet::stamp {

namespace {

// The messages of the settings, at most one for each entry of the list, kept
// until all are read and then written in list order: a moment's text is read
// in the zone and language of entries that may stand after it.
class Messages {
  public:
    explicit Messages(std::size_t entries) : lines_(entries) {}
    void Set(std::size_t entry, const char* message, const String& subject) {
        lines_[entry] = {message, subject};
    }
    void WriteAll() const {
        for (const Line& line : lines_)
            if (line.message) WriteMessageLine(line.message, line.subject);
    }

  private:
    struct Line {
        const char* message = nullptr;
        String subject;
    };
    std::vector<Line> lines_;
};

// A moment's text, read by the layout of -in: and then by the forms, in the
// settings' zone and language.
std::optional<moment::Instant> ReadAtMoment(const String& text, const StampSettings& settings) {
    const reading::ReadingContext context = ReadingContextOf(settings, moment::ReadClock());
    std::optional<moment::MomentText> read;
    if (settings.layout) read = reading::ReadByLayout(*settings.layout, text, context);
    if (!read) read = reading::ReadMoment(text, context);
    if (!read) return std::nullopt;
    return moment::InstantInZone(*read, ReadingZoneOf(settings).Offsets());
}

// A zone named by -tz: or -from:, or none with the message line.
std::optional<moment::ShownZone> NamedZone(Messages& messages, std::size_t entry,
                                           const String& name) {
    std::optional<zone::TimeZone> rules = zone::FindTimeZone(name);
    if (!rules) {
        messages.Set(entry, "Unknown time zone ", name);
        return std::nullopt;
    }
    return moment::ShownZone::Named(std::move(*rules));
}

std::optional<moment::Instant> ReadFileMoment(const String& path) {
    platform::SystemInstant modified;
    if (!platform::FileModificationTime(path, modified) ||
        modified.seconds < moment::kFirstSecond || modified.seconds > moment::kLastSecond)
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
    return moment::ShiftBy(instant, *settings.shift, settings.zone.Offsets()).value_or(instant);
}

} // namespace

const moment::ShownZone& ReadingZoneOf(const StampSettings& settings) {
    return settings.from ? *settings.from : settings.zone;
}

reading::ReadingContext ReadingContextOf(const StampSettings& settings,
                                         moment::Instant clockReading) {
    reading::ReadingContext context;
    context.language = settings.language;
    if (std::optional<moment::WallClock> wall =
            moment::WallClockAt(clockReading.seconds, ReadingZoneOf(settings).Offsets()))
        context.clock = wall->civil;
    context.words = std::make_shared<const reading::CalendarWords>(settings.language);
    return context;
}

bool IsStampLanguage(LanguageCode code) {
    code &= lang::kLanguageMask;
    if (!code) return false;
    for (LanguageCode known : lang::KnownLanguages())
        if ((known & lang::kLanguageMask) == code) return true;
    return lang::LocaleIdOf(code).lcid != 0;
}

StampSettings ReadSettings(const std::vector<String>& options) {
    StampSettings settings;
    Messages messages(options.size());
    // The zone, the language and the layout first: they decide how a
    // moment's text reads.
    for (std::size_t i = 0; i < options.size(); ++i) {
        const String& entry = options[i];
        if (BeginsWith(entry, kUtcOption)) {
            settings.zone = moment::ShownZone::Utc();
        } else if (BeginsWith(entry, kTzOption)) {
            std::optional<moment::ShownZone> named =
                NamedZone(messages, i, entry.substr(kTzOption.size()));
            settings.zone = named ? std::move(*named) : moment::ShownZone::Local();
        } else if (BeginsWith(entry, kFromOption)) {
            settings.from = NamedZone(messages, i, entry.substr(kFromOption.size()));
        } else if (BeginsWith(entry, kLangOption)) {
            String code = entry.substr(kLangOption.size());
            LanguageCode language = ParseLanguageCode(code);
            if (IsStampLanguage(language))
                settings.language = language & lang::kLanguageMask;
            else
                messages.Set(i, "Unknown language ", code);
        } else if (BeginsWith(entry, kInOption)) {
            String layout = entry.substr(kInOption.size());
            settings.layout = reading::CompileLayout(layout);
            if (!settings.layout) messages.Set(i, "Invalid layout ", layout);
        }
    }
    // The moment: of -at: and -file:, the later in the list names it.
    std::size_t shiftEntry = options.size();
    for (std::size_t i = 0; i < options.size(); ++i) {
        const String& entry = options[i];
        if (BeginsWith(entry, kAtOption)) {
            String text = entry.substr(kAtOption.size());
            settings.moment = ReadAtMoment(text, settings);
            if (!settings.moment) messages.Set(i, "Invalid moment ", text);
        } else if (BeginsWith(entry, kFileOption)) {
            String path = entry.substr(kFileOption.size());
            settings.moment = ReadFileMoment(path);
            if (!settings.moment) messages.Set(i, "Cannot read file ", path);
        } else if (BeginsWith(entry, kStartOption)) {
            String unit = entry.substr(kStartOption.size());
            settings.start = moment::ReadStartUnit(unit);
            if (!settings.start) messages.Set(i, "Invalid start ", unit);
        } else if (BeginsWith(entry, kShiftOption)) {
            shiftEntry = i;
            settings.shift = moment::ReadShift(entry.substr(kShiftOption.size()));
        } else if (BeginsWith(entry, kUntilOption) || BeginsWith(entry, kSinceOption)) {
            // The other end of the span, read as -at: reads its moment.
            const bool since = BeginsWith(entry, kSinceOption);
            String text = entry.substr((since ? kSinceOption : kUntilOption).size());
            settings.spanEnd.reset();
            if (std::optional<moment::Instant> other = ReadAtMoment(text, settings))
                settings.spanEnd = SpanEnd{*other, since};
            else
                messages.Set(i, "Invalid moment ", text);
        }
    }
    // A shift is valid when it can be taken from the stamp's moment.
    if (shiftEntry < options.size() &&
        !(settings.shift &&
          moment::ShiftBy(Started(settings, settings.moment.value_or(moment::ReadClock())),
                          *settings.shift, settings.zone.Offsets()))) {
        settings.shift.reset();
        messages.Set(shiftEntry, "Invalid shift ", options[shiftEntry].substr(kShiftOption.size()));
    }
    messages.WriteAll();
    return settings;
}

moment::ZonedMoment StampMomentOf(const StampSettings& settings, moment::Instant clockReading) {
    return settings.zone.MomentAt(Computed(settings, settings.moment.value_or(clockReading)));
}

} // namespace brezzet::stamp
