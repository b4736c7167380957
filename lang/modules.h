// The registered translation modules and the key rules they are indexed by.
// Used inside lang/ only: the lookup, the translation files and their tests.
#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "lang/translations.h"

namespace lang {

// The bytes of a key up to its first '\a' that is not doubled; keys are
// compared by these bytes. A doubled "\a\a" is stepped over as a pair.
std::string_view KeyIdentity(std::string_view key);

// A copy of the text that lives until the process ends.
const char* KeepText(std::string_view text);

// One key of a module with its translations, the plain en-US entry first.
// A key holds one entry per language it knows (a score or two), so finding
// the first entry of a code is a short scan rather than an index of its own.
struct TranslationKey {
    const char* key = nullptr;
    std::size_t identitySize = 0; // KeyIdentity(key).size()
    std::vector<TranslationEntry> entries;

    std::string_view Identity() const { return {key, identitySize}; }

    void Append(TranslationEntry entry) { entries.push_back(entry); }
    // The first entry whose code is exactly the given one, or null.
    TranslationEntry* FirstOfCode(LanguageCode code);
};

struct TranslationModule {
    String name;
    std::vector<TranslationKey> keys;                           // registration order
    std::unordered_map<std::string_view, std::size_t> keyIndex; // by identity
    std::size_t nextKey = 0; // the key after the last one Find gave for a change

    // Finding a key to change tries the key after the last one first: a file
    // lists its keys in the order of the tables it was exported from.
    TranslationKey* Find(std::string_view identity);
    const TranslationKey* Find(std::string_view identity) const;
};

// The process-wide module list in registration order; the built-in table is
// registered under the empty name when the list is first used.
std::vector<TranslationModule>& TranslationModules();

// The text of the first entry, walking the modules in order, whose code
// matches the language under the mask; null when none matches.
const char* FindTranslation(std::string_view identity, LanguageCode language, int mask);

} // namespace lang
