// Shared by the language tests: a language code from its text, which must parse.
#pragma once

#include <gtest/gtest.h>

#include "lang/language.h"

inline lang::LanguageCode Code(const char* text) {
    lang::LanguageCode code = lang::ParseLanguageCode(text);
    EXPECT_NE(code, 0) << text;
    return code;
}
