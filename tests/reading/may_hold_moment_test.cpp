// MayHoldMoment lets ReadMoment refuse a text before any form is tried; the
// forms themselves must then read none of the texts it refuses. Random texts
// of every language's names, separators, zone and period words and one short
// number, through the readers that do not ask it first.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "lang/lookup.h"
#include "reading/calendar_words.h"
#include "reading/cldr_reading.h"
#include "reading/moment_reader.h"

namespace brezzet::reading {
namespace {

std::vector<std::string> TokensOf(const CalendarWords& words) {
    std::vector<std::string> tokens;
    for (auto names : {words.LanguageMonths(), words.LanguageWeekdays(),
                       CalendarWords::EnglishMonths(), CalendarWords::EnglishWeekdays()})
        for (std::string_view name : names)
            if (!name.empty()) tokens.emplace_back(name);
    for (const char* t : {" ", ", ", ". ", ".",   ",",    "/",   "-",    ":",    "T",  "t",  "Z",
                          "+", "am", "pm", "AM",  "p.m.", "de",  "年",   "月",   "日", "г.", "v",
                          "à", "um", "at", "UTC", "GMT",  "CET", "晚上", "下午", "'",  "h",  "kl."})
        tokens.emplace_back(t);
    return tokens;
}

TEST(MayHoldMoment, NoFormReadsATextItRefuses) {
    std::mt19937 random(5);
    std::size_t refused = 0;
    for (LanguageCode language : lang::KnownLanguages()) {
        CalendarWords words(language);
        const std::vector<std::string> tokens = TokensOf(words);
        ReadingContext context;
        context.language = language;
        context.clock = {2024, 6, 1, 12, 0, 0};
        for (int i = 0; i < 2500; ++i) {
            // One to six tokens, one of them a number of one to seven digits.
            std::string text;
            const int count = 1 + int(random() % 6), number = int(random() % count);
            for (int k = 0; k < count; ++k) {
                if (k == number)
                    for (int digits = 1 + int(random() % 7); digits > 0; --digits)
                        text += char('0' + random() % 10);
                else
                    text += tokens[random() % tokens.size()];
                if (random() % 2) text += ' ';
            }
            if (MayHoldMoment(text)) continue;
            ++refused;
            ASSERT_FALSE(FindMomentAtStart(text, context).has_value()) << text;
            ASSERT_FALSE(ReadCldrMoment(text, context).has_value()) << text;
        }
    }
    EXPECT_GT(refused, 30000u);
}

} // namespace
} // namespace brezzet::reading
