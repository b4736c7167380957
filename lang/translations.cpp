// The module list: registration of translation tables, finding entries,
// replacing translations and listing the languages the tables know.
#include <algorithm>
#include <unordered_set>

#include "builtin_table.h"
#include "lang/modules.h"
#include "lang/translation_files.h"
#include "text/charset.h"

namespace brezzet::lang {

namespace {

// The rows of the key whose key row is at row (up to the next key row or the
// end of the table).
std::span<const TranslationEntry> RowsOfKey(const TranslationEntry* row) {
    std::size_t n = 1;
    while (row[n].language != 0 && row[n].language != kKeyMarker)
        ++n;
    return {row + 1, n - 1};
}

// The entries a table gives a key: en-US with the English text, then the rows
// that have a text.
void AppendTableEntries(std::vector<TranslationEntry>& entries, const char* english,
                        std::span<const TranslationEntry> rows) {
    entries.push_back({kEnUs, english});
    for (const TranslationEntry& row : rows)
        if (row.text && *row.text) entries.push_back(row);
}

TranslationKey MakeKey(const TranslationEntry* row, std::size_t identitySize) {
    TranslationKey key;
    key.key = row->text;
    key.identitySize = identitySize;
    key.english = EnglishText(row->text);
    key.rows = RowsOfKey(row);
    return key;
}

// The built-in table's key of the identity, found in its constant index.
const BuiltinKey* FindBuiltinKey(std::string_view identity) {
    std::span<const BuiltinKey> index = BuiltinKeysByIdentity();
    auto identityOf = [](const BuiltinKey& key) {
        return std::string_view(kBuiltinTranslations[key.row].text, key.identitySize);
    };
    auto found = std::lower_bound(
        index.begin(), index.end(), identity,
        [&](const BuiltinKey& key, std::string_view wanted) { return identityOf(key) < wanted; });
    return found != index.end() && identityOf(*found) == identity ? &*found : nullptr;
}

TranslationModule BuiltinModule() {
    TranslationModule module;
    module.builtin = true;
    std::span<const BuiltinKey> index = BuiltinKeysByIdentity();
    module.keys.resize(index.size());
    for (const BuiltinKey& key : index)
        module.keys[key.ordinal] = MakeKey(&kBuiltinTranslations[key.row], key.identitySize);
    return module;
}

void AddModule(std::vector<TranslationModule>& modules, const TranslationEntry* table,
               const char* name) {
    TranslationModule& module = modules.emplace_back();
    module.name = name ? name : "";
    for (const TranslationEntry* row = table; row->language != 0; ++row) {
        if (row->language != kKeyMarker) continue;
        std::string_view identity = KeyIdentity(row->text);
        if (TranslationKey* known = module.Find(identity)) {
            // Named again: its list goes on with a second en-US entry and the
            // rows given here.
            AppendTableEntries(known->Entries(), EnglishText(row->text), RowsOfKey(row));
            continue;
        }
        module.keyIndex.emplace(identity, module.keys.size());
        module.keys.push_back(MakeKey(row, identity.size()));
    }
}

struct ModuleList {
    std::vector<TranslationModule> modules;
    bool made = false;
};

ModuleList& Modules() {
    static ModuleList list;
    return list;
}

// The English text of the key in the first module that holds it; null when
// none does. Every key's list begins with it, and nothing replaces it.
const char* FirstEnglishText(std::string_view identity) {
    if (const BuiltinKey* key = FindBuiltinKey(identity))
        return EnglishText(kBuiltinTranslations[key->row].text);
    const std::vector<TranslationModule>& modules = Modules().modules;
    for (std::size_t i = 1; i < modules.size(); ++i) // after the built-in one
        if (const TranslationKey* key = modules[i].Find(identity)) return key->english;
    return nullptr;
}

} // namespace

std::vector<TranslationEntry>& TranslationKey::Entries() {
    if (entries.empty()) {
        entries.reserve(rows.size() + 3);
        AppendTableEntries(entries, english, rows);
    }
    return entries;
}

std::size_t TranslationModule::IndexOf(std::string_view identity) const {
    if (builtin) {
        const BuiltinKey* key = FindBuiltinKey(identity);
        return key ? key->ordinal : keys.size();
    }
    auto found = keyIndex.find(identity);
    return found == keyIndex.end() ? keys.size() : found->second;
}

TranslationKey* TranslationModule::Find(std::string_view identity) {
    if (nextKey < keys.size() && keys[nextKey].Identity() == identity) return &keys[nextKey++];
    std::size_t at = IndexOf(identity);
    if (at == keys.size()) return nullptr;
    nextKey = at + 1;
    return &keys[at];
}

const TranslationKey* TranslationModule::Find(std::string_view identity) const {
    std::size_t at = IndexOf(identity);
    return at == keys.size() ? nullptr : &keys[at];
}

std::vector<TranslationModule>& TranslationModules() {
    ModuleList& list = Modules();
    if (!list.made) {
        list.made = true;
        list.modules.push_back(BuiltinModule());
    }
    LoadPendingLanguageFiles();
    return list.modules;
}

void RegisterTranslations(const TranslationEntry* table, const char* name) {
    AddModule(TranslationModules(), table, name);
}

const char* FindTranslation(std::string_view identity, LanguageCode language, int mask) {
    // A language that the plain en-US entry matches gets the English text of
    // the first module with the key: files cannot change that answer, so
    // they need not be read for it.
    if ((language & mask) == (kEnUs & mask)) return FirstEnglishText(identity);
    for (const TranslationModule& module : TranslationModules()) {
        const TranslationKey* key = module.Find(identity);
        if (!key) continue;
        const char* text = nullptr;
        if (key->VisitEntries([&](const TranslationEntry& entry) {
                text = entry.text;
                return (entry.language & mask) == (language & mask);
            }))
            return text;
    }
    return nullptr;
}

std::vector<LanguageCode> KnownLanguages() {
    std::vector<LanguageCode> languages;
    std::unordered_set<LanguageCode> seen;
    for (const TranslationModule& module : TranslationModules())
        for (const TranslationKey& key : module.keys)
            key.VisitEntries([&](const TranslationEntry& entry) {
                if (seen.insert(entry.language).second) languages.push_back(entry.language);
                return false;
            });
    return languages;
}

bool HasLanguage(LanguageCode code) {
    code &= kLanguageMask;
    auto ofLanguage = [code](const TranslationEntry& entry) {
        return (entry.language & kLanguageMask) == code;
    };
    // The built-in table answers for its own languages without the modules
    // being made (and the translation files read): files add languages and
    // texts, and a language with a text here keeps it in every key but one
    // a file changes.
    if (code == (kEnUs & kLanguageMask)) return true;
    for (const TranslationEntry* row = kBuiltinTranslations; row->language != 0; ++row)
        if (row->language != kKeyMarker && *row->text && ofLanguage(*row)) return true;
    for (const TranslationModule& module : TranslationModules())
        for (const TranslationKey& key : module.keys)
            if (key.VisitEntries(ofLanguage)) return true;
    return false;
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
        const char* current = nullptr;
        held->VisitEntries([&](const TranslationEntry& entry) {
            if (entry.language == stored) current = entry.text;
            return current != nullptr;
        });
        if (current && std::string_view(current) == utf8) return;
        std::vector<TranslationEntry>& entries = held->Entries();
        auto first = std::find_if(entries.begin(), entries.end(),
                                  [&](const TranslationEntry& e) { return e.language == stored; });
        if (first == entries.end())
            entries.push_back({stored, KeepText(utf8)});
        else
            first->text = KeepText(utf8);
        return;
    }
    // A key that no module holds is ignored: files cannot add keys.
}

} // namespace brezzet::lang
