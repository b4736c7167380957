// The built-in translation table and the index its keys are found by. Both
// are constant data: nothing about them is built when the process starts.
#pragma once

#include <cstdint>
#include <span>

#include "lang/translations.h"

namespace brezzet::lang {

// A key of the built-in table: its position among the keys, the position of
// its key row in kBuiltinTranslations and the size of its identity
// (KeyIdentity).
struct BuiltinKey {
    std::uint16_t ordinal;
    std::uint16_t row;
    std::uint16_t identitySize;
};

// The keys sorted by identity (byte order), for a binary search.
std::span<const BuiltinKey> BuiltinKeysByIdentity();

} // namespace brezzet::lang
