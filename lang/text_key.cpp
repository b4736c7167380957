// The parts of a lookup key: context, English part, English text, identity.
#include <unordered_map>

#include "lang/modules.h"
#include "text_pool.h"

namespace brezzet::lang {

namespace {

bool IsSeparator(char c) {
    return c == '\v' || c == '\a';
}

} // namespace

const char* SkipTextContext(const char* key) {
    for (const char* p = key; *p; ++p) {
        if (!IsSeparator(*p)) continue;
        if (p[1] != *p) return p + 1;
        ++p; // a doubled separator stands for itself
    }
    return key;
}

const char* EnglishText(const char* key) {
    const char* english = SkipTextContext(key);
    std::string_view part(english);
    bool doubled = false;
    for (std::size_t i = 0; i + 1 < part.size() && !doubled; ++i)
        doubled = IsSeparator(part[i]) && part[i + 1] == part[i];
    if (!doubled) return english;

    // One copy per distinct text, so repeated calls do not pile up copies.
    static std::unordered_map<String, const char*> copies;
    auto found = copies.find(String(part));
    if (found != copies.end()) return found->second;
    String single;
    for (std::size_t i = 0; i < part.size(); ++i) {
        single += part[i];
        if (IsSeparator(part[i]) && i + 1 < part.size() && part[i + 1] == part[i]) ++i;
    }
    const char* kept = KeepText(single);
    copies.emplace(String(part), kept);
    return kept;
}

std::string_view KeyIdentity(std::string_view key) {
    // Jumps from one '\a' to the next (most keys have none).
    for (std::size_t i = key.find('\a'); i != std::string_view::npos; i = key.find('\a', i)) {
        if (i + 1 < key.size() && key[i + 1] == '\a') {
            i += 2;
            continue;
        }
        return key.substr(0, i);
    }
    return key;
}

const char* KeepText(std::string_view text) {
    // Packed into blocks that never move and are freed only at exit.
    static TextPool kept;
    return kept.Copy(text);
}

} // namespace brezzet::lang
