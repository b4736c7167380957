// Stand-in until the locale table lands: the en-US separators only.
#include "lang/profile.h"

#include <map>

namespace lang {

const LanguageProfile& LanguageProfileOf(LanguageCode language) {
    static std::map<LanguageCode, LanguageProfile> cache;
    if (!language) language = CurrentLanguage();
    language &= kLanguageMask;
    auto [it, added] = cache.try_emplace(language);
    if (added) {
        it->second.language = language;
        if (language == kEnUs) {
            it->second.thousandsSeparator = ",";
            it->second.decimalPoint = ".";
        }
    }
    return it->second;
}

LocaleRow LocaleIdOf(LanguageCode) { return LocaleRow{}; }

} // namespace lang
