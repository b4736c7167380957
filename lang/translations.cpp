// The module list: registration of translation tables, finding entries,
// replacing translations and listing the languages the tables know.
#include <unordered_set>

#include "lang/modules.h"
#include "lang/translation_files.h"
#include "text/charset.h"

namespace lang {

namespace {

void AddModule(std::vector<TranslationModule>& modules, const TranslationEntry* table,
               const char* name) {
    TranslationModule& module = modules.emplace_back();
    module.name = name ? name : "";
    TranslationKey* current = nullptr;
    for (const TranslationEntry* row = table; row->language != 0; ++row) {
        if (row->language == kKeyMarker) {
            std::string_view identity = KeyIdentity(row->text);
            current = module.Find(identity);
            if (!current) {
                module.keyIndex.emplace(identity, module.keys.size());
                current = &module.keys.emplace_back();
                current->key = row->text;
            }
            current->Append({kEnUs, EnglishText(row->text)});
        } else if (current && row->text && *row->text) {
            current->Append(*row);
        }
    }
}

} // namespace

void TranslationKey::Append(TranslationEntry entry) {
    firstOfCode.try_emplace(entry.language, entries.size());
    entries.push_back(entry);
}

TranslationKey* TranslationModule::Find(std::string_view identity) {
    auto found = keyIndex.find(identity);
    return found == keyIndex.end() ? nullptr : &keys[found->second];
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
        String utf8 = text::ToUtf8(translation, LanguageCharset(language));
        LanguageCode stored = SetLanguageCharset(language, text::kUtf8);
        const char* kept = KeepText(utf8);
        auto found = held->firstOfCode.find(stored);
        if (found != held->firstOfCode.end())
            held->entries[found->second].text = kept;
        else
            held->Append({stored, kept});
        return;
    }
    // A key that no module holds is ignored: files cannot add keys.
}

} // namespace lang
