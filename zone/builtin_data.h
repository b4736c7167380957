// The built-in copy of the time zone database, as tools/gen_builtin_zones.py
// writes it at build time (its comment describes the records).
#pragma once

#include <cstddef>
#include <cstdint>

namespace brezzet::zone::detail {

// A zone name: its place in kBuiltinNames and its record.
struct BuiltinNameRow {
    std::uint16_t name;
    std::uint16_t zone;
};

extern const std::size_t kBuiltinNameCount;
extern const std::size_t kBuiltinZoneCount;
// The names, each ended by a zero byte, in the order of their ASCII lower case.
extern const unsigned char kBuiltinNames[];
extern const std::size_t kBuiltinNamesSize;
extern const BuiltinNameRow kBuiltinNameIndex[]; // kBuiltinNameCount entries
// Abbreviations and TZ rules, each ended by a zero byte.
extern const unsigned char kBuiltinTexts[];
extern const std::size_t kBuiltinTextsSize;
// Record i is kBuiltinZoneData[kBuiltinZoneStarts[i]] up to kBuiltinZoneStarts[i + 1].
extern const std::uint32_t kBuiltinZoneStarts[]; // kBuiltinZoneCount + 1 entries
extern const unsigned char kBuiltinZoneData[];

} // namespace brezzet::zone::detail
