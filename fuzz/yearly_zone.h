// What the moment arithmetic targets share: a zone made of the input's bytes
// (one offset, or one that changes for a window of every year), the bytes
// read as numbers, and the years a moment may lie in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "moment/civil_time.h"

namespace brezzet::fuzzing {

inline void Check(bool holds) {
    if (!holds) __builtin_trap();
}

inline constexpr std::int64_t kFirstSecond =
    moment::DaysFromCivil(1, 1, 1) * moment::kSecondsPerDay;
inline constexpr std::int64_t kLastSecond =
    moment::DaysFromCivil(10000, 1, 1) * moment::kSecondsPerDay - 1;
inline constexpr std::int64_t kYear = 31556952; // the mean Gregorian year

// A zone of offset base, with dst added for window seconds of every year
// from phase on; base alone when dst is 0.
struct Zone {
    int base = 0, dst = 0;
    std::int64_t phase = 0, window = 0;

    std::optional<int> operator()(std::int64_t seconds) const {
        if (dst == 0) return base;
        return moment::FloorMod(seconds - phase, kYear) < window ? base + dst : base;
    }
};

// The next bytes of the input as a big-endian number (fewer when it ends).
inline std::uint64_t Take(const std::uint8_t*& data, std::size_t& size, int bytes) {
    std::uint64_t value = 0;
    for (int i = 0; i < bytes && size > 0; ++i, ++data, --size)
        value = value << 8 | *data;
    return value;
}

// A zone from the next bytes: an offset within 18 hours, and maybe a change
// of up to a day either way for part of every year.
inline Zone TakeZone(const std::uint8_t*& data, std::size_t& size) {
    Zone zone;
    zone.base = int(Take(data, size, 3) % (2 * 64801)) - 64800;
    if (Take(data, size, 1) & 1) {
        zone.dst = int(Take(data, size, 3) % (2 * 86400 + 1)) - 86400;
        if (zone.base + zone.dst <= -86400 || zone.base + zone.dst >= 86400) zone.dst = 0;
        zone.phase = std::int64_t(Take(data, size, 4) % kYear);
        // Each offset stays for two days or more, as the search of the
        // moments that show a civil time assumes.
        zone.window = 2 * 86400 + std::int64_t(Take(data, size, 4) % (kYear - 4 * 86400));
    }
    return zone;
}

} // namespace brezzet::fuzzing
