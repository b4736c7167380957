// Text lookup in a language, the current language with its per-language text
// caches, and the date settings that follow the current language.
#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "lang/modules.h"
#include "text/charset.h"
#include "text_pool.h"

namespace brezzet::lang {

namespace {

constexpr char kDateFormatKey[] = "date-format\a%2:02d/%3:02d/%1:4d";
constexpr char kDateScanKey[] = "date-scan\amdy";
constexpr char kDateFilterKey[] = "date-filter\aA/\a .-";

constexpr std::size_t kSettingSize = 64; // 63 bytes and the terminator

// Maps a key, by its address, to a text that stays valid until a flush.
using TextCache = std::unordered_map<const char*, const char*>;

struct LanguageState {
    LanguageCode current = 0;
    std::vector<LanguageCode> languages; // ever made current, in order of first use
    std::vector<TextCache> caches;       // one per slot of languages
    std::size_t slot = 0;                // the current language's slot
    std::size_t limit = 1;
    TextPool pool;
    char dateFormat[kSettingSize] = "%2:02d/%3:02d/%1:4d";
    char dateScan[kSettingSize] = "mdy";
    char dateFilter[kSettingSize] = "A/\a .-";
};

LanguageState& State() {
    static LanguageState state;
    return state;
}

// The entry text for the language: same language and region first, then the
// same language in any region.
const char* FindForLanguage(const char* key, LanguageCode language) {
    std::string_view identity = KeyIdentity(key);
    const char* found = FindTranslation(identity, language, kLanguageMask);
    return found ? found : FindTranslation(identity, language, kPrimaryMask);
}

void SetCut(char (&setting)[kSettingSize], const char* value) {
    std::size_t n = std::min(std::strlen(value), kSettingSize - 1);
    std::memcpy(setting, value, n);
    setting[n] = '\0';
}

} // namespace

String LookupText(LanguageCode language, const char* key) {
    if (!language) language = CurrentLanguage();
    const char* found = FindForLanguage(key, language);
    if (!found) return EnglishText(key);
    int charset = LanguageCharset(language);
    return charset == text::kUtf8 ? String(found) : text::FromUtf8(found, charset);
}

const char* CurrentLanguageText(const char* key) {
    LanguageState& state = State();
    if (state.caches.empty()) state.caches.emplace_back(); // no language made current yet
    TextCache& cache = state.caches[state.slot];
    auto cached = cache.find(key);
    if (cached != cache.end()) return cached->second;

    const char* answer = FindForLanguage(key, state.current);
    int charset = LanguageCharset(state.current);
    if (!answer)
        answer = EnglishText(key);
    else if (charset != text::kUtf8)
        answer = state.pool.Copy(text::FromUtf8(answer, charset));
    cache.emplace(key, answer);
    return answer;
}

const char* DateFormatText() {
    return State().dateFormat;
}
const char* DateScanOrder() {
    return State().dateScan;
}
String DateScanOrderOf(LanguageCode language) {
    return LookupText(language, kDateScanKey);
}
const char* DateFilterText() {
    return State().dateFilter;
}

} // namespace brezzet::lang

namespace brezzet {

LanguageCode CurrentLanguage() {
    return lang::State().current;
}

void SelectLanguage(LanguageCode code) {
    lang::LanguageState& state = lang::State();
    if (code) text::SetDefaultCharset(LanguageCharset(code));
    state.current = code;

    // Texts cached before any language was chosen are English; the first
    // language must not inherit them.
    if (state.languages.empty() && !state.caches.empty()) state.caches.front().clear();
    auto known = std::find(state.languages.begin(), state.languages.end(), code);
    state.slot = std::size_t(known - state.languages.begin());
    if (known == state.languages.end()) state.languages.push_back(code);
    if (state.caches.size() <= state.slot) state.caches.resize(state.slot + 1);

    if (state.slot > state.limit) {
        state.limit *= 2;
        state.pool.FreeAll();
        for (lang::TextCache& cache : state.caches)
            cache.clear();
    }

    lang::SetCut(state.dateFormat, lang::CurrentLanguageText(lang::kDateFormatKey));
    lang::SetCut(state.dateScan, lang::CurrentLanguageText(lang::kDateScanKey));
    lang::SetCut(state.dateFilter, lang::CurrentLanguageText(lang::kDateFilterKey));
}

} // namespace brezzet
