// The registered translation modules and the key rules they are indexed by.
// Used inside lang/ only: the lookup, the translation files and their tests.
#pragma once

#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "lang/translations.h"

namespace brezzet::lang {

// The bytes of a key up to its first '\a' that is not doubled; keys are
// compared by these bytes. A doubled "\a\a" is stepped over as a pair.
std::string_view KeyIdentity(std::string_view key);

// A copy of the text that lives until the process ends.
const char* KeepText(std::string_view text);

// One key of a module. Its entries are the plain en-US entry with the key's
// English text, then the non-empty rows its table gives it, read in place;
// once they change (a translation file, or a table that names the key twice)
// the key holds the whole list itself. A key holds one entry per language it
// knows (a score or two), so finding an entry is a short scan.
struct TranslationKey {
    const char* key = nullptr;
    std::size_t identitySize = 0;           // KeyIdentity(key).size()
    const char* english = nullptr;          // EnglishText(key)
    std::span<const TranslationEntry> rows; // the table's rows, empty texts included
    std::vector<TranslationEntry> entries;  // empty until the list changes

    std::string_view Identity() const { return {key, identitySize}; }

    // Calls visit with each entry in order until it returns true; true when
    // one did.
    template <class Visit> bool VisitEntries(Visit visit) const {
        if (!entries.empty()) {
            for (const TranslationEntry& entry : entries)
                if (visit(entry)) return true;
            return false;
        }
        if (visit(TranslationEntry{kEnUs, english})) return true;
        for (const TranslationEntry& row : rows)
            if (row.text && *row.text && visit(row)) return true;
        return false;
    }

    // The list to change, taken over from the table on the first change.
    std::vector<TranslationEntry>& Entries();
};

struct TranslationModule {
    String name;
    std::vector<TranslationKey> keys; // registration order
    // Keys by identity. The built-in module leaves it empty and searches the
    // table's constant index instead.
    std::unordered_map<std::string_view, std::size_t> keyIndex;
    bool builtin = false;
    std::size_t nextKey = 0; // the key after the last one Find gave for a change

    // Finding a key to change tries the key after the last one first: a file
    // lists its keys in the order of the tables it was exported from.
    TranslationKey* Find(std::string_view identity);
    const TranslationKey* Find(std::string_view identity) const;

  private:
    std::size_t IndexOf(std::string_view identity) const; // keys.size() when absent
};

// The process-wide module list in registration order, the built-in table
// first (as the module ""), with the translation files found at start-up
// applied. Made on the first call: a lookup in en-US never needs it.
std::vector<TranslationModule>& TranslationModules();

// The text of the first entry, walking the modules in order, whose code
// matches the language under the mask; null when none matches.
const char* FindTranslation(std::string_view identity, LanguageCode language, int mask);

} // namespace brezzet::lang
