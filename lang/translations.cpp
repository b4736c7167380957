// The module list: registration of translation tables, finding entries,
// replacing translations and listing the languages the tables know.
#include <unordered_set>

#include "lang/modules.h"
#include "lang/translation_files.h"
#include "text/charset.h"

namespace lang {

namespace {

// The rows of the key that starts at row (the key row itself included).
std::size_t RowsOfKey(const TranslationEntry* row) {
    std::size_t n = 1;
    while (row[n].language != 0 && row[n].language != kKeyMarker)
        ++n;
    return n;
}

void AddModule(std::vector<TranslationModule>& modules, const TranslationEntry* table,
               const char* name) {
    TranslationModule& module = modules.emplace_back();
    module.name = name ? name : "";
    // Sized up front: the built-in table is registered at every start, and
    // growing the containers key by key was most of that work.
    std::size_t keyRows = 0;
    for (const TranslationEntry* row = table; row->language != 0; ++row)
        keyRows += row->language == kKeyMarker;
    module.keys.reserve(keyRows);
    module.keyIndex.reserve(keyRows);
    TranslationKey* current = nullptr;
    for (const TranslationEntry* row = table; row->language != 0; ++row) {
        if (row->language == kKeyMarker) {
            std::string_view identity = KeyIdentity(row->text);
            current = module.Find(identity);
            if (!current) {
                module.keyIndex.emplace(identity, module.keys.size());
                current = &module.keys.emplace_back();
                current->key = row->text;
                current->identitySize = identity.size();
                // Room for two entries more: a file for a language that the
                // table lacks (en-US with its character set is one) then
                // adds to every key without moving the lists.
                current->entries.reserve(RowsOfKey(row) + 2);
            }
            current->Append({kEnUs, EnglishText(row->text)});
        } else if (current && row->text && *row->text) {
            current->Append(*row);
        }
    }
}

} // namespace

TranslationEntry* TranslationKey::FirstOfCode(LanguageCode code) {
    for (TranslationEntry& entry : entries)
        if (entry.language == code) return &entry;
    return nullptr;
}

TranslationKey* TranslationModule::Find(std::string_view identity) {
    if (nextKey < keys.size() && keys[nextKey].Identity() == identity) return &keys[nextKey++];
    auto found = keyIndex.find(identity);
    if (found == keyIndex.end()) return nullptr;
    nextKey = found->second + 1;
    return &keys[found->second];
}

const TranslationKey* TranslationModule::Find(std::string_view identity) const {
    auto found = keyIndex.find(identity);
    return found == keyIndex.end() ? nullptr : &keys[found->second];
}

std::vector<TranslationModule>& TranslationModules() {
    static std::vector<TranslationModule> modules = [] {
        std::vector<TranslationModule> list;
        AddModule(list, kBuiltinTranslations, "");
        return list;
    }();
    return modules;
}

void RegisterTranslations(const TranslationEntry* table, const char* name) {
    AddModule(TranslationModules(), table, name);
}

const char* FindTranslation(std::string_view identity, LanguageCode language, int mask) {
    for (const TranslationModule& module : TranslationModules()) {
        const TranslationKey* key = module.Find(identity);
        if (!key) continue;
        for (const TranslationEntry& entry : key->entries)
            if ((entry.language & mask) == (language & mask)) return entry.text;
    }
    return nullptr;
}

std::vector<LanguageCode> KnownLanguages() {
    std::vector<LanguageCode> languages;
    std::unordered_set<LanguageCode> seen;
    for (const TranslationModule& module : TranslationModules())
        for (const TranslationKey& key : module.keys)
            for (const TranslationEntry& entry : key.entries)
                if (seen.insert(entry.language).second) languages.push_back(entry.language);
    return languages;
}

void SetTranslation(std::string_view key, LanguageCode language, std::string_view translation) {
    std::string_view identity = KeyIdentity(key);
    for (TranslationModule& module : TranslationModules()) {
        TranslationKey* held = module.Find(identity);
        if (!held) continue;
        // A UTF-8 text needs no conversion; a text equal to the one stored
        // (a file exported from the same tables) keeps the stored copy.
        int charset = LanguageCharset(language);
        String converted;
        std::string_view utf8 = translation;
        if (charset != text::kUtf8) utf8 = converted = text::ToUtf8(translation, charset);
        LanguageCode stored = SetLanguageCharset(language, text::kUtf8);
        if (TranslationEntry* first = held->FirstOfCode(stored)) {
            if (std::string_view(first->text) != utf8) first->text = KeepText(utf8);
        } else {
            held->Append({stored, KeepText(utf8)});
        }
        return;
    }
    // A key that no module holds is ignored: files cannot add keys.
}

} // namespace lang
