/*
 * Answers zone lookups from the constant tables of the built-in database. FindBuiltinName turns a
 * name into an index by binary search, and BuiltinZone follows that index to a record, which
 * DecodeRecord unpacks into a fresh ZoneRules on each call. Names, abbreviations and TZ rules are
 * read from zero-ended text pools by offset. A record that breaks off or holds an impossible count
 * gives no zone rather than a partial one.
 */
#include "zone/builtin_zones.h"

#include <cstdint>

#include "builtin_data.h"
#include "name_order.h"

namespace brezzet::zone::detail {

namespace {

// The zero-ended text at offset in a pool of size bytes; empty when there is
// no zero byte after it.
std::string_view PoolText(const unsigned char* pool, std::size_t size, std::size_t offset) {
    if (offset >= size) return {};
    const char* start = reinterpret_cast<const char*>(pool) + offset;
    std::string_view rest(start, size - offset);
    std::size_t end = rest.find('\0');
    return end == std::string_view::npos ? std::string_view() : rest.substr(0, end);
}

// The LEB128 numbers of a record.
class RecordReader {
  public:
    RecordReader(const unsigned char* begin, const unsigned char* end) : p_(begin), end_(end) {}

    std::size_t Left() const { return std::size_t(end_ - p_); }

    // False at the record's end or for a number beyond 64 bits.
    bool Number(std::uint64_t& value) {
        value = 0;
        for (int shift = 0; shift < 64 && p_ != end_; shift += 7) {
            unsigned char byte = *p_++;
            value |= std::uint64_t(byte & 0x7F) << shift;
            // The tenth byte starts at bit 63, so only its lowest bit fits. The bytes AC 02 give
            // 0x2C + (2 << 7) = 300.
            if (!(byte & 0x80)) return shift < 63 || byte <= 1;
        }
        return false;
    }

  private:
    const unsigned char* p_;
    const unsigned char* end_;
};

std::int64_t Unzigzag(std::uint64_t value) {
    // 0, 1, 2, 3 give 0, -1, 1, -2. Subtracting 1 after negating reaches int64's minimum without
    // overflow.
    return value & 1 ? -std::int64_t(value >> 1) - 1 : std::int64_t(value >> 1);
}

// A step counted in hours (even) or in seconds (odd).
std::uint64_t StepSeconds(std::uint64_t step) {
    return step & 1 ? step >> 1 : (step >> 1) * 3600;
}

std::optional<ZoneRules> DecodeRecord(std::size_t zone) {
    RecordReader in(kBuiltinZoneData + kBuiltinZoneStarts[zone],
                    kBuiltinZoneData + kBuiltinZoneStarts[zone + 1]);
    ZoneRules rules;
    std::uint64_t typeCount, value, abbreviation, ruleText, changeCount;
    // At most 256 types, so that a type's index fits the uint8_t of changeType.
    if (!in.Number(typeCount) || typeCount == 0 || typeCount > 256) return std::nullopt;
    rules.types.resize(typeCount);
    for (ZoneState& type : rules.types) {
        if (!in.Number(value) || !in.Number(abbreviation)) return std::nullopt;
        type.utcOffset = int(Unzigzag(value));
        // The lowest bit is the daylight flag, the rest the text's place: 9 is daylight time with
        // the abbreviation at 4.
        type.isDst = abbreviation & 1;
        type.abbreviation = PoolText(kBuiltinTexts, kBuiltinTextsSize, abbreviation >> 1);
    }
    if (!in.Number(ruleText)) return std::nullopt;
    // Places are stored plus one, since 0 means no rule. A place outside the pool yields an empty
    // text, which ParsePosixTz refuses.
    if (ruleText) {
        rules.after = ParsePosixTz(PoolText(kBuiltinTexts, kBuiltinTextsSize, ruleText - 1));
        if (!rules.after) return std::nullopt;
    }
    // Each change takes at least one byte.
    if (!in.Number(changeCount) || changeCount > in.Left()) return std::nullopt;
    rules.changes.resize(changeCount);
    rules.changeType.resize(changeCount);
    std::int64_t moment = 0;
    for (std::size_t i = 0; i < changeCount; ++i) {
        if (!in.Number(value)) return std::nullopt;
        // One number packs type and step: with 3 types, 14 is type 2 and step 4, two hours.
        rules.changeType[i] = std::uint8_t(value % typeCount);
        std::uint64_t step = StepSeconds(value / typeCount);
        // Only the first moment can lie before 1970, so it alone is zigzag coded; later steps add
        // to it.
        moment = i == 0 ? Unzigzag(step) : moment + std::int64_t(step);
        rules.changes[i] = moment;
    }
    return rules;
}

} // namespace

std::size_t BuiltinNameCount() {
    return kBuiltinNameCount;
}

std::string_view BuiltinName(std::size_t index) {
    // The index is not checked: it must be below BuiltinNameCount().
    return PoolText(kBuiltinNames, kBuiltinNamesSize, kBuiltinNameIndex[index].name);
}

std::optional<std::size_t> FindBuiltinName(std::string_view name) {
    std::size_t low = 0, high = kBuiltinNameCount;
    while (low < high) {
        std::size_t middle = low + (high - low) / 2;
        // The search holds only while the table is sorted by this same comparison.
        int order = CompareIgnoringCase(BuiltinName(middle), name);
        if (order == 0) return middle;
        if (order < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return std::nullopt;
}

std::optional<TimeZone> BuiltinZone(std::size_t index) {
    std::optional<ZoneRules> rules = DecodeRecord(kBuiltinNameIndex[index].zone);
    if (!rules) return std::nullopt;
    // Names may share a record, so the zone takes its name from the index.
    return TimeZone(std::string(BuiltinName(index)), std::move(*rules));
}

} // namespace brezzet::zone::detail
