// The language caches are keyed by the key's address, so a key buffer whose
// contents change keeps giving the old text until the caches are flushed.
// That makes the flush schedule visible. This file has its own process, so
// the list of languages ever made current starts empty.
#include <gtest/gtest.h>

#include <cstring>

#include "lang/lookup.h"

namespace brezzet {
namespace {

using brezzet::LanguageCode;

class FlushProbe {
  public:
    // Caches the DE-DE text of "date\vMay" under the buffer's address.
    explicit FlushProbe(LanguageCode german) : german_(german) {
        brezzet::SelectLanguage(german_);
        std::strcpy(key_, "date\vMay");
        cached_ = lang::CurrentLanguageText(key_);
    }

    // Selects the language, goes back to DE-DE and tells whether the DE-DE
    // cache lost the probe entry on the way.
    bool FlushedBy(LanguageCode language) {
        brezzet::SelectLanguage(language);
        brezzet::SelectLanguage(german_);
        std::strcpy(key_, std::strcmp(cached_, "Mai") == 0 ? "date\vMarch" : "date\vMay");
        const char* now = lang::CurrentLanguageText(key_);
        bool flushed = std::strcmp(now, cached_) != 0;
        cached_ = now;
        return flushed;
    }

  private:
    LanguageCode german_;
    char key_[32] = {};
    const char* cached_ = nullptr;
};

TEST(CacheFlush, ThirdFourthSixthAndTenthLanguageFlush) {
    FlushProbe probe(brezzet::ParseLanguageCode("de-DE UTF-8")); // 1st language
    const char* others[] = {"cs-CZ", "es-ES", "fi-FI", "fr-FR", "hu-HU",
                            "it-IT", "nl-NL", "pl-PL", "ro-RO", "en-GB"};
    const bool expected[] = {false, true, true, false, true, false, false, false, true, false};
    for (std::size_t i = 0; i < std::size(others); ++i) {
        LanguageCode language = brezzet::ParseLanguageCode(others[i]);
        EXPECT_EQ(probe.FlushedBy(language), expected[i]) << "language number " << i + 2;
    }
    // Known languages never flush.
    EXPECT_FALSE(probe.FlushedBy(brezzet::ParseLanguageCode("cs-CZ")));
    EXPECT_FALSE(probe.FlushedBy(brezzet::ParseLanguageCode("de-DE UTF-8")));
    brezzet::SelectLanguage(brezzet::kEnUs);
}

} // namespace
} // namespace brezzet
