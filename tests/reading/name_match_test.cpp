// The quick tests before a name is matched never refuse a name that
// matches: every name of every language, against texts made from the names
// of that language (in other cases, cut, run into another name).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "lang/cldr_relative.h"
#include "lang/lookup.h"
#include "reading/calendar_words.h"
#include "reading/name_match.h"
#include "text/case.h"
#include "text/charset.h"

namespace brezzet::reading {
namespace {

// The language's calendar names and CLDR's relative words and patterns.
std::vector<String> NamesOf(LanguageCode language) {
    std::vector<String> names;
    CalendarWords words(language);
    for (std::string_view name : words.LanguageMonths())
        names.emplace_back(name);
    for (std::string_view name : words.LanguageWeekdays())
        names.emplace_back(name);
    if (const lang::CldrRelativeRow* row = lang::CldrRelativeOf(language))
        for (const auto& field : row->texts)
            for (const lang::CldrRelativeTexts& texts : field) {
                for (std::uint16_t text : texts.relative)
                    if (text) names.emplace_back(lang::CldrRelativeText(text));
                for (std::uint16_t text : texts.past)
                    if (text) names.emplace_back(lang::CldrRelativeText(text));
            }
    std::erase_if(names, [](const String& n) { return n.empty(); });
    return names;
}

TEST(MayMatchName, NeverRefusesANameThatMatches) {
    std::size_t matches = 0;
    for (LanguageCode language : lang::KnownLanguages()) {
        const std::vector<String> names = NamesOf(language);
        std::vector<String> texts;
        for (const String& name : names) {
            texts.push_back(name);
            texts.push_back(text::ToUpper(name, text::kUtf8));
            texts.push_back(text::ToLower(name, text::kUtf8));
            texts.push_back(name.substr(1));
            texts.push_back("\u212A" + name); // KELVIN SIGN, beyond ASCII
        }
        for (const String& text : texts) {
            const TextCursor at(text);
            const char32_t first = FoldedFirst(text);
            for (const String& name : names) {
                if (MatchNameAt(at, name) == 0) continue;
                ++matches;
                EXPECT_TRUE(MayMatchName(first, name)) << text << " / " << name;
            }
        }
    }
    EXPECT_GT(matches, 10000u);
}

TEST(MayMatchName, RefusesByTheFirstCharacterFolded) {
    struct Case {
        std::string_view text, name;
        bool may;
    };
    const Case cases[] = {
        {"Vor 3 Tagen", "vor {0} Tagen", true},
        {"vor", "in {0} Tagen", false},
        {"ČERVEN", "červen", true},
        {"červen", "úterý", false},
        {"ÚTERÝ", "úterý", true},
        {"3 天前", "{0} 天前", false}, // a pattern's count is no part of its name
        {"x", " x", true},             // a blank matches its own way
        {"'x", "\u2019x", true},       // and so does an apostrophe
        {"", "x", false},
        {"x", "", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MayMatchName(FoldedFirst(c.text), c.name), c.may) << c.text << " / " << c.name;
    }
}

// The index of CLDR's relative texts is made when the data is generated; it
// must list each text under the keys the reader folds its characters to (the
// first, and the one after a pattern's count or a word's first blanks), and
// every text that is not its next wider width's.
TEST(CldrRelativeStarts, ListEveryTextUnderItsFirstCharacterFolded) {
    const lang::CldrRelativeData data = lang::BuiltinCldrRelative();
    for (const lang::CldrRelativeRow& row : data.languages) {
        std::vector<int> expected;
        for (int field = 0; field < lang::kCldrRelativeFieldCount; ++field)
            for (int width = 0; width < lang::kCldrRelativeWidthCount; ++width) {
                auto ids = [&](int w) {
                    const lang::CldrRelativeTexts& t = row.texts[field][w];
                    std::vector<std::uint16_t> all(std::begin(t.relative), std::end(t.relative));
                    all.insert(all.end(), std::begin(t.future), std::end(t.future));
                    all.insert(all.end(), std::begin(t.past), std::end(t.past));
                    return all;
                };
                const std::vector<std::uint16_t> own = ids(width);
                for (int k = 0; k < lang::kCldrSlotsPerWidth; ++k)
                    if (own[k] != 0 && (width == 0 || ids(width - 1)[k] != own[k]))
                        expected.push_back((field * lang::kCldrRelativeWidthCount + width) *
                                               lang::kCldrSlotsPerWidth +
                                           k);
            }
        std::vector<int> listed;
        std::uint16_t previous = 0;
        for (const lang::CldrRelativeStart& start :
             data.starts.subspan(row.firstStart, row.startCount)) {
            EXPECT_LE(previous, start.key);
            previous = start.key;
            listed.push_back(start.slot);
            const int cell = start.slot / lang::kCldrSlotsPerWidth;
            const int k = start.slot % lang::kCldrSlotsPerWidth;
            const lang::CldrRelativeTexts& t = row.texts[cell / lang::kCldrRelativeWidthCount]
                                                        [cell % lang::kCldrRelativeWidthCount];
            const std::uint16_t id = k < 5                                ? t.relative[k]
                                     : k < 5 + lang::kCldrPluralFormCount ? t.future[k - 5]
                                                                          : t.past[k - 11];
            const std::string_view text = lang::CldrRelativeText(id);
            std::uint16_t key = std::uint16_t(FoldedFirst(text));
            if (k >= 5 && text.starts_with("{")) key = lang::kCldrCountFirst;
            if (BlankLengthAt(text) > 0 || text.starts_with("'") || text.starts_with("\u2019"))
                key = lang::kCldrAnyFirst;
            EXPECT_EQ(start.key, key) << text;
            // The second key: after a pattern's count, or after a word's first blanks.
            std::string_view rest;
            bool second = false;
            if (k >= 5) {
                const std::size_t count = text.find("{0}");
                ASSERT_NE(count, text.npos) << text;
                EXPECT_EQ(text.substr(0, count).find_first_of("0123456789"), text.npos) << text;
                rest = text.substr(count + 3), second = true;
            } else if (key != lang::kCldrAnyFirst) {
                TextCursor in(text);
                while (!in.AtEnd() && !in.AtBlank())
                    in.Advance(1);
                rest = in.Rest(), second = !rest.empty();
            }
            while (std::size_t n = BlankLengthAt(rest))
                rest.remove_prefix(n);
            std::uint16_t after = lang::kCldrAnyFirst;
            if (second && !rest.empty() && !rest.starts_with("'") && !rest.starts_with("\u2019"))
                after = std::uint16_t(FoldedFirst(rest));
            EXPECT_EQ(start.after, after) << text;
        }
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, expected) << LanguageCodeText(row.code);
    }
}

} // namespace
} // namespace brezzet::reading
