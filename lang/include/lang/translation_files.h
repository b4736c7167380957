// Language text files (".tr"): loading translations from them, writing the
// tables out in the same form, and the export the command line asks for.
#pragma once

#include <climits>
#include <vector>

#include "lang/lookup.h"

namespace brezzet::lang {

// Loads every "*.tr" file of the folder, in the order the directory search
// returns them. The folder is searched now; the files are read when the
// translations are first needed beyond the English texts (a lookup in
// another language, a change, a registration, an export): a start that
// looks up nothing else reads none.
void LoadLanguageFiles(const String& folder);

// Reads the files that LoadLanguageFiles found and that are not read yet.
void LoadPendingLanguageFiles();

// Loads one file; true when it was read to its end (a file that cannot be read
// counts as empty), false when reading stopped at an error. Translations set
// before the error stay set.
bool LoadLanguageFile(const String& path);

// The same for a file's contents already in memory.
bool LoadLanguageText(std::string_view content);

// Adds or replaces the translation of a key that a module holds (others are
// ignored). The text is in the language's character set; it is stored in
// UTF-8 under the language with the character set UTF-8.
void SetTranslation(std::string_view key, LanguageCode language, std::string_view text);

constexpr int kNoWidth = INT_MAX;

// The text as one or more C string literals: a line is ended (and the next
// begun with the prefix) once it is longer than the width, when breaking at
// blanks only after a blank or a line feed.
String QuoteCText(std::string_view text, int width, const char* prefix, bool breakAtBlanks);

// Appends one section for the language, with the texts of the comment
// language (0: none) as comment lines.
void WriteLanguageFile(String& out, LanguageCode language, LanguageCode commentLanguage);

// Writes the export file the arguments after "--export-tr" (at position) ask
// for into the executable's folder. Failures write nothing and are silent.
void ExportTranslations(const std::vector<WString>& arguments, std::size_t position);

// The same into the given folder (a path that ends with a separator).
void ExportTranslations(const std::vector<WString>& arguments, std::size_t position,
                        const String& folder);

} // namespace brezzet::lang
