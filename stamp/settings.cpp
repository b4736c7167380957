#include "stamp/settings.h"

#include "lang/profile.h"
#include "message_line.h"
#include "option_names.h"

namespace brezzet::stamp {

bool IsStampLanguage(LanguageCode code) {
    code &= lang::kLanguageMask;
    if (!code) return false;
    for (LanguageCode known : lang::KnownLanguages())
        if ((known & lang::kLanguageMask) == code) return true;
    return lang::LocaleIdOf(code).lcid != 0;
}

StampSettings ReadSettings(const std::vector<String>& options) {
    StampSettings settings;
    // -utc first: it decides in which zone an -at: time without offset is read.
    for (const String& entry : options)
        if (BeginsWith(entry, kUtcOption)) settings.utc = true;
    for (const String& entry : options) {
        if (BeginsWith(entry, kLangOption)) {
            String code = entry.substr(kLangOption.size());
            LanguageCode language = ParseLanguageCode(code);
            if (IsStampLanguage(language))
                settings.language = language & lang::kLanguageMask;
            else
                WriteMessageLine("Unknown language ", code);
        } else if (BeginsWith(entry, kAtOption)) {
            String text = entry.substr(kAtOption.size());
            std::optional<MomentText> read = ReadMomentText(text);
            std::optional<Instant> moment;
            if (read) moment = InstantOf(*read, settings.utc);
            if (moment)
                settings.moment = moment;
            else
                WriteMessageLine("Invalid moment ", text);
        }
    }
    return settings;
}

StampMoment StampMomentOf(const StampSettings& settings, Instant clockReading) {
    return MomentAt(settings.moment ? *settings.moment : clockReading, settings.utc);
}

} // namespace brezzet::stamp
