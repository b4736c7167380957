// The layout of the CLDR calendar data (lang/cldr_dates_data.cpp, generated
// by tools/gen_cldr_dates.py): one pool of texts and small index arrays.
#pragma once

#include <cstdint>
#include <span>

#include "lang/cldr_dates.h"

namespace brezzet::lang {

struct CldrDayPeriodRow {
    std::uint8_t kind;   // CldrDayPeriodKind
    std::uint8_t widths; // 1 abbreviated, 2 wide
    std::uint8_t from;
    std::uint8_t before;
    std::uint16_t name; // offset in the pool
};

// A pattern: its items' first index and count.
struct CldrPatternRef {
    std::uint16_t first;
    std::uint16_t count;
};

struct CldrLanguageRow {
    LanguageCode code; // without character-set field
    char hourCycle;    // 'H' or 'h'
    std::uint16_t firstDayPeriod;
    std::uint16_t dayPeriodCount;
    // Offsets in the pool: format wide, format abbreviated, stand-alone wide,
    // stand-alone abbreviated.
    std::uint16_t months[4][12];
    std::uint16_t weekdays[4][7];
    CldrPatternRef patterns[kCldrPatternCount];
};

struct CldrDateData {
    const char* pool; // zero-terminated UTF-8 texts, one after another
    std::span<const CldrPatternItem> items;
    std::span<const CldrDayPeriodRow> dayPeriods;
    std::span<const CldrLanguageRow> languages; // sorted by code
};

CldrDateData BuiltinCldrDates();

} // namespace brezzet::lang
