// The locale texts that the POSIX side serves for a locale the C library
// lacks: constant data generated from CLDR (tools/gen_locale_table.py).
#pragma once

#include <cstdint>
#include <span>

namespace brezzet::platform {

// The texts of a locale, in this order: decimal point, thousands separator,
// 12 month names, 12 abbreviated month names, 7 weekday names and 7
// abbreviated weekday names (Monday first), as offsets into the pool.
constexpr int kLocaleTextCount = 40;
constexpr int kDecimalText = 0, kThousandsText = 1, kMonthText = 2, kShortMonthText = 14,
              kDayText = 26, kShortDayText = 33;

struct LocaleTextSet {
    std::uint32_t offset[kLocaleTextCount];
};

struct LocaleTextRecord {
    std::uint16_t lcid;
    std::uint16_t set; // index into the sets
};

struct LocaleTextData {
    const char* pool; // zero-terminated texts, one after another
    std::span<const LocaleTextSet> sets;
    std::span<const LocaleTextRecord> records; // sorted by LCID
};

LocaleTextData BuiltinLocaleTexts();

} // namespace brezzet::platform
